/*
 * Loads bundles by several loader components inside a simulated player, and checks what the
 * progress bar showed, which requests reached the sample server, which scenes or templates came
 * and what was left in storage. Most tests build the same small scene, start one loader on its
 * node and then let frames pass, for nothing moves on until the test runs the clock. Answers come
 * from the player's own sample server, from a server that outlives several players, or from a
 * network that the test moves on by hand. The last test puts the loaders through the same set of
 * failures.
 */
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "delivery/BundleManager.h"
#include "delivery/SlowNetwork.h"
#include "delivery/cache/LoadByCache.h"
#include "delivery/manifest/OnlineLoaders.h"
#include "delivery/memory/DownloadWithHttpClient.h"
#include "delivery/memory/MemoryLoaders.h"
#include "delivery/templates/ProcessLoadSyn.h"
#include "engine/net/BundleFetch.h"
#include "engine/net/storage.h"
#include "pack/Fixture.h"
#include "platform/Archive.h"
#include "platform/sound/SoundEncoder.h"
#include "server/SampleServer.h"
#include "support/DebugLog.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kLesson = "Linux/gamespre/Animals";
constexpr const char* kManifest = "/version16/Linux/manifest.json";

/// A loader's node with a loading screen below it.
std::string loaderScene(std::string_view component = "tag: none") {
    // The argument lands between two commas of a mapping, so it has to be one or more whole "key:
    // value" pairs. The default only fills that place, for tests that add their loader afterwards.
    return concat("[{name: Loader, ", component, ", children: [{use: packaged/Resources/Load/LoadScene/Canvas}]}]");
}

/// Runs for half a second, and returns the values that the bar took.
std::vector<float> watchBar(Playtest& child) {
    // Held as a Ref, which turns false once the bar is destroyed, so the loop can end early when a
    // loader removes its screen.
    const Ref<ProgressBar> bar = child.find<ProgressBar>();
    std::vector<float> values;
    // The value is read before the first frame runs, so the list starts with what the bar showed
    // at the call.
    for (int frame = 0; frame < 30 && bar; ++frame, child.frames()) {
        // Notes changes only: 0, 0, 90, 90, 100 becomes 0, 90, 100. A value that returns after
        // another is noted again, and two changes within one frame show as the last of them.
        if (values.empty() || values.back() != bar->percent()) {
            values.push_back(bar->percent());
        }
    }
    return values;
}

template <class Loader>
Loader& add(Playtest& child) {
    return child.node("Loader").add<Loader>();
}

// Reuses the loader if the node has one, so a second call in the same test goes to the same
// component.
void askForPresent(Playtest& child) {
    child.node("Loader").getOrAdd<ProcessLoadSyn>().perform("call", "developer/Present");
}

TEST(TemplateLoader, ACalledOneEndsAtNinetyEightAfterADownloadAndAtAHundredFromStorage) {
    // Both settings have to give the same values, requests and copy.
    for (const bool inBackground : {true, false}) {
        auto child = Playtest::fixture(loaderScene());
        config::IsSyn = inBackground;
        askForPresent(child);
        EXPECT_THAT(watchBar(child), ElementsAre(0, 90, 100, 98));
        // The screen is hidden here and not destroyed: the bar below it is still found, and the
        // screen shows again on the second call.
        EXPECT_FALSE(child.sees("Canvas"));

        // The first call left the bar at 98, which would otherwise be the first value of the
        // second list.
        child.find<ProgressBar>().setPercent(0);
        askForPresent(child);
        EXPECT_TRUE(child.sees("Canvas"));
        EXPECT_THAT(watchBar(child), ElementsAre(0, 100));
        // The list covers both calls. One entry means that the second was served from storage, and
        // that this road asks for no manifest. The path is in lower case, though the call named
        // "developer/Present".
        EXPECT_THAT(child.requests(), ElementsAre("/version16/Linux/developer/present"));

        child.call("ComBackGame");
        EXPECT_EQ(child.find<ProcessLoadSyn>().Clone->path(), "Loader/Present");
    }
}

TEST(TemplateLoader, OneThatItsSceneStartsRemovesTheScreenAndLeavesTheObjectToTheScene) {
    auto child = Playtest::fixture(loaderScene("ProcessLoadSynScene: {folderBundle: developer/, _FileName: Present}"));
    // Taken before the load, so that the Ref can tell a destroyed screen from one that is merely
    // hidden.
    const Ref<Node> screen = child.node("Canvas");
    EXPECT_THAT(watchBar(child), ElementsAre(0, 90));
    child.wait(1);
    EXPECT_FALSE(screen);
    // Without a parent the copy stands at the top of its scene, unlike the called one, which ends
    // up at "Loader/Present".
    EXPECT_FALSE(child.node("Present").parent());
}

