/*
 * Plays whole games of D2 through Playtest and holds their timing to within a frame. A round
 * starts at awaitGate(); the word is then taken from what is spoken or from currentName, and a
 * cloud is tapped, steps that playRound() runs in one go. until() returns the seconds since its
 * own call, so expected times are often what remains of a longer span. Two tests play an existing
 * lesson, and two build fixtures with their own words and settings.
 */
#include "phonics/games/D2.h"
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/config.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace roundplay;

constexpr const char* kClouds = "phonics_CloudsS";
// The order matters: sun is word 0, which the first round leaves out.
const List<std::string> kWords{"sun", "star", "snake", "snail"};

D2Game::D2& gameOf(Playtest& child) {
    return child.find<D2Game::D2>();
}

Node& cloud(Playtest& child, const std::string& word) {
    return child.node("Clouds/" + word);
}

TEST(D2, EveryRoundRightFillsTheSlotsInOrderAndTellsTheHostOnce) {
    Playtest child(kClouds);
    EXPECT_NEAR(child.until("sound intro"), 1, kFrame);
    // Taken before play starts, because the clouds change places in the rounds.
    const List<Vec3> clouds = placesOf(gameOf(child).clouds);
    const List<Vec3> slots = placesOf(gameOf(child).aminals);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    const float started = child.now();
    awaitGate(child);
    EXPECT_NEAR(child.now() - started, 1.25, kFrame);
    const std::string first = child.wordHeard();
    EXPECT_NEAR(child.now() - started, 5, kFrame) << "the first word waits for the loop's next tick";
    EXPECT_NE(first, "sun") << "the first round never asks word 0";
    // Gives the clouds time to reach their new places before these are compared.
    child.wait(0.5F);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NE(gameOf(child).clouds[c]->position(), clouds[c]) << "every cloud goes to another's place";
        EXPECT_TRUE(clouds.contains(gameOf(child).clouds[c]->position()));
    }

    child.tap(first);
    const float tapped = child.now();
    // A second tap on the same cloud must count for nothing; below, yes is heard once.
    child.tap(first);
    child.until("sound yes");
    EXPECT_NEAR(child.now() - tapped, 0.5, kFrame);
    const Node& picture = child.node("Pictures/" + first);
    // The yes came 0.5 after the tap, so adding it back counts from the tap: the picture is full
    // size at 2 seconds.
    EXPECT_NEAR(child.until([&] { return picture.localScale().x >= 1; }) + 0.5F, 2, kFrame);
    EXPECT_EQ(picture.position(), slots[0]) << "the first word found takes slot 0, whichever it is";
    EXPECT_EQ(cloud(child, first).localScale().x, 0);
    // The word is spoken 5 seconds after the tap, of which 2 have passed.
    EXPECT_NEAR(child.until("sound " + first), 5 - 2, kFrame);
    awaitGate(child);
    EXPECT_NEAR(child.now() - tapped, 7, kFrame);
    EXPECT_EQ(cloud(child, first).localPosition(), config::PosOut) << "parked until the next tick";
    EXPECT_EQ(cloud(child, first).localScale().x, 1);
    EXPECT_EQ(child.countOf("sound yes"), 1);

    std::vector<std::string> asked{first};
    for (int round = 1; round < 4; ++round) {
        const Node& next = child.node("Pictures/" + playRound(child));
        child.until([&] { return next.localScale().x >= 1; });
        // The first round took slot 0, so the number of the round is also its slot.
        EXPECT_EQ(next.position(), slots[round]);
        asked.push_back(next.name());
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(kWords));

    expectReplayFinish(child, gameOf(child), kWords, asked, ends, {.button = 13, .fireworks = 13, .report = 13.5});
    EXPECT_TRUE(child.node("Fireworks").isVisible());
}

TEST(D2, TheThirdMissGivesUpAndOnlyTheWordsFoundComeBackUntold) {
    Playtest child(kClouds);
    const List<Vec3> ends = placesOf(gameOf(child).aminalEndGames);
    child.tap("start");
    awaitGate(child);
    const std::string word = child.find<GameShell>().currentName;
    child.until("sound " + word);
    // tapOtherThan() returns the word it tapped, which leads to the face on that very cloud.
    const Node& face = child.node(child.tapOtherThan(word) + "/Face");
    EXPECT_TRUE(face.isVisible());
    EXPECT_EQ(face.get<Animator>()->state(), "sad");
    EXPECT_NEAR(child.until("sound no"), 2.5, kFrame);
    EXPECT_FALSE(face.isVisible()) << "the face goes as the child may try again";
    EXPECT_TRUE(gameOf(child).islock) << "the child tries again";
    child.tapOtherThan(word);
    awaitGate(child);
    child.tapOtherThan(word);
    const float third = child.now();
    EXPECT_NEAR(child.until("sound no"), 2.5, kFrame);
    // Two waits of 2.5 put this at 5 seconds after the third miss; the next round opens at 6.
    EXPECT_NEAR(child.until([&] { return cloud(child, word).localPosition() == config::PosOut; }), 2.5, kFrame)
        << "the answer cloud is parked as the round closes";
    awaitGate(child);
    EXPECT_NEAR(child.now() - third, 6, kFrame);
    EXPECT_FALSE(child.heard("yes"));
    EXPECT_EQ(child.node("Pictures/" + word).localScale().x, 0) << "no answer is shown";

    std::vector<std::string> found;
    // The three rounds left: right at once, given up after three misses, and right after two. With
    // the first round lost, two of the four words are found.
    for (const int misses : {0, 3, 2}) {
        const std::string next = playRound(child, misses);
        if (misses < 3) {
            found.push_back(next);
        }
    }
    untilFinishPanel(child);
    const float finish = child.now();
    EXPECT_EQ(child.textOf("Finish/Ribbon/Label"), "Play again");
    // 9 seconds in all: 2 for each of the two words found, and 5 more.
    EXPECT_NEAR(untilGrowing(child, "replay"), 2 * 2 + 5, kFrame);
    List<Vec3> shownAt;
    for (const Ref<Node>& item : gameOf(child).aminalEndGames) {
        // End pictures of words not found stay at scale 0, so only those with a size are gathered.
        if (item->localScale().x > 0) {
            shownAt.push_back(item->position());
        }
    }
    EXPECT_THAT(shownAt, testing::UnorderedElementsAre(ends[0], ends[1])) << "the words found, in the first slots";
    for (const std::string& word : found) {
        EXPECT_GT(child.timeOf("sound " + word), finish);
    }
    // Waits well past the moment when a full win would bring fireworks and a report, to show that
    // neither comes.
    child.wait(30);
    EXPECT_FALSE(child.heard("firework"));
    EXPECT_FALSE(child.node("Fireworks").isVisible());
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    EXPECT_NEAR(child.until("scene CloudsS"), 0.5, kFrame);
    const float loaded = child.now();
    // A replay skips the start button, and its first round opens 1.25 seconds after the load, as
    // it otherwise does after the tap on start.
    EXPECT_FALSE(child.sees("start"));
    EXPECT_NEAR(child.until("sound intro"), 1, kFrame) << "the introduction still comes a second after the load";
    awaitGate(child);
    EXPECT_NEAR(child.now() - loaded, 1.25, kFrame);
}

