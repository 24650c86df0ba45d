/*
 * Checks how the lesson's video components fetch a clip, play it and tell the rest of the lesson
 * that it has ended. `sceneWith` builds a fixture with one component on a hidden screen, and
 * `showScreen` points the configuration at the test server and shows the screen, which sets the
 * component going. The results are read from the server's requests, the stored files, the event
 * log and the calls to the host. The last test goes through the moods of the talking characters in
 * one long sequence, where later checks build on earlier ones.
 */
#include "core/config.h"
#include "platform/Services.h"
#include "server/SampleServer.h"
#include "support/EventLog.h"
#include "support/Playtest.h"
#include "vocabulary/video/LoadVideo.h"
#include "vocabulary/video/StartIntro.h"
#include "vocabulary/video/SynVideo.h"
#include "vocabulary/video/video.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr float kMoodSeconds = 2; ///< The length of each of the theme's mood clips.
constexpr float kFrames = 0.06F;

/// A hidden screen with that component, in a window, and a shared player beside it.
std::string sceneWith(std::string_view component) {
    // The component is pasted into the screen's map, so it has to be a complete `Name: {...}`
    // entry; the brace and bracket of the screen are closed here.
    return concat(R"(
- {name: MediaPlayer, VideoPlayer: {}}
- name: Canvas
  Canvas: {}
  children:
    - name: Window
      at: [100, 50]
      moveVideo: {}
      children: [{use: theme/video/screen, hidden: true, Brige: {}, )",
                  component, "}]");
}

void showScreen(Playtest& child, bool isVideoOnline = false) {
    // Both settings are global and have to be in place before the screen is shown, as the
    // component reads them when it begins. Setting the flag on each call also undoes what the case
    // before has left.
    config::url = child.server().url() + "version16/";
    config::IsVideoOnline = isVideoOnline;
    child.node("Screen").show();
}

std::vector<std::string> stored(Playtest& child) {
    return child.services().storage->list();
}

TEST(LessonVideos, EachTakesItsOwnRoadToAClip) {
    // A stored clip is saved before it plays and so leaves one file in the storage; a streamed one
    // leaves none.
    enum Road { kStored, kStreamed };
    const struct {
        const char* component;
        Road offline;
        Road online;
    } cases[] = {
        {"video: {subvideo: /lulo/sad.mp4}", kStored, kStreamed},
        {"LoadVideo: {subvideo: video/lulo/sad.mp4, isCallServer: true}", kStored, kStreamed},
        {"StartIntro: {subvideo: video/, paths: [lulo/sad.mp4], isCallServer: true}", kStored, kStreamed},
        {"WinVideo: {link: video/lulo/sad.mp4}", kStreamed, kStored},
        {"SynVideo: {subvideo: video/, paths: [lulo|sad.mp4]}", kStored, kStored},
    };
    for (const auto& [component, offline, online] : cases) {
        for (const bool isOnline : {false, true}) {
            SCOPED_TRACE(concat(component, isOnline ? ", online" : ""));
            auto child = Playtest::fixture(sceneWith(component));
            showScreen(child, isOnline);
            child.until("video sad.mp4");
            // Both roads ask for the same address, and once, so only the storage tells them apart.
            EXPECT_THAT(child.requests(), ElementsAre("/version16/video/lulo/sad.mp4"));
            EXPECT_THAT(stored(child), SizeIs((isOnline ? online : offline) == kStored ? 1 : 0));
        }
    }

    // Without `isCallServer` this clip plays with no request at all, even though videos are
    // online.
    auto child = Playtest::fixture(sceneWith("LoadVideo: {subvideo: intro.mp4}"));
    showScreen(child, true);
    child.until("video intro.mp4");
    EXPECT_THAT(child.requests(), IsEmpty());
}

TEST(LessonVideos, OneClipReportsItsEndAndIsFetchedOnlyOnce) {
    auto child = Playtest::fixture(sceneWith("LoadVideo: {subvideo: video/lulo/sad.mp4}"));
    EventLog log;
    showScreen(child);
    child.until("video sad.mp4");
    // The two waits enclose the end of the clip: nothing is reported after 1.94 seconds, and one
    // event has come after 2.06.
    child.wait(kMoodSeconds - kFrames);
    EXPECT_THAT(log.take(), IsEmpty());
    child.wait(2 * kFrames);
    EXPECT_THAT(log.take(), ElementsAre("1 Finish"));

    child.node("Screen").send("Begin");
    child.until("video sad.mp4");
    child.node("Screen").hide();
    EXPECT_FALSE(child.get<VideoPlayer>("Screen").isOpen());
    // The second showing came from the storage, so the count of requests has not grown.
    EXPECT_THAT(child.requests(), SizeIs(1));
}

TEST(LessonVideos, AClipThatCannotOrMayNotBePlayedCountsAsEnded) {
    const struct {
        const char* component;
        bool isOnline;
        // Null where the clip is merely missing, which gives a warning. Otherwise part of the
        // error, and then nothing may be requested either.
        const char* error;
    } cases[] = {
        {"LoadVideo: {subvideo: video/missing.mp4}", false, nullptr},
        {"LoadVideo: {subvideo: video/missing.mp4, isCallServer: true}", true, nullptr},
        {"LoadVideo: {subvideo: sad.mp4}", false, "names no folder"},
        {"LoadVideo: {subvideo: ../version16/video/lulo/sad.mp4}", false, "refused"},
        {"LoadVideo: {subvideo: ../version16/video/lulo/sad.mp4, isCallServer: true}", true, "refused"},
        {"SynVideo: {paths: [video/lulo/sad.mp4], isBeginLoop: false}", false, "is not a folder"},
    };
    for (const auto& [component, isOnline, error] : cases) {
        SCOPED_TRACE(component);
        auto child = Playtest::fixture(sceneWith(component));
        EventLog log;
        showScreen(child, isOnline);
        child.wait(1);
        // A lesson waits for this event to go on, so a clip that fails has to send it too, and
        // once only.
        EXPECT_THAT(log.take(), ElementsAre("1 Finish"));
        if (error != nullptr) {
            child.expectError(error);
            EXPECT_THAT(child.requests(), IsEmpty());
        } else {
            EXPECT_THAT(child.warnings(), testing::Not(IsEmpty()));
        }
    }
}

TEST(LessonVideos, AClipThatArrivesLateDoesNotReplaceANewerOne) {
    auto child = Playtest::fixture(sceneWith("LoadVideo: {subvideo: video/lulo/sad.mp4}"));
    showScreen(child);
    child.until("video sad.mp4");
    auto& screen = child.get<LoadVideo>("Screen");
    // Both clips are asked for without a frame in between, so the first is still on its way when
    // the second takes its place. It must not start when it arrives: sad.mp4 has then played
    // twice, counting the showing above, and smile.mp4 never.
    for (const char* clip : {"video/lulo/smile.mp4", "video/lulo/sad.mp4"}) {
        screen.subvideo = clip;
        screen.run(screen.Begin());
    }
    child.wait(1);
    EXPECT_EQ(child.countOf("video smile.mp4"), 0);
    EXPECT_EQ(child.countOf("video sad.mp4"), 2);
}

TEST(LessonVideos, ThePanelWaitsToBeAskedAndThenCallsForTheHand) {
    auto child = Playtest::fixture(sceneWith("video: {subvideo: /lulo/sad.mp4, isNone: false, isloop: false}"));
    EventLog log;
    showScreen(child);
    // The panel appears between 0.4 and 0.6 seconds after its start, and does not fetch its clip
    // until `Repeat` is called.
    child.wait(0.4F);
    EXPECT_FALSE(child.sees("Screen"));
    child.wait(0.2F);
    EXPECT_TRUE(child.sees("Screen"));
    EXPECT_THAT(child.requests(), IsEmpty());

    child.get<video>("Screen").Repeat();
    child.until("video sad.mp4");
    // The hand is called for one second after the end of the clip, at 2 + 1 = 3 seconds; the waits
    // enclose that time.
    child.wait(kMoodSeconds + 1 - kFrames);
    EXPECT_THAT(log.take(), IsEmpty());
    child.wait(2 * kFrames);
    EXPECT_THAT(log.take(), ElementsAre("4 MOVEHAND"));
}

TEST(LessonVideos, TheClosingVideoTellsTheHostEvenWhenItIsMissing) {
    {
        auto child = Playtest::fixture(sceneWith("WinVideo: {}"));
        showScreen(child);
        child.until("video kid3end.mp4");
        // The length is taken from the clip itself, so another closing video does not upset the
        // test. The host hears half a second after its end.
        const float length = child.get<VideoPlayer>("MediaPlayer").duration();
        EXPECT_NEAR(child.until("host IDFinish game"), length + 0.5F, kFrames);
    }
    auto child = Playtest::fixture(sceneWith("WinVideo: {link: video/missing.mp4}"));
    showScreen(child);
    child.wait(1);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(TalkingCharacters, LoopUntilTheFirstMoodAndFollowEachWord) {
    // These entries leave their last brace open, because the settings that both share are added
    // below and close it.
    for (const char* component :
         {"SynVideo: {paths: [lulo|talk.mp4], pathsmile: [lulo|smile.mp4], pathsads: [lulo|sad.mp4, lulo|cheer.mp4]",
          "StartIntro: {paths: [lulo/talk.mp4], pathsmile: [lulo/smile.mp4], pathsads: [lulo/cheer.mp4, "
          "lulo/sad.mp4]"}) {
        SCOPED_TRACE(component);
        auto child = Playtest::fixture(sceneWith(concat(component, ", subvideo: video/, movevideo: Window}")));
        EventLog log;
        showScreen(child);
        auto& character = child.get<TalkingCharacter>("Screen");
        const Node& window = child.node("Window");

        character.run(character.DownloadStatus());
        child.wait(3 * kMoodSeconds);
        // Three lengths of a mood clip have passed, yet no Finish has come: the talking clip loops
        // and does not count as ended.
        EXPECT_THAT(log.take(), ElementsAre("2 Done"));
        // Of the two clips in `pathsads` just cheer.mp4 is stored, though it stands last in one
        // list and first in the other.
        EXPECT_THAT(stored(child),
                    UnorderedElementsAre("video/lulo/talk.mp4", "video/lulo/smile.mp4", "video/lulo/cheer.mp4"));

        character.call("none");
        EXPECT_FALSE(child.sees("Screen"));
        // The screen is hidden, but its player runs on behind it.
        EXPECT_TRUE(character.player->isPlaying());

        character.random();
        character.call("sad");
        // Less than a clip's length, so the window is caught while it is still small. The next
        // wait goes past the end of the clip, by when the window has grown to 0.8 and the Finish
        // has been sent.
        child.wait(0.8F);
        EXPECT_EQ(window.anchoredPosition(), Vec3(100, 50));
        EXPECT_LT(window.localScale().x, 0.5F);
        child.wait(kMoodSeconds);
        EXPECT_FLOAT_EQ(window.localScale().x, 0.8F);
        EXPECT_THAT(log.take(), ElementsAre("2 Done", "1 Finish"));

        character.isCallFinish = true;
        character.call("speak");
        // Follows without a frame in between, so `StaticVideo` has to end up with the later word.
        character.call("help");
        child.wait(2 * kMoodSeconds);
        EXPECT_EQ(child.countOf("video sad.mp4"), 2);
        EXPECT_EQ(character.StaticVideo, "help");
        EXPECT_THAT(log.take(), IsEmpty());
    }
}

} // namespace
} // namespace lessons
