/*
 * Plays six words with clouds that fly out from a launch point, where a tapped right cloud carries
 * its word to a page slot and turns into a picture. A page holds four pictures, so the first test
 * crosses a page change before it reaches the fireworks and the report. The second mixes misses
 * and given-up words, then follows the found ones to a quiet finish and a replay. Both wait for a
 * word to be heard before tapping its cloud, since the clouds set off as the word comes.
 */
#include "phonics/games/Pre08.h"
#include "RoundPlay.h"
#include "core/ShuffleArray.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace roundplay;

constexpr const char* kPages = "phonics_CloudsT";
const List<std::string> kWords{"tiger", "train", "tent", "tomato", "turtle", "taxi"};
// Cleared pictures are parked here, so a page change can be told by their position alone, without
// looking at their scale.
constexpr Vec3 kOutOfView{900, 0, 0};

Pre08Game::Pre08& gameOf(Playtest& child) {
    return child.find<Pre08Game::Pre08>();
}

const Node& pictureOf(Playtest& child, const std::string& word) {
    return child.node("Pictures/" + word);
}

TEST(Pre08, PagesOfFourFillAndClearAndEveryWordRightEndsWithOneReport) {
    Playtest child(kPages);
    child.wait(2);
    EXPECT_FALSE(child.heard("intro"));
    const List<Vec3> slots = placesOf(gameOf(child).aminals);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    const float started = child.now();
    EXPECT_NEAR(child.until("sound intro"), 1, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 2.5, kFrame);
    const std::string first = child.find<GameShell>().currentName;
    child.until("sound " + first);
    EXPECT_NEAR(child.now() - started, 5, kFrame) << "the first word waits for the loop's next tick";
    // The distance allows for a frame or so of flight: the clouds leave as the word is spoken and
    // are already moving when this is checked.
    EXPECT_LT(distance(child.node("Clouds/" + first).localPosition(), Vec3()), 20)
        << "clouds fly from the launch point";
    child.wait(1.1F);
    for (int c = 0; c < kWords.count(); ++c) {
        EXPECT_TRUE(placesOf(gameOf(child).clouds).contains(gameOf(child).clouds[c]->position()));
    }

    const Node& cloud = child.node("Clouds/" + first);
    child.tap("Clouds/" + first);
    const float tapped = child.now();
    child.tap("Clouds/" + first);
    // One of the two calls is the loop's and the other is the tapped cloud's. A second tap that
    // got through would make it three.
    EXPECT_EQ(child.countOf("sound " + first), 2) << "the cloud says its word once";
    child.until("sound yes");
    EXPECT_NEAR(child.now() - tapped, 1.5, kFrame);
    // The cloud arrives at 2 s and gives way to its picture at 2.5 s, so its place has to be
    // checked before its scale drops to 0.
    child.until([&] { return cloud.position() == slots[0]; });
    EXPECT_NEAR(child.now() - tapped, 2, kFrame);
    child.until([&] { return pictureOf(child, first).localScale().x > 0; });
    EXPECT_NEAR(child.now() - tapped, 2.5, kFrame);
    EXPECT_EQ(cloud.localScale().x, 0);
    EXPECT_NEAR(child.timeOf("sound " + first), child.now(), kFrame) << "the word comes with its picture";
    EXPECT_EQ(pictureOf(child, first).position(), slots[0]);
    child.wait(0.35F);
    EXPECT_GT(pictureOf(child, first).localScale().x, 1.05F) << "it pulses";
    awaitGate(child);
    EXPECT_NEAR(child.now() - tapped, 4.75, kFrame);
    EXPECT_EQ(pictureOf(child, first).localScale().x, 1) << "the round's end stops the pulse";
    EXPECT_EQ(cloud.localPosition(), Vec3()) << "back at the launch point";
    EXPECT_EQ(child.countOf("sound yes"), 1);

    std::vector<std::string> asked{first};
    for (int round = 1; round < 6; ++round) {
        const std::string word = child.find<GameShell>().currentName;
        child.wordHeard();
        child.tap("Clouds/" + word);
        asked.push_back(word);
        child.until([&] { return pictureOf(child, word).localScale().x >= 1; });
        // Rounds 4 and 5 start the second page: 4 % 4 = 0 and 5 % 4 = 1, so they take the first
        // two slots again.
        EXPECT_EQ(pictureOf(child, word).position(), slots[round % 4]) << "a page holds four";
        // Round 3 fills the fourth slot, after which the whole page leaves. The time is taken when
        // the picture has grown to full size and not from the tap, and the tolerance of 0.15 s is
        // wider to match.
        if (round == 3) {
            const float full = child.now();
            child.until([&] { return distance(pictureOf(child, first).position(), kOutOfView) < 0.01F; });
            EXPECT_NEAR(child.now() - full, 1, 0.15F);
            for (const std::string& shown : asked) {
                EXPECT_LT(distance(pictureOf(child, shown).position(), kOutOfView), 0.01F);
            }
        }
        // After the sixth word the game goes on to the finish, so there is no further round to
        // wait for.
        if (round < 5) {
            awaitGate(child);
        }
    }

    expectReplayFinish(child, gameOf(child), kWords, asked, ends,
                       {.button = 2 * 6 + 5, .fireworks = 2 * 6 + 6, .report = 2 * 6 + 7.5});
}