TEST(TemplateLoader, AMissingTemplateIsToldFromStorageAndOnlyHidesTheScreenOnline) {
    for (const bool online : {false, true}) {
        auto child = Playtest::fixture(loaderScene());
        config::IsOnline = online;
        if (!online) {
            child.expectError("has no template \"toys\"");
        }
        // The last part of the path serves as the template's name too, so "developer/toys" asks
        // the bundle for a template "toys", which it lacks.
        add<ProcessLoadSyn>(child).perform("call", "developer/toys");
        child.wait(1);
        EXPECT_EQ(child.sees("Failure"), !online);
        EXPECT_EQ(child.sees("Canvas"), !online);
        EXPECT_FALSE(scenes().findNode("cube"));
    }
}

TEST(TemplateLoader, OnlineItGoesByTheManifestAndNotThroughStorage) {
    auto child = Playtest::fixture(loaderScene());
    config::IsOnline = true;
    askForPresent(child);
    child.wait(1);
    // The order matters: the manifest comes first, and then the bundle.
    EXPECT_THAT(child.requests(), ElementsAre(kManifest, "/version16/Linux/developer/present"));
    EXPECT_FALSE(child.node("Present").parent());
    EXPECT_FALSE(child.sees("Canvas"));
    EXPECT_FALSE(storage::exists("Linux/developer/present"));
}

/// Notes the length of its clip as it starts, as a lesson does that waits for it before what follows.
class ClipTimer final : public Component {
public:
    static void describe(Schema& schema) { schema.required("clip", &ClipTimer::clip); }

    Sound clip;
    // Shared by all timers and kept after a player ends, so it has to be cleared before each
    // round.
    static inline std::vector<float> lengths;

private:
    void onStart() override { lengths.push_back(clip.seconds()); }
};

// The name by which the template's JSON below asks for this component.
ENGINE_COMPONENT(ClipTimer, "test.ClipTimer");

// A clip of a bundle of more than its head is measured on another thread: a copy made before its length is known would
// start with none, however soon the length comes.
TEST(TemplateLoader, EachMakesItsCopyOnceTheLengthsOfTheLongClipsThatItNamesAreKnown) {
    constexpr float kSeconds = 1.5F;
    // 1.5 s at 32000 samples a second makes 48000 samples.
    const std::string clip = platform::encodeSound(
        std::vector<float>(static_cast<std::size_t>(kSeconds * 32000), 0.25F), 32000, platform::SoundFormat::Wav);
    // The limit is 65536 bytes. With a shorter clip the test could pass without the wait that it
    // is about.
    ASSERT_GT(clip.size(), std::size_t{64} << 10) << "longer than what a bundle reads where a template names it";
    // "bundle.json" maps the template's name to its file, and that file names the clip by its path
    // within the archive.
    const std::string bundle = platform::writeArchive(
        {{"bundle.json", R"({"scenes": [], "templates": {"Present": "Present.json"}})"},
         {"Present.json", R"({"name": "Present", "test.ClipTimer": {"clip": "media/long.wav"}})"},
         {"media/long.wav", clip}});
    using Start = void (*)(Playtest&);
    const struct {
        const char* road;
        const char* loader;
        Start start;
    } roads[] = {
        {"called, from storage", "tag: none", askForPresent},
        {"called, online", "tag: none",
         [](Playtest& child) {
             config::IsOnline = true;
             askForPresent(child);
         }},
        {"started by its scene", "ProcessLoadSynScene: {folderBundle: developer/, _FileName: Present}",
         [](Playtest&) {}},
    };
    for (const auto& [road, loader, start] : roads) {
        SCOPED_TRACE(road);
        ClipTimer::lengths.clear();
        auto child = Playtest::fixture(loaderScene(loader));
        // The manifest's reply is left as the server filled it, and any other request gets the
        // bundle made above. The handler is in place before the clock first runs, which the road
        // started by its scene depends on.
        child.server().setHandler([&bundle](const std::string& target, server::Reply& reply) {
            if (target != kManifest) {
                reply.body = bundle;
            }
        });
        start(child);
        child.wait(2);
        // Exactly one start, with the full length: a copy made too early would have noted 0.
        EXPECT_THAT(ClipTimer::lengths, ElementsAre(kSeconds));
    }
}

