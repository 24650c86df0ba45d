/*
 * Plays review games with videos between their questions and follows which file runs on the screen
 * and when the host is told. awaitVideo runs the game until a given file plays, so the order of
 * those calls is the order the videos must keep. That a video was passed over is proved by its
 * file never having been fetched.
 */
#include "ReviewPlay.h"
#include "effects/boards/VideoTV.h"
#include "engine/video/VideoPlayer.h"

namespace lessons::reviewtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both conditions are needed: the player may still be running the video before, or hold the new
// path without playing yet.
void awaitVideo(Playtest& child, std::string_view file) {
    const VideoPlayer& player = child.get<VideoPlayer>("Screen");
    child.until([&] { return player.isPlaying() && player.path.ends_with(file); }, 20);
}

struct VideoSample {
    const char* id;
    List<std::string> words;
};
const VideoSample kSamples[] = {{"gamespre_ReviewVideos", {"duck", "frog", "swan"}},
                                {"gamespre_ReviewVideoLed", {"owl", "fox", "deer"}}};

TEST(ReviewVideos, PraiseAndTheWordFollowEachAnswerAndTheLastVideoTellsTheHost) {
    for (const auto& [id, words] : kSamples) {
        SCOPED_TRACE(id);
        Playtest child(id);
        awaitVideo(child, "intro.mp4");
        child.wait(20); // Its end, before the start, does nothing.
        start(child);
        miss(child, words[0]);
        for (const std::string& word : words) {
            choose(child, word);
            awaitVideo(child, "praise.mp4");
            awaitVideo(child, word + ".mp4");
        }
        awaitVideo(child, "win.mp4");
        // The win video has only begun. The host hears of the win later, so a call by now would be
        // too early.
        EXPECT_THAT(child.hostCalls(), IsEmpty());
        expectWin(child, "4");
    }
}

void loseEveryHeart(Playtest& child, const std::string& word) {
    start(child);
    for (int heart = 0; heart < 5; ++heart) {
        miss(child, word);
    }
    awaitVideo(child, "game-over.mp4");
    // Long enough for the video to end and for whatever its end sets off. The callers then look
    // for what has, or has not, happened.
    child.wait(40);
}

TEST(ReviewVideos, TheGameOverVideoDoesNotResumeTheGame) {
    Playtest child("gamespre_ReviewVideos");
    loseEveryHeart(child, "duck");
    EXPECT_TRUE(child.sees("Farewell"));
    // The video of the first answer would be fetched if the end of the game-over video led back
    // into the game.
    EXPECT_EQ(timesFetched(child, "duck.mp4"), 0);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(ReviewVideos, TheVariantTellsTheHostOfAGameOverToo) {
    Playtest child("gamespre_ReviewVideoLed");
    loseEveryHeart(child, "owl");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(ReviewVideos, QuestionsLoopOnTheTvAndOnlyTheSecondEarnsAReward) {
    Playtest child("gamespre_ReviewCinema");
    start(child);
    child.wait(15);
    // Still playing after 15 s, because a question's video starts over until it is answered.
    EXPECT_TRUE(child.get<VideoPlayer>("Screen").isPlaying());
    miss(child, "bus");
    choose(child, "bus");
    awaitVideo(child, "train.mp4");
    // The next question's video is already on, so a reward for the first answer would have been
    // fetched by now.
    EXPECT_EQ(timesFetched(child, "reward.mp4"), 0);
    choose(child, "train");
    awaitVideo(child, "reward.mp4");
    choose(child, "rocket");
    awaitVideo(child, "win.mp4");
    expectWin(child, "4");
    EXPECT_TRUE(child.sees("wingame/Picture"));
}

TEST(ReviewVideos, ModeTwoPlaysOnlyTheEndVideoAndDoesNotCountItsEnd) {
    auto child = Playtest::fixture(
        gameOf("game", "screen: full, introVideo: video/review/praise.mp4, relay: ItemClick, settings: {iVideo: 2}"));
    start(child);
    for (const char* word : {"cat", "dog", "pig"}) {
        choose(child, word);
        EXPECT_FALSE(child.sees("Screen"));
    }
    awaitVideo(child, "win.mp4");
    // Gives the video time to end, which in this mode must not reach the host.
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(ReviewVideos, AWinTellsAVideoBoardWhetherToShowVideos) {
    const std::pair<const char*, bool> games[] = {
        {"settings: {}", true}, {"controller: PreStarters01U08Video, settings: {isVideo: false}", false}};
    for (const auto& [keys, showsVideos] : games) {
        // The board starts with the opposite of the expected value, so the check passes only if
        // the win has set it.
        auto child = Playtest::fixture(
            gameOf("game", concat(keys, ", patch: {End: {VideoTV: {isVideo: ", showsVideos ? "false" : "true",
                                  "}, children: [{for: i in range(3), name: Panel, children: [{name: Face}]}]}}")));
        start(child);
        for (const char* word : {"cat", "dog", "pig"}) {
            choose(child, word);
        }
        child.until("host IDFinish");
        EXPECT_EQ(child.find<VideoTV>().isVideo, showsVideos) << keys;
    }
}

TEST(ReviewVideos, AnAnswerVideoThatLeadsOutOfStorageIsPassedOver) {
    auto child = Playtest::fixture(gameOf("game", R"(
        screen: full, introVideo: video/review/win.mp4, sentences: [../../secret.mp4, a/b.mp4, a/c.mp4],
        settings: {isVideoContent: true, isNoneVideoYes: true})"));
    // Announced before the start, since the first answer leads to this path. Its video is reported
    // and skipped, and the game goes on to dog.
    child.expectError("secret.mp4");
    start(child);
    choose(child, "cat");
    awaitQuestion(child);
    EXPECT_EQ(child.find<ReviewGame>().answer(), "dog");
    EXPECT_EQ(timesFetched(child, "secret.mp4") + timesFetched(child, "praise.mp4"), 0);
}

} // namespace
} // namespace lessons::reviewtest
