/*
 * Drives the touch cards, the video tiles and a single vocabulary card by swipes, and checks what
 * they show, say, send and leave behind. The first tests play whole packed lessons through
 * `swipeCards`, which paces the swipes so that each one counts. The later ones put the small scene
 * `kCard` on a `Stage` and record the commands that the card sends. Times are in seconds and count
 * from the last step, unless a test notes its own beginning.
 */
#include "core/events/LearnEvent.h"
#include "engine/assets/SoundData.h"
#include "engine/assets/packaged.h"
#include "engine/input/InputSystem.h"
#include "support/Stage.h"
#include "vocabulary/Census.h"
#include "vocabulary/cards/MainVocab.h"
#include "vocabulary/cards/VocabMove.h"
#include "vocabulary/tiles/AutoVideo.h"

#include <limits>

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kFarm = "vocabspre_Farm";
constexpr const char* kTiles = "vocabspremn_FirstWords";
constexpr Vec2 kMiddle{667, 375};
// A swipe to the left leads to the next card and one to the right to the card before.
constexpr Vec2 kOnward{-300, 0};
constexpr Vec2 kBack{300, 0};
constexpr Vec2 kDown{0, -200};
constexpr float kFrame = 0.04F;

void swipeCards(Playtest& child, Vec2 way, int cards = 1) {
    for (int card = 0; card < cards; ++card) {
        child.swipe(kMiddle, way);
        // A sideways swipe sends its command 0.4 seconds after the release, as the CardSwipes
        // tests show. The rest leaves a frame over, so that the next swipe meets the new card.
        child.wait(0.45F);
    }
}

float barOf(Playtest& child) {
    return child.find<ProgressBar>().percent();
}

