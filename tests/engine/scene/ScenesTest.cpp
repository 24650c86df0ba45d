#include "engine/BareWorld.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Decoding.h"
#include "platform/Archive.h"

#include <future>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using SceneLoading = BareWorld;

std::string bundleOf(const std::string& scene, const std::string& nodeName) {
    return platform::writeArchive({{"bundle.json", R"({"scenes": ["Lessons/)" + scene + R"(.json"]})"},
                                   {"Lessons/" + scene + ".json", R"({"nodes": [{"name": ")" + nodeName + R"("}]})"}});
}

TEST_F(SceneLoading, NothingOfALeftSceneRunsInTheNextButSurvivorsStay) {
    addScene("Next", R"({"name": "next"})");
    open("Lesson", R"({"name": "lesson", "test.Diarist": {}}, {"name": "launcher", "test.Diarist": {}})");
    frames();
    node("launcher").surviveSceneChanges();
    node("lesson").get<Diarist>()->after(0, note("lesson's"));
    callAfter(scenes().active(), 0, note("scene's"));
    node("launcher").get<Diarist>()->after(1, note("launcher's"));
    takeDiary();

    scenes().load("Next");
    wait(2);
    EXPECT_EQ(takeDiary(), "hide:lesson destroy:lesson launcher's");
    EXPECT_EQ(scenes().active().name(), "Next");
}

TEST_F(SceneLoading, AHeldLoadWaitsToBeReleasedAndCanBeCancelled) {
    addScene("Game", R"({"name": "game"})");
    open("Menu", R"({"name": "menu"})");
    SceneLoad cancelled = scenes().load("Game", {.additive = true, .held = true});
    SceneLoad load = scenes().load("Game", {.additive = true, .held = true});
    frames(5);
    EXPECT_FLOAT_EQ(load.progress(), 0.9F);
    EXPECT_FALSE(scenes().findNode("game"));

    cancelled.cancel();
    cancelled.release();
    load.release();
    frames();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(scenes().findNodes("game").count(), 1);
    EXPECT_EQ(scenes().active().name(), "Menu");

    scenes().unload("Game");
    frames();
    EXPECT_FALSE(scenes().findNode("game"));
    EXPECT_TRUE(scenes().findNode("menu"));
}

TEST_F(SceneLoading, ASceneThatIsAddedFromABundleIsActiveAsSoonAsItIsIn) {
    open("Menu", R"({"name": "menu"})");
    scenes().load("Play", {.additive = true, .from = Bundle::openBytes("one", bundleOf("Play", "lesson"))});
    frames();
    EXPECT_EQ(scenes().active().name(), "Play");

    Node::create("stray");
    scenes().unload("Play");
    frames();
    EXPECT_FALSE(scenes().findNode("stray"));
    EXPECT_EQ(scenes().active().name(), "Menu");
}

// A lesson's scene can take longer than a frame lasts to unpack and parse, so a load in the background does that on
// another thread, makes the nodes in the next frame and lets them in in the one after.
TEST_F(SceneLoading, ALoadInTheBackgroundIsParsedAwayFromTheFrameThenReadThenLetIn) {
    open("Menu", R"({"name": "menu"})");
    const auto bundle = Bundle::openBytes(
        "one", platform::writeArchive({{"bundle.json", R"({"scenes": ["Lessons/Play.json", "Lessons/Bad.json"]})"},
                                       {"Lessons/Play.json", R"({"nodes": [{"name": "lesson"}]})"},
                                       {"Lessons/Bad.json", R"({"nodes": [{"name": )"}}));
    const std::uint64_t handedOver = backgroundWorkHandedOver();
    const SceneLoad load = scenes().load("Play", {.inBackground = true, .from = bundle});
    frames();
    EXPECT_EQ(backgroundWorkHandedOver(), handedOver + 1);
    EXPECT_FLOAT_EQ(load.progress(), 0);
    world.settle();
    frames();
    EXPECT_FLOAT_EQ(load.progress(), SceneLoad::kReadProgress);
    EXPECT_FALSE(scenes().findNode("lesson"));
    frames();
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(scenes().findNode("lesson"));

    // Refused by its file, with the open scene kept, and not at all while it is cancelled.
    const SceneLoad bad = scenes().load("Bad", {.inBackground = true, .from = bundle});
    frames();
    world.settle();
    frames(2);
    EXPECT_TRUE(bad.hasFailed());
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(HasSubstr("cannot load scene \"Bad\""), HasSubstr("Lessons/Bad.json"))));
    SceneLoad cancelled = scenes().load("Menu", {.inBackground = true});
    frames();
    cancelled.cancel();
    world.settle();
    frames(3);
    EXPECT_FALSE(scenes().findNode("menu"));
    EXPECT_TRUE(scenes().findNode("lesson"));
}

/// Scenes whose files are read on another thread only once the gate is open, as a long lesson's may take a while. The
/// gate opens as it goes, so that no reading waits past the test.
class GatedSource final : public AssetSource {
public:
    GatedSource(std::string path, std::string json) : path_(std::move(path)), json_(std::move(json)) {}
    ~GatedSource() override { open(); }

    std::optional<std::string> read(const std::string& path) override {
        return path == path_ ? std::optional(json_) : std::nullopt;
    }
    std::shared_ptr<const LazyFile> readLater(const std::string& path) override {
        if (path != path_) {
            return nullptr;
        }
        return std::make_shared<const LazyFile>("", [gate = gate_, json = json_] {
            gate.wait();
            return json;
        });
    }
    const List<std::string>& scenePaths() override { return paths_; }
    void open() {
        if (!isOpen_) {
            isOpen_ = true;
            opening_.set_value();
        }
    }

private:
    std::string path_;
    std::string json_;
    List<std::string> paths_{path_};
    std::promise<void> opening_;
    std::shared_future<void> gate_ = opening_.get_future().share();
    bool isOpen_ = false;
};