TEST(CacheLoader, TheBarFollowsTheFetchAndStaysAtNoughtForACachedBundle) {
    SlowNetwork network;
    DebugLog log;
    auto child = Playtest::fixture(loaderScene(), log.options(network.options()));
    add<LoadByCache>(child).begin(child.node("Loader"), "http://content/farm");
    network.response.progress = 0.5F;
    child.frames(3);
    // Until this call the request stays half done, which the log shows as "one:48".
    network.deliver(pack::packFixture("scenes: [{name: Farm, nodes: [{name: Barn}]}]"));
    child.until("scene Farm");
    EXPECT_THAT(log.lines, IsSupersetOf({"link:http://content/farm", "one:48", "Two:95", "Two:99"}));

    child.call("Load", "Fixture");
    // Takes the delivered body away again, so that Farm can only come from the cache the second
    // time.
    network.response = {};
    log.lines.clear();
    // Farm replaces the fixture's scene, so the loader has to be kept out of that change.
    child.node("Loader").surviveSceneChanges();
    add<LoadByCache>(child).begin(child.node("Canvas"), "http://content/farm");
    EXPECT_THAT(watchBar(child), ElementsAre(0));
    EXPECT_EQ(scenes().active().name(), "Farm");
    EXPECT_THAT(log.lines, Contains("Two:0"));
    EXPECT_FALSE(scenes().find<BundleManager>());
}

TEST(CacheLoader, TheCacheOutlivesThePlayerKeepsOneVersionAndDropsADamagedCopy) {
    // The folder and the server stand outside the player, so they last from one player to the
    // next.
    const platform::TemporaryFolder folder;
    server::SampleServer server(folder.path());
    const std::string bundle = pack::packFixture("[{name: Barn}]");
    server.setHandler([&bundle](const auto&, server::Reply& reply) { reply = {.body = bundle}; });
    // Runs one fetch in a new player and returns the number of requests so far, not just its own.
    const auto requestsAfter = [&](const char* version, bool damaged = false) {
        Playtest child({.storage = folder.path(), .server = server.url()});
        if (damaged) {
            child.expectError("is not a bundle");
            // Relies on an entry left by an earlier round; at(0) would fail on an empty storage.
            storage::write(child.services().storage->list().at(0), "half");
        }
        BundleFetch fetch(server.url() + "farm", version);
        child.until([&] { return fetch.isDone(); });
        EXPECT_TRUE(fetch.bundle());
        // One entry after each round: a new version replaces the old one, and "../../2" still ends
        // up below "cache/".
        EXPECT_THAT(child.services().storage->list(), ElementsAre(testing::StartsWith("cache/")));
        return server.requests().size();
    };
    // The total goes 1, 1, 2, 3: a download, a cached copy, a new version, and a download again
    // because the copy was damaged.
    EXPECT_EQ(requestsAfter("1"), 1U);
    EXPECT_EQ(requestsAfter("1"), 1U);
    EXPECT_EQ(requestsAfter("../../2"), 2U);
    EXPECT_EQ(requestsAfter("../../2", true), 3U);
}

TEST(ManifestLoader, LoadsALevelBesideItsOwnScene) {
    auto child = Playtest::fixture(loaderScene());
    add<LoadByOnline>(child).begin(child.node("Loader"), "gamespre/Animals", "Animals");
    EXPECT_THAT(watchBar(child), ElementsAre(0, 100));
    EXPECT_TRUE(scenes().findScene("Fixture") && scenes().findScene("Animals"));
    EXPECT_FALSE(scenes().findNode("Loader"));

    child.call("Load", "Scenes/developer/ByManifest");
    child.until("scene Animals");
    EXPECT_EQ(child.find<ProgressBar>().percent(), 0);
    child.frames(2);
    EXPECT_EQ(child.get<ProgressBar>("Waiting/Bar").percent(), 100);
    // Spans both loads: the second one asks for neither the manifest nor the level again.
    EXPECT_THAT(child.requests(), ElementsAre(kManifest, concat("/version16/", kLesson)));
    child.tap("start");
    child.wordHeard();
}

TEST(ManifestLoader, AManifestThatIsMalformedOrLeadsElsewhereLoadsNothing) {
    // A step upwards, an absolute path, encoded dots, and a name whose quotes break the JSON: the
    // last one gives {"a", "b": "1"}.
    for (const std::string name : {"../secret", "/secret", "a/%2e%2e/secret", "a\", \"b"}) {
        auto child = Playtest::fixture(loaderScene());
        child.expectError("manifest does not list");
        child.server().setHandler(
            [name](const auto&, server::Reply& reply) { reply = {.body = "{\"" + name + "\": \"1\"}"}; });
        add<LoadByOnline>(child).begin(child.node("Loader"), name, "Animals");
        child.wait(1);
        // The manifest alone was asked for, so the name was turned down before any request was
        // made from it.
        EXPECT_THAT(child.requests(), ElementsAre(kManifest)) << name;
        EXPECT_TRUE(child.sees("Failure"));
    }
}

