/*
 * Follows a loader scene from its start to the first scene of its bundle, or to the apology when
 * that fails. Most tests build the loader from a short text, let the server or the storage provide
 * a bundle, and run frames until the scene Farm is reported or some time has passed. They then
 * look at what remains: the stored file, the requests, the bar, the Loader node and the
 * BundleManager. SlowNetwork is used where the loading screen has to be held open.
 */
#include "core/config.h"
#include "delivery/BundleManager.h"
#include "delivery/LoadScene.h"
#include "delivery/SlowNetwork.h"
#include "engine/net/storage.h"
#include "engine/widgets/ProgressBar.h"
#include "pack/Fixture.h"
#include "platform/Archive.h"
#include "server/SampleServer.h"
#include "support/Playtest.h"

#include <ctime>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLoader = "[{name: Loader, LoadScene: {sceneBundle: vocabs/pre1/u03/farm}}]";
// Where the reference of kLoader is kept: the platform's name is put before it.
constexpr const char* kStoredBundle = "Linux/vocabs/pre1/u03/farm";
constexpr const char* kApology = "can't open this lesson";

// Packed once and then shared by all tests. It has two scenes, so opening the first is a choice
// that can go wrong.
const std::string& farmBundle() {
    static const std::string bundle =
        pack::packFixture("scenes: [{name: Farm, nodes: [{name: Barn}]}, {name: Other, nodes: [{name: Shed}]}]");
    return bundle;
}

void serve(Playtest& child, server::Reply answer) {
    // The answer is copied into the handler, which goes on being called after this function has
    // returned.
    child.server().setHandler([answer](const auto&, server::Reply& reply) { reply = answer; });
}

TEST(Loader, EveryKindDownloadsOnceAndOpensTheBundlesFirstScene) {
    struct Case {
        const char* scene;
        const char* path;
        bool inBackground;
    };
    const char* ownScreen = R"(
- {name: Loader, ProcessLoadScene: {folderBundle: unit1/zoo/ignored, load: Screen}}
- {name: Screen, Image: {}, ProgressBar: {fill: .}})";
    for (const Case& loader :
         {Case{kLoader, "Android/vocabs/pre1/u03/farm", true}, Case{kLoader, "Android/vocabs/pre1/u03/farm", false},
          Case{ownScreen, "Android/unit1/zoo", true}}) {
        auto child = Playtest::fixture(loader.scene, {.platformName = "Android"});
        // Chooses between the two roads: true loads the scene in the background, false at one go.
        // It is global, so every pass sets it.
        config::IsSyn = loader.inBackground;
        serve(child, {.body = farmBundle()});
        child.until("scene Farm");
        child.wait(1);
        EXPECT_THAT(child.requests(), ElementsAre(concat("/version16/", loader.path)));
        // The stored file has to equal the served one byte for byte, under the path of the request
        // without the version.
        EXPECT_EQ(storage::read(loader.path), farmBundle());
        // The loading screen goes with the loader's scene, while the launcher remains for the next
        // lesson.
        EXPECT_FALSE(scenes().find<ProgressBar>());
        EXPECT_TRUE(scenes().find<BundleManager>());
    }
}

TEST(Loader, TheBarFollowsTheDownloadEvenInAPauseAndThenTheScene) {
    SlowNetwork network;
    auto child = Playtest::fixture(kLoader, network.options());
    child.call("pause");
    // The download has 95 parts of the bar, so 0.8 of it shows as 76%.
    network.response.progress = 0.8F;
    child.wait(1);
    EXPECT_TRUE(child.seesText("76%"));
    EXPECT_TRUE(child.find<Loading>().bone->isVisible());

    // No play is called before this, so the scene must also open while the pause lasts.
    network.deliver(farmBundle());
    child.until("scene Farm");
}

