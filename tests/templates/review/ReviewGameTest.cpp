/*
 * Checks what the review game does with answers, misses, pace, order and sound, and how its
 * settings change that. Some tests play whole lessons by their id; the others build a small game
 * of cat, dog and pig with gameOf and add the few keys they are about. In those the words are
 * asked in the order given unless a setting shuffles them, so the current answer() shows how far
 * the game has come. Results are read from the stage, from the timed log of sounds and from the
 * calls to the host.
 */
#include "ReviewPlay.h"
#include "core/sound/SoundSources.h"
#include "effects/boards/EndGame.h"
#include "effects/characters/Moods.h"
#include "support/EventLog.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace lessons::reviewtest {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// For the rules that must hold under either controller.
constexpr const char* kControllers[] = {"PreStarters01U08", "PreStarters01U08Video"};

TEST(ReviewGame, TouchIsPlayedToTheWinAndAMissCostsOnlyAHeart) {
    Playtest child("gamespre_ReviewToys");
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1.25F, 0.05F);
    EXPECT_EQ(child.textOf("sub"), "I have a ... ");
    // The whole sentence is spoken while the bubble still leaves its word out.
    EXPECT_TRUE(child.heard("I have a kite."));

    miss(child, "kite");
    child.until("sound Oops!");
    choose(child, "kite");
    child.until("I have a kite.");
    for (const char* toy : {"robot", "drum", "balloon"}) {
        choose(child, toy);
    }
    expectWin(child, "4");
    // Full marks in spite of the lost heart: the miss does not lower the percentage.
    EXPECT_EQ(child.find<EndGame>().percent, 1);
}

// The clicks and drops of a frame take idle channels, and leave the praise its own.
TEST(ReviewGame, EveryPictureDropsAudiblyAndEveryAnswerIsPraisedWhateverTheChannelsDrawn) {
    const std::set<std::string> kPraise{"excellent", "good-job", "thats-right", "very-good", "well-done"};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Playtest child("gamespre_ReviewToys", {.seed = seed});
        child.tap("start");
        int answered = 0;
        for (const char* toy : {"kite", "robot", "drum", "balloon"}) {
            choose(child, toy);
            child.wait(2);
            // EXPECT_EQ evaluates its arguments once, so the increment counts one answer. The
            // total must grow by exactly one praise each time: a missing praise and a doubled one
            // both fail.
            EXPECT_EQ(std::ranges::count_if(child.sounds(), [&](const auto& name) { return kPraise.contains(name); }),
                      ++answered)
                << "seed " << seed << ", " << toy;
        }
        // Sounds of the same frame carry the same time, so each entry counts the drops of one
        // moment. Lines of other kinds add 0.
        std::map<float, int> drops; // by the moment
        for (const auto& line : child.lines()) {
            drops[line.seconds] += line.event() == "sound drop" ? 1 : 0;
        }
        // Each question opens with a drop for each of its three pictures.
        EXPECT_EQ(std::ranges::count(drops | std::views::values, 3), 4) << "seed " << seed;
        // A 2 would mean that one of a question's three pictures dropped unheard.
        EXPECT_EQ(std::ranges::count(drops | std::views::values, 2), 0) << "seed " << seed;
    }
}