TEST(D2, FlyModeShowsTheAnswerAndTwoOthersAndCopesWithTwoClouds) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/panel-game
  game: D2
  title: Words with S
  words: [sun, star]
  grid: true
  settings: {isNoFly: false, isFast: true, MAXFAIL: 2, isLight: true}
)");
    const List<Vec3> clouds = placesOf(gameOf(child).clouds);
    child.tap("start");
    for (const std::string expected : {"star", "sun"}) {
        SCOPED_TRACE(expected);
        awaitGate(child);
        EXPECT_EQ(child.find<GameShell>().currentName, expected) << "with two words, word 1 and then word 0";
        EXPECT_EQ(child.wordHeard(), expected);
        child.wait(0.1F);
        EXPECT_TRUE(clouds.contains(cloud(child, "sun").position()));
        EXPECT_TRUE(clouds.contains(cloud(child, "star").position()));
        EXPECT_NE(cloud(child, "sun").position(), cloud(child, "star").position());
        if (expected == std::string("star")) {
            child.tap("star");
            const Node& picture = child.node("Pictures/star");
            child.until([&] { return picture.localScale().x >= 1; });
            // Pictures have scale 0 before they are found as well, so the test first waits for
            // full size and then for the picture to vanish.
            child.until([&] { return picture.localScale().x == 0; });
            EXPECT_EQ(cloud(child, "star").localPosition(), config::PosOut) << "with its picture gone";
        } else {
            // MAXFAIL is 2 here, so the second miss ends the round. With isFast the sound follows
            // a miss after 0.5 seconds, where the lesson above takes 2.5.
            child.tapOtherThan("sun");
            EXPECT_NEAR(child.until("sound no"), 0.5, kFrame);
            child.tapOtherThan("sun");
            EXPECT_NEAR(child.until("sound no"), 0.5, kFrame);
            EXPECT_FALSE(gameOf(child).islock) << "the second miss gives the round up";
        }
    }
    untilFinishPanel(child);
    EXPECT_EQ(child.textOf("Finish/Ribbon/Label"), "Play again");
    EXPECT_EQ(child.node("Won/Won1").localPosition(), Vec3(0, 20, 0)) << "alone in the middle of the grid's row";
}

TEST(D2, TheMascotCheersAndConsolesAndTheBarFollowsTheRounds) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/panel-game
  game: D2
  title: Words with S
  words: [sun, star, snake]
  mascot: true
  settings: {isNoColor: true}
)");
    EXPECT_EQ(child.get<Label>("Clouds/sun/Word").text(), "sun");
    // Looks the mascot up on each call; finding none counts as not shown.
    const auto mascotShown = [&] {
        const Ref<RDMove> mascot = child.node("Play").findBelow<RDMove>();
        return mascot && mascot->node().isVisible();
    };
    child.tap("start");
    const std::string word = child.wordHeard();
    child.tapOtherThan(word);
    // After a miss the mascot is there at once and goes by the time no is heard. After a right tap
    // it comes a second later and stays for 4.
    EXPECT_TRUE(mascotShown());
    child.until("sound no");
    EXPECT_FALSE(mascotShown());
    awaitGate(child);
    child.tap(word);
    EXPECT_NEAR(child.until(mascotShown), 1, kFrame);
    EXPECT_NEAR(child.until([&] { return !mascotShown(); }), 4, kFrame);
    EXPECT_NEAR(child.until([&] { return child.node("Line").size().x > 0; }), 2, kFrame);
    // One of three rounds is done, so the line is 260 / 3, about 86.7. The miss before the right
    // answer takes nothing off.
    EXPECT_NEAR(child.node("Line").size().x, 260 / 3.0, 0.1);
    playRound(child);
    playRound(child);
    child.until("host IDFinish");
    EXPECT_NEAR(child.node("Line").size().x, 260, 0.1);
}

} // namespace
} // namespace lessons
