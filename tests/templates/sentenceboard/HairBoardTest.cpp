/*
 * Plays the lesson in which a child opens a window, picks the hair that a sentence describes and
 * has it checked, either alone with btncheckHair or together with the words in the gaps with
 * btncheck. HairChild adds the steps with the windows to the shared Child. A chosen hair outlives
 * its question, while the picture and the gaps start afresh, and several expectations turn on that
 * difference.
 */
#include "templates/sentenceboard/SentenceChild.h"

#include "core/events/ZQKEvent.h"
#include "lessons/starters1/Movers01_06.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr std::string_view kHair = "gamesst1_Movers0106";

struct Person {
    std::string window; ///< The button that opens the window with this hair.
    Sentence sentence;
};

// In the order in which the lesson asks for them: the tests use the index as the number of the
// question.
const std::vector<Person> kPeople{{"Blond", {"long", "blond", "She has long blond hair."}},
                                  {"Brown", {"short", "brown", "He has short brown hair."}},
                                  {"Dark", {"curly", "dark", "She has curly dark hair."}}};

class HairChild : public Child {
public:
    HairChild() : Child(kHair) {}

    /// Opens the window and taps the hair in it.
    void findHair(const Person& person) {
        tap(person.window);
        // The window slides in for about a second, and the hair is tapped once it has arrived.
        wait(1.1F);
        tap(person.window + "Window/Hair");
    }
    bool hasWindowOpen(const Person& person) const { return sees(person.window + "Window"); }
};

TEST(HairBoard, TheRightHairIsShownCheckedAndRead) {
    HairChild child;
    // This sound marks the beginning of a question. Each round of the loop ends on the next one,
    // so the times inside count from there: 1.5 s to the reading and another 1.5 s to the child's
    // turn.
    child.until("sound effect");
    for (std::size_t asked = 0; asked < kPeople.size(); ++asked) {
        const Person& person = kPeople[asked];
        // The sentence is shown and read as the question begins, and no picture changes.
        child.frames(1);
        EXPECT_EQ(trimmed(child.textOf("Speech")), person.sentence.whole);
        EXPECT_NEAR(child.until("sound " + person.sentence.whole), 1.5, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 1.5, kFrames);
        // Every question begins with a head without hair, whatever the child chose before.
        EXPECT_TRUE(child.sees("PictureCover/Head"));
        EXPECT_TRUE(child.canTap("btncheckHair"));

        child.tap(person.window);
        EXPECT_GT(child.node(person.window + "Window").localPosition().x, 500);
        child.wait(1.05F);
        EXPECT_EQ(child.node(person.window + "Window").localPosition().x, 0);
        child.tap(person.window + "Window/Hair");
        child.wait(1);
        EXPECT_FALSE(child.sees("PictureCover"));
        EXPECT_TRUE(child.sees(concat("Pictures/Picture", asked)));
        // Choosing a hair changes the picture but judges nothing; the count is still that of the
        // questions before.
        EXPECT_EQ(child.countOf("sound yes"), asked);

        child.tap("btncheckHair");
        EXPECT_EQ(child.countOf("sound yes"), asked + 1);
        const float checked = child.now();
        // Gamelock is true while the input is open, contrary to what its name suggests. A check
        // has to turn it off at once.
        EXPECT_FALSE(*ZQKEvent::Gamelock);
        EXPECT_FALSE(child.sees("Gap1"));
        EXPECT_NEAR(child.until("sound " + person.sentence.whole), 0.3, kFrames);
        child.until(asked + 1 < kPeople.size() ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - checked, 3.3, kFrames);
    }
    child.until("host IDFinish");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(HairBoard, AnEmptySentenceOrAnotherHairIsWrongAndEverythingComesBack) {
    HairChild child;
    const Person& blond = kPeople[0];
    // Before any hair, the empty gaps match the empty answer, and are still wrong.
    child.awaitTurn();
    child.tap("btncheck");
    EXPECT_TRUE(child.heard("no"));
    EXPECT_FALSE(*ZQKEvent::Gamelock);
    EXPECT_NEAR(child.awaitTurn(), 3.5, kFrames);
    EXPECT_FALSE(child.sees("Heart0"));

    child.findHair(kPeople[1]);
    // A word is put in as well, to show that a miss on the hair also empties the gap and gives the
    // tile back.
    child.choose("One", "short");
    child.tap("btncheckHair");
    EXPECT_FALSE(child.sees("btncheckHair"));
    EXPECT_NEAR(child.awaitTurn(), 3.5, kFrames);
    EXPECT_FALSE(child.sees("Heart1"));
    EXPECT_TRUE(child.canTap("btncheckHair"));
    EXPECT_TRUE(child.canTap("btncheck"));
    EXPECT_TRUE(child.canTap(child.tile("One", "short")));
    EXPECT_EQ(child.textOf("Gap1/Word"), "");

    // The sentence is checked against the last hair that was tapped.
    child.findHair(blond);
    // Opening one window closes the other.
    EXPECT_FALSE(child.hasWindowOpen(kPeople[1]));
    child.fill(blond.sentence);
    child.tap("btncheck");
    EXPECT_TRUE(child.heard("yes"));
    EXPECT_EQ(child.countOf("sound no"), 2);

    // That hair stays the answer into the next question, where it is wrong.
    child.awaitTurn();
    child.tap("btncheckHair");
    child.wait(1);
    EXPECT_EQ(child.countOf("sound no"), 3);
    EXPECT_FALSE(child.sees("Heart2"));
}

TEST(HairBoard, AfterAMissEveryQuestionIsStillAnsweredAndTheHostIsToldOnce) {
    HairChild child;
    child.awaitTurn();
    child.findHair(kPeople[1]);
    child.wait(1);
    child.tap("btncheckHair");
    EXPECT_TRUE(child.heard("no"));
    // The miss did not use up its question, so all three people are still to be found, beginning
    // with the first.
    for (const Person& person : kPeople) {
        child.awaitTurn();
        child.findHair(person);
        child.wait(1);
        child.tap("btncheckHair");
    }
    child.until("host IDFinish");
    EXPECT_EQ(child.countOf("sound yes"), 3);
    EXPECT_EQ(child.countOf("sound no"), 1);
    // A second call to the host would have come by now.
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_TRUE(child.canTap("replay"));
}

TEST(HairBoard, AHairThatChecksItselfDecidesOnceHoweverOftenItIsTapped) {
    HairChild child;
    child.find<movers01_06::Movers01_06>().IsAutoCheck = true;
    child.awaitTurn();
    child.findHair(kPeople[0]);
    const float tapped = child.now();
    // The second tap falls half a second into the wait. If it started the wait anew, the yes would
    // come 1.5 s after the first tap instead of 1 s.
    child.wait(0.5F);
    child.tap("BlondWindow/Hair");
    child.until("sound yes");
    EXPECT_NEAR(child.now() - tapped, 1, kFrames);
    child.wait(10);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    // One for each question begun: the check has moved the lesson on by a single step.
    EXPECT_EQ(child.countOf("sound effect"), 2);
    EXPECT_EQ(trimmed(child.textOf("Speech")), kPeople[1].sentence.whole);
    EXPECT_TRUE(child.sees("Heart0"));
}

} // namespace
} // namespace lessons
