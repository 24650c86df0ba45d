/*
 * Plays short clips through the sound services and reads from the trace what was heard, cut off,
 * refused or dropped. `lessonWith` builds the same stage around any of three services, so that
 * their mute buttons can be compared. The services differ in what they do with a busy channel:
 * `SoundMain` cuts the old clip, while `SoundSources` refuses the new one or lets it wait. A clip
 * that is lost counts in `lostVoices`, and a test that causes this on purpose names it with
 * `allowLostVoice`. The rest covers background music and pausing.
 */
#include "core/config.h"
#include "core/sound/PlayMp3.h"
#include "core/sound/SoundMain.h"
#include "core/sound/SoundManagerHalk.h"
#include "core/sound/SoundManagerPhonic.h"
#include "core/sound/SoundSources.h"
#include "engine/net/storage.h"
#include "support/EventLog.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three channels, a music player, and a sound service with its four mute faces, which are relays or buttons.
Playtest lessonWith(std::string_view service, std::string_view fields) {
    // The service and its fields are bound as variables, so one layout serves them all. With
    // `SoundSources` the faces are relays that send their own names; with the others they are
    // buttons that call a method, so the action texts must match the method names letter by
    // letter. The places come in pairs: "allon" and "alloff" share x 0, "bgon" and "bgoff" share x
    // 150.
    auto yaml = concat("let: {service: ", service, ", fields: {", fields, "}}", R"(
nodes:
  - {for: "channel in ['Music', 'Effects', 'Voice']", name: $channel, AudioChannel: {}}
  - {name: Tunes, PlayMp3: {urls: [meadow.mp3, dream.mp3]}}
  - name: Sounds
    $service: {<<: $fields, soundAllOn: allon, soundAllOff: alloff, soundBgOn: bgon, soundBgOff: bgoff}
    children: [{name: Film, VideoPlayer: {}}]
  - name: Canvas
    Canvas: {}
    children:
      - for: "face, action in {allon: 'SoundAllOn', alloff: 'SoundAllOff', bgon: 'SoundBGOn', bgoff: 'SoudBGOff'}"
        name: $face
        at: [$(index // 2 * 150), 0]
        size: [100, 100]
        Image: {}
        LearnClickSound: {if: service == 'SoundSources'}
        Button: {if: service != 'SoundSources', onTap: [{target: Sounds, call: $action}]}
)");
    return Playtest::fixture(yaml);
}

// The order gives the channels their numbers: 0 for music, 1 for effects and 2 for the voice, as
// in the "channel 2" of the traces below.
constexpr const char* kSources = "soundSources: [Music, Effects, Voice]";
// No clip appears in two lists, so the name of a heard clip tells which list it came from.
constexpr const char* kMain = R"(audioBackGround: Music, audioEffect: Effects, audioContent: Voice,
    clipBGs: ["sfx:win"], contentBegins: ["say:cat"], contentEnds: ["say:dog"], clipEffects: ["sfx:yes", "sfx:no"])";
constexpr const char* kPhonic = R"(audioBackGround: Music, audioEffect: Effects, clipBackGrounds: ["sfx:win"],
    checkSounds: ["sfx:yes"], clipEffects: ["sfx:pop"], soundResults: ["say:cat"])";

std::string mutedChannels(const Playtest& child) {
    // The fixed order of the names lets callers compare the result with one string; it is empty
    // when no channel is muted.
    List<std::string> names{"Music", "Effects", "Voice"};
    std::erase_if(names, [&](const std::string& name) { return !child.get<AudioChannel>(name).muted; });
    return join(names, " ");
}

/// Starts the music, and returns its player once it is heard.
VideoPlayer& startMusic(Playtest& child) {
    child.find<PlayMp3>().begin();
    // `begin` picks the track, so the url must be read after it and not before.
    child.until(concat("video ", child.find<PlayMp3>().url));
    child.frames(2);
    return child.get<VideoPlayer>("Tunes");
}

