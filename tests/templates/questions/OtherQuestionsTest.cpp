/*
 * Plays three kinds of question lesson to their end: finding every part of a picture, finding all
 * things of a scene, and dragging things to their places. Each test reads the asked word from what
 * is heard or taps known names, then checks hearts, praise, timing, the rating on End and the
 * calls to the host. The recurring rule is that one action is judged once: taps and drops that
 * arrive during feedback or after the end must cost and earn nothing. Voices cut off by a hurried
 * test have to be allowed beforehand.
 */
#include "engine/assets/Bundle.h"
#include "pack/Fixture.h"
#include "support/Playtest.h"
#include "templates/questions/DragChoin.h"
#include "templates/questions/End.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The slack in seconds for every timing checked with it.
constexpr float kFrame = 0.04F;

// The descendants number one more than the hearts, so three hearts make a count of four. The same
// correction is used for the parts in Served.
int heartsLeft(Playtest& child) {
    return child.node("Hearts").descendants().count() - 1;
}

TEST(MultipleChoice, EveryPartMustBeFoundAndAMissKeepsThoseThatWere) {
    // For each word, how many parts it has and the name of a wrong picture to tap.
    const std::map<std::string, std::pair<int, std::string>> kRounds{
        {"apple", {3, "pear"}}, {"banana", {2, "pear"}}, {"strawberry", {4, "grapes"}}};
    Playtest child("gamespre_Fruit");
    child.tap("start");
    for (int round = 0; round < 3; ++round) {
        const std::string word = child.wordHeard();
        const auto& [parts, other] = kRounds.at(word);
        for (int part = 0; part < parts; ++part) {
            // One miss, after the first part of the first question. The loop then goes on with the
            // second part and not from the start, so the question can only finish if the first
            // find was kept.
            if (round == 0 && part == 1) {
                child.awaitTurn();
                child.tap(other);
            }
            child.awaitTurn();
            child.tap(word);
        }
        const float lastTap = child.now();
        child.wait(1);
        EXPECT_FALSE(child.sees(word));
        EXPECT_EQ(child.node("Served").descendants().count() - 1, parts);
        // Holds after every round: the single miss of the first round stays counted, and later
        // rounds cost nothing.
        EXPECT_EQ(heartsLeft(child), 2);
        child.until([&] { return !child.sees("Served/0"); });
        EXPECT_NEAR(child.now() - lastTap, 4.5, kFrame);
    }
    EXPECT_NEAR(child.until("host IDFinish game"), 3, kFrame);
}

// Counts over all sounds since the start, so callers compare with a running total or with an
// earlier count.
int praiseHeard(const Playtest& child) {
    static const std::set<std::string> kPraise{"excellent", "good-job", "thats-right", "very-good", "well-done"};
    return static_cast<int>(
        std::ranges::count_if(child.sounds(), [](const auto& name) { return kPraise.contains(name); }));
}

// The click of the tap that finds the last part must not take the channel that the praise needs.
TEST(MultipleChoice, EveryQuestionFoundIsPraisedWhateverTheChannelsDrawn) {
    const std::map<std::string, int> kParts{{"apple", 3}, {"banana", 2}, {"strawberry", 4}};
    // Which channels are drawn depends on the seed, so a clash may show up with some seeds only;
    // eight of them are played through.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Playtest child("gamespre_Fruit", {.seed = seed});
        child.tap("start");
        for (int round = 0; round < 3; ++round) {
            const std::string word = child.wordHeard();
            for (int part = 0; part < kParts.at(word); ++part) {
                child.awaitTurn();
                child.tap(word);
            }
            // Leaves time for the praise, yet ends before the parts are cleared away 4.5 s after
            // the last tap.
            child.wait(2);
            EXPECT_EQ(praiseHeard(child), round + 1) << "seed " << seed << ", question " << round + 1;
            child.until([&] { return !child.sees("Served/0"); });
        }
    }
}

/// For a child who finds one thing after another two frames apart, or taps decoy after decoy: each praise, or
/// comfort, finds the one before it still on its channel. Only those go unheard.
void letHurriedPraiseGoUnheard(Playtest& child) {
    // The channel numbers go into the expected messages, so they must agree with the channels on
    // which the lesson plays its praise and comfort.
    constexpr std::pair<const char*, int> kVoicesAndChannels[] = {{"Audio/yes", 3}, {"Audio/no", 4}};
    for (const auto& [folder, channel] : kVoicesAndChannels) {
        const List<Sound> voices = packaged::sounds(folder);
        for (const Sound& unheard : voices) {
            // Runs over the full list again, so a voice that follows itself is covered too: voices
            // a and b give the four pairs aa, ab, ba and bb.
            for (const Sound& before : voices) {
                child.allowLostVoice(
                    concat("busy ", unheard.name(), " (channel ", channel, " plays ", before.name(), ")"));
            }
        }
    }
}