TEST(Pre08, AWrongCloudSaysItsWordAndTheThirdGivesTheRoundUp) {
    Playtest child(kPages);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<GameShell>().currentName;
    child.wordHeard();
    child.wait(1.1F);
    const std::string wrong = child.tapOtherThan("Clouds/" + word);
    const float missed = child.now();
    EXPECT_NEAR(child.timeOf("sound " + wrong), missed, kFrame) << "the tapped cloud says its own word";
    EXPECT_NEAR(child.until("sound no"), 2.5, kFrame);
    // True goes with a round that takes taps: the wrong tap straight after this counts as the
    // second miss, which makes the one after the gate the third.
    EXPECT_TRUE(gameOf(child).islock);
    child.tapOtherThan("Clouds/" + word);
    awaitGate(child);
    child.tapOtherThan("Clouds/" + word);
    const float third = child.now();
    child.until("sound no");
    EXPECT_NEAR(child.now() - third, 2.5, kFrame);
    EXPECT_TRUE(gameOf(child).isFail);
    awaitGate(child);
    // The verdict comes 2.5 s after the tap and the next round opens 3.75 s later. By then isFail
    // must be false again, or the new round would begin as a failed one.
    EXPECT_NEAR(child.now() - third, 6.25, kFrame);
    EXPECT_FALSE(gameOf(child).isFail);
    EXPECT_EQ(child.node("Clouds/" + word).localPosition(), Vec3()) << "the answer cloud waits at the launch point";
    EXPECT_EQ(pictureOf(child, word).localScale().x, 0);

    std::vector<std::string> found;
    // Five rounds remain, each with its number of misses. Those with 0, 2 and 0 end in a found
    // word and those with 3 are given up, so found holds three words in the order asked.
    for (const int misses : {0, 3, 2, 3, 0}) {
        const std::string next = child.find<GameShell>().currentName;
        child.wordHeard();
        child.wait(1.1F);
        for (int miss = 0; miss < misses; ++miss) {
            awaitGate(child);
            child.tapOtherThan("Clouds/" + next);
        }
        if (misses < 3) {
            awaitGate(child);
            child.tap("Clouds/" + next);
            found.push_back(next);
        }
        // The name changes when the next round takes over. The last round has no successor, so the
        // finish panel has to end the wait instead.
        child.until([&] { return child.node("Finish").isVisible() || child.find<GameShell>().currentName != next; });
    }
    untilFinishPanel(child);
    const float finish = child.now();
    EXPECT_EQ(child.textOf("Finish/Ribbon/Label"), "Play again");
    untilGrowing(child, "replay");
    EXPECT_NEAR(child.now() - finish, 2 * 3 + 5, kFrame);
    for (int k = 0; k < 3; ++k) {
        const Node& item = *gameOf(child).aminalEndGames[ShuffleArray::findIdbyContent(found[k], kWords)];
        // The rank among the found words picks the slot, whatever the word's index: the third one
        // found stands at ends[2] and is said 2 + 2 * 2 = 6 s into the finish.
        EXPECT_EQ(item.position(), ends[k]) << "in the order asked, each in the slot of its rank";
        EXPECT_EQ(item.localScale().x, 1);
        EXPECT_NEAR(child.timeOf("sound " + found[k]) - finish, 2 + 2 * k, kFrame);
    }
    child.wait(30);
    EXPECT_FALSE(child.heard("firework"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    child.until("scene CloudsT");
    const float loaded = child.now();
    EXPECT_FALSE(child.sees("start"));
    EXPECT_NEAR(child.until("sound intro"), 1, kFrame);
    awaitGate(child);
    // These are the same times as after a start tap, now counted from the scene's loading, because
    // a replay begins without showing the start button.
    EXPECT_NEAR(child.now() - loaded, 2.5, kFrame);
    EXPECT_FALSE(child.node("Wipe").isVisible()) << "a replay opens without the wipe";
}

} // namespace
} // namespace lessons
