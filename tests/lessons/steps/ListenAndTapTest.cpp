/*
 * Plays the farm lesson, in which a name is heard and the animal itself is tapped, and checks
 * moods, names and timing. wordHeard() waits for the next name and gives it back, so calling it
 * also moves the play clock on. One test finds every animal; the other gives one up and follows
 * its sad mood to the end.
 */
#include "StepPlay.h"

namespace lessons {
namespace {

constexpr const char* kFarm = "gamespre_PreStarts0101";

std::string moodOf(Playtest& child, const std::string& animal) {
    return child.get<Animator>(animal).state();
}

TEST(ListenAndTap, FoundAnimalsCheerAndComeBackInTurn) {
    Playtest child(kFarm);
    child.tap("start");
    const float started = child.now();
    child.tap("cow");
    EXPECT_FALSE(child.heard("no")) << "nothing has been asked yet";

    List<std::string> animals{child.wordHeard()};
    EXPECT_NEAR(child.now() - started, 4, kStepSlack);
    // Left unanswered, the same name is said again 5 seconds later.
    EXPECT_EQ(child.wordHeard(), animals[0]);
    EXPECT_NEAR(child.now() - started, 9, kStepSlack);
    for (int i = 0; i < 4; ++i) {
        child.tap(animals[i]);
        const float tapped = child.now();
        EXPECT_EQ(moodOf(child, animals[i]), "win");
        EXPECT_EQ(child.textOf(animals[i]), animals[i]);
        if (i < 3) {
            animals.push_back(child.wordHeard());
        } else {
            // No name follows the fourth animal, so the end is taken from the help button going
            // away, again 7.5 seconds after the tap.
            child.until([&] { return !child.sees("help"); });
        }
        EXPECT_NEAR(child.now() - tapped, 7.5F, kStepSlack);
    }

    const float ended = child.now();
    for (int i = 0; i < 4; ++i) {
        untilSeen(child, animals[i]);
        // The animals return at 1, 6, 11 and 16 seconds, in the order they were asked for.
        EXPECT_NEAR(child.now() - ended, 5 * i + 1, kStepSlack);
        EXPECT_EQ(child.sounds().back(), animals[i]);
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 23, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "Replay");
    child.wait(5);
    // Even a faultless run tells the host nothing in this lesson.
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());

    child.tap("replay");
    EXPECT_NEAR(child.awaitTurn(), 4.5F, 2 * kStepSlack);
    child.launch("gamemv2_Movers0220");
    child.wait(2);
    EXPECT_TRUE(child.canTap("start")) << "the replay flag is this lesson's own";
}

TEST(ListenAndTap, AnAnimalThatIsGivenUpStaysSad) {
    Playtest child(kFarm, {.seed = 3});
    child.tap("start");
    const std::string found = child.wordHeard();
    const std::string wrong = child.tapOtherThan(found);
    EXPECT_TRUE(child.heard(wrong));
    EXPECT_EQ(moodOf(child, wrong), "sad");
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kStepSlack);
    EXPECT_EQ(moodOf(child, wrong), "normal");
    EXPECT_EQ(child.sounds().back(), found);
    child.tap(found);

    const std::string lost = child.wordHeard();
    // An animal that was already found can still be tapped and counts as a miss, so two such taps
    // give up the one being asked for.
    child.tap(found);
    child.awaitTurn();
    child.tap(found);
    EXPECT_NEAR(child.awaitTurn(), 7.5F, kStepSlack);
    // A wrong tap makes an animal sad for a moment, then its earlier mood returns: normal above,
    // win here, and sad for the lost one below.
    EXPECT_EQ(moodOf(child, found), "win");
    EXPECT_EQ(moodOf(child, lost), "sad");
    EXPECT_EQ(child.get<Label>(lost + "/Name").text(), "");

    const std::string third = child.sounds().back();
    child.tap(lost);
    child.awaitTurn();
    EXPECT_EQ(moodOf(child, lost), "sad");
    child.tap(third);
    child.tap(child.wordHeard());
    untilSeen(child, "replay");
    // With an animal given up the button reads differently from the "Replay" of a faultless run.
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_EQ(moodOf(child, found), "win");
    EXPECT_EQ(moodOf(child, lost), "sad");
}

} // namespace
} // namespace lessons
