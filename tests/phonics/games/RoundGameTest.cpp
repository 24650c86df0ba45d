/*
 * Covers what the round games share: the course of a round, the finish with all, some or no words
 * won, the replay, and leaving a game half-way. The plain scene phonics_LetterB gives the basic
 * times, phonics_LetterC adds the mascot and the bar, and an inline scene turns on rarer settings.
 * The kGames table lets two tests run over the whole family, one for what a replay leaves behind
 * and one for a round that was left open. Helpers such as playRound drive the rounds and leave the
 * clock at the last tap.
 */
#include "RoundPlay.h"
#include "core/ShuffleArray.h"
#include "core/nodeLists.h"
#include "phonics/games/MascotRoundGame.h"
#include "phonics/games/roundControls.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace roundplay;

constexpr const char* kPlain = "phonics_LetterB";
constexpr const char* kWithMascot = "phonics_LetterC";

TEST(RoundGame, EveryWordFoundComesBackInOrderAndTheHostIsToldOnce) {
    Playtest child(kPlain);
    EXPECT_NEAR(child.until("sound intro"), 1, kFrame);
    child.tap("start");
    std::vector<std::string> asked;
    for (int round = 0; round < 4; ++round) {
        // Round 1 gets two wrong taps first. Two misses are below the limit of three, so that word
        // still counts as found and must come back at the finish with the others.
        asked.push_back(playRound(child, round == 1 ? 2 : 0));
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAre("ball", "bear", "bus", "banana"));
    EXPECT_EQ(child.countOf("sound whoosh"), 2) << "the first two rounds have no wipe";

    // Counted from the last right tap: 5 + 5 + 2.5 = 12.5 s.
    EXPECT_NEAR(child.until("sound win"), 5 + 5 + 2.5, kFrame);
    const float parade = child.now();
    child.until("host IDFinish");
    EXPECT_NEAR(child.now() - parade, 2.5 + 2 * 4, kFrame);
    const RoundGame& game = child.find<RoundGame>();
    for (int place = 0; place < 4; ++place) {
        // The words follow the win sound at 1, 3, 5 and 7 s, and the report above comes at 2.5 + 2
        // * 4 = 10.5 s, after the last of them.
        EXPECT_NEAR(child.timeOf("sound " + asked[place]) - parade, 2 * place + 1, kFrame);
        const Node& item = *game.finishItems[ShuffleArray::findIdbyContent(asked[place], game.contents)];
        EXPECT_FLOAT_EQ(item.localPosition().x, -360 + 240 * place);
    }
    EXPECT_TRUE(child.seesText("Well done!"));
    EXPECT_TRUE(child.canTap("replay"));
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(RoundGame, ARoundKeepsItsTimesAndTakesOneAnswer) {
    Playtest child(kPlain);
    child.tap("start");
    const float started = child.now();
    const List<Ref<Node>> items = child.find<RoundGame>().GameItems;
    const List<Vec3> authored = localPositionsOf(items);
    EXPECT_NEAR(untilGrowing(child, "ball"), 1, kFrame);
    const std::string word = child.wordHeard();
    EXPECT_NEAR(child.now() - started, 3, kFrame);
    // Every item must have left its authored place by more than 100, so one that stayed where it
    // was fails here.
    for (int i = 0; i < items.count(); ++i) {
        EXPECT_GT(distance(items[i]->localPosition(), authored[i]), 100);
    }
    child.wordHeard();
    // Said at 3 s and again at 8 s: an unanswered word is repeated after 5 s.
    EXPECT_NEAR(child.now() - started, 8, kFrame);

    const std::string wrong = child.tapOtherThan(word);
    const float missed = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(wrong).localPosition());
    // The right item is tapped while the miss is still being shown. The tap must be ignored, which
    // the missing "yes" below proves.
    child.tap(word);
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - missed, 2.5, kFrame);
    EXPECT_NEAR(child.timeOf("sound no") - missed, 0.5, kFrame);
    EXPECT_FALSE(child.heard("yes"));

    child.moveTo(word);
    child.wait(0.6F);
    EXPECT_FLOAT_EQ(scaleOf(child, word), 1.1F);
    child.tap(word);
    const float found = child.now();
    EXPECT_EQ(child.node("Mark").localPosition(), child.node(word).localPosition() + Vec3(50, 10, 0));
    // A second tap on the found item must not count again. The single "sound yes" at the end of
    // the test depends on it.
    child.tap(word);
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - found, 2.5, kFrame);
    EXPECT_EQ(child.node("Words").findAllBelow<Label>()[0]->text(), "<color=red>b</color><color=blue>all</color>");
    EXPECT_TRUE(child.seesText(word));
    EXPECT_NE(child.wordHeard(), word);
    EXPECT_NEAR(child.now() - found, 7.5, kFrame);
    EXPECT_FALSE(child.seesText(word));
    EXPECT_EQ(child.countOf("sound yes"), 1);
}

