#include "grade/embeddedViews.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kLesson = "gamesst2_G225";
constexpr const char* kEmbedded = "gamesst2_G225Views";
constexpr const char* kAsks = "Board/txt Can you ..............................?";
constexpr float kFrame = 0.04F;
constexpr int kQuestions = 6;
constexpr float kBubbleGrowth = 0.2F;
constexpr float kPictureGrowth = 0.8F;

const List<std::string> kPhrases{"play the piano", "play the guitar", "play soccer",
                                 "ride a bike",    "sing a song",     "draw a picture"};

std::string picture(int activity) {
    return concat("Picture", activity);
}

std::string balloon(int activity) {
    return concat("Balloon", activity);
}

struct Question {
    int activity = -1;
    bool yes = false;
};

/// The question asked: the one picture shown, and the answer it stands for.
Question onScreen(const Playtest& child) {
    Question question;
    for (int activity = 0; activity < kQuestions; ++activity) {
        if (child.sees(picture(activity))) {
            EXPECT_EQ(question.activity, -1) << "two pictures at once";
            const Node& shown = child.node(picture(activity));
            question = {activity, shown.findChild("a")->isShown()};
            EXPECT_NE(question.yes, shown.findChild("b")->isShown());
        }
    }
    return question;
}

/// How long the node takes from now to reach its full size.
float growth(Playtest& child, std::string_view name) {
    return child.until([&] { return child.node(name).localScale().x >= 1; });
}

void expectMarkBeside(const Playtest& child, int pressed) {
    const Vec3 mark = child.node("Mark").localPosition();
    const Vec3 place = child.node(balloon(pressed)).localPosition();
    EXPECT_NEAR(mark.x, place.x - 15, 0.01);
    EXPECT_NEAR(mark.y, place.y, 1) << "the balloon bobs on";
}

/// From the board's question to the answer's bubble at its full size: `misses` wrong balloons first, then the right one
/// unless the second miss has already shown it.
Question playQuestion(Playtest& child, int misses) {
    const Question question = onScreen(child);
    for (int miss = 0; miss < misses; ++miss) {
        const int wrong = (question.activity + 1 + miss) % kQuestions;
        const int refusals = child.countOf("sound no");
        child.tap(balloon(wrong));
        EXPECT_EQ(child.countOf("sound no"), refusals + 1);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
        expectMarkBeside(child, wrong);
    }
    if (misses < 2) {
        child.tap(balloon(question.activity));
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        expectMarkBeside(child, question.activity);
    }
    for (int other = 0; other < kQuestions; ++other) {
        EXPECT_FALSE(child.canTap(balloon(other))) << "balloons are refused once the answer is on its way";
    }
    const float pressed = child.now();
    EXPECT_NEAR(child.until("sound pop"), 0.5, kFrame);
    child.until([&] { return child.get<Animator>("Mark").state() == "none"; });
    EXPECT_NEAR(child.now() - pressed, 1.25, kFrame) << "either mark stays for half a change";
    const std::string& phrase = kPhrases[question.activity];
    child.until("sound Can you " + phrase + "?");
    EXPECT_NEAR(child.now() - pressed, 0.5 + 0.2 + 0.3 + 1, kFrame);
    EXPECT_NEAR(child.node("FlyingWord").localPosition().x, -46.26, 0.01);
    EXPECT_NEAR(child.node("FlyingWord").localPosition().y, -100, 0.01);
    EXPECT_FALSE(child.sees(balloon(question.activity))) << "the right balloon has burst";
    for (int miss = 0; miss < misses; ++miss) {
        EXPECT_TRUE(child.sees(balloon((question.activity + 1 + miss) % kQuestions))) << "a wrong one stays";
    }
    EXPECT_EQ(child.textOf("Board"), "Can you " + phrase + " ?");
    EXPECT_NEAR(child.until(question.yes ? "sound Yes, I can." : "sound No, I can't."), 3, kFrame);
    EXPECT_EQ(child.textOf("Bubble"), question.yes ? "Yes, I can." : "No, I can't");
    EXPECT_NEAR(growth(child, "Bubble"), kBubbleGrowth, kFrame);
    return question;
}

