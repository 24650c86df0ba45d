#include "engine/BareWorld.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/PictureData.h"
#include "engine/assets/SoundData.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/FitToParent.h"
#include "platform/sound/SoundEncoder.h"
#include "support/Jpeg.h"

#include <future>
#include <map>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// As much of a long clip as a bundle reads where a scene names it.
constexpr std::size_t kHeadBytes = std::size_t{64} << 10;
constexpr float kClipSeconds = 1.5F;

/// Gives its scene, clips and pictures as a bundle does, a long file with only its head at hand; the rest of it is read
/// on another thread, and only once the test lets it, as a slow disk or a probe of a long file would.
class HeldSource final : public AssetSource {
public:
    HeldSource(std::string scene, std::string clip,
               std::string later = R"({"name": "Later", "test.Narrator": {"clip": "media/intro.wav"}})") {
        files_["Scenes/Lesson.json"] = std::move(scene);
        files_["media/intro.wav"] = std::move(clip);
        files_["Later.json"] = std::move(later);
    }

    /// What reading the rest waits for.
    std::shared_future<void> reading;

    void add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }

    std::optional<std::string> read(const std::string& path) override {
        const auto found = files_.find(path);
        return found != files_.end() ? std::optional(found->second) : std::nullopt;
    }

    std::shared_ptr<const LazyFile> readLater(const std::string& path) override {
        const auto found = files_.find(path);
        if (found == files_.end()) {
            return nullptr;
        }
        const std::string& bytes = found->second;
        if (bytes.size() < kHeadBytes) {
            return std::make_shared<const LazyFile>(bytes);
        }
        return std::make_shared<const LazyFile>(bytes.substr(0, kHeadBytes), [bytes, held = reading] {
            held.wait();
            return bytes;
        });
    }

    const List<std::string>& scenePaths() override { return paths_; }

private:
    std::map<std::string, std::string> files_;
    List<std::string> paths_{"Scenes/Lesson.json"};
};

/// Says nothing, but waits as long as its clip lasts from its start, as a lesson does before what follows the clip,
/// and then notes its name and makes a copy of what follows.
class Narrator final : public Component {
public:
    static void describe(Schema& schema) {
        schema.optional("clip", &Narrator::clip);
        schema.optional("then", &Narrator::then);
    }

    Sound clip;
    Template then;
    static inline std::vector<std::pair<std::string, std::int64_t>> heard; ///< Who, and at which frame.

private:
    void onStart() override { run(tell()); }

    Routine tell() {
        co_await waitSeconds(clip.seconds());
        heard.emplace_back(node().name(), gameClock().frame());
        if (then) {
            then.instantiate(node());
        }
    }
};

ENGINE_COMPONENT(Narrator, "test.Narrator");

/// Makes a copy of a template of its scene's source as it starts, as a loader of a lesson kept as a template does.
class Builder final : public Component {
public:
    static void describe(Schema& schema) { schema.required("model", &Builder::model); }

    std::string model;

private:
    void onStart() override { run(build()); }

    Routine build() {
        const Template later = node().scene().source()->readTemplate(model);
        co_await later.measured();
        later.instantiate(node());
    }
};

ENGINE_COMPONENT(Builder, "test.Builder");

std::string longClip() {
    const std::vector<float> level(static_cast<std::size_t>(kClipSeconds * 32000), 0.25F);
    return platform::encodeSound(level, 32000, platform::SoundFormat::Wav);
}

/// Lets the reading go at the end, should the test stop before it does.
struct Release {
    std::promise<void> promise;
    bool released = false;
    void operator()() {
        if (!std::exchange(released, true)) {
            promise.set_value();
        }
    }
    ~Release() { (*this)(); }
};

using ClipLength = BareWorld;

