/*
 * Plays the lesson that asks where a thing is and has the child tap it, checking the timing of a
 * turn, the retries after a miss and the replay on the final board. The thing to tap is read from
 * the speech bubble, so the full run works in whatever order the questions come; tests that name
 * the thing themselves switch the random order off first. A tap counts only while the input is
 * open, which is why awaitTurn stands before the taps that must be judged. The last test swaps the
 * board for a plain replay button to check what a miss changes there.
 */
#include "lessons/starters1/Starters01_11/Starters01_11.h"

#include "lessons/BoardPlay.h"
#include "support/Stage.h"

#include <map>

namespace lessons::starters0111 {
namespace {

using testing::ElementsAre;

constexpr const char* kId = "gamesst1_Starters0111";
constexpr float kFrames = 0.1F;

/// Reads "Where is the lamp?" in the bubble.
std::string asked(const Playtest& child) {
    // Cuts off the 13 characters of "Where is the " and the closing question mark: "Where is the
    // lamp?" has 18 characters, and 18 - 14 leaves the 4 of "lamp". The bubble must already hold a
    // question, since substr throws when the text is shorter than 13.
    const std::string text = trimmed(child.textOf("Speech/Label"));
    return text.substr(13, text.size() - 14);
}

/// Taps the thing, and returns when.
float find(Playtest& child, std::string_view thing) {
    child.tap(concat("Play/", thing));
    return child.now();
}

TEST(Starters01_11, TheMarkStandsClearOfTheSoundButtonsAndTheHints) {
    Playtest child(kId);
    child.tap("start");
    child.awaitTurn();
    EXPECT_EQ(whatTheMarksCover(child, {"Hints/lamp"}), "");
}

TEST(Starters01_11, EachThingIsFoundAndTheBoardReplaysThemAll) {
    Playtest child(kId);
    child.tap("start");
    const float started = child.now();
    // The bubble is empty until the first turn begins, and asked cannot read it before that.
    child.until([&] { return !trimmed(child.textOf("Speech/Label")).empty(); });
    EXPECT_NEAR(child.now() - started, 1.5, kFrames);
    for (int turn = 0; turn < 5; ++turn) {
        // On later rounds this is the moment of the sweep sound, 3 s after the last tap, when the
        // bubble already holds the new question.
        const float begun = child.now();
        const std::string thing = asked(child);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), concat("Where is the ", thing, "?"));
        EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
        EXPECT_TRUE(child.heard(concat("Where is the ", thing, "?")));
        EXPECT_TRUE(child.sees(concat("Hints/", thing))) << "its picture since half a second into the turn";
        EXPECT_NEAR(child.timeOf(concat("sound Where is the ", thing, "?")) - begun, 1.5, kFrames);

