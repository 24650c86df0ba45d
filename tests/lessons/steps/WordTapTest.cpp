#include "StepPlay.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "templates/steps/WordTapLesson.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr const char* kCatsDay = "gamesst2_Starters0201";
constexpr const char* kPark = "gamesst2_Starters0215";
constexpr int kQuestions = 4;

/// The times of one lesson, in seconds.
struct TapLesson {
    const char* id;
    float firstStep;   ///< From the start button.
    bool readsTap;     ///< A right tap says its word at once.
    float lands;       ///< From a right tap to the word in the slot.
    float judges;      ///< From a wrong tap to the next try, or to giving up.
    float revealLands; ///< From the second wrong tap to the word in the slot.
    bool revealStays;  ///< The revealed button stays on the slot until the next question.
    float reviewFirst; ///< From the end of the last question to the first of the review.
    float replayExtra; ///< After the review's last interval, until the replay button.
    bool tellsHost;
};

void PrintTo(const TapLesson& lesson, std::ostream* out) {
    *out << lesson.id;
}

constexpr float kRightToNext = 5;
constexpr float kButtonGone = 1.6F;
constexpr float kInterval = 5;

/// The word that fills the popup's slot, found from its prompt.
std::string wordAsked(Playtest& child) {
    const auto& lesson = child.find<WordTapLesson>();
    const int question = lesson.content.indexOf(child.textOf("Prompt"));
    return lesson.words[question];
}

/// Waits for the next question and for its buttons to be dealt.
std::string nextTap(Playtest& child) {
    constexpr float kDealSeconds = 0.1F;
    child.awaitTurn();
    child.wait(kDealSeconds);
    return wordAsked(child);
}

Vec3 placeOf(Playtest& child, const std::string& word) {
    return child.node("Buttons/" + word).localPosition();
}

class WordTap : public testing::TestWithParam<TapLesson> {};

INSTANTIATE_TEST_SUITE_P(Steps, WordTap,
                         testing::Values(TapLesson{kCatsDay, 1, false, 1.1F, 1.25F, 2.25F, true, 5, 5, true},
                                         TapLesson{kPark, 4, true, 1.6F, 2.5F, 4.1F, false, 1, 3, false}));

TEST_P(WordTap, RightTapsFillTheSlotAndTheReviewRepeatsEveryQuestionInTurn) {
    const TapLesson& lesson = GetParam();
    Playtest child(lesson.id);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), lesson.firstStep, kStepSlack);

    List<std::string> asked;
    std::map<std::string, Vec3> places;
    for (int i = 0; i < kQuestions; ++i) {
        const std::string word = nextTap(child);
        asked.push_back(word);
        EXPECT_EQ(child.textOf("Slot"), ".......");
        for (const std::string& button : child.find<WordTapLesson>().words) {
            if (i == 0) {
                places[button] = placeOf(child, button);
            }
            EXPECT_EQ(placeOf(child, button), places[button]) << "the buttons keep their places";
        }
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        EXPECT_EQ(child.heard(word), lesson.readsTap);
        EXPECT_NEAR(child.until("sound sentence " + word), lesson.lands, kStepSlack);
        EXPECT_EQ(child.textOf("Slot"), word + ".");
        child.until([&] { return !child.sees("Buttons/" + word); });
        EXPECT_NEAR(child.now() - tapped, kButtonGone, kStepSlack);
        if (i < kQuestions - 1) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, kRightToNext, kStepSlack);
        }
    }

    const float ended = child.now() - kButtonGone + kRightToNext;
    for (int k = 0; k < kQuestions; ++k) {
        child.until("sound sentence " + asked[k]);
        EXPECT_NEAR(child.now() - ended, lesson.reviewFirst + kInterval * k, kStepSlack);
        EXPECT_EQ(child.textOf("Slot"), asked[k] + ".");
        EXPECT_TRUE(child.node("Buttons/" + asked[k]).isShown()) << "the buttons are back in the review";
        EXPECT_EQ(placeOf(child, asked[k]), places[asked[k]]);
    }
    EXPECT_FALSE(ZQKEvent::Gamelock);
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, kInterval * kQuestions + lesson.replayExtra, kStepSlack);
    EXPECT_TRUE(child.node("Play").isVisible()) << "the review is on the play page";
    EXPECT_FALSE(child.sees("Board")) << "the board has slid away with its buttons";
    if (lesson.tellsHost) {
        EXPECT_NEAR(child.until("host"), config::Delay, kStepSlack);
        child.wait(5);
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    } else {
        child.wait(5);
        EXPECT_THAT(child.hostCalls(), IsEmpty()) << "even with a Brige on the lesson";
    }
}

