/*
 * Plays the ten-question counting lesson from start page to finish page, checking what is shown,
 * heard and sent to the host, and when. `startPlaying` brings a fresh `Playtest` to the first open
 * question; after that `awaitOpen` waits for the lesson to clear `ilook`, and most delays are
 * measured from the moment of a tap. The expected count and sentence of a question share one
 * index, so both tables follow the order in which the lesson asks. What the tests answer during
 * play comes back at the end as the letters of `FinishGameMain::resultStr` and the ticks on the
 * cards.
 */
#include "lessons/prestarters/older/pre04/playBooks.h"

#include "support/Playtest.h"

namespace lessons::pre04 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamespre_Pre04";
// Slack in seconds on either side of an expected moment: a sentence due at 3.0 passes from 2.9 to
// 3.1.
constexpr float kFrames = 0.1F;
// Pieces on the right board of each question, parallel to `kSentences`: index 2 pairs 10 with "Ten
// lemons". Changing the order of one list without the other breaks the play-through.
const std::vector<int> kCounts{6, 2, 10, 4, 3, 8, 7, 5, 1, 9};
const std::vector<std::string> kSentences{"Six oranges",   "Two apples",    "Ten lemons",   "Four bananas",
                                          "Three peaches", "Eight mangoes", "Seven guavas", "Five lychees",
                                          "One plum",      "Nine pears"};

playBooks& lesson(Playtest& child) {
    return child.get<playBooks>("Lesson");
}

// Counts the board's direct children tagged "Player". The tag matters because a board has other
// children too, such as its `Check` node, which must not raise the count.
int fruitOn(Playtest& child, std::string_view board) {
    int count = 0;
    for (const Ref<Node>& piece : child.node(concat("Boards/", board)).children()) {
        count += piece->tag() == "Player" ? 1 : 0;
    }
    return count;
}

// The input is open while `ilook` is false. The result is the time the wait took, not the moment
// it ended.
float awaitOpen(Playtest& child) {
    return child.until([&] { return !lesson(child).ilook; });
}

/// From the start page through the presentation, to the first question.
void startPlaying(Playtest& child) {
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
    // The play button is held back until more than 22 s after start, so a test that comes through
    // here sits out the presentation.
    child.until([&] { return child.canTap("play"); });
    child.tap("play");
    awaitOpen(child);
}

TEST(playBooks, ThePresentationReadsEachSentenceAndThePlayButtonComesAt22Seconds) {
    Playtest child(kId);
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
    const float shown = child.now();
    for (int item = 0; item < 10; ++item) {
        child.until("sound " + kSentences[item]);
        // Each sentence follows the one before by 2.5 s, the first at 0.5 s: item 3 is due at 8.0
        // s and item 9 at 23.0 s.
        EXPECT_NEAR(child.now() - shown, 2.5 * item + 0.5, kFrames);
        // Item 8 is read at 20.5 s and must find no play button; item 9, at 23.0 s, is the one
        // reading past 22 and must find it.
        EXPECT_EQ(child.canTap("play"), child.now() - shown > 22) << "after " << kSentences[item];
    }
    EXPECT_TRUE(child.canTap("play"));
}