TEST(SoundService, MuteButtonsSwapTheirFacesAndReachChannelsAndMusic) {
    struct Case {
        const char* service;
        const char* fields;
        const char* allChannels;
        bool pausesMusic;
    };
    for (const Case& sound : {Case{"SoundSources", kSources, "Music Effects Voice", true},
                              Case{"SoundMain", kMain, "Music Effects Voice", true},
                              Case{"SoundManagerPhonic", kPhonic, "Music Effects", false}}) {
        SCOPED_TRACE(sound.service);
        auto child = lessonWith(sound.service, sound.fields);
        const VideoPlayer& music = startMusic(child);
        // The face called "on" is the one shown while sound is on, so tapping it mutes, and
        // tapping the "off" face that takes its place undoes this. The background pair reaches the
        // music channel alone in all three services.
        for (const auto& [button, muted] : {std::pair{"all", sound.allChannels}, {"bg", "Music"}}) {
            child.tap(concat(button, "on"));
            EXPECT_FALSE(child.sees(concat(button, "on")));
            EXPECT_EQ(mutedChannels(child), muted);
            // Exactly one of the two must be true: where the service pauses music the player has
            // stopped, and with `SoundManagerPhonic` it plays on.
            EXPECT_NE(music.isPlaying(), sound.pausesMusic);

            child.tap(concat(button, "off"));
            EXPECT_FALSE(child.sees(concat(button, "off")));
            EXPECT_EQ(mutedChannels(child), "");
            EXPECT_TRUE(music.isPlaying());
        }
    }
}