// A lesson that times what follows by a clip's length as its scene starts waits for all of it, however long the
// length of a long clip takes to find; a clip that does not decode is waited for as none, and said once.
TEST_F(ClipLength, ASceneStartsOnceTheLengthsOfItsLongClipsAreKnown) {
    const std::string clip = longClip();
    ASSERT_GT(clip.size(), kHeadBytes) << "its length is found on another thread";
    const struct {
        const char* what;
        std::string nodes;
        std::string clip;
        List<std::string> heard;
        float seconds; ///< From the scene's start to the last that is heard.
    } cases[] = {
        {"named by a node",
         R"({"name": "Intro", "test.Narrator": {"clip": "media/intro.wav"}})",
         clip,
         {"Intro"},
         kClipSeconds},
        // The copy is made long after the scene was read, and finds the length known all the same.
        {"named in a template of the scene",
         R"({"name": "Intro", "test.Narrator": {"then": {"name": "Later", "test.Narrator": {"clip": "media/intro.wav"}}}})",
         clip,
         {"Intro", "Later"},
         kClipSeconds},
        {"that does not decode",
         R"({"name": "Intro", "test.Narrator": {"clip": "media/intro.wav"}})",
         "RIFF" + std::string(kHeadBytes * 2, 'x'),
         {"Intro"},
         0},
    };
    for (const auto& [what, nodes, bytes, heard, seconds] : cases) {
        SCOPED_TRACE(what);
        Narrator::heard.clear();
        Release release;
        const auto source = std::make_shared<HeldSource>(concat(R"({"nodes": [)", nodes, "]}"), bytes);
        source->reading = release.promise.get_future().share();
        const SceneLoad load = scenes().load("Lesson", {.from = source});
        // However many frames the finding takes.
        frames(10);
        EXPECT_FALSE(scenes().findScene("Lesson")) << "it waits for the length";
        EXPECT_FALSE(load.isDone());
        EXPECT_FLOAT_EQ(load.progress(), SceneLoad::kReadProgress) << "as a loading screen shows";
        release();
        world.settle();
        frames();
        ASSERT_TRUE(scenes().findScene("Lesson")) << "and starts once it is known";
        const std::int64_t letIn = gameClock().frame();
        for (int frame = 0; frame < 3 * kFramesPerSecond && Narrator::heard.size() < heard.size(); ++frame) {
            frames();
        }
        List<std::string> who;
        for (const auto& [name, at] : Narrator::heard) {
            who.push_back(name);
        }
        EXPECT_EQ(who, heard);
        ASSERT_FALSE(Narrator::heard.empty());
        // It starts in the frame after it is let in, and each wait ends in the frame after it is due.
        const auto waited = static_cast<float>(Narrator::heard.back().second - letIn) / kFramesPerSecond;
        EXPECT_NEAR(waited, seconds, 5.0F / kFramesPerSecond);
        if (seconds == 0) {
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"intro\" is left out")));
        }
        EXPECT_THAT(takeErrors(), IsEmpty());
        scenes().unload("Lesson");
        frames();
    }
}

// However quickly the length is found, or the clip decoded, each is taken in the frame after the one that began it, as
// a scene that names the clip is let in and its first sound heard then: a run on the simulated clock never hangs on how
// the threads happened to run.
TEST_F(ClipLength, ALongClipsLengthAndSamplesAreTakenFromTheFrameAfterTheOneThatBeganThemHoweverQuicklyTheyCame) {
    Release release;
    const auto source = std::make_shared<HeldSource>(R"({"nodes": []})", longClip());
    source->reading = release.promise.get_future().share();
    release();
    const Sound clip = source->sound("media/intro.wav");
    SoundData& data = *clip.data();
    world.settle();
    EXPECT_EQ(data.knownSeconds(), std::nullopt) << "found already, but not taken in the frame that named it";
    EXPECT_EQ(clip.seconds(), 0);
    frames();
    EXPECT_FLOAT_EQ(clip.seconds(), kClipSeconds);

    EXPECT_EQ(data.samples(), nullptr) << "its decoding begins";
    world.settle();
    EXPECT_EQ(data.samples(), nullptr) << "done already, but not taken in the frame that began it";
    frames();
    ASSERT_NE(data.samples(), nullptr);
    EXPECT_EQ(data.samples()->info.frames, static_cast<std::size_t>(kClipSeconds * 32000));
}