TEST(playBooks, EachRightBoardDrivesToTheCarAndTheFinishShowsTenTicks) {
    Playtest child(kId);
    startPlaying(child);
    for (int question = 0; question < 10; ++question) {
        awaitOpen(child);
        EXPECT_EQ(child.textOf("Sentence/Label"), kSentences[question]) << "in list order";
        // `Center` is the name of the board with the right count, not a place on the stage. The
        // other two must differ from it and from each other, or the question would have two right
        // answers or two equal wrong ones.
        EXPECT_EQ(fruitOn(child, "Center"), kCounts[question]);
        EXPECT_NE(fruitOn(child, "Left"), kCounts[question]);
        EXPECT_NE(fruitOn(child, "Right"), kCounts[question]);
        EXPECT_NE(fruitOn(child, "Left"), fruitOn(child, "Right"));
        // Waiting for the repeat uses up a second of the question, so it is done once; the later
        // questions are answered as soon as they open.
        if (question == 0) {
            EXPECT_NEAR(child.until("sound " + kSentences[0]), 1, kFrames) << "the repeat reads it a second in";
        }
        child.tap("Boards/Center");
        const float tapped = child.now();
        // The second tap comes while the first is being handled and must add nothing: at question
        // 3 the count is still four.
        child.tap("Boards/Center");
        EXPECT_EQ(child.countOf("sound yes"), question + 1) << "one result per question";
        EXPECT_TRUE(child.sees("Boards/Center/Check/Yes"));
        EXPECT_NEAR(child.until("sound " + kSentences[question]), 2.5, kFrames) << "read once more as it drives";
        child.until([&] { return !child.node("Boards/Center").isShown(); });
        EXPECT_NEAR(child.now() - tapped, 3, kFrames) << "2.5 s, then a drive of 0.5 s";
        EXPECT_TRUE(child.sees("Boards/Car/Full"));
        EXPECT_FALSE(child.sees("Boards/Car/Empty"));
        // A changed label is the sign of the next question. Question 9 has none after it, so
        // waiting for a change there would never succeed. The change is due 2.5 s after the board
        // reaches the car: 3 + 2.5 = 5.5.
        if (question < 9) {
            child.until([&] { return child.textOf("Sentence/Label") != kSentences[question]; });
            EXPECT_NEAR(child.now() - tapped, 5.5, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    // One letter per question in the order asked, joined by commas; a question answered at the
    // first tap gives A.
    EXPECT_EQ(*FinishGameMain::resultStr, "A,A,A,A,A,A,A,A,A,A");
    const float finished = child.now();
    for (int item = 0; item < 10; ++item) {
        child.until("sound " + kSentences[item]);
        // The finish page reads a sentence every 2 s from the first second: item 0 at 1 s, item 9
        // at 19 s.
        EXPECT_NEAR(child.now() - finished, 1 + 2 * item, kFrames);
    }
    EXPECT_TRUE(child.canTap("replay")) << "with the ninth";
    child.until("host IDFinish");
    // Counted from the ninth sentence at 17 s, so the report is due at 19.5 s, half a second after
    // the tenth.
    EXPECT_NEAR(child.now() - finished, 1 + 2 * 8 + 2.5, kFrames);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    int ticks = 0;
    for (const Ref<Node>& card : child.node("End/Sentences").children()) {
        ticks += card->findChild("Tick/Yes")->isShown() ? 1 : 0;
    }
    EXPECT_EQ(ticks, 10);

    child.tap("replay");
    // The launch was the first load of the scene, so a count of two shows that replay loads it
    // again instead of resetting it in place.
    child.until([&] { return child.countOf("scene Pre04") == 2; });
    child.until([&] { return child.canTap("start"); });
}

TEST(playBooks, TwoMissesDealTheQuestionAgainAndTheThirdGivesItAway) {
    Playtest child(kId);
    startPlaying(child);
    // Held by value, so moving the boards later cannot change the places they are compared with.
    const std::vector<Vec3> places = lesson(child).posBroads;
    EXPECT_NEAR(child.until("sound " + kSentences[0]), 1, kFrames);
    // This wait begins where the previous one ended, which puts the second reading 6 s after the
    // question opened.
    EXPECT_NEAR(child.until("sound " + kSentences[0]), 5, kFrames) << "read every 5 s while the question is open";
    for (int miss = 0; miss < 3; ++miss) {
        awaitOpen(child);
        EXPECT_EQ(child.textOf("Sentence/Label"), kSentences[0]);
        EXPECT_NE(child.node("Boards/Center").position(), places[1]) << "every board moves at every deal";
        // Misses 0 and 2 take the left board and miss 1 the right, so both wrong boards are tried
        // within one question.
        const std::string wrong = miss % 2 == 0 ? "Boards/Left" : "Boards/Right";
        child.tap(wrong);
        const float tapped = child.now();
        EXPECT_TRUE(child.sees(wrong + "/Check/No"));
        child.tap("Boards/Center");
        EXPECT_EQ(child.countOf("sound yes"), 0) << "no tap is taken until the next deal";
        // The first two misses reopen the same question after 3 s. The third ends it: no new deal
        // comes, and the right board leaves by itself, so the test has to wait for the board and
        // not for the input.
        if (miss < 2) {
            awaitOpen(child);
            EXPECT_NEAR(child.now() - tapped, 3, kFrames) << "dealt again";
        } else {
            child.until([&] { return !child.node("Boards/Center").isShown(); });
            EXPECT_NEAR(child.now() - tapped, 3, kFrames) << "the right board drives to the car all the same";
        }
    }
    child.until([&] { return child.textOf("Sentence/Label") == kSentences[1]; });
    // Three misses leave a single entry, since results are kept per question and not per tap.
    EXPECT_THAT(lesson(child).iResults, ElementsAre(false));
    for (int question = 1; question < 10; ++question) {
        awaitOpen(child);
        child.tap("Boards/Center");
        child.until([&] { return !child.node("Boards/Center").isShown(); });
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_EQ(*FinishGameMain::resultStr, "B,A,A,A,A,A,A,A,A,A");
    // The first card's tick is read once its sentence has sounded, when the finish page has
    // reached that card.
    child.until("sound " + kSentences[0]);
    EXPECT_TRUE(child.node("End/Sentences").child(0).findChild("Tick/No")->isShown());
    EXPECT_FALSE(child.node("End/Sentences").child(0).findChild("Tick/Yes")->isShown());
}

TEST(playBooks, TheRightBoardDrivesToTheCarFromWhereverItStands) {
    Playtest child(kId);
    startPlaying(child);
    child.tap("Boards/Center");
    // A place a hair's breadth from any saved one.
    Node& board = child.node("Boards/Center");
    // The tiny shift makes an exact match with a saved position fail, so a drive that depended on
    // such a match would never end.
    board.setPosition(board.position() + Vec3(0.001F, 0, 0));
    child.until([&] { return !board.isShown(); }, 4);
    EXPECT_TRUE(child.sees("Boards/Car/Full"));
}

TEST(playBooks, TheMusicWaitsForTheGameAndItsButtonSilencesEverythingTheOtherOnlyTheVoices) {
    Playtest child(kId);
    child.until([&] { return child.canTap("start"); });
    child.tap("start");
    child.until([&] { return child.canTap("play"); });
    EXPECT_FALSE(child.heard("meadow")) << "the lesson starts the music with the game";
    // Reads the three mute flags in the order music, effects, voice, the order used in the steps
    // below.
    const auto muted = [&] {
        return std::vector<bool>{child.get<AudioChannel>("MusicChannel").muted,
                                 child.get<AudioChannel>("EffectChannel").muted,
                                 child.get<AudioChannel>("VoiceChannel").muted};
    };
    // One tap: the button, the flags expected after it, and the button that must then stand ready
    // in its place.
    struct Step {
        const char* button;
        std::vector<bool> muted;
        const char* face;
    };
    // The steps run in sequence on one lesson, each starting from the flags the last one left.
    // `bgoff` has to come before `allon`; otherwise music and effects would still be muted when
    // the voice alone is expected.
    for (const Step& step :
         {Step{"bgon", {true, true, true}, "bgoff"}, Step{"bgoff", {false, false, false}, "bgon"},
          Step{"allon", {false, false, true}, "alloff"}, Step{"alloff", {false, false, false}, "allon"}}) {
        child.tap(step.button);
        EXPECT_EQ(muted(), step.muted) << "after " << step.button;
        EXPECT_TRUE(child.canTap(step.face)) << "after " << step.button;
    }
    child.tap("play");
    EXPECT_TRUE(child.heard("meadow"));
}

TEST(playBooks, TheHelpPopupsOpenAndClose) {
    Playtest child(kId);
    child.until([&] { return child.canTap("Help"); });
    EXPECT_FALSE(child.sees("HelpPopup"));
    child.tap("Help");
    EXPECT_TRUE(child.sees("HelpPopup"));
    EXPECT_FALSE(child.sees("Help"));
    child.tap("Close");
    EXPECT_FALSE(child.sees("HelpPopup"));
    EXPECT_TRUE(child.sees("Help"));
    // The start page and the game have separate help buttons and popups, so the second pair is
    // tested after play has begun.
    startPlaying(child);
    EXPECT_FALSE(child.node("ShowHelp").isShown()) << "kept out of sight";
    child.tap("GameHelp");
    EXPECT_TRUE(child.sees("GamePopup"));
    child.tap("CloseGameHelp");
    EXPECT_FALSE(child.sees("GamePopup"));
    EXPECT_TRUE(child.sees("GameHelp"));
}

} // namespace
} // namespace lessons::pre04