TEST(SoundMain, NewClipsCutOldOnesAndItsVideoIsMutedWithTheRest) {
    auto child = lessonWith("SoundMain", kMain);
    SoundMain& sound = child.find<SoundMain>();
    child.allowLostVoice("cut cat"); // What this test is about.
    sound.playbegin(0);
    sound.SoundContentEnd(0);
    sound.SoundEffect(SoundMain::kWrong);
    // "win" is heard without a call from this test. "cat" and "dog" share the voice channel, so
    // the second cuts the first, while "no" goes to the effects channel and cuts nothing.
    EXPECT_THAT(child.sounds(), ElementsAre("win", "cat", "dog", "no"));
    EXPECT_EQ(child.countOf("cut cat (channel Voice by dog)"), 1);
    // The last match counts here too, but an unknown name gives -1, which cannot be mistaken for a
    // place.
    EXPECT_EQ(SoundMain::readSound("cat", {"cat", "dog", "cat"}), 2);
    EXPECT_EQ(SoundMain::readSound("hen", {"cat"}), -1);

    child.tap("allon");
    EXPECT_TRUE(child.get<VideoPlayer>("Film").muted);
    // The log begins after the tap, so it would show only what the direct call sends.
    EventLog log;
    // Despite its name this lifts the mute, from the channels and from the film. It leaves the
    // faces alone, so "alloff" is still to be seen, and it sends no event.
    sound.turnOffSound();
    EXPECT_FALSE(child.get<VideoPlayer>("Film").muted);
    EXPECT_EQ(mutedChannels(child), "");
    EXPECT_TRUE(child.sees("alloff"));
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST(AudioChannel, AClipCutOffAsItBeginsIsLostButNotOneThatStartsOverStopsOrWasMadeOut) {
    struct Case {
        const char* name;
        float heardFor; ///< As a share of the clip's length.
        std::function<void(SoundMain&)> then;
        bool isLost;
    };
    const auto answer = [](SoundMain& sound) { sound.SoundContentEnd(0); };
    // The limit is a quarter of the clip. Of a clip of 2 seconds, 0.4 heard seconds (0.2) count as
    // lost and 0.6 (0.3) do not. Starting the same clip over and stopping it are no loss, even
    // when nothing of it was heard.
    for (const Case& road :
         {Case{"cut at once", 0, answer, true}, Case{"cut within its first quarter", 0.2F, answer, true},
          Case{"cut once a quarter was heard", 0.3F, answer, false},
          Case{"started over", 0, [](SoundMain& sound) { sound.playbegin(0); }, false},
          Case{"stopped", 0, [](SoundMain& sound) { sound.audioContent->stop(); }, false}}) {
        SCOPED_TRACE(road.name);
        // Each case gets a lesson of its own, so the counts start from zero.
        auto child = lessonWith("SoundMain", kMain);
        SoundMain& sound = child.find<SoundMain>();
        sound.playbegin(0);
        child.wait(road.heardFor * static_cast<float>(sound.contentBegins[0].seconds()));
        road.then(sound);
        EXPECT_EQ(child.countOf("cut cat"), road.isLost ? 1 : 0);
        EXPECT_EQ(child.lostVoices().size(), road.isLost ? 1 : 0);
        child.allowLostVoice("cut cat (channel Voice by dog)");
    }
}

TEST(SoundSources, AClipThatWaitsForItsChannelIsLostIfItsSceneGoesFirst) {
    auto child = lessonWith("SoundSources", kSources);
    SoundSources& sound = child.find<SoundSources>();
    const Sound praise = packaged::sound("Audio/yes/well-done");
    const Sound comfort = packaged::sound("Audio/no/oops");
    sound.playbegin(SoundSources::kReading, praise);
    // This clip waits because the channel is busy, and the next one because its second has not
    // passed, although channel 1 is idle. Leaving the scene drops both.
    sound.playWhenIdle(SoundSources::kReading, comfort);
    sound.playWhenIdle(SoundSources::kEffects, comfort, 1);
    child.openFixture("nodes: [{name: Elsewhere}]");
    EXPECT_EQ(child.countOf("dropped oops (channel 2 before it was free)"), 1);
    EXPECT_EQ(child.countOf("dropped oops (channel 1 before it was free)"), 1) << "so is one whose time had not come";
    // The two dropped clips are the whole count; "well-done", which was already playing, is not in
    // it.
    EXPECT_EQ(child.lostVoices().size(), 2);
    child.allowLostVoice("dropped oops"); // What this test is about.
}

TEST(SoundManagerPhonic, PlaysFromEachOfItsLists) {
    auto child = lessonWith("SoundManagerPhonic", kPhonic);
    auto& sound = child.find<SoundManagerPhonic>();
    // The three calls read `checkSounds`, `clipEffects` and `soundResults`, in this order, and
    // "win" comes before them on its own.
    sound.SoundCheck(0);
    sound.SoundSub(0);
    sound.SoundResult(0);
    EXPECT_THAT(child.sounds(), ElementsAre("win", "yes", "pop", "cat"));
}

TEST(SoundSources, NeverCutsOffABusyChannel) {
    auto child = lessonWith("SoundSources", kSources);
    SoundSources& sound = child.find<SoundSources>();
    const Sound praise = packaged::sound("Audio/yes/well-done");
    const Sound comfort = packaged::sound("Audio/no/oops");
    child.allowLostVoice("busy oops"); // What this test is about.
    sound.playbegin(SoundSources::kReading, praise);
    sound.playbegin(SoundSources::kReading, comfort);
    // Falls due halfway through the praise, so the channel is still busy and the clip is refused
    // just like the one that was to start at once. That makes the two traces counted below.
    sound.SoundRead(SoundSources::kReading, comfort, praise.seconds() / 2);
    child.wait(3);
    EXPECT_THAT(child.sounds(), ElementsAre("well-done"));
    EXPECT_EQ(child.countOf("busy oops (channel 2 plays well-done)"), 2) << "each clip that is not heard is traced";

    // The praise has ended by now, so the same call with a delay of 1 second is heard on time.
    sound.SoundRead(SoundSources::kReading, comfort, 1);
    EXPECT_NEAR(child.until("sound oops"), 1, 0.02);
    sound.offAllSound(true);
    EXPECT_EQ(mutedChannels(child), "Music Effects Voice");
}

TEST(SoundSources, ADueClipWhosePlaceAnotherTookIsTracedByItsOwnName) {
    auto child = lessonWith("SoundSources", kSources);
    SoundSources& sound = child.find<SoundSources>();
    const Sound praise = packaged::sound("Audio/yes/well-done");
    const Sound comfort = packaged::sound("Audio/no/oops");
    sound.SoundRead(SoundSources::kReading, praise, 1);
    // Asked for later but due sooner, this clip takes the channel at 0.1 seconds. When the praise
    // falls due at 1 second it finds another clip in its place, and the trace must name the praise
    // and not the clip that is held.
    sound.SoundRead(SoundSources::kReading, comfort, 0.1F);
    child.wait(1 + comfort.seconds());
    EXPECT_EQ(child.countOf("sound well-done"), 0);
    EXPECT_EQ(child.countOf("replaced well-done (channel 2 holds oops)"), 1);
    EXPECT_THAT(child.lostVoices(), ElementsAre(HasSubstr("well-done"))) << "the test's rule sees it";
    child.allowLostVoice("replaced well-done");

    // The same clip is asked for twice, due at 1 and at 0.5 seconds. The count of "replaced" stays
    // at the 1 from the first half of the test.
    sound.SoundRead(SoundSources::kReading, comfort, 1);
    sound.SoundRead(SoundSources::kReading, comfort, 0.5F);
    child.wait(2 + comfort.seconds());
    EXPECT_EQ(child.countOf("replaced"), 1) << "a clip that takes its own place is heard";
}

TEST(SoundSources, ClipsThatWaitForTheirChannelPlayInTurnAndNeverTogether) {
    auto child = lessonWith("SoundSources", kSources);
    SoundSources& sound = child.find<SoundSources>();
    const Sound praise = packaged::sound("Audio/yes/well-done");
    const Sound comfort = packaged::sound("Audio/no/oops");
    const Sound cheer = packaged::sound("Audio/yes/excellent");
    sound.playbegin(SoundSources::kReading, praise);
    sound.playWhenIdle(SoundSources::kReading, comfort);
    sound.playWhenIdle(SoundSources::kReading, cheer);
    constexpr float kFrames = 0.05F; // A clip ends at a frame, and the clip that waits starts at the next.
    // `until` counts from the moment it is called. The first wait is thus the length of the
    // praise, and the second, which begins as "oops" starts, is the length of "oops".
    EXPECT_NEAR(child.until("sound oops"), praise.seconds(), kFrames);
    EXPECT_NEAR(child.until("sound excellent"), comfort.seconds(), kFrames);
    // Waiting clips are not refused ones, so no "busy" may be traced.
    EXPECT_EQ(child.countOf("busy"), 0);

    child.until([&] { return !sound.soundSources[SoundSources::kReading]->isPlaying(); });
    sound.playWhenIdle(SoundSources::kReading, praise);
    // No time passes between the call and this check, so an idle channel must not wait for the
    // next frame.
    EXPECT_EQ(child.sounds().back(), "well-done") << "an idle channel starts at once";
}

TEST(SoundManagerHalk, TheFirstOnePlaysAndResumesOnlyWhatWasPlaying) {
    auto child = Playtest::fixture(R"(
- {for: "channel in ['Music', 'Effects']", name: $channel, AudioChannel: {clip: "sfx:bell"}}
- for: manager in ['First', 'Second']
  name: $manager
  SoundManagerHalk: {musicSource: Music, fxSource: Effects, clipFx: ["sfx:pop", "sfx:win"]}
)");
    // The second manager gives way to the first, so its node is left without the component and
    // `instance` leads to the first.
    EXPECT_FALSE(child.node("Second").get<SoundManagerHalk>());
    SoundManagerHalk& sound = *SoundManagerHalk::instance;
    // None of these three is heard: the letter case is wrong, 2 is past the two clips, and -1 is
    // below them.
    sound.PlayFxSound("Win");
    sound.PlayFxSound(2);
    sound.PlayFxSound(-1);
    sound.PlayFxSound("win");
    sound.PlayFxSound(0, 0.5F);

    sound.PauseFxAndMusic();
    child.wait(10);
    EXPECT_FALSE(sound.fxSource->isPlaying());
    sound.PlayFxAndMusic();
    EXPECT_TRUE(sound.fxSource->isPlaying());
    // The music channel has a clip but was never started, so resuming must leave it silent.
    EXPECT_FALSE(sound.musicSource->isPlaying());
    EXPECT_THAT(child.sounds(), ElementsAre("win", "pop"));
}

// Both buttons lie in the same place, so a tap gets through to one of them at a time; `PauseOBs`
// names the pair.
constexpr const char* kPauseButton = R"(
- name: Canvas
  Canvas: {}
  PauseGame: {PauseOBs: [Pause, Play]}
  children:
    - for: action in ['Pause', 'Play']
      name: $action
      size: [100, 100]
      Image: {}
      Button: {onTap: [{target: Canvas, call: $action}]}
)";

