/*
 * Checks a lesson in which a sentence is built from a lead and two words, by tapping tiles and
 * following the traced sounds. kAsked holds the four sentences in the order in which they are
 * asked, and build puts one together up to the landing of its second word. build awaits the open
 * input itself, so it can be called again straight after a miss. The tests cover the times of a
 * clean run, the retry after a wrong sentence, the forms in the first panel, the check button and
 * an ending without ResultBoard.
 */
#include "lessons/movers2flyers1/Movers02_10.h"

#include "effects/boards/ResultBoard.h"
#include "templates/sentenceboard/SentenceChild.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kId = "gamemv2_Movers0210";

// The lead is kept apart from the Sentence, so a test can join one lead with the words of another,
// as "The dog" with "is drinking" and "milk".
struct Asked {
    std::string lead;
    Sentence sentence;
};

const Asked kAsked[] = {
    {"The cat", {"is drinking", "milk", "The cat is drinking milk."}},
    {"The dog", {"is eating", "a bone", "The dog is eating a bone."}},
    {"The bird", {"is singing", "a song", "The bird is singing a song."}},
    {"The monkey", {"is holding", "a banana", "The monkey is holding a banana."}},
};

/// Opens the second panel, takes a lead, and lands both words; the second landing checks.
void build(Child& child, const Asked& asked) {
    child.awaitTurn();
    child.tap("arrow10");
    child.tap(child.tile("content00", asked.lead));
    child.choose("One", asked.sentence.first);
    child.tap(child.tile("Two", asked.sentence.second));
    // The second word is merely tapped, so this wait covers its flight of config::Delay with
    // kFrames to spare. With the automatic check on, the verdict is in when the helper returns.
    child.wait(config::Delay + kFrames);
}

// Reads the rows from the top, which hold the forms in a fixed order: is singing, sings, sang.
List<std::string> firstPanel(const Child& child) {
    return {child.textOf("Row0/content0"), child.textOf("Row1/content0"), child.textOf("Row2/content0")};
}

TEST(Movers02_10, ALeadAndTwoWordsAreCheckedAtTheLandingAndTheBoardNeverTellsTheHost) {
    Child child(kId);
    // The effect marks the start of a question. Each round but the last ends on the next effect,
    // so the 1.5 s to the spoken sentence are counted from the same point every time.
    child.until("sound effect");
    for (const Asked& asked : kAsked) {
        EXPECT_NEAR(child.until("sound " + asked.sentence.whole), 1.5, kFrames);
        child.wait(2);
        EXPECT_FALSE(child.sees("Board1"));
        EXPECT_FALSE(child.sees("Board2"));
        child.tap("arrow10");
        child.tap(child.tile("content00", asked.lead));
        EXPECT_TRUE(child.sees("Board1"));
        EXPECT_EQ(child.textOf("LeadWord"), asked.lead);
        child.choose("One", asked.sentence.first);
        child.tap(child.tile("Two", asked.sentence.second));
        child.until("sound yes");
        const float checked = child.now();
        child.wait(kFrames);
        EXPECT_FALSE(child.sees("Board2"));
        EXPECT_FALSE(child.sees("Gap1"));
        EXPECT_EQ(trimmed(child.textOf("Speech")), asked.sentence.whole);
        child.until("sound " + asked.sentence.whole);
        EXPECT_NEAR(child.now() - checked, 1, kFrames);
        // After the fourth sentence comes win instead of a new question. Comparing addresses finds
        // that round, which works because the loop takes its elements by reference.
        child.until(&asked == &kAsked[3] ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, 4, kFrames);
    }
    // Long enough for a late call to the host or a fifth verdict to show up.
    child.wait(40);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_EQ(child.countOf("sound yes"), 4);
}

TEST(Movers02_10, AWrongSentenceCostsAHeartAndHidesTheBoardsForTheRetry) {
    Child child(kId);
    // Both words belong to the cat's sentence and the lead alone is wrong, so the miss shows that
    // the lead is checked too.
    build(child, {"The dog", kAsked[0].sentence});
    EXPECT_TRUE(child.heard("no"));
    // The check leaves the input open; the retry comes all the same.
    EXPECT_TRUE(child.canTap("btncheck"));
    // build returned kFrames after the landing, so this wait stops kFrames short of 2.5 s, with
    // the words still in place. The next wait ends kFrames past it, with the retry begun.
    child.wait(2.5F - kFrames - kFrames);
    EXPECT_EQ(child.textOf("Gap1/Word"), "is drinking");
    child.wait(2 * kFrames);
    EXPECT_FALSE(child.sees("Heart0"));
    EXPECT_FALSE(child.sees("Board1"));
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(child.textOf("LeadWord") + child.textOf("Gap1/Word") + child.textOf("Gap2/Word"), "");
    // The cat's sentence is right again because a miss keeps the question.
    build(child, kAsked[0]);
    EXPECT_TRUE(child.heard("yes"));
}

TEST(Movers02_10, TheFirstWordGivesTheFirstPanelItsChoices) {
    Child child(kId);
    child.awaitTurn();
    EXPECT_THAT(firstPanel(child), ElementsAre("is drinking", "drinks", "drank"));
    // The arrow to the forms is out of sight until a first word lies in the gap.
    EXPECT_FALSE(child.sees("Open/arrow1"));
    child.tap("arrow10");
    child.tap(child.tile("content00", "The cat"));
    child.choose("One", "is singing");
    EXPECT_THAT(firstPanel(child), ElementsAre("is singing", "sings", "sang"));
    child.tap("Open/arrow1");
    // The picked form replaces the word already in the gap, and picking it closes the panel.
    child.tap(child.tile("content0", "sings"));
    EXPECT_EQ(child.textOf("Gap1/Word"), "sings");
    EXPECT_FALSE(child.sees("Choices"));
    // A form from the panel is not the word of the answer.
    child.choose("Two", "milk");
    EXPECT_TRUE(child.heard("no"));
}

TEST(Movers02_10, TheButtonChecksWithoutTheAutomaticCheckAndNoCheckCountsTwice) {
    for (const bool automatic : {false, true}) {
        Child child(kId);
        child.lesson().isAutoCheck = automatic;
        build(child, kAsked[0]);
        child.wait(1);
        EXPECT_EQ(child.heard("yes"), automatic);
        // Pressed in both runs: it brings the verdict in the first and must add none in the
        // second, which was judged at the landing.
        child.tap("btncheck");
        child.wait(0.2F);
        EXPECT_TRUE(child.heard("yes"));
        child.wait(10);
        EXPECT_EQ(child.countOf("sound yes"), 1);
        // One effect for the first question and one for the second; a third would mean that the
        // lesson had moved on twice.
        EXPECT_EQ(child.countOf("sound effect"), 2);
        EXPECT_EQ(child.textOf("Hint"), "What is the dog doing?");
    }
}

TEST(Movers02_10, WithoutABoardTheButtonTellsOfAMiss) {
    Child child(kId);
    // Taken out before the play, so the ending has to manage without it. One miss comes first,
    // then the four right sentences, beginning with the question that was missed.
    child.get<ResultBoard>("End").removeFromNode();
    build(child, {"The dog", kAsked[0].sentence});
    for (const Asked& asked : kAsked) {
        build(child, asked);
    }
    child.wait(20);
    EXPECT_EQ(child.textOf("End/replay"), "Play Again");
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