// A lesson kept as a template of its bundle is made once the lengths of its long clips are known.
TEST_F(ClipLength, ACopyOfATemplateIsMadeOnceTheLengthsOfItsLongClipsAreKnown) {
    Narrator::heard.clear();
    Release release;
    const auto source = std::make_shared<HeldSource>(
        R"({"nodes": [{"name": "Loader", "test.Builder": {"model": "Later.json"}}]})", longClip());
    source->reading = release.promise.get_future().share();
    const SceneLoad load = scenes().load("Lesson", {.from = source});
    frames(10);
    EXPECT_TRUE(scenes().findScene("Lesson")) << "the scene names no clip of its own";
    EXPECT_FALSE(scenes().findNode("Later", Search::All)) << "the copy waits for the length";
    release();
    world.settle();
    std::int64_t made = -1;
    for (int frame = 0; frame < 3 * kFramesPerSecond && Narrator::heard.empty(); ++frame) {
        frames();
        if (made < 0 && scenes().findNode("Later", Search::All)) {
            made = gameClock().frame();
        }
    }
    ASSERT_GE(made, 0) << "and is made once it is known";
    ASSERT_EQ(Narrator::heard.size(), 1U);
    EXPECT_NEAR(static_cast<float>(Narrator::heard.front().second - made) / kFramesPerSecond, kClipSeconds,
                5.0F / kFramesPerSecond);
}

// The loader reads its template for the clips alone before it makes the copy: what the copy lacks is said once.
TEST_F(ClipLength, AFileThatALoadersTemplateNamesAndItsBundleLacksIsSaidOnce) {
    Narrator::heard.clear();
    const auto source = std::make_shared<HeldSource>(
        R"({"nodes": [{"name": "Loader", "test.Builder": {"model": "Later.json"}}]})", "",
        R"({"name": "Later", "test.Narrator": {"clip": "media/none.wav"}, "Sprite": {"picture": "media/none.png"}})");
    const SceneLoad load = scenes().load("Lesson", {.from = source});
    frames(3);
    EXPECT_TRUE(scenes().findNode("Later", Search::All));
    EXPECT_THAT(takeErrors(), UnorderedElementsAre(HasSubstr("\"media/none.wav\" is missing"),
                                                   HasSubstr("\"media/none.png\" is missing")));
}

/// Sizes its node to its picture as it is made, as lessons do that lay a picture out by its own size.
class SizedToPicture final : public Component {
public:
    static void describe(Schema& /*schema*/) {}

private:
    void onCreate() override { get<Image>()->sizeToPicture(); }
};

ENGINE_COMPONENT(SizedToPicture, "test.SizedToPicture");

constexpr Vec2 kPhotoSize{96, 32};

/// A camera's photo: its metadata and colour profile, of 128 KiB, lie before its frame header, beyond the head that a
/// bundle reads where a scene names it.
std::string photo() {
    using namespace std::string_literals;
    std::string jpeg = support::greyJpeg({static_cast<int>(kPhotoSize.x), static_cast<int>(kPhotoSize.y)});
    jpeg.insert(2, "\xff\xe1\xff\xff"s + "Exif\0\0"s + std::string(65527, '\0') + "\xff\xe2\xff\xff"s +
                       "ICC_PROFILE\0"s + std::string(65521, '\0'));
    return jpeg;
}

/// The same metadata, and no frame header after it.
std::string headlessPhoto() {
    std::string jpeg = photo();
    return jpeg.substr(0, jpeg.find("\xff\xdb", 2));
}

/// Nodes that lay themselves out by the photo's size as they are made.
std::string photoNodes(const std::string& name) {
    return concat(R"({"name": ")", name, R"(", "size": [8, 8], "Image": {"picture": "media/photo.jpg"}, )",
                  R"("test.SizedToPicture": {}, "children": [{"name": ")", name,
                  R"(Framed", "size": [8, 8], "Image": {"picture": "media/photo.jpg"}, "FixSizeImage": {}}]})");
}

/// Whether what `photoNodes` made is laid out by the photo's size, or left as it was.
void expectLaidOut(const std::string& name, bool bySize) {
    const Ref<Node> sized = scenes().findNode(name, Search::All);
    const Ref<Node> framed = scenes().findNode(name + "Framed", Search::All);
    ASSERT_TRUE(sized && framed) << name;
    EXPECT_EQ(sized->size(), bySize ? kPhotoSize : Vec2(8, 8)) << name;
    const Ref<FitToParent> fit = framed->get<FitToParent>();
    EXPECT_EQ(static_cast<bool>(fit), bySize) << name << " keeps the photo's shape";
    if (fit) {
        EXPECT_FLOAT_EQ(fit->aspect, kPhotoSize.x / kPhotoSize.y) << name;
    }
}

using PictureSize = BareWorld;