TEST(PauseGame, StopsGameTimeUntilItIsResumedOrTheLessonIsLeft) {
    auto child = Playtest::fixture(kPauseButton);
    child.tap("Pause");
    EXPECT_EQ(gameClock().timeScale(), 0);
    child.tap("Play");
    EXPECT_EQ(gameClock().timeScale(), 1);
    child.tap("Pause");
    // The lesson is left while its own pause still holds, and the clock must run again for what
    // follows.
    child.call("ComBackGame");
    EXPECT_EQ(gameClock().timeScale(), 1);
}

TEST(PauseGame, LeavingTheLessonDoesNotEndTheHostsPause) {
    auto child = Playtest::fixture(kPauseButton);
    child.tap("Pause");
    child.call("pause");
    // Two pauses are in force here, the lesson's and the host's. Leaving ends the first, and the
    // clock stays at 0 because of the second.
    child.call("ComBackGame");
    EXPECT_EQ(gameClock().timeScale(), 0);
}

TEST(PlayMp3, StreamsOrStoresAsTheSettingSaysAndNeverRepeatsATrack) {
    for (const bool isVideoOnline : {false, true}) {
        auto child = lessonWith("SoundSources", kSources);
        config::IsVideoOnline = isVideoOnline;
        PlayMp3& tunes = child.find<PlayMp3>();
        EXPECT_FLOAT_EQ(startMusic(child).volume, 0.1F);
        const std::string first = tunes.link;
        // With the setting on, the track is stored before it plays; with it off, it is streamed
        // and nothing is kept.
        EXPECT_EQ(storage::exists(first), isVideoOnline);
        startMusic(child);
        // There are two tracks, so the second start has to take the other one.
        EXPECT_NE(tunes.link, first);

        tunes.SoundBg();
        child.until("video town_secretl.mp3");
        // `SoundBg` goes by the setting the other way round from `begin`: its track is stored
        // while the setting is off.
        EXPECT_NE(storage::exists("mp3/bgvocab/town_secretl.mp3"), isVideoOnline);
    }
}