// A scene that has been read stands at nine tenths of its load. The bar shows it for the frame in which the scene is
// let in, which only a loader that outlives its scene lets the test see.
TEST(Loader, TheSceneTakesTheRestOfTheBarOrItsLastTwentieth) {
    for (const bool isStored : {true, false}) {
        SlowNetwork network;
        auto child = Playtest::fixture(kLoader, network.options());
        child.node("Loader").surviveSceneChanges();
        if (isStored) {
            storage::write(kStoredBundle, farmBundle());
        } else {
            network.response.progress = 0.8F;
            child.wait(1);
            network.deliver(farmBundle());
        }
        float highest = 0;
        // Ends when the loader has removed itself, or after 100 frames if it does not.
        for (int frame = 0; frame < 100 && scenes().findNode("Loader"); ++frame) {
            if (const auto bar = scenes().find<ProgressBar>()) {
                highest = std::max(highest, bar->percent());
            }
            child.frames(1);
        }
        // A stored bundle leaves the whole bar to the scene, and nine tenths of it are 90. After a
        // download the scene has 5 parts; nine tenths of them are 4.5, expected as 4 on top of the
        // 76 already shown.
        EXPECT_EQ(highest, isStored ? 90 : 76 + 4) << isStored;
    }
}

TEST(Loader, AStoredFileThatIsNoBundleIsFetchedAgain) {
    auto child = Playtest::fixture(kLoader);
    child.expectError("is not a bundle");
    // The broken file has to be reported, and then replaced by the served one and not merely
    // passed over.
    storage::write(kStoredBundle, "half a bundle");
    serve(child, {.body = farmBundle()});
    child.until("scene Farm");
    EXPECT_EQ(storage::read(kStoredBundle), farmBundle());
}