// A short scene asked for after a lesson whose file is still being parsed waits for it, or the lesson, which comes in
// in place of the open scenes, would close it as it came in.
TEST_F(SceneLoading, LoadsInTheBackgroundComeInInTheOrderTheyWereAskedFor) {
    addScene("Overlay", R"({"name": "overlay"})");
    open("Menu", R"({"name": "menu"})");
    const auto lesson = std::make_shared<GatedSource>("Lessons/Play.json", R"({"nodes": [{"name": "lesson"}]})");
    const SceneLoad first = scenes().load("Play", {.inBackground = true, .from = lesson});
    const SceneLoad second = scenes().load("Overlay", {.additive = true, .inBackground = true});
    // The overlay's parse ends while the lesson's waits: a scene read or let in before the lesson's shows it soon.
    for (int frame = 0; frame < 50 && second.progress() == 0; ++frame) {
        frames();
        awaitBackgroundWork(std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
    }
    EXPECT_FLOAT_EQ(second.progress(), 0);
    EXPECT_FALSE(scenes().findNode("overlay"));

    lesson->open();
    world.settle();
    frames(2);
    EXPECT_TRUE(first.isDone() && second.isDone());
    EXPECT_TRUE(scenes().findNode("lesson"));
    EXPECT_TRUE(scenes().findNode("overlay"));
    EXPECT_FALSE(scenes().findNode("menu"));

    // The world may close while a file is being parsed, which then lets go of it on its own thread.
    const auto stuck = std::make_shared<GatedSource>("Lessons/Next.json", R"({"nodes": [{"name": "next"}]})");
    scenes().load("Next", {.inBackground = true, .from = stuck});
    frames();
}

// A load in place of the open scenes that was asked for in the background a frame before a synchronous one comes in
// first, as it did when the frame that asked for it read it, though its parse must be waited for: coming in after the
// other, it would close it.
TEST_F(SceneLoading, ALoadInTheBackgroundComesInBeforeASynchronousOneAskedForInALaterFrame) {
    addScene("Lesson", R"({"name": "lesson"})");
    addScene("Popup", R"({"name": "popup"})");
    open("Menu", R"({"name": "menu"})");
    for (const bool isParsed : {true, false}) {
        const auto lesson = std::make_shared<GatedSource>("Lessons/Play.json", R"({"nodes": [{"name": "lesson"}]})");
        const SceneLoad first = scenes().load("Play", {.inBackground = true, .from = lesson});
        frames();
        lesson->open();
        if (isParsed) {
            world.settle();
        }
        const SceneLoad second = scenes().load("Popup", {.additive = true});
        frames();
        EXPECT_TRUE(first.isDone() && second.isDone()) << isParsed;
        frames(2);
        EXPECT_TRUE(scenes().findNode("lesson")) << isParsed;
        EXPECT_TRUE(scenes().findNode("popup")) << isParsed;
        scenes().load("Menu");
        frames();
    }
}

TEST_F(SceneLoading, ASceneIsLookedUpInTheRunningBundleFirst) {
    const auto running = Bundle::openBytes("one", bundleOf("Play", "first"));
    Bundle::openBytes("two", bundleOf("Play", "second"));
    scenes().load("Play", {.from = running});
    frames();
    scenes().load("Play");
    frames();
    EXPECT_TRUE(scenes().findNode("first"));
}

TEST_F(SceneLoading, AMalformedSceneIsRefusedByFileNodeAndFieldAndTheOpenOneStays) {
    const std::pair<std::string, std::string> kCases[] = {
        {R"("Nonsense": {})", "field Nonsense: there is no such component"},
        {R"("test.Service": {})", "field test.Service.number: this field is required"},
        {R"("test.Needy": {})", "field test.Needy.test.Diarist: it needs a test.Diarist on its node"},
        {R"("test.Diarist": {"number": "two"})", "field test.Diarist.number: expected a number"},
        {R"("test.Diarist": {"colour": 1})", "field test.Diarist.colour: there is no such field"},
        {R"("test.Diarist": {"friendNode": "nobody"})", R"(field test.Diarist.friendNode: "nobody" names no node)"},
        {R"("test.Diarist": {"peers": ["top"]})", "field test.Diarist.peers: top has no Diarist"},
        {R"("at": [1e300, 0])", "field at: expected a number"},
        {R"("Button": {"onTap": [{"call": "fly"}]})", R"(field Button.onTap.0: top/bad has no operation "fly")"},
    };
    for (int i = 0; const auto& [keys, message] : kCases) {
        addScene(concat("Bad", i++), R"({"name": "top", "children": [{"name": "bad", )" + keys + "}]}");
    }
    addScene("Deep", std::string(100000, '[') + std::string(100000, ']'));
    open("Good", R"({"name": "good"})");

    for (int i = 0; const auto& [keys, message] : kCases) {
        const SceneLoad load = scenes().load(concat("Bad", i));
        frames();
        EXPECT_TRUE(load.hasFailed());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(concat("Bad", i++, ".json, node top/bad, ", message))));
    }
    scenes().load("Deep");
    frames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
    EXPECT_TRUE(scenes().findNode("good"));
}

TEST_F(SceneLoading, BytesThatAreNoBundleAreRefused) {
    const std::string whole = bundleOf("Play", "node");
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), std::string("<html>"), std::string(),
                                     platform::writeArchive({{"bundle.json", R"({"scenes": 3})"}}),
                                     platform::writeArchive({{"other.json", "{}"}})}) {
        EXPECT_FALSE(Bundle::openBytes("lesson", bytes));
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("lesson"), HasSubstr("is not a bundle"))));
    }
}

} // namespace
} // namespace engine