TEST(TouchCards, SwipesLeadThroughTheCardsToTheClosingVideoAndOneReport) {
    Playtest child(kFarm);
    swipeCards(child, kBack);
    EXPECT_TRUE(child.sees("Hints0")) << "there is nothing before the first card";
    swipeCards(child, kOnward, 2);
    EXPECT_FALSE(child.sees("Clock"));
    EXPECT_EQ(barOf(child), 22);
    child.until("sound cow");
    EXPECT_NEAR(child.until([&] { return child.sees("Swipe"); }), 2.5, kFrame);

    child.swipe(kMiddle, kDown);
    EXPECT_FALSE(child.sees("Swipe"));
    // A swipe down repeats the card: its command goes out one second after the release, and the
    // word is heard again with it.
    EXPECT_NEAR(child.until("sound cow"), 1, kFrame);
    EXPECT_THAT(child.node("cow").localPosition(), IsAt(0, 0));

    for (const char* word : {"pig", "rabbit", "rightType2", "egg", "duck", "horse"}) {
        swipeCards(child, kOnward);
        child.until(concat("sound ", word), 4);
    }
    // The bar is full on the last word already and shows 99 on the closing screen, so this check
    // has to come before the last swipe.
    EXPECT_EQ(barOf(child), 100);
    swipeCards(child, kOnward);
    EXPECT_TRUE(child.seesText("Well done!"));
    EXPECT_EQ(barOf(child), 99);
    // Long enough for a second report to arrive, if there were one.
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(TouchCards, TheClockCanBePausedAndThenMovesOnToTheSwipeLesson) {
    Playtest child(kFarm);
    const float began = child.now();
    // Each of the greeting's words is due half a second after the one before, and waits for it to end.
    float freeFrom = 0;
    for (const auto& [clip, seconds] : {std::pair{"right", 2.5F}, {"down", 3.0F}, {"left", 3.5F}}) {
        child.until(concat("sound ", clip));
        // A word starts at its own time or when the one before has ended, whichever is later. If
        // "right" began at 2.5 and lasted 0.8 seconds, "down" would be due at 3.3 and not at 3.0.
        // The start of the word before was itself measured to a frame, hence the double tolerance.
        EXPECT_NEAR(child.now() - began, std::max(seconds, freeFrom), 2 * kFrame) << clip;
        freeFrom =
            child.now() - began + static_cast<float>(packaged::sound(concat("Audio/help/", clip)).data()->seconds());
    }
    EXPECT_TRUE(child.sees("Quibo"));
    child.tap("PAUSE");
    const std::string shown = child.textOf("Clock");
    child.wait(30);
    EXPECT_EQ(child.textOf("Clock"), shown) << "the clock stands still";
    child.tap("PLAY");
    // The text of the clock is read as the seconds that are left, so the pause of 30 seconds must
    // not count towards them.
    EXPECT_NEAR(child.until("sound right"), std::stof(shown), 1);
    EXPECT_FALSE(child.sees("Clock"));
    EXPECT_NEAR(child.until("sound down"), 4, kFrame);
    EXPECT_NEAR(child.until("sound left"), 4, kFrame);

    // Leaves the swipe lesson and comes back to it, which has to put the moving pointer at its
    // starting place.
    swipeCards(child, kOnward);
    swipeCards(child, kBack);
    EXPECT_TRUE(child.sees("Hints1/Pointers/Right"));
    EXPECT_THAT(child.node("Hints1/Pointers/Right").localPosition(), IsAt(-350, 134))
        << "it has its way before it again";
}

TEST(TouchCards, HurriedSwipesLeaveEveryPictureAtHomeAndNothingBehind) {
    Playtest child(kFarm);
    child.allowLostVoice("dropped left"); // The child swipes on before the greeting's last word has its turn.
    const auto thereAndBack = [&] {
        // Eight swipes lead from the first card to the last word, two to the cow and six more to
        // the horse, and stop short of the closing video.
        swipeCards(child, kOnward, 8);
        swipeCards(child, kBack, 8);
        child.wait(5);
    };
    thereAndBack();
    // Counted after one whole round, so that what is made on the first visit and then kept does
    // not pass for something left behind.
    const auto before = census();
    for (int round = 0; round < 3; ++round) {
        thereAndBack();
    }
    // The third swipe from the first card reaches the pig.
    swipeCards(child, kOnward, 3);
    for (int round = 0; round < 3; ++round) { // Each brings the pig back in the middle of its entrance.
        swipeCards(child, kBack);
        swipeCards(child, kOnward);
    }
    child.wait(10);
    EXPECT_EQ(census(), before);
    for (const char* word : {"cow", "pig", "rabbit", "duck"}) {
        EXPECT_THAT(child.node(concat(word, "/Picture")).localPosition(), IsAt(0, 45)) << word;
        // A '<' would be a colour tag left over from a reading that was cut short.
        EXPECT_EQ(child.get<Label>(concat(word, "/Word")).text().find('<'), std::string::npos) << word;
    }
}

TEST(VideoTiles, SixteenClipsPlayInOrderOnOnePlayerAndLeadToTheReport) {
    Playtest child(kTiles);
    swipeCards(child, kOnward);
    // The reference is held through the whole test, so a clip that played on another player would
    // never be seen here and the wait below would fail.
    const auto& player = *child.find<AutoVideo>().PlayingPlayer();
    const auto before = census();
    for (int clip = 1; clip <= 16; ++clip) {
        child.until([&] { return player.isPlaying() && player.path == concat("video/PreMini/U01/", clip, ".mp4"); }, 3);
        // The bar moves by 5 for a clip, so clip 3 gives 15 and clip 15 gives 75, but the last
        // clip fills it. The closing screen then shows 85.
        EXPECT_EQ(barOf(child), clip < 16 ? 5 * clip : 100);
    }
    EXPECT_EQ(census(), before);
    child.until([&] { return child.seesText("You did it!"); }, 3);
    EXPECT_EQ(barOf(child), 85);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(VideoTiles, SwipesSkipGoBackAndReplayAClip) {
    Playtest child(kTiles);
    const auto& player = *child.find<AutoVideo>().PlayingPlayer();
    // Four swipes on and one back lead to clip 3.
    swipeCards(child, kOnward, 4);
    swipeCards(child, kBack);
    child.swipe(kMiddle, kDown);
    child.wait(1.2F);
    EXPECT_EQ(player.path, "video/PreMini/U01/3.mp4");
    // The repeat comes one second after the release, so 1.2 seconds after it the clip has played
    // for about 0.2. A clip that had not started again would be past one second.
    EXPECT_LT(player.secondsPlayed(), 0.3);
    // Thirteen swipes lead from clip 3 to clip 16, and the fourteenth goes past it to the closing
    // screen.
    swipeCards(child, kOnward, 14);
    child.until("host IDFinish");
}

TEST(VideoTiles, WithoutIsAutoTheEndOfAClipWaitsForASwipe) {
    auto child = Playtest::fixture(R"(
- use: theme/vocabulary/touch-cards
  title: Tiles
  tiles: {maxVideo: 2, isAuto: false, isVocabSub: true}
)");
    swipeCards(child, kOnward);
    child.wait(10);
    EXPECT_EQ(child.find<MainVocab>()._count, 1);
    EXPECT_TRUE(child.sees("Swipe"));
    // The second clip must not be asked for while the first one waits for the swipe.
    EXPECT_THAT(child.requests(), ElementsAre("/version16/video/PreMini/U01/1.mp4"));
}

// The picture's place, (10, 20), differs from that of Second, (30, 40), and neither is zero, so an
// entrance that sends a picture to the origin or to the wrong home shows up. The tests change
// `animals` to leave out what they do not need.
constexpr const char* kCard = R"(
{name: Card, size: [900, 500], Image: {}, mouseTouch: {}, AudioChannel: {},
 VocabMove: {audioSound: ., sounds: [say:voice, sfx:click, sfx:pop, sfx:bell], animals: [Picture, Word, Second], isMute: true},
 children: [{name: Burst, hidden: true, autoDestroy: {}},
            {name: Picture, at: [10, 20], Image: {}},
            {name: Word, at: [0, -99], scale: 0, Label: {text: a big cat}},
            {name: Second, at: [30, 40], Image: {}}]})";

TEST(VocabularyCard, EveryEntranceCompletesOnceOnTimeWithThePictureAtHome) {
    // The length of each entrance in beats, with the style's number as the index; times
    // `card.speed` it gives seconds. A new style needs its entry here. The last style takes no
    // time and completes at once, and the longest, 8.5 beats, has to end within the wait of 3
    // seconds below.
    const float kBeats[] = {2, 6, 3, 6, 6, 7, 7, 7, 6, 6, 6, 5, 7, 5, 5, 8.5, 6, 4, 4.5, 4.5, 4.5, 4.5, 4.5, 8, 0};
    Stage stage(kCard);
    auto& card = stage.find<VocabMove>();
    for (int style = 0; style < std::ssize(kBeats); ++style) {
        SCOPED_TRACE(style);
        // The styles share one card, and some leave the picture elsewhere: MOVE_TO_OUT ends at
        // (-697, -13) and THREE_TO_ONE at scale 0. Without this reset the next style would start
        // from there.
        stage["Picture"].setLocalPosition({10, 20});
        stage["Picture"].setLocalScale(0);
        const float began = stage.child.now();
        std::vector<float> completions;
        card.callTween(style, card.animals, [&] { completions.push_back(stage.child.now() - began); });
        // Looked at before a frame passes. The comparison relies on the order of the values in
        // LearnEvent: the styles up to this one come with a burst, and the later ones must not
        // show it.
        EXPECT_EQ(stage["Burst"].isShown(), style <= LearnEvent::BIG_SCALE_TO_NORMAL_SCALE);
        stage.child.wait(3);

        // The list must hold exactly one time, so a completion that is missing fails as surely as
        // one that comes twice.
        EXPECT_THAT(completions, ElementsAre(testing::FloatNear(kBeats[style] * card.speed, kFrame)));
        EXPECT_THAT(stage.placeOf("Picture"), style == LearnEvent::MOVE_TO_OUT ? IsAt(-697, -13) : IsAt(10, 20));
        EXPECT_THAT(stage["Picture"].localScale(), style == LearnEvent::THREE_TO_ONE ? IsAt(0, 0) : IsAt(1, 1));
        EXPECT_NEAR(length(stage["Picture"].localRotation()), 0, 0.01);
        EXPECT_THAT(stage.placeOf("Second"), IsAt(30, 40));
    }
}

TEST(VocabularyCard, ReadsItsWordsInColourAndKeepsThePlainTextThroughASecondReading) {
    Stage stage(kCard);
    const auto& commands = stage.record(LearnEvent::VOCABS);
    stage.find<VocabMove>().Begin();
    stage.child.until("sound voice");
    EXPECT_THAT(stage.child.sounds(), ElementsAre("click", "pop", "voice"));
    // From here the times passed to `at` count from the beginning of the voice.
    stage.restartClock();
    stage.at(0.5F);
    EXPECT_EQ(stage.textOf("Word"), "<color=red>a </color><color=red>big </color><color=blue>cat </color>");
    stage.at(5.1F);
    EXPECT_EQ(stage.textOf("Word"), "a big cat");
    EXPECT_THAT(commands, ElementsAre("NONEHAND"));
    // Together with the check at 5.1 this pins the command to the fifth of a second between the
    // two.
    stage.at(5.3F);
    EXPECT_THAT(commands, ElementsAre("NONEHAND", "MOVEHAND"));

    // Starts a reading again at once, then in the middle, when the label holds colour tags, and
    // then after a longer wait. A reading that took the tagged text for the plain one would leave
    // tags behind.
    for (const float pause : {0.0F, 0.5F, 4.0F}) {
        stage.find<VocabMove>().readRepeat();
        stage.child.wait(pause);
    }
    EXPECT_EQ(stage.textOf("Word"), "a big cat");
}

TEST(VocabularyCard, APictureAloneIsFollowedByTheHandTwoSecondsAfterItsVoice) {
    Stage stage(kCard);
    auto& card = stage.find<VocabMove>();
    // Leaves Picture and Word; the star is expected at (0, -99), which is the place of Word.
    card.animals.resize(2);
    for (const char* operation : {"createEffects", "createEffects", "showEffect", "soundText"}) {
        card.perform(operation);
    }
    stage.child.frames();
    // `createEffects` was performed twice, yet it may make its star only once.
    EXPECT_EQ(scenes().findNodes("StarPop", Search::All).count(), 1);
    EXPECT_THAT(stage.placeOf("StarPop"), IsAt(0, -99));
    EXPECT_TRUE(stage.child.get<AudioChannel>("StarPop").muted);
    EXPECT_TRUE(stage.child.heard("bell"));

    card.animals.resize(1);
    card.Begin();
    const auto& commands = stage.record(LearnEvent::VOCABS);
    EXPECT_NEAR(stage.child.until("sound voice"), 0.65 + 0.4, kFrame);
    // With the picture alone there are no words to colour, and the hand follows the voice by a
    // fixed two seconds.
    EXPECT_NEAR(stage.child.until([&] { return commands.contains("MOVEHAND"); }), 2, kFrame);
}

TEST(VocabularyCard, AVideoCardPlaysItsPanelAndRepeatsIt) {
    Stage stage(R"(
{name: Card, VideoDisplay: {player: Screen}, video: {subvideo: /PreMini/U01/1.mp4, isloop: false}, AudioChannel: {},
 VocabMove: {audioSound: ., sounds: [say:voice, ~, ~], animals: [Picture]},
 children: [{name: Picture}, {name: Screen, VideoPlayer: {}}]})");
    stage.find<VocabMove>().Begin();
    EXPECT_FALSE(stage["Picture"].isShown());
    EXPECT_NEAR(stage.child.until("sound voice"), 1.25, kFrame);
    EXPECT_GT(stage.find<VideoPlayer>().secondsPlayed(), 1);
    stage.find<VocabMove>().readRepeat();
    stage.child.wait(0.3F);
    // The clip had played for more than a second, so a value near 0.25 shows that it began again
    // instead of playing on.
    EXPECT_NEAR(stage.find<VideoPlayer>().secondsPlayed(), 0.25, 0.1);
}

TEST(CardSwipes, EachWaySendsItsCommandsOnTimeAndTheCardComesBack) {
    struct Case {
        Vec2 way;
        List<std::string> commands;
        float lastCommand; ///< Seconds after the release.
        float passes;      ///< Where a vertical throw puts the card before it comes back: (0, this), in world units.
    };
    // The wider direction decides between a sideways and a vertical swipe. The two exact diagonals
    // differ: up and to the right counts as a repeat, while down and to the right sends nothing
    // and the card just returns. A card thrown down passes y = 750 at the opposite end on its way
    // home, and one thrown up passes -750.
    const Case kSwipes[] = {
        {{200, 50}, {"LEFT"}, 0.4F, 0},
        {{-200, -50}, {"RIGHT"}, 0.4F, 0},
        {{20, -200}, {"NONEHAND", "REPEAT"}, 1, 750},
        {{128, 128}, {"NONEHAND", "REPEAT"}, 1, -750},
        {{128, -128}, {}, 0, 0},
    };
    for (const auto& [way, expected, lastCommand, passes] : kSwipes) {
        SCOPED_TRACE(concat(way.x, ", ", way.y));
        Stage stage(kCard);
        const auto& commands = stage.record(LearnEvent::VOCABS);
        stage.child.swipe(kMiddle, way);
        const float released = stage.child.now();
        float heard = 0;
        float nearest = std::numeric_limits<float>::max();
        // Goes frame by frame a little beyond the latest command, which is due after one second.
        while (stage.child.now() - released < 1.1F) {
            const std::size_t before = commands.size();
            stage.child.frames();
            // Keeps the time of the latest command, and stays 0 when none is sent, as the last
            // case expects.
            heard = commands.size() > before ? stage.child.now() - released : heard;
            // The card is at the far end for a moment only, so its smallest distance over the
            // frames is kept rather than its place at one time.
            nearest = std::min(nearest, distance(stage["Card"].position(), Vec3(0, passes, 0)));
        }
        EXPECT_EQ(commands, expected);
        EXPECT_NEAR(heard, lastCommand, kFrame);
        if (passes != 0) {
            EXPECT_LT(nearest, 1);
        }
        EXPECT_THAT(stage.placeOf("Card"), IsAt(0, 0));
    }
}

TEST(CardSwipes, ASecondFingerFreezesTheCardButTheSwipeCounts) {
    Stage stage(kCard);
    const auto& commands = stage.record(LearnEvent::VOCABS);
    inputSystem().queue({.kind = platform::InputEvent::Kind::FingerDown});
    stage.child.press(kMiddle);
    stage.child.moveTo(Vec2{500, 375});
    // From here two fingers are down, and the card has to stay where the first one had taken it.
    inputSystem().queue({.kind = platform::InputEvent::Kind::FingerDown});
    stage.child.moveTo(Vec2{300, 375});
    EXPECT_NEAR(stage["Card"].position().x, 500, 0.1);
    stage.child.release();
    stage.child.wait(0.5F);
    // The swipe is still measured to the release, from 667 to 300, which is a swipe to the left.
    EXPECT_THAT(commands, ElementsAre("RIGHT"));
}

} // namespace
} // namespace lessons
