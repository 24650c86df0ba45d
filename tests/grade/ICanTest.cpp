#include "grade/embeddedViews.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kLesson = "gamesst2_G115";
constexpr const char* kEmbedded = "gamesst2_G115Views";
// Seconds of slack in the timing checks; a step may come this much early or late.
constexpr float kFrame = 0.04F;
constexpr int kSentences = 7;

const List<std::string> kPlayed{"sing", "play soccer", "count", "ride a bicycle", "draw a picture", "paint", "swim"};
// Differs from the played list in one entry, number 3: "ride a bike" here, "ride a bicycle" there.
// Both lists must keep the same order, because the same numbers name the activities in the play
// and in the ending.
const List<std::string> kEnded{"sing", "play soccer", "count", "ride a bike", "draw a picture", "paint", "swim"};

std::string item(int sentence) {
    return concat("Item", sentence);
}

std::string activity(int sentence) {
    return concat("Activity", sentence);
}

/// The sentence in the bubble.
int asked(const Playtest& child) {
    for (int sentence = 0; sentence < kSentences; ++sentence) {
        if (child.textOf("Bubble") == "I can " + kPlayed[sentence] + ".") {
            return sentence;
        }
    }
    // The failure is recorded but the test goes on, so the number returned must still be a valid
    // index.
    ADD_FAILURE() << "the bubble says \"" << child.textOf("Bubble") << "\"";
    return 0;
}

bool anyTappable(const Playtest& child) {
    for (int sentence = 0; sentence < kSentences; ++sentence) {
        if (child.canTap(item(sentence))) {
            return true;
        }
    }
    return false;
}

/// From the sentence in the bubble to the activity's picture on the stage: `misses` wrong taps first (the same wrong
/// picture twice when `sameWrong`), then the right picture, unless the second miss has already sent it.
int playTurn(Playtest& child, int misses, bool sameWrong = false) {
    const int sentence = asked(child);
    EXPECT_TRUE(child.heard("I can " + kPlayed[sentence] + "."));
    // Taken before any tap, since the flight moves the picture and the end of the turn compares
    // against this place.
    const Vec3 home = child.node(item(sentence)).localPosition();
    for (int miss = 0; miss < misses; ++miss) {
        // The offset is 1 or 2, so the right picture is never hit. For sentence 5 the misses fall
        // on 6 and then 0, or on 6 twice with `sameWrong`.
        const int wrong = (sentence + 1 + (sameWrong ? 0 : miss)) % kSentences;
        const int refusals = child.countOf("sound no");
        child.tap(item(wrong));
        EXPECT_EQ(child.countOf("sound no"), refusals + 1);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
        EXPECT_EQ(anyTappable(child), miss == 0) << "one wrong tap leaves the menu open, the second closes it";
    }
    if (misses < 2) {
        child.tap(item(sentence));
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        EXPECT_FALSE(anyTappable(child));
    }
    const float decided = child.now();
    EXPECT_NEAR(child.until("sound whoosh"), misses < 2 ? 0.5 : 1, kFrame);
    EXPECT_NEAR(child.until([&] { return !child.sees("Menu"); }), 1, kFrame) << "the flight takes a second";
    const Vec3 landed = child.node(item(sentence)).localPosition();
    EXPECT_NEAR(landed.x, 70.47, 0.01);
    EXPECT_NEAR(landed.y, 36.4, 0.01);
    EXPECT_NEAR(child.until([&] { return child.sees(activity(sentence)); }), 1, kFrame);
    EXPECT_EQ(child.get<Animator>("Mark").state(), "none");
    EXPECT_EQ(child.node(item(sentence)).localPosition(), home) << "back on the menu for the next turn";
    for (int other = 0; other < kSentences; ++other) {
        EXPECT_EQ(child.sees(activity(other)), other == sentence);
    }
    // The whole way takes 2.5 s after a right tap and 3 s after two misses. Checking the sum with
    // one frame of slack keeps small delays in the single steps from adding up unseen.
    EXPECT_NEAR(child.now() - decided, (misses < 2 ? 0.5 : 1) + 1 + 1, kFrame);
    return sentence;
}