/// The lesson opens with an effect on the praise's channel, over long before a child could tap start and find a thing,
/// but not before a test could: its child listens to the task first.
void listenToTheTask(Playtest& child) {
    const AudioChannel& task = child.get<AudioChannel>("Task");
    child.until([&task] { return !task.isPlaying(); });
}

TEST(FindThemAll, CountersRunDownOnceForEachThingAndTheLessonEndsOnce) {
    Playtest child("gamespre_Sea");
    letHurriedPraiseGoUnheard(child);
    child.tap("start");
    EXPECT_TRUE(child.seesText("Crabs (3)"));
    // The decoy is tapped twice, but costs one heart: two are left at the end.
    child.tap("seal");
    child.tap("seal");
    listenToTheTask(child);

    bool isFirstCrab = true;
    for (const Ref<Node>& thing : child.node("Things").children()) {
        if (thing->name() == "fish" || thing->name() == "crab" || thing->name() == "turtle") {
            // Each thing is tapped a second time at once. If that counted, three crabs would take
            // six off their counter.
            child.tap(*thing);
            child.tryTap(*thing);
            // The exchange is reached for crabs only and yields true just once, so the first crab
            // gets a third tap and then time for its counter to settle at 2.
            if (thing->name() == "crab" && std::exchange(isFirstCrab, false)) {
                child.tryTap(*thing);
                child.wait(1.1F);
                EXPECT_EQ(child.textOf("Counters/crab"), "Crabs (2)");
            }
        }
    }
    const float lastFind = child.now();
    child.wait(1.1F);
    // At zero the number disappears from the label altogether, rather than reading "Crabs (0)".
    EXPECT_EQ(child.textOf("Counters/crab"), "Crabs");
    EXPECT_EQ(heartsLeft(child), 2);
    child.until("host IDFinish");
    EXPECT_LE(child.now() - lastFind, 1.5 + 3);
    // The heart lost to the seal does not lower the rating here, unlike in the drag lesson below,
    // where one miss gives kMiddle.
    EXPECT_EQ(child.find<End>().Win, End::kAllRight);
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(FindThemAll, ThreeDecoysEndTheGameEvenIfTheLastFindIsUnderWay) {
    Playtest child("gamespre_Sea");
    letHurriedPraiseGoUnheard(child);
    child.tap("start");
    listenToTheTask(child);
    // Fetched before the decoys are tapped, so the loop below still has every thing at hand,
    // whatever the lesson does with them as it ends.
    const auto things = child.node("Things").children();
    for (const char* decoy : {"seal", "whale", "squid"}) {
        child.tap(decoy);
    }
    for (const Ref<Node>& thing : things) {
        child.tryTap(*thing);
    }
    child.wait(20);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_FALSE(child.sees("Win"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    // A thing that still reports a tap once the lesson has ended is not judged.
    const int cheers = praiseHeard(child);
    // Sends the tap event directly, past the input, so the lesson itself has to turn it down.
    dispatch(LearnEvent::EVENTITEMS, child.node("Things/crab"));
    child.wait(2);
    EXPECT_EQ(praiseHeard(child), cheers);
}

TEST(DragAndDrop, AMissedAnswerStaysPlaceableAndEachWordIsRepeated) {
    Playtest child("gamespre_Toys");
    child.tap("start");
    std::string word;
    for (int question = 0; question < 4; ++question) {
        // The word heard may still be that of the question before, so it is read again until it
        // changes. This relies on neighbouring questions asking different words.
        for (const std::string previous = word; word == previous;) {
            word = child.wordHeard();
        }
        if (question == 0) {
            EXPECT_NEAR(child.until([&] { return child.countOf("sound " + word) == 2; }), 3.75, kFrame);
            // Caught again on its way home and put on its place: the miss still counts, and closes the input.
            const Vec3 home = child.node(word).localPosition();
            // Letting go on the Asker is a miss. The drop on the right place 0.2 s later comes
            // while that miss is shown: the thing goes home, no card appears, and one heart is
            // gone, not two.
            child.drag(word, "Asker");
            child.wait(0.2F);
            child.drag(word, word + "-shadow");
            child.wait(1.1F);
            EXPECT_EQ(child.node(word).localPosition(), home);
            EXPECT_EQ(heartsLeft(child), 2);
            EXPECT_FALSE(child.sees(word + "-card"));
        }
        child.drag(word, word + "-shadow");
        const float dropped = child.now();
        child.wait(1.5F);
        EXPECT_TRUE(child.sees(word + "-card"));
        // After the fourth answer no further turn comes, so there is nothing to wait for.
        if (question < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - dropped, 5, kFrame);
        }
    }
    child.until("host IDFinish game");
    EXPECT_EQ(child.find<End>().Win, End::kMiddle);
}

// The second comes home while the first one's miss is shown, and is not judged.
TEST(DragAndDrop, TwoThingsLetGoTogetherCostOneHeart) {
    Playtest child("gamespre_Toys");
    child.tap("start");
    const std::string word = child.wordHeard();
    List<std::string> others;
    // Leaves out the asked word, so at least three wrong things remain and the two dragged below
    // are both misses.
    for (const char* thing : {"kite", "robot", "drum", "balloon"}) {
        if (thing != word) {
            others.push_back(thing);
        }
    }
    child.drag(others[0], "Asker", 0.1F);
    child.drag(others[1], "Asker", 0.1F);
    child.wait(2);
    EXPECT_EQ(heartsLeft(child), 2);
    EXPECT_EQ(child.countOf("sound no"), 1);
}

TEST(DragAndDrop, WrongThingsOnTheAnswersPlaceCostTheHearts) {
    Playtest child("gamespre_Toys");
    child.tap("start");
    const std::string word = child.wordHeard();
    for (int miss = 0; miss < 3; ++miss) {
        // Picks a thing that is not the asked one, whichever word was drawn. Being dropped on the
        // right place does not help it.
        child.drag(word == "kite" ? "drum" : "kite", word + "-shadow");
        child.wait(1.1F);
    }
    child.wait(20);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_FALSE(ZQKEvent::Gamelock) << "the input stays closed on the board";
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(DragAndDrop, ALetGoIsOnThePlaceOnlyNearerThanTheThingsReach) {
    // One unit inside the reach and exactly on it. With a reach of 100, a drop 99 away is placed,
    // while one at 100 is refused and costs a heart, so the comparison is strict.
    for (const float beyond : {-1.0F, 0.0F}) {
        Playtest child("gamespre_Toys");
        child.tap("start");
        const std::string word = child.wordHeard();
        const float reach = child.get<typegame::Drag::Drag>(word).MAX;
        const Vec3 place = child.node(word + "-shadow").position();
        child.drag(word, Vec2{place.x + reach + beyond, place.y});
        child.wait(1.5F);
        EXPECT_EQ(child.sees(word + "-card"), beyond < 0) << beyond;
        EXPECT_EQ(heartsLeft(child), beyond < 0 ? 3 : 2) << beyond;
    }
}

// Both arguments are YAML flow lists. The line break and two blanks before "scenes" put that key
// beside "image" under wordLists. Images and clips must follow the order of contents, as each word
// is matched to the entry at its own position.
std::string toys(std::string_view images, std::string_view scenes) {
    return concat(R"(
use: theme/drag-and-drop
title: Toys
backdrop: bedroom
words: [kite, drum, robot]
wordLists:
  contents: [kite, drum, robot]
  image: )",
                  images, "\n  scenes: ", scenes, R"(
  clip: [{clipEffect: {use: theme/sound/effects}, clipOne: ["say:kite", "say:drum", "say:robot"]}]
)");
}

TEST(DragAndDrop, WithoutPicturesForTheQuestionsThePopupShowsOnlyTheWord) {
    auto child = Playtest::fixture(toys("[Things/kite, Things/drum, Things/robot]", "[]"));
    child.tap("start");
    std::string word;
    for (int question = 0; question < 3; ++question) {
        for (const std::string previous = word; word == previous;) {
            word = child.wordHeard();
        }
        child.drag(word, word + "-shadow");
        child.wait(1.5F);
    }
    child.until("host IDFinish game");
    EXPECT_EQ(child.find<End>().Win, End::kAllRight);
}

// The error has to be announced before the load that causes it. The scene is packed in memory and
// loaded by hand, because the test needs the load itself to ask whether it failed.
TEST(DragAndDrop, AThingWithoutItsDragIsRefusedWithTheScene) {
    Playtest child;
    child.expectError("Things/robot-shadow is to be dragged, and has no typegame.Drag.Drag");
    const std::string fixture = toys("[Things/kite, Things/drum, Things/robot-shadow]", "[Popup/Cards/*]");
    const SceneLoad load = scenes().load("Fixture", {.from = Bundle::openBytes("Fixture", pack::packFixture(fixture))});
    child.until([&] { return load.isDone(); });
    EXPECT_TRUE(load.hasFailed());
}

} // namespace
} // namespace lessons