TEST(PlayMp3, AMutedOrMissingTrackLeavesTheLessonSilentWithoutAnError) {
    auto child = lessonWith("SoundSources", kSources);
    PlayMp3& tunes = child.find<PlayMp3>();
    tunes.urls = {"lost.mp3"};
    tunes.isMute = true;
    tunes.begin();
    child.wait(1);
    // A muted player still picks its track, but asks the server for nothing.
    EXPECT_EQ(tunes.link, "mp3/bg/lost.mp3");
    EXPECT_THAT(child.requests(), IsEmpty());

    tunes.isMute = false;
    tunes.begin();
    child.wait(1);
    // Once the mute is gone the track is asked for. The server does not have it, and the player
    // just stays silent.
    EXPECT_THAT(child.requests(), testing::Contains("/version16/mp3/bg/lost.mp3"));
    EXPECT_FALSE(child.get<VideoPlayer>("Tunes").isPlaying());
}

TEST(SoundManagerHalk, ItsTwoChannelsPauseTogetherAndStopApart) {
    auto child = Playtest::fixture(R"(
- {for: "channel in ['Music', 'Effects']", name: $channel, AudioChannel: {}}
- {name: Sounds, com.common.SoundManager.SoundManagerHalk: {musicSource: Music, fxSource: Effects, clipFx: ["sfx:win"]}}
)");
    auto& sound = child.find<SoundManagerHalk>();
    // Music comes first in the pair and effects second.
    const auto playing = [&] { return std::pair(sound.musicSource->isPlaying(), sound.fxSource->isPlaying()); };
    // An empty clip starts nothing, on either channel.
    sound.PlayClip({});
    EXPECT_EQ(playing(), std::pair(false, false));
    sound.PlayClip(sound.clipFx[0]);
    sound.PlayFxSound(0);
    sound.PauseFxAndMusic();
    // Ten seconds go by in the pause, and both clips must still be there to resume.
    child.wait(10);
    sound.PlayFxAndMusic();
    EXPECT_EQ(playing(), std::pair(true, true));
    // Stops the effects channel and leaves the music playing, so `StopMusic` has to end that
    // separately.
    sound.StopfxMusic();
    EXPECT_EQ(playing(), std::pair(true, false));
    sound.StopMusic();
    EXPECT_EQ(playing(), std::pair(false, false));
}

} // namespace
} // namespace lessons