TEST_P(WordTap, TheSecondMissGivesTheWordAway) {
    const TapLesson& lesson = GetParam();
    Playtest child(lesson.id, {.seed = 2});
    child.tap("start");
    const std::string lost = nextTap(child);

    const std::string wrong = child.tapOtherThan(lost);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    EXPECT_TRUE(child.heard(wrong));
    EXPECT_TRUE(child.heard("no"));
    EXPECT_NEAR(child.awaitTurn(), lesson.judges, kStepSlack);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "none");
    EXPECT_EQ(child.textOf("Slot"), ".......");
    EXPECT_TRUE(child.sees("Buttons/" + wrong)) << "a wrong button stays where it is";

    child.tapOtherThan(lost);
    const float missed = child.now();
    child.tapOtherThan(lost);
    child.tap(lost);
    EXPECT_EQ(child.countOf("sound no"), 2) << "nothing is taken while the miss is judged";
    child.until("sound " + lost);
    EXPECT_NEAR(child.now() - missed, lesson.judges, kStepSlack);
    EXPECT_TRUE(child.heard("yes")) << "giving up sounds like a right answer";
    EXPECT_NEAR(child.until("sound sentence " + lost) + lesson.judges, lesson.revealLands, kStepSlack);
    EXPECT_EQ(child.textOf("Slot"), lost + ".");
    child.wait(0.5F);
    EXPECT_EQ(child.sees("Buttons/" + lost), lesson.revealStays);
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, lesson.judges + kRightToNext, kStepSlack);
    EXPECT_TRUE(child.sees("Buttons/" + lost)) << "the next question deals every button";

    for (int i = 1; i < kQuestions; ++i) {
        child.tap(i == 1 ? wordAsked(child) : nextTap(child));
    }
    untilSeen(child, "replay");
    EXPECT_TRUE(child.heard("sentence " + lost)) << "a word that was given away is reviewed too";
    child.wait(1);
    EXPECT_EQ(child.hostCalls().size(), lesson.tellsHost ? 1U : 0U);

    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), lesson.firstStep + config::Delay, 2 * kStepSlack) << "a replay skips the intro";
    child.launch("gamespre_PreStarts0101");
    child.wait(2);
    EXPECT_TRUE(child.canTap("start")) << "the replay flag is this lesson's own";
}

TEST_P(WordTap, EventsOutOfTurnChangeNothing) {
    Playtest child(GetParam().id);
    const auto pester = [] {
        for (const char* event : {"yes", "no", "no", "startgame"}) {
            EventManager::TriggerEvent(event);
        }
    };
    child.tap("start");
    pester();
    for (int i = 0; i < kQuestions; ++i) {
        child.tap(nextTap(child));
        pester();
    }
    untilSeen(child, "replay");
    pester();
    child.wait(10);
    EXPECT_EQ(child.countOf("sound yes"), kQuestions);
    EXPECT_FALSE(child.heard("no"));
    const std::string scene = "scene " + std::string(GetParam().id).substr(9);
    child.tap("replay");
    child.wait(2);
    EXPECT_EQ(child.countOf(scene), 2) << "one reload";
}

bool catTalks(Playtest& child) {
    return child.get<Animator>("Cat").isEnabled();
}

TEST(Starters0201, TheCatShowsEachQuestionsPictureAndTheClockItsHour) {
    const std::map<std::string, std::string> hours{
        {"breakfast", "hour7"}, {"school", "hour8"}, {"teeth", "hour7"}, {"bed", "hour9"}};
    Playtest child(kCatsDay);
    child.tap("start");
    for (int i = 0; i < 2; ++i) {
        child.awaitTurn();
        const float asked = child.now();
        const std::string word = nextTap(child);
        EXPECT_TRUE(child.node("CatBubble/Pictures/" + word).isShown());
        EXPECT_EQ(child.countOf("sound drop"), i + 1) << "the cat's cue";
        EXPECT_EQ(child.get<Animator>("Clock").state(), hours.at(word));
        EXPECT_TRUE(catTalks(child));
        child.until([&] { return !catTalks(child); });
        EXPECT_NEAR(child.now() - asked, 2, kStepSlack);
        EXPECT_EQ(child.node("Cat").localScale().x, 1);
        child.tap(word);
        EXPECT_FALSE(catTalks(child)) << "without a DelayScene the cat talks only as it is asked";
    }
}

TEST(Starters0201, ADelaySceneHoldsThePictureBackUntilTheQuestionIsDone) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/word-tap
  controller: Starters02_01
  title: My cat's day
  commands: StartersEventClick
  cat: true
  holds: true
  figures: ["emoji:sun", "emoji:cloud", "emoji:cat", "emoji:dog", "emoji:fish", "emoji:bird", "emoji:cow"]
  questions:
    - {prompt: My pet is a, word: cat}
    - {prompt: I can see a, word: dog}
)");
    child.tap("start");
    const std::string word = nextTap(child);
    const Node& picture = child.node("CatBubble/Pictures/" + word);
    child.wait(3);
    EXPECT_FALSE(picture.isShown());
    EXPECT_FALSE(catTalks(child));
    child.tap(word);
    EXPECT_TRUE(catTalks(child)) << "the cat talks again at a right tap";
    const float tapped = child.now();
    child.until([&] { return picture.isShown(); });
    EXPECT_NEAR(child.now() - tapped, config::CHANGE, kStepSlack);
    child.awaitTurn();
    EXPECT_FALSE(picture.isShown()) << "the next question takes it away";
}

TEST(Starters0201, AFigurePulsesWhileItsWordIsAsked) {
    Playtest child(kCatsDay);
    child.tap("start");
    const auto& lesson = child.find<WordTapLesson>();
    const List<List<int>> pulsing{{2}, {3}, {5}, {4, 5, 6}};
    for (int i = 0; i < kQuestions; ++i) {
        const std::string word = nextTap(child);
        const List<int>& figures = pulsing[lesson.words.indexOf(word)];
        List<float> scales;
        for (int figure = 0; figure < 7; ++figure) {
            scales.push_back(lesson.hums[figure]->localScale().x);
        }
        child.wait(0.2F);
        for (int figure = 0; figure < 7; ++figure) {
            const bool moves = lesson.hums[figure]->localScale().x != scales[figure];
            EXPECT_EQ(moves, figures.contains(figure)) << word << " and figure " << figure;
        }
        child.tap(word);
        child.wait(3);
    }
}

} // namespace
} // namespace lessons
