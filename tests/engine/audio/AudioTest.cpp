/*
 * Plays clips through an audio channel in a simulated run and checks how long it counts as
 * playing, what is logged and what reaches the sound card. Tests of timing alone need no device;
 * those of loudness plug in a Listener and ask for its peak over a stretch of the run. The clips
 * are mostly constant levels, so that a peak tells which clip is heard and at what volume. Two
 * tests also measure the cost of frames while long or encoded clips are made ready.
 */
#include "engine/assets/MediaRoom.h"
#include "engine/audio/Listener.h"
#include "platform/sound/SoundEncoder.h"
#include "support/Cost.h"

#include <numbers>

namespace lessons {
namespace {

constexpr const char* kChannel = "[{name: Channel, AudioChannel: {}}]";

/// A level that never crosses zero, so that any sudden start or stop shows as a step.
Sound steady(const char* name, float seconds, float level = 0.5F) {
    constexpr int kRate = 16000;
    return Sound::fromSamples(name, std::vector<float>(static_cast<std::size_t>(seconds * kRate), level), kRate);
}

TEST(Audio, AChannelFollowsItsClipsWithNoDeviceAndWithGameTimeStopped) {
    auto child = Playtest::fixture(kChannel);
    auto& channel = child.get<AudioChannel>("Channel");
    const auto secondsToSilence = [&] { return child.until([&] { return !channel.isPlaying(); }); };
    gameClock().setTimeScale(0);

    channel.muted = true;
    channel.playClip(steady("long", 2));
    // Setting the clip must not cut off the one that is playing: the channel still takes the two
    // seconds of the long one, muted or not.
    channel.clip = steady("short", 0.5F);
    EXPECT_NEAR(secondsToSilence(), 2, 0.02);

    channel.play();
    channel.playOneShot(steady("shot", 1));
    // The channel plays until the longer of the two ends, here the shot.
    EXPECT_NEAR(secondsToSilence(), 1, 0.02);

    channel.loop = true;
    channel.play();
    child.wait(1.2F);
    // After 1.2 seconds the half-second clip is 0.2 into its third round, so ending the loop
    // leaves 0.3 to play. The rounds are logged as one sound.
    channel.loop = false;
    EXPECT_NEAR(secondsToSilence(), 0.3, 0.02);
    EXPECT_THAT(child.sounds(), testing::ElementsAre("long", "short", "shot", "short"));
}

TEST(Audio, PausesHoldAClipAndHidingEndsIt) {
    auto child = Playtest::fixture(kChannel);
    auto& channel = child.get<AudioChannel>("Channel");
    channel.playClip(steady("word", 1));
    child.wait(0.25F);
    channel.pause();
    child.wait(2);
    EXPECT_FALSE(channel.isPlaying());
    channel.resume();
    sound::setPaused(true);
    child.wait(2);
    sound::setPaused(false);
    // Neither the channel's own pause nor the pause of all sound moves the clip on, so only the
    // first 0.25 seconds count.
    EXPECT_NEAR(channel.secondsPlayed(), 0.25, 0.02);

    channel.node().hide();
    // A play asked for while hidden is dropped, not kept until the node shows again.
    channel.play();
    channel.node().show();
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_EQ(child.countOf("sound word"), 1);
}

TEST(Audio, ClipsInTurnPlayAsOneAndAPartOfAnotherRateIsLeftOut) {
    const auto ear = std::make_shared<Listener>();
    auto child = Playtest::fixture(kChannel, Listener::pluggedIn(ear));
    auto& channel = child.get<AudioChannel>("Channel");
    // The empty sound in the middle adds no time: 0.5 + 0.75 = 1.25 seconds.
    const Sound words = Sound::inTurn("forty seven", {steady("forty", 0.5F), Sound(), steady("seven", 0.75F, 0.25F)});
    EXPECT_EQ(words.name(), "forty seven");
    EXPECT_FLOAT_EQ(words.seconds(), 1.25F);
    const float start = child.now();
    channel.playClip(words);
    EXPECT_NEAR(child.until([&] { return !channel.isPlaying(); }), 1.25F, 0.02);
    // Both windows keep clear of the join at 0.5 seconds and of the clip's ends, where the levels
    // change.
    EXPECT_NEAR(ear->peak(start + 0.1F, start + 0.4F), 0.5F, 0.05F) << "the first is heard first";
    EXPECT_NEAR(ear->peak(start + 0.7F, start + 1.1F), 0.25F, 0.05F) << "and then the second";
    EXPECT_THAT(child.sounds(), testing::ElementsAre("forty seven"));

    child.expectError("another rate");
    // The first part sets the rate, 16000, so the one at 8000 is left out with one error and 0.5
    // seconds remain.
    const Sound mixed = Sound::inTurn("mixed", {steady("one", 0.5F), Sound::fromSamples("two", {0.5F, 0.5F}, 8000)});
    channel.playClip(mixed);
    EXPECT_NEAR(child.until([&] { return !channel.isPlaying(); }), 0.5F, 0.02);
    EXPECT_EQ(child.errors().size(), 1U);
}

TEST(Audio, LongClipsInTurnAreJoinedOverFramesAndInTheMemoryThatSoundsMayHave) {
    // A bundle may give a lesson clips of minutes where it expects words.
    constexpr int kRate = 48000;
    constexpr float kPartSeconds = 120;
    const auto ear = std::make_shared<Listener>();
    const FrameTimer timer;
    auto child = Playtest::fixture(kChannel, timer.options(Listener::pluggedIn(ear)));
    auto& channel = child.get<AudioChannel>("Channel");
    const auto part = [&](const char* name, float level) {
        // Times two for the two channels, whose samples share one list.
        return Sound::fromSamples(name, std::vector<float>(static_cast<std::size_t>(kPartSeconds * kRate * 2), level),
                                  kRate, 2);
    };
    const Sound words = Sound::inTurn("long words", {part("first", 0.5F), part("second", 0.25F)});
    const std::size_t takenBefore = MediaRoom::bytesTaken();
    // The cost is taken from the request until the first sound is heard, so it spans the frames in
    // which the parts are joined.
    const Cost cost = timer.costOf(
        child, [&] { channel.playClip(words); }, [&] { return ear->peak(child.now() - 0.1F, child.now()) > 0; });
    EXPECT_LE(cost.longestFrameMs, 50 * support::kSlowdown) << "no frame joins them all";
    // Two parts of 120 seconds at 48000 with two channels are 23,040,000 samples, at four bytes
    // each 92,160,000 bytes.
    EXPECT_GE(MediaRoom::bytesTaken() - takenBefore, static_cast<std::size_t>(2 * kPartSeconds * kRate * 2) * 4)
        << "the joined clip has its share";
    EXPECT_NEAR(ear->peak(child.now() - 0.1F, child.now()), 0.5F, 0.05F) << "the first is heard first";
    EXPECT_FLOAT_EQ(words.seconds(), 2 * kPartSeconds);
}

TEST(Audio, AClipThatDoesNotDecodeIsLoggedOnceAndLeftOut) {
    auto child = Playtest::fixture(kChannel);
    auto& channel = child.get<AudioChannel>("Channel");
    child.expectError("broken");
    channel.playClip(Sound::fromBytes("broken", "no sound at all"));
    channel.play();
    EXPECT_FALSE(channel.isPlaying());
    // The two requests above may log only one error between them.
    EXPECT_EQ(child.errors().size(), 1U);
}

TEST(Audio, NoClipIsDecodedInTheFrameThatAsksForItWhateverItsRateOrLength) {
    struct Case {
        const char* name;
        int rate;
        float seconds;
        platform::SoundFormat format;
    };
    const Case cases[] = {
        {"high", 192000, 3.9F, platform::SoundFormat::Ogg},
        {"short", 8000, 0.5F, platform::SoundFormat::Wav},
        {"word", 44100, 1, platform::SoundFormat::Mp3},
        {"long", 48000, 6, platform::SoundFormat::Ogg},
    };
    const auto ear = std::make_shared<Listener>();
    const FrameTimer timer;
    auto child = Playtest::fixture(kChannel, timer.options(Listener::pluggedIn(ear)));
    auto& channel = child.get<AudioChannel>("Channel");
    for (const auto& [name, rate, seconds, format] : cases) {
        SCOPED_TRACE(name);
        std::vector<float> tone(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] =
                0.5F * std::sin(static_cast<float>(i) * 440 * 2 * std::numbers::pi_v<float> / static_cast<float>(rate));
        }
        const Sound clip = Sound::fromBytes(name, platform::encodeSound(tone, rate, format));
        child.wait(0.5F); // Until the last clip has been heard to its end.
        const float start = child.now();
        // What a frame mixes is heard from the moment it ends.
        const float firstHeard = gameClock().realSeconds() + toSeconds(kTicksPerFrame);
        float silence = 0;
        const Cost cost = timer.costOf(
            child, [&] { channel.playClip(clip); },
            [&] {
                // Noted at each look, so the last value is the moment the channel was found
                // silent.
                silence = child.now() - start;
                return !channel.isPlaying();
            });
        EXPECT_TRUE(cost.isBearable()) << cost;
        // The window stops at 0.9 of a frame so that rounding cannot let in the first samples of
        // the next.
        EXPECT_EQ(ear->peak(firstHeard, firstHeard + toSeconds(kTicksPerFrame) * 0.9F), 0)
            << "it is not decoded in the frame that asked, nor heard from it";
        EXPECT_GT(ear->peak(firstHeard, firstHeard + 0.2F), 0.4F) << "but from the next";
        // The log gives the moment of asking, although the sound is heard later.
        EXPECT_EQ(child.timeOf(concat("sound ", name)), start);
        EXPECT_NEAR(silence, seconds, 0.02) << "it plays for as long as it lasts, from when it was started";
    }
}

TEST(Audio, WhatIsHeardComesPromptlyAndNeverClicksOrClips) {
    const auto ear = std::make_shared<Listener>();
    auto child = Playtest::fixture(kChannel, Listener::pluggedIn(ear));
    auto& channel = child.get<AudioChannel>("Channel");
    // Listens only to the second half of the 0.2 seconds, so that a fade into the new level is
    // over by then.
    const auto levelAfter = [&](const std::function<void()>& change) {
        change();
        child.wait(0.2F);
        return ear->peak(child.now() - 0.1F, child.now());
    };

    // Five seconds outlast all the steps below, so a silence comes from the change made and not
    // from the clip's end.
    EXPECT_NEAR(levelAfter([&] { channel.playClip(steady("a", 5)); }), 0.5, 0.01);
    EXPECT_NEAR(levelAfter([&] { channel.volume = 0.5F; }), 0.25, 0.01);
    EXPECT_EQ(levelAfter([&] { channel.muted = true; }), 0);
    EXPECT_NEAR(levelAfter([&] { channel.muted = false; }), 0.25, 0.01);
    EXPECT_EQ(levelAfter([&] { sound::setPaused(true); }), 0);
    EXPECT_NEAR(levelAfter([&] { sound::setPaused(false); }), 0.25, 0.01);
    // At volume 0.5 the held clip and the four shots give 0.25 each, 1.25 in sum, which must be
    // held to 1. The shots last 0.3 seconds and so still sound while the level is taken.
    const float crowd = levelAfter([&] {
        for (int i = 0; i < 4; ++i) {
            channel.playOneShot(steady("b", 0.3F));
        }
    });
    EXPECT_THAT(crowd, testing::AllOf(testing::Gt(0.9F), testing::Le(1.0F)));
    // Lets the shots run out, so that only the held clip is cut off by the destroying.
    child.wait(0.3F);
    EXPECT_EQ(levelAfter([&] { channel.node().destroy(); }), 0);
    // Covers the whole run: with levels of 0.5, a start, mute, pause or end without a fade would
    // show as a far larger step.
    EXPECT_LT(ear->sharpestStep(), 0.02F);
}

} // namespace
} // namespace lessons