TEST(ReviewGame, TheFifthMissEndsItUnheardAndReplayWaitsForStart) {
    Playtest child("gamespre_ReviewToys");
    start(child);
    miss(child, "kite");
    choose(child, "kite");
    // These four and the miss on the first question make the five that end the game.
    for (int more = 0; more < 4; ++more) {
        miss(child, "robot");
    }
    child.wait(20);
    EXPECT_TRUE(child.seesText("Game over"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    child.until("scene ReviewToys");
    // Time enough for a game that started by itself to show it. The start button must still be
    // waiting.
    child.wait(3);
    EXPECT_TRUE(child.canTap("start"));
}

TEST(ReviewGame, KeepsItsPaceBetweenQuestions) {
    // Against the 9.55 s of the default, isFast takes off 2.5 s and isChangeDelay: false adds 2.5
    // s. The last row is the pace of the other controller.
    const std::pair<const char*, float> paces[] = {
        {"settings: {}", 9.55F},
        {"settings: {isFast: true}", 7.05F},
        {"settings: {isChangeDelay: false}", 12.05F},
        {"controller: PreStarters01U08Video", 2.8F + 1.5F},
    };
    for (const auto& [keys, seconds] : paces) {
        auto child = Playtest::fixture(gameOf("game", keys));
        start(child);
        choose(child, "cat");
        // choose returns right after its tap, so this measures from the answer until the next
        // question waits. The settling time that awaitQuestion adds afterwards is not in its
        // result.
        EXPECT_NEAR(awaitQuestion(child), seconds, 0.08F) << keys;
    }
}

TEST(ReviewGame, ShufflesOnlyWhenToldNotTo) {
    for (const bool flag : {false, true}) {
        auto child = Playtest::fixture(gameOf("game", flag ? "settings: {ISNORANDOM: true}" : "settings: {}"));
        start(child);
        // The flag works against its name: without it cat, the first word, is asked first, and
        // with it the order is shuffled. A shuffle that left cat in front would fail here, so the
        // check leans on the fixture's default seed.
        EXPECT_EQ(child.find<ReviewGame>().answer() != "cat", flag);
    }
}

TEST(ReviewGame, AnAnsweredQuestionIgnoresTapsAndTheGameEndsOnce) {
    for (const char* controller : kControllers) {
        SCOPED_TRACE(controller);
        // With a single heart, one late tap judged as a miss would be enough to lose the game.
        auto child = Playtest::fixture(gameOf("game", concat("hearts: 1, controller: ", controller)));
        start(child);
        for (const char* word : {"cat", "dog", "pig"}) {
            awaitQuestion(child);
            EXPECT_EQ(child.find<ReviewGame>().answer(), word);
            // The right word twice, then every word once: the first tap answers, and the other
            // four must do nothing.
            for (const char* tapped : {word, word, "cat", "dog", "pig"}) {
                child.tap(concat(tapped, "/Touch"));
            }
        }
        expectWin(child, "1");
        EXPECT_FALSE(child.seesText("Game over"));
    }
}

TEST(ReviewGame, TheRightTapAfterTheLastMissWinsNothing) {
    for (const char* controller : kControllers) {
        SCOPED_TRACE(controller);
        auto child = Playtest::fixture(gameOf("game", concat("hearts: 1, controller: ", controller)));
        start(child);
        choose(child, "cat");
        choose(child, "dog");
        miss(child, "pig");
        // Comes straight after the miss that took the only heart, with no wait between. A right
        // answer to the last question would win the game if it were still accepted.
        child.tap("pig/Touch");
        child.wait(30);
        EXPECT_TRUE(child.seesText("Game over"));
        EXPECT_FALSE(child.seesText("Well done!"));
        EXPECT_THAT(child.hostCalls(), IsEmpty());
    }
}

TEST(ReviewGame, RepeatsTheWordEveryFiveSecondsUntilItIsAnswered) {
    auto child = Playtest::fixture(gameOf("game", "settings: {IsLoopSound: true}"));
    child.tap("start");
    child.wait(11);
    // Once at the beginning and then about 5 and 10 s later makes three within 11 s.
    EXPECT_EQ(child.countOf("sound cat"), 3);
    child.tap("cat/Touch");
    // Nine seconds have room for another repeat, so a single further reading shows that the answer
    // has stopped the loop.
    child.wait(9);
    EXPECT_EQ(child.countOf("sound cat"), 4) << "once more, as the answer";
}

// The answer is read back on two channels: the question's and the echo's. Neither reads it over the question.
TEST(ReviewGame, AnAnswerGivenWhileTheQuestionIsReadIsReadBackOnceTheReadingEnds) {
    // The first question is long on purpose: its reading must outlast the moment at which the
    // input opens.
    auto child = Playtest::fixture(gameOf("game", R"(
        questions: [Where is the cat? Can you find the little cat on the farm?, Where is the dog?, Where is the pig?],
        settings: {isQuestion: true})"));
    child.tap("start");
    child.until("sound Where is the cat?");
    const AudioChannel& questions = *child.find<SoundSources>().soundSources[7];
    // Holds only because the clip has just begun: the present time plus its length is the end of
    // the reading.
    const float readUntil = child.now() + questions.clip.seconds();
    child.awaitTurn();
    ASSERT_TRUE(questions.isPlaying()) << "the child answers while the question is read";
    child.tap("cat/Touch");
    // Pictures drop when a question opens, so by the next drop both readings of the answer are in
    // the log.
    child.until("sound drop");

    std::vector<float> readBack;
    for (const auto& line : child.lines()) {
        if (line.event() == "sound cat") {
            readBack.push_back(line.seconds);
        }
    }
    ASSERT_EQ(readBack.size(), 2) << "on both channels";
    for (const float seconds : readBack) {
        EXPECT_GE(seconds, readUntil - 0.02F);
    }
}

TEST(ReviewGame, TheRightPictureLeavesAsItsModeSaysAndOnlyAnEffectCompletesTheSentence) {
    struct Exit {
        const char* keys;
        std::optional<float> height; ///< On the canvas. None for a picture that stays in its slot.
        const char* bubble;
    };
    // A height of 35 is the answer's place, and PosOut is out of view. Read as an anchored
    // position, the same 35 comes to 35 / 60, about 0.58.
    const Exit exits[] = {
        {"settings: {isSub: true}", 35, "A cat."},
        {"settings: {isSub: true, isEffects: false}", 35, "A ... "},
        {"settings: {isSub: true, TypeMove: 2}", std::nullopt, "A ... "},
        {"relay: ItemClick, settings: {isSub: true, iVideo: 2}", config::PosOut.y, "A cat."},
        {"relay: ItemClick, settings: {isSub: true, iVideo: 2, isEffects: false}", 35, "A ... "},
        // From mode 3 on, the answer's place is read as an anchored position.
        {"relay: ItemClick, settings: {isSub: true, iVideo: 3, isEffects: false}", 35.F / 60, "A ... "},
    };
    for (const auto& [keys, height, bubble] : exits) {
        SCOPED_TRACE(keys);
        auto child = Playtest::fixture(gameOf("game", concat("sentences: [A, A, A], ", keys)));
        start(child);
        // Read before the answer, as the rows without a height expect the picture to be exactly
        // here afterwards.
        const float slot = child.node("cat/Touch").localPosition().y;
        choose(child, "cat");
        child.wait(1);
        EXPECT_NEAR(child.node("cat/Touch").localPosition().y, height.value_or(slot), 0.01F);
        EXPECT_EQ(child.textOf("sub"), bubble);
        awaitQuestion(child);
        EXPECT_EQ(child.find<ReviewGame>().answer(), "dog");
    }
}

TEST(ReviewGame, AWholeSentenceIsAskedWithoutPicturesAndHelpIsSpokenOnRequest) {
    auto child = Playtest::fixture(gameOf("game", R"(
        sentences: [It is a cat., It is a dog., It is a pig.],
        settings: {Type: 3, isSub: true, isPimzo: false, BarPrefabs: [unused, Prefabs/Bar/lulo/bar]},
        play: [{name: help, size: [90, 90], Image: {}, LearnClick: {}}])"));
    start(child);
    EXPECT_EQ(child.textOf("sub"), "It is a cat.");
    EXPECT_FALSE(child.sees("cat/Touch"));
    EXPECT_EQ(child.find<spine>().Delay, 5);
    EXPECT_TRUE(child.sees("Owner")) << "on the second of the bars";

    EXPECT_FALSE(child.heard("help"));
    child.tap("help");
    EXPECT_TRUE(child.heard("help"));
}

TEST(ReviewGame, AnswersInSceneHideItsDecorationsAndMarkOnBothLayers) {
    auto child = Playtest::fixture(gameOf("game", R"(
        settings: {isShowContent: true, isSub: true, isHelp: true, isOffSoundYes: true, isSpine: true,
                   isSkeletonScale: true, UsingSprite: true},
        hearts: 1,
        data: {scenes: [Rooms/*]},
        play: [
          {name: Question},
          {name: checkUI, common.check: {}, children: [{name: Cross}, {name: Tick}]},
          {name: Rooms, children: [{for: "pet in ['cat', 'dog', 'pig']", name: $(pet)Room, children: [
            {name: Rug, LearnTween.Click: {}},
            {name: Touch, at: [50, 20], size: [90, 90], Image: {}, LearnTween.Click: {id: cat}}]}]}])"));
    // With isHelp the help is spoken before start is even tapped.
    EXPECT_TRUE(child.heard("help"));
    start(child);
    EXPECT_EQ(child.node("spinePos").child(0).localScale(), Vec3::all(0.3F));
    EventLog events;
    child.tap("catRoom/Touch");
    child.wait(1);
    EXPECT_EQ(child.textOf("sub"), "cat");
    EXPECT_NEAR(child.node("catRoom/Touch").localPosition().x, 50, 0.01F);
    // The rug has a click but no id, so it counts as decoration and goes when the room is
    // answered. The picture itself stays at its x of 50, and the mark moves to it.
    EXPECT_FALSE(child.node("catRoom/Rug").isShown());
    EXPECT_TRUE(child.node("Tick").isShown());
    EXPECT_EQ(child.node("checkUI").localPosition(), Vec3(50, 20));
    EXPECT_THAT(events.take(), Not(Contains("5 yes")));

    // The Touch of every room carries the id cat, so in the dog's room it is a miss. With one
    // heart, that ends the game.
    choose(child, "dogRoom");
    child.wait(3);
    EXPECT_FALSE(child.node("Question").isShown());
    EXPECT_TRUE(child.sees("GameOver/Glow"));
}

} // namespace
} // namespace lessons::reviewtest
