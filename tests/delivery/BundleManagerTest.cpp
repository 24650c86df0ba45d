/*
 * Plays the host application's part towards the launcher: it calls a lesson by its id, leaves it,
 * pauses and resumes, and checks what is requested, stored and shown. Tests that hand one storage
 * folder to several Playtests imitate restarts of the application, since the folder is all that
 * passes from one to the next. Bundles that are broken or very large are started under a
 * FrameTimer, so that their failure is also judged by its cost.
 */
#include "platform/Archive.h"
#include "platform/Files.h"
#include "server/SampleServer.h"
#include "support/Cost.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The part before the underscore becomes a folder and the rest the file: this id is requested as
// /version16/Linux/gamespre/Animals and stored under the same path from Linux on.
constexpr const char* kLesson = "gamespre_Animals";

TEST(BundleManager, ALessonIsDownloadedOnceAndThenStartsQuicklyEvenWithTheServerGone) {
    const platform::TemporaryFolder storage;
    std::string formerServer;
    {
        Playtest child(kLesson, {.storage = storage.path()});
        EXPECT_THAT(child.requests(), ElementsAre("/version16/Linux/gamespre/Animals"));
        // Leaving and launching within one run must not ask the server again.
        child.call("ComBackGame");
        child.launch(kLesson);
        EXPECT_EQ(child.requests().size(), 1U);
    }
    {
        Playtest child(kLesson, {.storage = storage.path()});
        EXPECT_THAT(child.requests(), IsEmpty());
        // The address outlives the server, which ends with this child. The next one is pointed at
        // it, so any request would find nobody there.
        formerServer = child.server().url();
    }

    Playtest child({.storage = storage.path(), .server = formerServer});
    const auto calledAt = gameClock().frame();
    child.launch(kLesson);
    // Counted in frames, so the limit of 15 does not depend on how fast the machine runs the test.
    EXPECT_LE(gameClock().frame() - calledAt, 15);
    child.tap("start");
    child.wordHeard();
}

TEST(BundleManager, AStoredBundleThatCannotBeEnteredIsFetchedAnewNextTime) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"scenes": ["Scenes/Animals.json"]})", "Scenes/Animals.json: expected a text"},
        {R"({"scenes": []})", "lists no scene"},
    };
    for (const auto& [index, error] : cases) {
        SCOPED_TRACE(index);
        const platform::TemporaryFolder storage;
        const FrameTimer timer;
        Playtest child(timer.options({.storage = storage.path()}));
        const std::string broken =
            platform::writeArchive({{"bundle.json", index}, {"Scenes/Animals.json", R"({"nodes": [{"name": 3}]})"}});
        // The handler refers to broken, which is destroyed before child is. It must be replaced
        // before this pass ends, as the empty handler below does.
        child.server().setHandler([&broken](const std::string&, server::Reply& reply) { reply.body = broken; });
        child.expectError(error);
        child.expectError("the lesson cannot be loaded");
        // The condition is never true, so the measurement runs to its limit of 120 and includes
        // whatever follows the failure.
        const Cost cost = timer.costOf(child, [&] { child.call("callGame", kLesson); }, [] { return false; }, 120);
        EXPECT_TRUE(cost.isBearable()) << cost;
        EXPECT_FALSE(platform::openFolder(storage.path())->exists("Linux/gamespre/Animals"));

        child.server().setHandler({});
        child.launch(kLesson);
        // One request brought the broken bundle and the other its replacement; a single one would
        // mean that the broken file had been used again.
        EXPECT_THAT(child.requests(),
                    ElementsAre("/version16/Linux/gamespre/Animals", "/version16/Linux/gamespre/Animals"));
    }
}

TEST(BundleManager, ALargeStoredBundleIsReadAsItsEntriesAreAndNotWhole) {
    // 200 MiB, enough for one reading of the whole file to stand out in the cost.
    const std::string large(std::size_t{200} << 20, 'x');
    const std::pair<std::string, const char*> cases[] = {
        {platform::writeArchive({{"bundle.json", R"({"scenes": []})"}, {"large.mp4", large}}), "lists no scene"},
        {large, "is not a bundle"},
    };
    for (const auto& [stored, error] : cases) {
        SCOPED_TRACE(error);
        const platform::TemporaryFolder storage;
        platform::openFolder(storage.path())->write("Linux/gamespre/Animals", stored);
        const FrameTimer timer;
        Playtest child(timer.options({.storage = storage.path()}));
        // The server has nothing to offer, so what is measured is the stored file and not a
        // download that replaces it.
        child.server().setHandler([](const std::string&, server::Reply& reply) { reply.status = 404; });
        child.expectError(error);
        child.expectError("the lesson cannot be loaded");
        const Cost cost = timer.costOf(child, [&] { child.call("callGame", kLesson); }, [] { return false; }, 120);
        EXPECT_FALSE(platform::openFolder(storage.path())->exists("Linux/gamespre/Animals"));
        EXPECT_TRUE(cost.isBearable()) << cost;
        RecordProperty(std::string("cost when it ") + error, testing::PrintToString(cost));
    }
}

TEST(BundleManager, AnUnknownKeyLeavesTheSceneAndAMalformedIdLeadsToTheIdleOne) {
    auto child = Playtest::fixture("- name: Lesson");
    // An id of two parts is well formed even if its key is unknown, and the scene stays. One of
    // three parts is not, and leads to LoadNone.
    child.call("callGame", "nosuchkey_Animals");
    child.wait(1);
    EXPECT_EQ(scenes().active().name(), "Fixture");
    child.call("callGame", "a_b_c");
    child.until("scene LoadNone");
}

TEST(BundleManager, PauseHoldsSoundAndTimersUntilOnePlay) {
    auto child = Playtest::fixture(R"([{name: Voice, AudioChannel: {clip: "say:Where is the cat?"}}])");
    AudioChannel& voice = child.find<AudioChannel>();
    bool isDue = false;
    voice.play();
    voice.after(1, [&] { isDue = true; });
    child.call("pause");
    // Two pauses are answered by one play below, so pauses must not be counted.
    child.call("pause");
    child.wait(5);
    EXPECT_LT(voice.secondsPlayed(), 0.1F);

    child.call("play");
    // The timer keeps its full second: the five seconds spent in the pause do not shorten it.
    EXPECT_NEAR(child.until([&] { return isDue; }), 1, 0.05);
    child.until([&] { return !voice.isPlaying(); }, 2);
}

TEST(BundleManager, ALessonsOwnPauseOutlastsTheHostsButNotTheLesson) {
    Playtest child(kLesson);
    // This is the lesson stopping its own time. The host's play must give back this 0 and not a
    // plain 1.
    gameClock().setTimeScale(0);
    child.call("pause");
    child.call("play");
    EXPECT_EQ(gameClock().timeScale(), 0);

    child.call("pause");
    // The launch happens during the host's pause, so time still stands. The 0 of the former lesson
    // is forgotten, however, and the next play leads to 1.
    child.launch(kLesson);
    EXPECT_EQ(gameClock().timeScale(), 0);
    child.call("play");
    EXPECT_EQ(gameClock().timeScale(), 1);
}

} // namespace
} // namespace lessons