// A node that lays itself out by its picture's size as it is made never reads none for a picture that has one, however
// long its size takes to find; one that turns out to have none lets the scene in without it, and is said once.
TEST_F(PictureSize, ASceneStartsOnceTheSizesOfThePicturesThatItNamesAreKnown) {
    const std::string jpeg = photo();
    ASSERT_GT(jpeg.find("\xff\xc0"), kHeadBytes) << "its size is found on another thread";
    const struct {
        const char* what;
        std::string nodes;
        std::string photo;
        List<std::string> laidOut;
    } cases[] = {
        {"named by nodes", photoNodes("Photo"), jpeg, {"Photo"}},
        // The copy is made after the scene is let in, from the picture that the scene keeps.
        {"named by nodes and by a template of the scene",
         concat(photoNodes("Photo"), R"(, {"name": "Maker", "test.Narrator": {"then": )", photoNodes("Later"), "}}"),
         jpeg,
         {"Photo", "Later"}},
        {"that has no frame header", photoNodes("Photo"), headlessPhoto(), {"Photo"}},
    };
    for (const auto& [what, nodes, bytes, laidOut] : cases) {
        SCOPED_TRACE(what);
        Release release;
        const auto source = std::make_shared<HeldSource>(
            concat(R"({"nodes": [{"name": "Canvas", "Canvas": {}, )", R"("children": [)", nodes, "]}]}"), "");
        source->add("media/photo.jpg", bytes);
        source->reading = release.promise.get_future().share();
        const SceneLoad load = scenes().load("Lesson", {.from = source});
        frames(10);
        EXPECT_FALSE(scenes().findScene("Lesson")) << "it waits for the size";
        EXPECT_FLOAT_EQ(load.progress(), SceneLoad::kReadProgress) << "as a loading screen shows";
        release();
        world.settle();
        frames();
        ASSERT_TRUE(scenes().findScene("Lesson")) << "and starts once it is known";
        for (int frame = 0; frame < kFramesPerSecond && !scenes().findNode(laidOut.back(), Search::All); ++frame) {
            frames();
        }
        const bool hasSize = bytes == jpeg;
        for (const std::string& name : laidOut) {
            expectLaidOut(name, hasSize);
        }
        if (!hasSize) {
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("picture \"photo\" is left out")));
        }
        EXPECT_THAT(takeErrors(), IsEmpty());
        scenes().unload("Lesson");
        frames();
    }
}

// However quickly it is found, a picture's size is taken in the frame after the one that began finding it, as a scene
// that names it is let in then: a run on the simulated clock never hangs on how the threads happened to run.
TEST_F(PictureSize, APicturesSizeIsTakenFromTheFrameAfterTheOneThatBeganFindingItHoweverQuicklyItCame) {
    const auto source = std::make_shared<HeldSource>(R"({"nodes": []})", "");
    source->add("media/photo.jpg", photo());
    std::promise<void> released;
    released.set_value();
    source->reading = released.get_future().share();
    const Picture picture = source->picture("media/photo.jpg");
    EXPECT_TRUE(picture.data()->isMeasuring());
    world.settle();
    EXPECT_TRUE(picture.data()->isMeasuring()) << "found already, but not taken in the frame that began it";
    EXPECT_EQ(picture.size(), Vec2());
    frames();
    EXPECT_FALSE(picture.data()->isMeasuring());
    EXPECT_EQ(picture.size(), kPhotoSize);
}

// A lesson kept as a template of its bundle is made once the sizes of its pictures are known, and lays itself out by
// them.
TEST_F(PictureSize, ACopyOfATemplateIsMadeOnceTheSizesOfItsPicturesAreKnown) {
    Release release;
    const auto source = std::make_shared<HeldSource>(
        R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [{"name": "Loader", "test.Builder": {"model": "Later.json"}}]}]})",
        "", photoNodes("Later"));
    source->add("media/photo.jpg", photo());
    source->reading = release.promise.get_future().share();
    const SceneLoad load = scenes().load("Lesson", {.from = source});
    frames(10);
    EXPECT_TRUE(scenes().findScene("Lesson")) << "the scene names no picture of its own";
    EXPECT_FALSE(scenes().findNode("Later", Search::All)) << "the copy waits for the size";
    release();
    world.settle();
    for (int frame = 0; frame < kFramesPerSecond && !scenes().findNode("Later", Search::All); ++frame) {
        frames();
    }
    expectLaidOut("Later", true);
}

} // namespace
} // namespace engine