        child.wait(2); // for the question to be said to its end, or the word is not said again
        const float tapped = find(child, thing);
        EXPECT_TRUE(child.heard("yes"));
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - tapped, 0.5, kFrames);
        // The question was already played once when the turn opened; this waits for it to be said
        // again after the right tap.
        child.until(concat("sound Where is the ", thing, "?"));
        EXPECT_NEAR(child.now() - tapped, 1.25, kFrames);
        if (turn < 4) {
            child.until("sound effect");
            EXPECT_NEAR(child.now() - tapped, 3, kFrames) << "the sweep of the next turn";
        }
    }
    const float last = child.now();
    child.until("sound win");
    // The clock was last read at the repeated question, 1.25 s after the tap, so a win sound 5 s
    // after the tap comes 3.75 s later.
    EXPECT_NEAR(child.now() - last, 5 - 1.25, kFrames);
    const char* questions[] = {"Where is the lamp?", "Where is the armchair?", "Where is the bookcase?",
                               "Where is the rug?", "Where is the curtain?"};
    // The turns have already played these questions, so their counts are taken here and subtracted
    // to leave what the board itself says.
    std::map<std::string, int> before;
    for (const char* question : questions) {
        before[question] = child.countOf(concat("sound ", question));
    }
    // The board goes in the order of the content, whatever order the turns were asked in.
    EXPECT_THAT(boardSteps(child, 5),
                ElementsAre(std::pair{"Where is the lamp?", "Finish0"}, std::pair{"Where is the armchair?", "Finish1"},
                            std::pair{"Where is the bookcase?", "Finish2"}, std::pair{"Where is the rug?", "Finish3"},
                            std::pair{"Where is the curtain?", "Finish4"}));
    child.until("host IDFinish", 60);
    for (const char* question : questions) {
        EXPECT_EQ(child.countOf(concat("sound ", question)) - before[question], 2)
            << "the board says each question with its text, and again after its second label";
    }
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters01_11, WrongThingsAreRetriedWithoutLimitAndTheTurnStillCounts) {
    Playtest child(kId);
    auto& lesson = child.find<Starters01_11>();
    // Has to be set before the start tap, so that lamp is asked first and the fixed taps below are
    // right or wrong as intended.
    lesson.ISNORANDOM = true;
    child.tap("start");
    child.awaitTurn();
    for (int miss = 0; miss < 4; ++miss) {
        const float tapped = find(child, "rug");
        EXPECT_TRUE(child.heard("no"));
        // The right thing, tapped straight after a wrong one, is ignored and not kept for later.
        find(child, "lamp");
        EXPECT_FALSE(child.heard("yes")) << "the input is closed until the mark";
        child.awaitTurn();
        // The input opens again together with the mark, 0.5 s after the miss, and the same
        // question can be answered.
        EXPECT_NEAR(child.now() - tapped, 0.5, kFrames);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
    }
    // The second tap falls while the first is being played out. The 4 s wait runs past the next
    // turn's start at 3 s, so a double verdict would show in the count or skip the armchair.
    find(child, "lamp");
    find(child, "lamp");
    child.wait(4);
    EXPECT_EQ(child.countOf("sound yes"), 1) << "one verdict for the turn";
    EXPECT_EQ(asked(child), "armchair");
    for (const char* thing : {"armchair", "bookcase", "rug", "curtain"}) {
        child.awaitTurn();
        find(child, thing);
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_EQ(boardSteps(child, 5).front(), (std::pair<std::string, std::string>{"Where is the lamp?", "Finish0"}))
        << "the turn with misses counts as found";
}

/// The sample's lesson, with an end page that has only a replay button and a bridge to the host.
Playtest withoutBoard() {
    // With a single entry in contents, one right tap ends the lesson. The rug is there to be
    // tapped wrongly, and the button starts as "Again", so either label found later was set during
    // play.
    return Playtest::fixture(R"(
use: theme/board-lesson
controller: Starters01_11
title: Find it!
settings: {ISNORANDOM: true}
companions: {Brige: {id: st0111}}
ItemGame: [~, ~, ~, Found, End/replay]
clips: {clipOne: ["say:Where is the lamp?"]}
wordLists: {contents: [Where is the lamp?], btnWords: [lamp], image: [Hint]}
play:
  - {use: theme/ui/picture, name: lamp, picture: art/things/lamp.svg, Image: {catchesPointer: true}, ItemClick: {}}
  - {use: theme/ui/picture, name: rug, picture: art/things/rug.svg, at: [300, 0], Image: {catchesPointer: true}, ItemClick: {}}
  - {use: theme/mascot, name: Speaker, who: lulo, driver: Animator}
  - {use: theme/ui/bubble, name: Speech}
  - {use: theme/ui/mark}
  - {use: theme/ui/picture, name: Hint, picture: art/things/lamp.svg, hidden: true}
  - {use: theme/ui/picture, name: Found, picture: emoji:sparkles, hidden: true}
end:
  children: [{use: theme/ui/button, name: replay, text: Again}]
)");
}

TEST(Starters01_11, WithoutABoardTheButtonTellsOfAMissAndOnlyAFlawlessRunIsReported) {
    for (const bool misses : {false, true}) {
        SCOPED_TRACE(misses ? "a miss" : "no miss");
        auto child = withoutBoard();
        child.tap("start");
        child.awaitTurn();
        if (misses) {
            child.tap("Play/rug");
            // Without this wait the tap on the lamp would fall into the closed input and the
            // lesson would not end.
            child.awaitTurn();
        }
        child.tap("Play/lamp");
        child.until([&] { return child.sees("End"); });
        // The label and the report are read some time after the end page appears, so that a late
        // report is counted too.
        child.wait(3);
        EXPECT_EQ(trimmed(child.textOf("replay/Label")), misses ? "Play Again" : "replay");
        // A single miss keeps the result from the host altogether; a flawless run reports exactly
        // once.
        EXPECT_EQ(child.hostCalls().size(), misses ? 0U : 1U);
    }
}

} // namespace
} // namespace lessons::starters0111
