/*
 * Plays a lesson in which two missing words are put into a dotted sentence, the first from a row
 * of tiles and the second from a panel that then opens. The sentence on show is compared after
 * each step, so the tests see the dots give way one word at a time. The choice from the panel also
 * checks the answer, and the feedback is timed from that moment. The second test makes one mistake
 * first, to see the dots, the tiles and the question come back.
 */
#include "lessons/movers2flyers1/Flyers01_20V1.h"

#include "lessons/BoardPlay.h"
#include "templates/sentenceboard/SentenceChild.h"

#include <span>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kId = "gamefl1_Flyers0120V1";

// `dotted` leaves out the full stop that ends `whole`, so the tests add it when they compare.
struct Asked {
    std::string action;
    std::string thing;
    std::string whole;
    std::string dotted;
    std::string reply;
};

const Asked kAsked[] = {
    {"riding", "bike", "The girl is riding her bike.", "The girl is ........... her .........",
     "She rides it to the park."},
    {"flying", "kite", "The boy is flying his kite.", "The boy is ........... his .........", "It goes up high."},
    {"eating", "ice cream", "Dad is eating an ice cream.", "Dad is ........... an .........", "It is cold and sweet."},
    // Only the word in lower case is dotted out.
    {"reading", "book", "Reading is fun, so I am reading a book.", "Reading is fun, so I am ........... a .........",
     "I like stories."},
};

std::string shown(const Child& child) {
    return child.textOf("Lead");
}

TEST(Flyers01_20V1, TheMissingWordsAppearAsTheyArePutIn) {
    Child child(kId);
    child.until("sound effect");
    for (const Asked& asked : kAsked) {
        EXPECT_NEAR(child.until("sound " + asked.whole), 1.5, kFrames);
        EXPECT_EQ(shown(child), asked.dotted + ".");
        EXPECT_EQ(trimmed(child.textOf("Hint")), asked.reply);
        child.wait(3);
        child.tap(child.tile("Two", asked.action));
        // The word is put in only config::Delay after the tap; read sooner, the sentence would
        // still show both gaps.
        child.wait(config::Delay + kFrames);
        // Only the thing is still missing, so the first question now reads "The girl is riding
        // her", then the dots and the full stop.
        EXPECT_EQ(shown(child), replaceAll(asked.whole, asked.thing, "........."));
        // The second board is shrunk to nothing, not hidden, so its scale is what tells that it
        // has gone.
        EXPECT_EQ(child.node("Board2").localScale().x, 0);
        EXPECT_TRUE(child.sees("Choices"));
        child.tryTap("Open/arrow1");
        child.tap(child.tile("content0", asked.thing));
        EXPECT_EQ(shown(child), asked.whole);
        EXPECT_FALSE(child.sees("Choices"));
        // No check button is pressed: the choice from the panel is judged at once.
        EXPECT_TRUE(child.heard("yes"));
        const float checked = child.now();
        child.until("sound " + asked.whole);
        EXPECT_NEAR(child.now() - checked, 0.3, kFrames);
        // The reply is read, silently, where it waited, while the speaker speaks.
        child.wait(5);
        // A silent reply leaves no sound to wait for, so its moment is taken from the speaker:
        // about a second after the wait above, 6.3 s after the check.
        child.until([&] { return child.get<Animator>("Speaker").state() == "speak"; });
        EXPECT_NEAR(child.now() - checked, 6.3, kFrames);
        EXPECT_EQ(trimmed(child.textOf("Hint")), asked.reply);
        child.until(&asked == &kAsked[3] ? "sound win" : "sound effect");
        EXPECT_NEAR(child.now() - checked, 12.3, kFrames);
    }
    // Each sentence was heard once in its question, once after it, and the reply not at all.
    EXPECT_EQ(child.countOf("sound " + kAsked[0].whole), 2);
    // Counted before the board starts, since it says each sentence once more.
    EXPECT_EQ(child.countOf("sound " + kAsked[0].reply), 0);
    for (const Asked& asked : kAsked) {
        child.until("sound " + asked.whole);
    }
    // Leaves time for a late call to the host, which would make the last expectation fail.
    child.wait(30);
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Flyers01_20V1, ARetryBringsBackTheDotsAndTheSecondBoard) {
    Child child(kId);
    child.awaitTurn();
    child.choose("Two", "flying");
    // The last dot is the full stop of the sentence, not part of the gap.
    EXPECT_EQ(shown(child), "The girl is flying her ..........") << "the word put in, not the answer";
    child.tryTap("Open/arrow1");
    child.tap(child.tile("content0", "kite"));
    EXPECT_TRUE(child.heard("no"));
    EXPECT_EQ(shown(child), "The girl is flying her kite.") << "the sentence as the child made it";
    // The wrong sentence stays in sight for about 3.5 s before the question is set up again.
    child.wait(3.5F + kFrames);
    EXPECT_EQ(shown(child), kAsked[0].dotted + ".");
    EXPECT_EQ(child.node("Board2").localScale().x, 1);
    EXPECT_FALSE(child.sees("Choices"));
    EXPECT_FALSE(child.sees("Heart0"));
    child.choose("Two", "riding");
    child.tryTap("Open/arrow1");
    child.tap(child.tile("content0", "bike"));
    EXPECT_TRUE(child.heard("yes"));

    // The first question has just been answered on its second try, so the loop starts with the
    // next.
    for (const Asked& asked : std::span(kAsked).subspan(1)) {
        child.until("sound effect");
        child.awaitTurn();
        child.choose("Two", asked.action);
        child.tryTap("Open/arrow1");
        child.tap(child.tile("content0", asked.thing));
        EXPECT_TRUE(child.heard("yes"));
    }
    // The board replays every question, the retried one too, and never tells the host.
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{kAsked[0].whole, std::string("Finish0")},
                                                  std::pair{kAsked[1].whole, std::string("Finish1")},
                                                  std::pair{kAsked[2].whole, std::string("Finish2")},
                                                  std::pair{kAsked[3].whole, std::string("Finish3")}));
    child.until([&] { return child.canTap("replay"); }, 60);
    // Both words were wrong in the first try, but they are judged together and cost one "no".
    EXPECT_EQ(child.countOf("sound no"), 1);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

} // namespace
} // namespace lessons
