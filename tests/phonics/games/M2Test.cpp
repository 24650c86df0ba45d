/*
 * Plays a four-word round game through Playtest, which taps, hovers and lets game time pass, and
 * checks what is seen and heard against that clock. One test answers each round rightly and
 * expects fireworks and a report; the other mixes retries with a word given up and expects
 * neither. Both record the finish positions before tapping start, because later checks compare
 * against them. The steps depend on their order: until() returns the seconds it waited, and each
 * wait moves the clock for the checks below it.
 */
#include "phonics/games/M2.h"
#include "RoundPlay.h"
#include "core/ShuffleArray.h"

#include <cmath>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace roundplay;

constexpr const char* kAnimals = "phonics_AnimalsF";
// The order matters: the second test looks a found word up here and uses the index in
// aminalEndGames, so "frog" has to be entry 2 in both lists.
const List<std::string> kWords{"fox", "fish", "frog", "fly"};

M2Style::M2& gameOf(Playtest& child) {
    return child.find<M2Style::M2>();
}

TEST(M2, EveryRoundRightBringsTheWordsBackWithFireworksAndOneReport) {
    Playtest child(kAnimals);
    child.wait(3);
    EXPECT_FALSE(child.heard("intro")) << "nothing is said before the start";
    const List<Vec3> slots = placesOf(gameOf(child).aminals);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    const float started = child.now();
    EXPECT_NEAR(child.until("sound intro"), 2, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 5, kFrame);
    const std::string first = child.find<GameShell>().currentName;
    EXPECT_NEAR(child.timeOf("sound " + first), child.now(), kFrame) << "the first word comes as its round opens";
    // Twelve seconds take in the calls at 0, 5 and 10 s after the round opened and stop short of
    // the one at 15 s, hence three.
    child.wait(12);
    EXPECT_EQ(child.countOf("sound " + first), 3) << "and then every 5 s";

    child.tap(first);
    const float tapped = child.now();
    // The repeated tap lands while the first is still being judged, so the count of "yes" has to
    // stay at one.
    child.tap(first);
    EXPECT_EQ(child.countOf("sound yes"), 1);
    EXPECT_NEAR(child.timeOf("sound yes"), tapped, kFrame);
    EXPECT_NEAR(child.timeOf("sound " + first), tapped, kFrame);
    EXPECT_TRUE(child.node("Mark").isVisible());
    child.wait(0.8F);
    EXPECT_GT(child.node("Animals/" + first).localScale().x, 1.05F) << "the animal pulses";
    const Node& picture = child.node("Pictures/" + first);
    EXPECT_EQ(picture.position(), slots[0]);
    child.until("sound whoosh");
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrame) << "a wipe closes the round";
    EXPECT_FALSE(child.node("Mark").isVisible());
    awaitGate(child);
    EXPECT_NEAR(child.now() - tapped, 5, kFrame);
    EXPECT_EQ(child.node("Animals/" + first).localScale().x, 1);
    const std::string second = child.find<GameShell>().currentName;
    // The first tap came 17 s after the start, so this round opened at 22 s. The beat set by the
    // first round falls at 25 and 30 s, and the wait ends at 32.1 s: three calls, where a beat
    // restarted at 22 s would fall at 27 and 32 s and fail the fmod check.
    child.wait(10.1F);
    EXPECT_EQ(child.countOf("sound " + second), 3) << "said as the round opens, then on the first round's beat only";
    EXPECT_NEAR(std::fmod(child.timeOf("sound " + second) - started - 5, 5.F), 0, kFrame);

    std::vector<std::string> asked{first};
    for (int round = 1; round < 4; ++round) {
        asked.push_back(playRound(child));
        // Pictures fill the slots by round number, not by the word's place in kWords.
        EXPECT_EQ(child.node("Pictures/" + asked.back()).position(), slots[round]) << "the slot of the round";
    }
    expectReplayFinish(child, gameOf(child), kWords, asked, ends,
                       {.button = 13, .fireworks = 14, .report = 4 * 4 + 6.5});
}

TEST(M2, TheThirdMissGivesUpAndTheWordsFoundComeBackWhereTheyStand) {
    Playtest child(kAnimals);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<GameShell>().currentName;
    child.moveTo("Animals/" + word);
    EXPECT_TRUE(child.heard("rollover")) << "a hover while the round waits";
    child.tapOtherThan(word);
    const float missed = child.now();
    EXPECT_NEAR(child.timeOf("sound no"), missed, kFrame) << "the wrong sound comes at once";
    EXPECT_EQ(child.get<Animator>("Mark").state(), "no");
    const int hovers = child.countOf("sound rollover");
    child.moveTo("Animals/" + word);
    EXPECT_EQ(child.countOf("sound rollover"), hovers) << "no hover while the answer is judged";
    awaitGate(child);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    // This is the second miss on the same word. A retry keeps the count, so the next wrong tap is
    // the third and ends the round.
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    const float third = child.now();
    EXPECT_NEAR(child.until("sound whoosh"), 5, kFrame) << "given up at 2.5 s, and the round closes at 5 s";
    awaitGate(child);
    EXPECT_NEAR(child.now() - third, 7.5, kFrame);
    EXPECT_EQ(child.node("Pictures/" + word).localScale().x, 0);

    // Two misses still leave room for a right answer, so this word counts as found; three in the
    // next round do not. With the first word also given up, two of the four reach the finish.
    const std::string second = playRound(child, 2);
    playRound(child, 3);
    const std::string fourth = playRound(child);
    untilFinishPanel(child);
    const float finish = child.now();
    EXPECT_EQ(child.textOf("Finish/Ribbon/Label"), "Play again");
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 2 + 5, kFrame);
    for (const std::string& found : {second, fourth}) {
        const int index = ShuffleArray::findIdbyContent(found, kWords);
        EXPECT_EQ(gameOf(child).aminalEndGames[index]->position(), ends[index]) << "not moved";
        EXPECT_EQ(gameOf(child).aminalEndGames[index]->localScale().x, 1);
        EXPECT_GT(child.timeOf("sound " + found), finish);
    }
    // Found pictures stand at scale 1 and the others at 0, so the sum of the scales counts the
    // pictures on show.
    int shown = 0;
    for (const Ref<Node>& item : gameOf(child).aminalEndGames) {
        shown += static_cast<int>(item->localScale().x);
    }
    EXPECT_EQ(shown, 2);
    child.wait(30);
    EXPECT_FALSE(child.heard("firework"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    child.until("scene AnimalsF");
    EXPECT_FALSE(child.sees("start"));
    EXPECT_NEAR(child.until("sound intro"), 2, kFrame);
}

} // namespace
} // namespace lessons