/// Plays the seven turns, each with the misses that `missesOf` gives it, up to the ending scene.
List<int> playAll(Playtest& child, const std::function<int(int)>& missesOf) {
    List<int> order;
    child.until("sound I can");
    for (int turn = 0; turn < kSentences; ++turn) {
        order.push_back(playTurn(child, missesOf(turn)));
        if (turn + 1 < kSentences) {
            EXPECT_NEAR(child.until([&] { return child.sees("Menu"); }), 5, kFrame);
            EXPECT_TRUE(anyTappable(child)) << "a second before the sentence";
            EXPECT_FALSE(child.sees("Bubble"));
            EXPECT_NEAR(child.until("sound I can"), 1, kFrame);
        }
    }
    // Seven turns giving seven different numbers means that no sentence was asked twice or left
    // out.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), kSentences);
    return order;
}

/// The ending says the seven sentences in the table's order, whatever the play's, and tells the host.
void watchEnding(Playtest& child) {
    EXPECT_NEAR(child.until("sound win"), 0, kFrame);
    const float start = child.now();
    child.frames(1);
    EXPECT_FALSE(child.node("replay").isShown());
    for (int sentence = 0; sentence < kSentences; ++sentence) {
        child.until("sound I can " + kEnded[sentence] + ".");
        // The first sentence comes at 2 s and the seventh at 2 + 2.5 * 6 = 17 s.
        EXPECT_NEAR(child.now() - start, 2 + 2.5 * sentence, kFrame);
        EXPECT_EQ(child.textOf("Bubble"), "I can " + kEnded[sentence] + ".");
        EXPECT_EQ(child.node("replay").isShown(), sentence + 1 == kSentences);
        for (int later = sentence + 1; later < kSentences; ++later) {
            EXPECT_EQ(child.node(activity(later)).localScale().x, 0);
        }
        // The last activity's growth is not awaited, as its 0.8 s would run past the host's
        // message, due 0.5 s after the sentence.
        if (sentence + 1 < kSentences) {
            EXPECT_NEAR(child.until([&] { return child.node(activity(sentence)).localScale().x >= 1; }), 0.8, kFrame);
        }
    }
    const float last = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - last, 0.5, kFrame);
    child.until([&] { return child.node("replay").localScale().x >= 1; });
    EXPECT_NEAR(child.now() - last, 1.5 + 0.8, kFrame) << "the replay button grows in after the last sentence";
}

TEST(ICan, SevenTurnsInARandomOrderAndAnEndingInTheTablesOrder) {
    Playtest child(kLesson);
    child.tap("start");
    child.until("scene g1_15_s2");
    child.frames(1);
    EXPECT_FALSE(anyTappable(child));
    // The frame already run is taken off the 3.5 s.
    EXPECT_NEAR(child.until([&] { return anyTappable(child); }), 3.5 - kFrame, kFrame);
    EXPECT_NEAR(child.until([&] { return child.sees("Bubble"); }), 1, kFrame) << "the sentence comes a second later";
    const List<int> order = playAll(child, [](int) { return 0; });
    EXPECT_NEAR(child.until("scene g1_15_s3"), 4, kFrame);
    watchEnding(child);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    child.until("scene g1_15_s2");
    EXPECT_NE(playAll(child, [](int) { return 0; }), order) << "a replay draws a new order";
}

TEST(ICan, TheSecondMissOfATurnSendsTheRightPictureAndTheNextTurnAllowsTwoAgain) {
    Playtest child(kLesson);
    child.tap("start");
    // Turns 0, 2, 4 and 6 miss twice and turns 1, 3 and 5 once, which gives 4 * 2 + 3 = 11
    // refusals. Only the three turns with a single miss reach a right tap, hence three times
    // "yes".
    playAll(child, [](int turn) { return turn % 2 == 0 ? 2 : 1; });
    EXPECT_EQ(child.countOf("sound no"), 4 * 2 + 3);
    EXPECT_EQ(child.countOf("sound yes"), 3);
    child.until("scene g1_15_s3");
    watchEnding(child);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game")) << "the ending reports whatever the answers were";
}

TEST(ICan, TwoTapsOnOneWrongPictureAreTwoMisses) {
    Playtest child(kLesson);
    child.tap("start");
    child.until("sound I can");
    playTurn(child, 2, true);
}

TEST(ICan, EmbeddedViewsStartAfreshOnEachReplay) {
    Playtest child(kEmbedded);
    playEmbeddedTwice(child, [&](int round) {
        playAll(child, [](int) { return 0; });
        EXPECT_NEAR(child.until([&] { return child.node("EndingView").isShown(); }), 4, kFrame);
        watchEnding(child);
        // The count runs on across the rounds, so each ending must add exactly one message.
        EXPECT_EQ(child.countOf("host IDFinish"), round);
    });
}

} // namespace
} // namespace lessons