// Reading the directory of a bundle with many entries takes longer than a frame lasts, so it is read on another thread.
TEST(Loader, ALargeStoredBundleOpensWithNoLongFrame) {
    constexpr double kLongFrameSeconds = 0.008;
    constexpr int kEntries = 8000;
    const platform::Archive farm(farmBundle());
    std::map<std::string, std::string> files;
    for (const std::string& name : farm.names()) {
        // The farm's own entries are kept, so that the enlarged archive still leads to the scene
        // Farm.
        files[name] = farm.read(name);
    }
    for (int entry = 0; entry < kEntries; ++entry) {
        files[concat("Pictures/", entry, ".png")] = std::string(64, static_cast<char>(entry));
    }

    const auto threadSeconds = [] {
        timespec time{};
        // Processor time of the calling thread alone: work handed to another thread, and time
        // spent waiting for a processor, do not count against the frame.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    bool loadsScene = false;
    double longest = 0;
    // The functions given here refer to loadsScene and longest, so both are declared before child
    // and outlive it.
    auto child = Playtest::fixture(
        kLoader, {.onLine = [&](const playtest::TraceLine& line) { loadsScene |= line.kind == "scene"; },
                  .aroundFrame =
                      [&](const std::function<void()>& runFrame) {
                          const double start = threadSeconds();
                          runFrame();
                          // Loading a scene is not opening its bundle.
                          if (!std::exchange(loadsScene, false)) {
                              longest = std::max(longest, threadSeconds() - start);
                          }
                      }});
    storage::write(kStoredBundle, platform::writeArchive(files));
    // Forgets the frames that ran while the fixture was set up.
    longest = 0;
    child.until("scene Farm");
    EXPECT_LT(longest, kLongFrameSeconds);
    // Without any request, the scene can have come from the stored bundle alone.
    EXPECT_THAT(child.requests(), IsEmpty());
}

TEST(Loader, AFailedDownloadIsToldAndLeavesNothingInTheWayOfTheNextStart) {
    // The second failure is a successful answer with the wrong content, as a network that asks for
    // a login gives it. It must not be stored as a bundle.
    for (const server::Reply& failure : {server::Reply{.status = 404}, server::Reply{.body = "<html>Log in</html>"}}) {
        auto child = Playtest::fixture(kLoader);
        child.expectError("vocabs/pre1/u03/farm");
        serve(child, failure);
        child.wait(2);
        EXPECT_TRUE(child.seesText(kApology));
        EXPECT_FALSE(child.sees("Bar"));
        EXPECT_EQ(child.requests().size(), 1U);
        EXPECT_FALSE(storage::exists(kStoredBundle));

        serve(child, {.body = farmBundle()});
        // Loads the fixture's scene again, which starts a new loader in the same run; now that the
        // server has the bundle, it must get through.
        child.call("Load", "Fixture");
        child.until("scene Farm");
    }
}

// Without waiting for the scene, the synchronous road has taken the screen away before a listed scene fails.
TEST(Loader, ABundleWithoutAUsableSceneIsTold) {
    for (const bool listsOne : {false, true}) {
        for (const bool inBackground : {true, false}) {
            auto child = Playtest::fixture(kLoader);
            config::IsSyn = inBackground;
            child.expectError("cannot");
            // The first index names a scene file that the archive does not contain, the second
            // names none.
            const char* index = listsOne ? R"({"scenes": ["Scenes/Lost.json"]})" : R"({"scenes": []})";
            storage::write(kStoredBundle, platform::writeArchive({{"bundle.json", index}}));
            child.wait(1);
            // Of the four combinations, one leaves neither apology nor Loader: a listed scene on
            // the synchronous road.
            EXPECT_EQ(child.seesText(kApology), inBackground || !listsOne) << index << inBackground;
            EXPECT_EQ(scenes().findNode("Loader").get() != nullptr, inBackground || !listsOne) << index << inBackground;
        }
    }
}

TEST(Loader, ABadReferenceIsToldAndAsksForNothing) {
    // The first reference has a single part and the second climbs out of its folder. Both have to
    // be turned down before the server is asked.
    for (const char* reference : {"farm", "../../farm"}) {
        auto child = Playtest::fixture(concat("[{name: Loader, LoadScene: {sceneBundle: ", reference, "}}]"));
        child.expectError(reference);
        child.wait(1);
        EXPECT_TRUE(child.seesText(kApology));
        EXPECT_THAT(child.requests(), IsEmpty());
    }
}

TEST(Loader, TheHostCanLeaveAtEveryFrameOfALoad) {
    constexpr int kFramesOfALoad = 16;
    // Starts afresh for each number of frames, from 0 to 16, so that the call falls into every
    // stage of the download, the opening and the change of scene.
    for (int frames = 0; frames <= kFramesOfALoad; ++frames) {
        auto child = Playtest::fixture(kLoader);
        serve(child, {.body = farmBundle()});
        const Ref<BundleManager> launcher = child.find<BundleManager>();
        child.frames(frames);
        child.call("ComBackGame");
        // Gives the rest of the load time to arrive, since a scene that came in late would replace
        // LoadNone.
        child.frames(kFramesOfALoad);
        EXPECT_EQ(scenes().active().name(), "LoadNone") << frames;
        EXPECT_TRUE(launcher) << frames;
    }
}

TEST(Loader, OneThatOutlivesItsSceneRemovesTheScreenAndTheLauncher) {
    auto child = Playtest::fixture(kLoader);
    storage::write(kStoredBundle, farmBundle());
    child.node("Loader").surviveSceneChanges();
    child.until("scene Farm");
    // Elsewhere the loader goes with its scene and the launcher stays. A loader that survives has
    // to remove itself and the launcher, and gets two frames for it.
    child.frames(2);
    EXPECT_FALSE(scenes().findNode("Loader"));
    EXPECT_FALSE(scenes().find<BundleManager>());
}

TEST(Loader, AnEarlierMascotGivesWayToTheScreensOwn) {
    // The request stays unanswered, which keeps the loading screen and its mascot in place.
    SlowNetwork network;
    auto child = Playtest::fixture("[{name: Earlier, Loading: {}}, {name: Loader, LoadScene: {sceneBundle: a/b}}]",
                                   network.options());
    EXPECT_FALSE(scenes().findNode("Earlier"));
    // With the earlier one gone, this finds the mascot of the screen, which must be ready to make
    // itself heard.
    child.find<Loading>().call();
    EXPECT_THAT(child.sounds(), testing::Not(IsEmpty()));
}

} // namespace
} // namespace lessons