/// Plays the six questions, each with the misses that `missesOf` gives it, up to the ending.
List<Question> playAll(Playtest& child, const std::function<int(int)>& missesOf) {
    List<Question> asked;
    if (child.textOf("Board") != std::string_view(kAsks).substr(std::string_view("Board/txt ").size())) {
        child.until(kAsks);
    }
    for (int turn = 0; turn < kQuestions; ++turn) {
        asked.push_back(playQuestion(child, missesOf(turn)));
        if (turn + 1 < kQuestions) {
            EXPECT_NEAR(child.until([&] { return child.textOf("Board").empty(); }), 2.5 - kBubbleGrowth, kFrame);
            EXPECT_NEAR(child.until(kAsks), 1, kFrame);
        }
    }
    std::set<int> activities;
    int yes = 0;
    for (const Question& question : asked) {
        activities.insert(question.activity);
        yes += question.yes ? 1 : 0;
    }
    EXPECT_EQ(activities.size(), kQuestions);
    EXPECT_EQ(yes, 3) << "three questions of each answer";
    return asked;
}

/// The ending shows the pictures in the order asked, each with its answer and the sentence that goes with it.
void watchEnding(Playtest& child, const List<Question>& asked) {
    for (int turn = 0; turn < kQuestions; ++turn) {
        const Question& question = asked[turn];
        EXPECT_NEAR(child.until("sound I can"), turn == 0 ? 1.5 : 2.5 - kPictureGrowth, kFrame);
        const std::string& phrase = kPhrases[question.activity];
        EXPECT_EQ(child.textOf("Bubble"), (question.yes ? "I can " : "I can't ") + phrase + ".");
        for (int earlier = 0; earlier < turn; ++earlier) {
            EXPECT_TRUE(child.sees(picture(asked[earlier].activity)));
        }
        const Node& shown = child.node(picture(question.activity));
        EXPECT_TRUE(shown.isShown()) << "growing in";
        EXPECT_NEAR(growth(child, "Bubble"), kBubbleGrowth, kFrame);
        EXPECT_NEAR(growth(child, picture(question.activity)), kPictureGrowth - kBubbleGrowth, kFrame);
        EXPECT_EQ(shown.findChild("a")->isShown(), question.yes);
        EXPECT_EQ(child.sees("replay"), turn + 1 == kQuestions);
        if (turn + 1 < kQuestions) {
            EXPECT_FALSE(child.sees(picture(asked[turn + 1].activity)));
        }
    }
}

TEST(CanYou, SixQuestionsThreeOfEachAnswerAndAnEndingInTheOrderAsked) {
    Playtest child(kLesson);
    child.tap("start");
    child.until("scene g2_25_s2");
    EXPECT_NEAR(child.until(kAsks), 2.5, kFrame);
    EXPECT_THAT(child.countOf("sound no"), 0);
    const List<Question> asked = playAll(child, [](int) { return 0; });
    EXPECT_NEAR(child.until("scene g2_25_s3"), 2.5 - kBubbleGrowth, kFrame);
    watchEnding(child, asked);
    EXPECT_NEAR(child.until("host IDFinish"), 1.5 - kPictureGrowth, kFrame);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    child.until("scene g2_25_s2");
    playAll(child, [](int) { return 0; });
}

TEST(CanYou, TheSecondMissOfAQuestionFliesTheRightBalloonAndEachQuestionAllowsTwo) {
    Playtest child(kLesson);
    child.tap("start");
    const List<Question> asked = playAll(child, [](int turn) { return turn % 2 == 0 ? 2 : 1; });
    EXPECT_EQ(child.countOf("sound no"), 3 * 2 + 3);
    EXPECT_EQ(child.countOf("sound yes"), 3);
    child.until("scene g2_25_s3");
    watchEnding(child, asked);
    child.until("host IDFinish");
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(CanYou, TheIntroButtonLeadsToTheActivitiesWhichSayThemselvesAndThenToThePlay) {
    Playtest child(kLesson);
    child.tap("words");
    child.until("scene s11");
    child.tap("Activity3");
    EXPECT_TRUE(child.heard("Ride a bike"));
    child.tap("next");
    child.until("scene g2_25_s2");
}

TEST(CanYou, EmbeddedViewsStartAfreshOnEachReplay) {
    Playtest child(kEmbedded);
    playEmbeddedTwice(child, [&](int round) {
        const List<Question> asked = playAll(child, [](int) { return 0; });
        EXPECT_NEAR(child.until([&] { return child.node("EndingView").isShown(); }), 2.5 - kBubbleGrowth, kFrame);
        EXPECT_FALSE(child.node("PlayView").isShown());
        watchEnding(child, asked);
        child.until("host IDFinish");
        EXPECT_EQ(child.countOf("host IDFinish"), round);
    });
}

} // namespace
} // namespace lessons