TEST(MemoryLoader, FetchesAfreshEachTimeAndIgnoresALessonsItemEvents) {
    auto child = Playtest::fixture(loaderScene());
    child.node("Loader").surviveSceneChanges();
    add<LoadByHttpClient>(child).begin(child.node("Canvas"), "unused", "Linux/gamespre/", "Animals");
    dispatch(LearnEvent::EVENTITEMS, "TIMEEND");
    EXPECT_THAT(watchBar(child), ElementsAre(0, 100));
    EXPECT_EQ(scenes().active().name(), "Animals");
    EXPECT_FALSE(scenes().find<ProgressBar>());
    // The loader was made to survive scene changes, so it has to be removed by hand before the
    // next scene brings its own.
    child.node("Loader").destroyNow();

    child.call("Load", "Scenes/developer/FromMemory");
    child.until("scene Animals");
    child.tap("start");
    child.awaitTurn();
    child.tap(child.wordHeard());
    child.wait(1);
    EXPECT_EQ(child.countOf("scene Animals"), 2);
    // One request for each load: nothing is kept between them, as the empty storage below
    // confirms.
    EXPECT_THAT(child.requests(), Contains(concat("/version16/", kLesson)).Times(2));
    EXPECT_EQ(*DownloadWithHttpClient::cacheFolder, "Linux/gamespre/");
    EXPECT_THAT(child.services().storage->list(), IsEmpty());
}

TEST(MemoryLoader, TheBarIsNotRoundedAndTheRequestEndsWithTheFetcher) {
    SlowNetwork network;
    auto child = Playtest::fixture(loaderScene(), network.options());
    add<LoadByHttpClient>(child).begin(child.node("Canvas"), "", "Linux/", "farm");
    EXPECT_THAT(watchBar(child), ElementsAre(0)); // As while the length is unknown.
    network.response.progress = 0.125F;
    // 0.125 becomes 12.5, where the cache loader logs whole numbers.
    EXPECT_THAT(watchBar(child), ElementsAre(0, 12.5F));
    child.find<DownloadWithHttpClient>().removeFromNode();
    child.wait(1);
    // The count falls when a request is destroyed, so 0 means that the removed fetcher took its
    // request along.
    EXPECT_EQ(network.openRequests, 0);
}

TEST(OtherRoads, AFailedCutOrInvalidFetchIsToldLoadsNothingAndLeavesNothing) {
    using Start = void (*)(Playtest&);
    const Start roads[] = {
        askForPresent,
        [](Playtest& child) { add<LoadByCache>(child).begin(child.node("Loader"), *config::url + kLesson); },
        [](Playtest& child) { add<LoadByOnline>(child).begin(child.node("Loader"), "gamespre/Animals", "Animals"); },
        [](Playtest& child) { add<LoadAssetByOnline>(child).begin(child.node("Loader"), "developer/toys", "cube"); },
        [](Playtest& child) { add<LoadByHttpClient>(child).begin(child.node("Loader"), "", "", kLesson); },
    };
    // A refusal, a body cut after 4 of 28 announced bytes, and a complete reply that is no
    // archive.
    const server::Reply failures[] = {
        {.status = 404, .body = "not found"}, {.body = "half", .announcedLength = 28}, {.body = "whole, but no zip"}};
    for (const Start& start : roads) {
        for (const server::Reply& failure : failures) {
            // The index is the distance from the array's start, which works only because the loop
            // takes each road by reference.
            SCOPED_TRACE(concat("road ", &start - roads, ", ", failure.body));
            auto child = Playtest::fixture(loaderScene());
            child.expectError("cannot be loaded");
            // Only the third failure arrives whole, so it alone gets as far as being read as a
            // bundle and tells a second error.
            if (failure.status == 200 && !failure.announcedLength) {
                child.expectError("is not a bundle");
            }
            child.server().setHandler([failure](const std::string& target, server::Reply& reply) {
                // The manifest still gets through, so the roads that need it fail at the bundle
                // itself.
                reply = target == kManifest ? reply : failure;
            });
            // The fixture's own scene is counted already, so the test compares with this number
            // and not with 0.
            const int scenesBefore = child.countOf("scene ");
            start(child);
            child.wait(2);
            EXPECT_TRUE(child.sees("Failure"));
            EXPECT_EQ(child.countOf("scene "), scenesBefore);
            EXPECT_THAT(child.services().storage->list(), IsEmpty());
        }
    }
}

} // namespace
} // namespace lessons