// Runs with no, one and three words won. Winning all four is left to the first test, because then
// the win is cheered and the host is told.
TEST(RoundGame, WordsGivenUpStayOffTheFinishPanelAndTheHostHearsNothing) {
    for (const int won : {0, 1, 3}) {
        Playtest child(kPlain);
        child.tap("start");
        for (int round = 0; round < 4; ++round) {
            playRound(child, round < won ? 0 : 3);
        }
        EXPECT_NEAR(child.until("Play Again"), 2.5 + 5 + 2.5, kFrame);
        // 2.5, 4.5 and 8.5 s for no, one and three words won.
        EXPECT_NEAR(untilGrowing(child, "replay"), 2.5 + 2 * won, kFrame);
        int shown = 0;
        float middle = 0;
        for (const Ref<Node>& item : child.node("Won").children()) {
            // A won item has scale 1 and the others 0, so the sum counts the items. The cast cuts
            // fractions off, so an item still growing adds nothing. Weighting x by the scale
            // leaves out the hidden ones: three items at -240, 0 and 240 would add up to 0.
            shown += static_cast<int>(item->localScale().x);
            middle += item->localScale().x * item->localPosition().x;
        }
        EXPECT_EQ(shown, won);
        EXPECT_NEAR(middle, 0, 1) << "they stand on the grid for their number";
        child.wait(30);
        EXPECT_FALSE(child.heard("win"));
        EXPECT_THAT(child.hostCalls(), IsEmpty());

        child.tap("replay");
        EXPECT_NEAR(child.until("scene LetterB"), 0.5, kFrame);
        EXPECT_FALSE(child.sees("start"));
        child.wordHeard(3.1F);
    }
}

/// The round and panel games that a new member joins: each with a moment of its opening before its first round (a
/// game whose items come with the round has nothing to tap yet there), and whether it opens on its own start panel
/// after the plain game's replay, as every game of another class does.
struct Game {
    const char* id;
    // Seconds after the start tap, and less than the game needs to open its first round.
    // phonics_LetterP opens at 2.5 s and is tried at 2, phonics_LetterG opens at 2 s and is tried
    // at 1.5. If a game's opening gets shorter, this value has to follow.
    float early;
    bool itemsShown = true;
    bool opensOwnStartAfterAnothersReplay = true;
};
constexpr Game kGames[] = {
    {kPlain, 2.2F, true, false},      {"phonics_LetterD", 4.F},  {"phonics_LetterP", 2.F},  {"phonics_LetterM", 3.5F},
    {"phonics_LetterS", 1.F},         {"phonics_LetterT", 3.5F}, {"phonics_LetterF", 4.5F}, {"phonics_LetterH", 2.F},
    {"phonics_LetterG", 1.5F, false}, {"phonics_CloudsS", 1.F},  {"phonics_AnimalsF", 4.F}, {"phonics_CloudsT", 2.F},
};

TEST(RoundGame, AReplaySkipsTheStartPanelOfItsOwnGameAndNoOther) {
    Playtest child(kPlain);
    child.tap("start");
    for (int round = 0; round < 4; ++round) {
        playRound(child);
    }
    untilGrowing(child, "replay");
    child.tap("replay");
    child.until("scene LetterB");
    EXPECT_FALSE(child.sees("start"));
    // Every letter game of another class, round or panel, left for the next.
    for (const Game& other : kGames) {
        // The plain game is the one that was just replayed, so skipping its own start panel is
        // right for it.
        if (!other.opensOwnStartAfterAnothersReplay) {
            continue;
        }
        SCOPED_TRACE(other.id);
        child.call("ComBackGame");
        child.launch(other.id);
        child.wait(3);
        EXPECT_TRUE(child.canTap("start")) << "it opens on its own start panel";
        // Three seconds on the start panel must not open a round; that takes the tap.
        EXPECT_FALSE(child.find<GameShell>().Gamelock);
    }
}

TEST(RoundGame, TheMascotReactsAndTheBarFollowsTheRounds) {
    Playtest child(kWithMascot);
    child.wait(2);
    EXPECT_FALSE(child.heard("intro"));
    child.tap("start");
    const Color tint = child.get<Image>("Play").color;
    EXPECT_TRUE(child.find<MascotRoundGame>().colors.contains(tint));
    EXPECT_EQ(child.get<Image>("Finish").color, tint);

    const std::string word = child.wordHeard();
    // The test needs another word to be asked first, since this tap has to count as a miss for the
    // round to reopen with the same word.
    child.tap("cake");
    EXPECT_TRUE(seesMascot(child));
    child.wordHeard();
    EXPECT_FALSE(seesMascot(child));
    child.tap(word);
    EXPECT_NEAR(child.until([&] { return seesMascot(child); }), 1, kFrame);
    EXPECT_NEAR(child.until([&] { return !seesMascot(child); }), 4, kFrame);
    EXPECT_EQ(child.wordHeard(), word);
    EXPECT_NEAR(child.until([&] { return child.node("Line").size().x > 0; }), 2.5, kFrame);
    // One of three words found gives 260 / 3, about 86.7. Here the last word does fill the bar to
    // 260, as the end of the test checks.
    EXPECT_NEAR(child.node("Line").size().x, 260 / 3.0, 0.1);

    playRound(child);
    playRound(child);
    child.until("host IDFinish");
    EXPECT_NEAR(child.node("Line").size().x, 260, 0.1);
}

TEST(RoundGame, ASceneMayAskForPlainLabelsAPulseAndItemSounds) {
    Playtest child = Playtest::fixture(R"(
- use: theme/phonics/round-game
  game: B2
  title: Bus
  words: [bus]
  settings: {contents: [Bus], isNoColor: true, contentItem: [Ball]}
  play: [{name: Ball, scale: 0.5}, {name: Toot, AudioChannel: {clip: sfx:horn}}]
)");
    // The item is called "bus" after words, while contents says "Bus". It is renamed to the
    // spelling in contents, and the sound is then attached under the new name.
    child.node("bus").setName("Bus");
    child.get<rounds::ClickMouse>("Bus").audio = child.get<AudioChannel>("Toot");
    child.tap("start");
    EXPECT_EQ(child.get<Label>("Word0").text(), "bus");
    EXPECT_EQ(child.get<AudioChannel>("Toot").volume, 0);
    child.until("sound bus");
    child.tap("Bus");
    EXPECT_TRUE(child.heard("horn"));
    EXPECT_EQ(child.get<AudioChannel>("Toot").volume, 1);
    // The pulses begin 2.5 s after the tap. At half a second each, 1.25 s is two and a half
    // pulses, and 0.75 is one and a half times the authored scale of 0.5.
    child.wait(2.5F + 1.25F);
    EXPECT_NEAR(scaleOf(child, "Ball"), 0.75, 0.04) << "half-way through the third pulse";
    child.until("host IDFinish");
}

// Leaves a game with its round open and starts the same one again. Anything delayed that outlived
// the first game would open the second one's gate too early or answer the tap.
TEST(RoundGame, AGameLeftInMidRoundDoesNotOpenTheNextOnesGate) {
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.id);
        Playtest child(game.id);
        child.tap("start");
        const std::string word = child.wordHeard();
        child.call("ComBackGame");
        child.launch(game.id);
        child.tap("start");
        child.wait(game.early);
        EXPECT_FALSE(child.find<GameShell>().Gamelock);
        EXPECT_EQ(child.tryTap(word), game.itemsShown);
        // In the plain game "no" sounds 0.5 s after a wrong tap, so 0.6 s is long enough to hear a
        // tap that was taken by mistake.
        child.wait(0.6F);
        EXPECT_FALSE(child.heard("yes") || child.heard("no") || child.heard("rollover"));
    }
}

} // namespace
} // namespace lessons
