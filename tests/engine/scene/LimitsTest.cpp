/*
 * Gives the engine scenes, bundles, pictures, clips and strokes that would cost too much time or
 * memory, and checks that each is refused, cut short or moved to another thread. Refusals are
 * recognised by the logged error, and the work itself is wrapped in `support::costOf`, whose
 * result must be bearable and is recorded with the test. `Runaway` supplies the endless behaviour,
 * and the builder functions make files that are small when packed but large when unpacked. Where
 * work goes to other threads, `BusyDecoders` holds them back and `world.settle()` waits for them,
 * so that the state before and after can be told apart.
 */
#include "engine/BareWorld.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/MediaRoom.h"
#include "engine/assets/PictureData.h"
#include "engine/assets/SoundData.h"
#include "engine/audio/AudioChannel.h"
#include "engine/draw/Renderer.h"
#include "engine/input/InputSystem.h"
#include "engine/paint/PaintSurface.h"
#include "engine/paint/ScratchCard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Archive.h"
#include "platform/Picture.h"
#include "platform/sound/SoundEncoder.h"
#include "support/Jpeg.h"
#include "support/Peak.h"

#include <zlib.h>

#include <algorithm>
#include <future>

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Does one thing without end, in the way that `how` names.
class Runaway final : public Component {
public:
    static void describe(Schema& schema) {
        schema.required("how", &Runaway::how);
        schema.optional("child", &Runaway::child);
        schema.operation("fork", &Runaway::fork);
    }

    std::string how;
    Template child;

private:
    void onCreate() override {
        if (how == "spawns inside itself") {
            // The child has this component too, so its creation comes back here before this call
            // has returned.
            child.instantiate(node());
        } else if (how == "doubles its timers") {
            doubleTimers();
        } else if (how == "doubles its routines") {
            run(doubleRoutines());
        }
    }

    void onFrame() override {
        if (how == "clones itself") {
            // The copies do the same in their turn, so the number of nodes doubles with each
            // frame.
            node().clone();
        }
        // Each turn puts a new holder between the node and its parent, one level deeper. Nothing
        // in the loop ends it but an exception from one of its calls.
        while (how == "sinks") {
            Node& next = Node::create("holder", node().parent());
            node().setParent(next);
        }
    }

    // Each call makes two with one level less, so `levels` of 40 would end in 2 to the 40th calls,
    // while the nesting stays at about 40.
    void fork(int levels) {
        for (int call = 0; levels > 0 && call < 2; ++call) {
            perform("fork", concat(levels - 1));
        }
    }

    void doubleTimers() {
        // A timer that fires sets two more, for the next round.
        after(0, [this] { doubleTimers(); });
        after(0, [this] { doubleTimers(); });
    }

    Routine doubleRoutines() {
        co_await nextFrame();
        for (int copy = 0; copy < 2; ++copy) {
            // Goes through `onCreate` because it starts a new routine with `run`. Two calls for
            // each routine that ends make twice as many in the next frame.
            onCreate();
        }
    }
};

ENGINE_COMPONENT(Runaway, "test.Runaway");

/// With "#" standing for a running number.
std::string repeated(int times, std::string_view item) {
    List<std::string> items;
    while (items.count() < times) {
        // For example, three times "#" gives "0,1,2", so nodes and keys made this way have
        // different names.
        items.push_back(replaceAll(item, "#", concat(items.count())));
    }
    return join(items, ",");
}

using Limits = BareWorld;

TEST_F(Limits, WhatGrowsWithoutEndIsStoppedAndTheNextSceneHasRoomAgain) {
    // Egg names itself as its own child, which is what makes it nest without end.
    services.packaged->write("Resources/Egg.json",
                             R"({"name": "egg", "test.Runaway": {"how": "spawns inside itself", "child": "Egg"}})");
    const std::pair<std::string, std::string> kCases[] = {{"clones itself", "nodes already"},
                                                          {"spawns inside itself", "nest too deeply"},
                                                          {"sinks", "128 deep"},
                                                          {"doubles its timers", "timers and tweens already"},
                                                          {"doubles its routines", "routines already"}};
    for (const auto& [how, message] : kCases) {
        open("Scene", R"({"name": "egg", "test.Runaway": {"child": "Egg", "how": ")" + how + R"("}})");
        // What doubles with each frame would come to 2 to the 17th, 131072, by the end of these.
        frames(17);
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(message))) << how;

        // The scene before was stopped at a limit. Unless its nodes, timers and routines were
        // given back when it closed, the clone, the timer and the routine here would be refused as
        // well.
        open("Scene", R"({"name": "a", "test.Diarist": {}})");
        Component& next = *node("a").clone().get<Diarist>();
        next.after(0, note("timer"));
        next.run([]() -> Routine { co_return; }());
        frames();
        EXPECT_THAT(takeDiary(), HasSubstr("timer")) << how;
    }
}

TEST_F(Limits, CallsThatEachMakeTwoMoreAreCutShort) {
    // "forks" matches none of the branches in `Runaway`, so it does nothing by itself and just
    // offers the operation.
    open("Scene", R"({"name": "a", "test.Runaway": {"how": "forks"}})");
    EXPECT_THAT([] { node("a").send("fork", "40"); }, testing::Throws<std::runtime_error>());
}

TEST_F(Limits, ASceneThatWouldTakeLongToReadIsRefused) {
    // One crowd stays under the limit of 10000 nodes and two go over it, so the last case, with a
    // single crowd, fails for another reason: its node "a" stands behind 9000 siblings and is
    // named 3000 times, which makes 27 million steps for a search along the siblings.
    const std::string crowd = repeated(9000, R"({"name": "#"})");
    const std::pair<std::string, std::string> kCases[] = {
        {std::string(3 << 20, ' '), "longer than"},
        {"{" + repeated(1001, R"("#": 0)") + "}", "more than 1000 keys"},
        {crowd + "," + crowd, "at most 10000 nodes"},
        {R"({"name": "a", "Polyline": {"points": [)" + repeated(10'001, "null") + "]}}", "a shorter list"},
        {crowd + R"(, {"name": "a", "test.Diarist": {"peers": [)" + repeated(3000, R"("/a")") + "]}}",
         "quicker to follow"}};
    for (const auto& [nodes, message] : kCases) {
        open("Scene", nodes);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Limits, ABundleWhoseIndexIsABombIsRefused) {
    // One MiB is within the 2097152 bytes allowed for an index, so it is unpacked, and the depth
    // of its brackets is what refuses it.
    EXPECT_FALSE(Bundle::openBytes("bomb", platform::writeArchive({{"bundle.json", std::string(1 << 20, '[')}})));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nested too deeply")));
}

TEST_F(Limits, AGraphicFarLargerThanTheStageCostsNoMoreThanOneThatCoversIt) {
    // One line is a single point and the other runs far beyond both sides, each with a width of a
    // thousand million, so work in proportion to their size would not end in a bearable time.
    open("Scene", R"({"name": "Canvas", "Canvas": {}, "children": [
        {"name": "a", "Polyline": {"points": [[0, 0]], "width": 1e9}},
        {"name": "b", "Polyline": {"points": [[-1e9, 0], [1e9, 1]], "width": 1e9}}]})");
    const support::Cost cost = support::costOf([] { renderer().draw(); });
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

TEST_F(Limits, ABundleIndexThatWouldUnpackBeyondItsLimitIsRefusedBeforeUnpacking) {
    // Spaces pack down to very little. The archive is made outside the measured call, so that just
    // the opening counts.
    const std::string bomb = platform::writeArchive({{"bundle.json", std::string(std::size_t{100} << 20, ' ')}});
    const support::Cost cost = support::costOf([&] { EXPECT_FALSE(Bundle::openBytes("bomb", bomb)); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bundle.json unpacks to more than 2097152 bytes")));
    EXPECT_TRUE(cost.isBearable()) << cost;
    RecordProperty("cost", testing::PrintToString(cost));
}

std::string bigEndian(std::size_t number) {
    std::string bytes;
    // Takes the highest of four bytes first: 258 becomes 0, 0, 1, 2. Anything beyond 32 bits is
    // dropped, so sizes must stay below 4 GiB.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<char>(number >> static_cast<unsigned>(shift) & 0xffU));
    }
    return bytes;
}

/// A valid picture of 8 by 8 pixels, with a private chunk of so many zeros before its pixels.
std::string pictureWithPrivateChunk(std::size_t zeros) {
    // The signature has 8 bytes. The header chunk that follows has 25: 4 for its length, 4 for its
    // name, 13 of data and 4 for its checksum. The new chunk goes right behind it.
    constexpr std::size_t kAfterHeader = 8 + 25;
    const std::string png = platform::encodePng(platform::Picture({8, 8}, {0, 0, 0, 255}));
    // The small first letter marks a chunk that a reader may skip if it does not know it, so the
    // picture stays valid.
    const std::string named = "prIv" + std::string(zeros, '\0');
    // The checksum covers the name and the data, but not the length, which in turn counts the data
    // alone.
    const uLong check = crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size());
    return png.substr(0, kAfterHeader) + bigEndian(zeros) + named + bigEndian(check) + png.substr(kAfterHeader);
}

/// A bundle of one scene that shows its file "media/backdrop.PNG", or of another extension, and plays
/// "media/intro.WAV". Their extensions are in capitals, so that they are packed small, however large they unpack.
std::shared_ptr<Bundle> backdropBundle(const std::string& backdrop, const std::string& intro,
                                       const std::string& extension = "PNG") {
    const std::string path = "media/backdrop." + extension;
    const std::string scene = R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [)"
                              R"({"name": "Backdrop", "size": [8, 8], "Image": {"picture": ")" +
                              path + R"("}}, {"name": "Intro", "AudioChannel": {"clip": "media/intro.WAV"}}]}]})";
    return Bundle::openBytes("lesson", platform::writeArchive({{"bundle.json", R"({"scenes": ["Scenes/Lesson.json"]})"},
                                                               {"Scenes/Lesson.json", scene},
                                                               {path, backdrop},
                                                               {"media/intro.WAV", intro}}));
}

TEST_F(Limits, AFileOfABundleBeyondTheLimitOfItsKindIsLeftOutBeforeAnyOfItIsUnpacked) {
    // Between the limit of a picture and that of a file of no known kind.
    const std::string twelveMiB = pictureWithPrivateChunk(std::size_t{12} << 20);
    const struct {
        std::string backdrop;
        std::string intro;
        const char* extension;
        const char* refusal;
    } cases[] = {
        {pictureWithPrivateChunk(std::size_t{64} << 20), "", "PNG", "backdrop.PNG unpacks to more than 8388608 bytes"},
        {twelveMiB, "", "JPG", "backdrop.JPG unpacks to more than 8388608 bytes"},
        {twelveMiB, "", "JPEG", "backdrop.JPEG unpacks to more than 8388608 bytes"},
        {pictureWithPrivateChunk(16), std::string(std::size_t{64} << 20, '\0'), "PNG",
         "intro.WAV unpacks to more than 16777216 bytes"},
    };
    for (const auto& [backdrop, intro, extension, refusal] : cases) {
        const std::shared_ptr<Bundle> bundle = backdropBundle(backdrop, intro, extension);
        // Loading, two frames and a drawing are measured together, so that unpacking at any of
        // these points would show in the cost.
        const support::Cost cost = support::costOf([&] {
            const SceneLoad load = scenes().load("Lesson", {.from = bundle});
            frames(2);
            renderer().draw();
        });
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("bundle \"lesson\""), HasSubstr(refusal))))
            << "one line says why";
        EXPECT_TRUE(scenes().findScene("Lesson")) << "the lesson plays without it: " << refusal;
        EXPECT_TRUE(cost.isBearable()) << cost;
        RecordProperty("cost", testing::PrintToString(cost));
        scenes().unload("Lesson");
        // Destroyed nodes go at the end of a frame, so one runs before the bundle that they took
        // their files from is closed.
        frames();
        bundle->close();
    }
}

TEST_F(Limits, ALongPictureOfABundleIsUnpackedWhereItIsDecodedAndNotWhereTheSceneNamesIt) {
    // Below the limit of 8 MiB for a picture, so this one is accepted, yet large enough to show in
    // `heldBytes` whether it was unpacked.
    constexpr std::size_t kZeros = std::size_t{7} << 20;
    const std::shared_ptr<Bundle> bundle = backdropBundle(pictureWithPrivateChunk(kZeros), "");
    const SceneLoad load = scenes().load("Lesson", {.from = bundle});
    frames(2);
    const Picture backdrop = node("Backdrop").get<Image>()->picture;
    EXPECT_EQ(backdrop.size(), (Vec2{8, 8})) << "its size is known from its head";
    EXPECT_LT(backdrop.data()->heldBytes(), std::size_t{1} << 20) << "no more of it is read";
    // Drawing is the first thing that needs the pixels, and so the first to have the whole file
    // read.
    renderer().draw();
    EXPECT_GT(backdrop.data()->heldBytes(), kZeros) << "it is read for its decoding";
    EXPECT_TRUE(backdrop.decodes());
    EXPECT_THAT(takeErrors(), testing::Not(Contains(HasSubstr("backdrop"))));
}

/// Keeps the decoding threads busy, as a slow machine's are, until it is let go.
class BusyDecoders {
public:
    BusyDecoders() {
        for (int hold = 0; hold < 8; ++hold) {
            // Each task gets its own copy of the shared future, as threads that wait on one
            // together should.
            holds_.emplace_back([released = released_] {
                // The limit of ten seconds lets the threads go even if nobody releases them.
                released.wait_for(std::chrono::seconds(10));
                return 0;
            });
        }
    }
    ~BusyDecoders() { letGo(); }
    void letGo() {
        // A promise can be fulfilled once, and a second time throws. The destructor calls this
        // again after a test has done so, and finds the list empty.
        if (!holds_.empty()) {
            letGo_.set_value();
            holds_.clear();
        }
    }

private:
    // Has to be declared before `released_`, which is initialised from it.
    std::promise<void> letGo_;
    std::shared_future<void> released_ = letGo_.get_future().share();
    std::vector<InBackground<int>> holds_;
};

TEST_F(Limits, AJpegWhoseFrameHeaderLiesFarInIsMeasuredOnAnotherThreadAndWhatIsReadForItLetGo) {
    using namespace std::string_literals;
    // Comments before the frame header, as a camera's metadata can be, of 4 MiB in all.
    std::string comments;
    for (int segment = 0; segment < 64; ++segment) {
        // A comment marker, then the length 65535, which counts its own two bytes and so leaves
        // 65533 for the zeros. That is the longest a segment can be, and 64 of them make 4 MiB.
        comments += "\xff\xfe\xff\xff"s + std::string(65533, '\0');
    }
    std::string late = support::greyJpeg({64, 32});
    // Behind the two bytes of the start marker, which must stay first.
    late.insert(2, comments);
    // Start, comments and end with no frame header at all, so the search runs through the whole
    // file and finds no size.
    const std::string never = "\xff\xd8"s + comments + "\xff\xd9"s;
    const struct {
        std::string jpeg;
        Vec2 size;
    } cases[] = {{late, {64, 32}}, {never, {0, 0}}};
    for (const auto& [jpeg, size] : cases) {
        const std::shared_ptr<Bundle> bundle = backdropBundle(jpeg, "");
        // Keeps the measuring from being finished before the checks on the waiting state below
        // have been made.
        BusyDecoders busy;
        SceneLoad load;
        const support::Cost cost = support::costOf([&] {
            load = scenes().load("Lesson", {.from = bundle});
            frames(2);
            renderer().draw();
        });
        EXPECT_TRUE(cost.isBearable()) << cost;
        EXPECT_FALSE(scenes().findScene("Lesson")) << "its scene waits for its size";
        // Asked of the bundle, because the scene is not in yet and has no node to ask.
        const Picture backdrop = bundle->picture("media/backdrop.PNG");
        EXPECT_TRUE(backdrop.data()->isMeasuring()) << "it is measured on another thread";
        EXPECT_EQ(backdrop.size(), (Vec2{0, 0})) << "and has no size till then";
        EXPECT_LT(backdrop.data()->heldBytes(), std::size_t{1} << 20) << "no more of it is read here";
        // The order matters: first the threads are let go, then their work is waited for, and then
        // a frame takes up the result and lets the scene in.
        busy.letGo();
        world.settle();
        frames();
        ASSERT_TRUE(scenes().findScene("Lesson")) << "and is let in once it is known, or known to be none";
        EXPECT_EQ(node("Backdrop").get<Image>()->picture, backdrop);
        EXPECT_EQ(backdrop.size(), size);
        EXPECT_LT(backdrop.data()->heldBytes(), std::size_t{1} << 20) << "what was read to measure it is let go";
        EXPECT_EQ(backdrop.decodes(), size.x > 0);
        if (size.x > 0) {
            EXPECT_THAT(takeErrors(), testing::IsEmpty());
        } else {
            // A picture without a size does not hold its scene back for good. It is left out with
            // one error, and the scene comes in without it.
            EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("picture \"backdrop\" is left out"),
                                                        HasSubstr("header is damaged"))));
        }
        scenes().unload("Lesson");
        frames();
        bundle->close();
    }
}

/// A clip of half a second at 8 kHz of a steady level, padded by so many zeros in a chunk that readers pass over.
std::string clipWithPadding(std::size_t zeros) {
    // "RIFF", the size and "WAVE", 4 bytes each. The chunks of the file begin after them.
    constexpr std::size_t kRiffHeader = 12;
    const auto littleEndian = [](std::size_t number) {
        std::string bytes = bigEndian(number);
        std::ranges::reverse(bytes);
        return bytes;
    };
    const std::vector<float> level(4000, 0.25F);
    const std::string wav = platform::encodeSound(level, 8000, platform::SoundFormat::Wav);
    // Puts the padding between "WAVE", taken from place 8, and the first real chunk. `zeros` must
    // be even, since a chunk of odd length would need one more byte behind it.
    const std::string body =
        wav.substr(8, 4) + "JUNK" + littleEndian(zeros) + std::string(zeros, '\0') + wav.substr(kRiffHeader);
    // The size in the header counts what follows it, which is exactly `body`.
    return "RIFF" + littleEndian(body.size()) + body;
}

TEST_F(Limits, ALongClipOfABundleIsUnpackedOnAnotherThreadAndNotWhereTheSceneNamesIt) {
    // Just under the 16 MiB allowed for a clip, so it is accepted and its unpacking would be
    // noticed.
    constexpr std::size_t kZeros = std::size_t{15} << 20;
    const std::string clip = clipWithPadding(kZeros);
    // As a simulated clock steps: each frame after what the last handed to other threads is done. Those waits fall
    // between frames, and are left out of the longest.
    double longestMs = 0;
    const auto settledFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            world.settle();
            longestMs = std::max(longestMs, support::costOf([&] { frames(); }).longestFrameMs);
        }
    };
    for (const bool playsAtOnce : {false, true}) {
        SCOPED_TRACE(playsAtOnce ? "played by the frame that names it" : "played later");
        const std::string scene = concat(R"({"nodes": [{"name": "Intro", "AudioChannel": {"clip": "media/intro.WAV", )",
                                         R"("playOnShow": )", playsAtOnce ? "true" : "false", "}}]}");
        const std::shared_ptr<Bundle> bundle = Bundle::openBytes(
            "lesson", platform::writeArchive({{"bundle.json", R"({"scenes": ["Scenes/Lesson.json"]})"},
                                              {"Scenes/Lesson.json", scene},
                                              {"media/intro.WAV", clip}}));
        // Begins before the load and is read after the frames, so it also sees memory that is
        // taken on other threads between the measured pieces.
        const support::PeakWatch peak;
        SceneLoad load;
        // Starts the maximum anew for each case; `settledFrames` then raises it if a frame took
        // longer.
        longestMs = support::costOf([&] { load = scenes().load("Lesson", {.from = bundle}); }).longestFrameMs;
        settledFrames(2);
        // Put together by hand, because the time comes from separate frames and the memory from
        // the whole stretch.
        const support::Cost cost{longestMs, peak.riseMiB()};
        EXPECT_TRUE(cost.isBearable()) << cost;
        RecordProperty(playsAtOnce ? "cost played at once" : "cost", testing::PrintToString(cost));
        auto& intro = *node("Intro").get<AudioChannel>();
        SoundData& data = *intro.clip.data();
        EXPECT_FLOAT_EQ(intro.clip.seconds(), 0.5F) << "its length is known";
        EXPECT_LT(data.heldBytes(), std::size_t{1} << 20) << "and what was read to find it is let go till it is heard";
        if (!playsAtOnce) {
            intro.play();
        }
        // Silent as the machine is, the channel plays for as long as the clip lasts, from when it started.
        const float before = intro.secondsPlayed();
        int frameCount = 0;
        // The bound of one second, twice the clip's length, ends the loop should the channel not
        // stop.
        while (intro.isPlaying() && frameCount < kFramesPerSecond) {
            settledFrames(1);
            ++frameCount;
        }
        EXPECT_NEAR(before + static_cast<float>(frameCount) / kFramesPerSecond, 0.5F, 1.01F / kFramesPerSecond);
        // As the mixer asks for them where there is a device.
        EXPECT_EQ(data.samples(), nullptr) << "they are decoded on another thread";
        settledFrames(1);
        const platform::Sound* samples = data.samples();
        ASSERT_NE(samples, nullptr);
        EXPECT_EQ(samples->info.frames, 4000U);
        // From the middle of the 4000 samples, which would be 0 if the padding had been taken for
        // sound.
        EXPECT_NEAR(samples->samples.at(2000), 0.25F, 0.001F);
        EXPECT_EQ(data.heldBytes(), 0U) << "and its file let go";
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        scenes().unload("Lesson");
        frames();
        bundle->close();
    }
}

TEST_F(Limits, ABundleOfTwoIndexesIsRefused) {
    const std::string twice = platform::writeArchive({{"bundle.json", R"({"scenes": []})"}, {"bundle.jsoo", "{}"}});
    std::string renamed = twice;
    // The two names have the same length, so exchanging the bytes moves nothing else in the
    // archive. The loop catches each place where the name is written.
    for (std::size_t at = renamed.find("bundle.jsoo"); at != std::string::npos; at = renamed.find("bundle.jsoo")) {
        renamed.replace(at, 11, "bundle.json");
    }
    const support::Cost cost = support::costOf([&] { EXPECT_FALSE(Bundle::openBytes("twice", renamed)); });
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("two entries named bundle.json")));
    EXPECT_TRUE(cost.isBearable()) << cost;
}

TEST_F(Limits, MediaShareOneRoomWhichTheirSceneGivesBack) {
    // Takes all the room but 10'000'000 bytes and holds it until the test ends, so that a single
    // large medium makes the difference.
    const MediaRoom others(MediaRoom::kTotalBytes - 10'000'000);
    services.packaged->write("a.png", platform::encodePng(platform::Picture({2000, 2000})));
    const std::string canvas = R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "a", "size": [2000, 2000], )";
    // The empty scene in between closes the card. If its room were not given back, each round
    // would leave less for the next.
    for (int time = 0; time < 3; ++time) {
        open("Scene", canvas + R"("ScratchCard": {}}]})");
        frames();
        open("Scene", "");
        frames();
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    open("Scene", canvas + R"("ScratchCard": {}, "Image": {"picture": "a.png"}}]})");
    // The picture is decoded for the drawing. With 2000 by 2000 pixels of four bytes it needs
    // 16'000'000 bytes, more than is left.
    renderer().draw();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("filled the memory")));
}

constexpr std::uint8_t kOpaque = 255;

TEST_F(Limits, ALargeShapeIsDecodedAwayFromTheFrameThatMakesItsSurfaceWhichTellsTheShareItWillHave) {
    // Of colours that do not shrink, as a photograph's; the upper half is opaque.
    platform::Picture half({4096, 4096});
    std::uint32_t noise = 1;
    for (std::size_t index = 0; index < half.pixels.size(); ++index) {
        // Wraps around at 32 bits on purpose, and starts from a fixed number, so each run gets the
        // same picture. The colours come from the upper bytes, because the lowest bits of such a
        // sequence repeat after a few steps.
        noise = noise * 1664525U + 1013904223U;
        half.pixels[index] = {static_cast<std::uint8_t>(noise >> 24U), static_cast<std::uint8_t>(noise >> 16U),
                              static_cast<std::uint8_t>(noise >> 8U),
                              static_cast<std::uint8_t>(index < half.pixels.size() / 2 ? kOpaque : 0)};
    }
    services.packaged->write("half.png", platform::encodePng(half));
    // Read once, so that only the decoding counts.
    const Picture shape = systemOf<Assets>().packaged()->picture("half.png");
    const std::string canvas = R"({"name": "Canvas", "Canvas": {}, "children": [{"name": "a", "size": [512, 512], )";
    const struct {
        const char* kind;
        // A paint surface starts without ink and a card fully covered. This share has to be told
        // before the shape is decoded and must not change when it comes in.
        float inkedShare;
    } cases[] = {{"PaintSurface", 0}, {"ScratchCard", 1}};
    for (const auto& [kind, inkedShare] : cases) {
        SCOPED_TRACE(kind);
        const support::Cost cost = support::costOf([&] {
            open("Scene", concat(canvas, '"', kind, R"(": {"shape": "half.png"}}]})"));
            frames();
        });
        EXPECT_TRUE(cost.isBearable()) << cost;
        RecordProperty(kind, testing::PrintToString(cost));
        BrushedGraphic& graphic = *node("a").get<BrushedGraphic>();
        EXPECT_FALSE(graphic.isShaped()) << "its shape is not in yet";
        EXPECT_EQ(graphic.inkedShare(), inkedShare);
        // Waits for the decoding outside the measured part; the frame after it takes the shape up.
        world.settle();
        frames();
        EXPECT_TRUE(graphic.isShaped()) << "a simulated clock finds it in the next frame";
        EXPECT_EQ(graphic.inkedShare(), inkedShare);
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

/// Moves the finger across the screen from one point to another, a frame a step.
void stroke(Vec2 from, Vec2 to) {
    using Kind = platform::InputEvent::Kind;
    const auto at = [](Kind kind, Vec2 screen) {
        // The input queue takes places in the window, so a place on the screen is converted first.
        const Vec2 window = renderer().screenToWindow(screen);
        inputSystem().queue({.kind = kind, .x = window.x, .y = window.y});
    };
    at(Kind::PointerDown, from);
    for (int step = 1; step <= 4; ++step) {
        // A frame runs before each move is queued, so the press and the moves arrive one by one.
        // From -150 to 150, the four steps are 75 apart.
        World::current().runFrame();
        at(Kind::PointerMove, mix(from, to, static_cast<float>(step) / 4));
    }
    World::current().runFrame();
    at(Kind::PointerUp, to);
    World::current().runFrame();
}

// On a real clock a large shape can take a few frames to decode, while the child is drawing already, and its node may
// grow meanwhile, which has the shape read again at the new size.
TEST_F(Limits, WhatIsBrushedBeforeTheShapeIsInIsLaidOnOnceItIs) {
    platform::Picture half({8, 8});
    // 32 of the 64 pixels become opaque, so half of the node can take ink.
    for (std::size_t index = 0; index < half.pixels.size() / 2; ++index) {
        half.pixels[index].a = kOpaque;
    }
    services.packaged->write("half.png", platform::encodePng(half));
    // Ends with an open quote, which the kind and the text after it complete to a key.
    const std::string canvas = R"({"name": "Canvas", "Canvas": {"height": 750}, "children": [{"name": "a", )"
                               R"("size": [200, 200], ")";
    constexpr Vec2 kMiddle{667, 375};
    // Plays one course of events and returns the inked share at its end. With `isHeld`, the shape
    // cannot be decoded until the strokes are done; with `grows`, the node doubles its size after
    // the strokes and before the threads are let go.
    const auto draw = [&](const char* kind, bool isHeld, bool grows) {
        std::optional<BusyDecoders> busy;
        if (isHeld) {
            busy.emplace();
        }
        open("Scene", concat(canvas, kind, R"(": {"shape": "half.png", "brushWidth": 40}}]})"));
        frames();
        BrushedGraphic& graphic = *node("a").get<BrushedGraphic>();
        List<float> reports;
        // A paint surface has no such component, so its list of reports stays empty and the check
        // on it is passed over.
        if (const Ref<ScratchCard> card = node("a").get<ScratchCard>()) {
            card->progressed.connect(*card, [&reports](float progress) { reports.push_back(progress); });
        }
        if (!isHeld) {
            world.settle();
            frames();
        }
        EXPECT_EQ(graphic.isShaped(), !isHeld);
        const float before = graphic.inkedShare();
        // One stroke falls on the opaque half and the other on the empty one, so a shape that was
        // ignored would show in the share.
        for (const float across : {-50.0F, 50.0F}) {
            stroke(kMiddle + Vec2{-150, across}, kMiddle + Vec2{150, across});
        }
        EXPECT_EQ(graphic.isShaped(), !isHeld);
        if (grows) {
            node("a").setSize({400, 400});
        }
        // The destructor releases the threads. Where nothing was held, this does nothing.
        busy.reset();
        // Runs one frame in any case and up to three while the shape is still out, since a node
        // that has grown has it read a second time.
        for (int frame = 0; frame < 3 && (frame == 0 || !graphic.isShaped()); ++frame) {
            world.settle();
            frames();
        }
        EXPECT_TRUE(graphic.isShaped());
        EXPECT_NE(graphic.inkedShare(), before) << "what was brushed is there";
        if (!reports.empty()) {
            // A card reports what has been rubbed off, the opposite of what is still inked.
            EXPECT_EQ(reports.back(), 1 - graphic.inkedShare()) << "and reported";
        }
        return graphic.inkedShare();
    };
    for (const char* kind : {"PaintSurface", "ScratchCard"}) {
        SCOPED_TRACE(kind);
        // With the shape in from the start and no growth, this is the result that the other three
        // courses must match.
        const float drawnAfter = draw(kind, false, false);
        EXPECT_FLOAT_EQ(draw(kind, true, false), drawnAfter) << "as if the shape had been in all along";
        EXPECT_FLOAT_EQ(draw(kind, false, true), drawnAfter) << "a surface that is in is stretched to its grown node";
        EXPECT_NEAR(draw(kind, true, true), drawnAfter, 0.02) << "and so are the strokes that waited for the shape";
    }
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Limits, APileOfBodiesIsThinnedOnce) {
    open("Scene", repeated(502, R"({"name": "#", "Body": {"type": "static"}, "CircleCollider": {"radius": 1}})"));
    frames(2);
    // The nodes are numbered from 0, so 500 bodies are accepted and the last two refused. The
    // second frame adds no further error for them.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("node 500"), HasSubstr("node 501")));
}

TEST_F(Limits, AnEndlessTextIsCutShortAndAFullFrameStopsDrawing) {
    open("Scene", R"({"name": "a", "Label": {"text": ")" + std::string(1'000'000, 'a') + R"("}})");
    // The text has a million letters, but it was cut before number 10'000, so asking for that one
    // is out of range.
    EXPECT_THROW(node("a").get<Label>()->letterBox(10'000), std::out_of_range);

    // Each of the 200 nodes asks for a thousand million particles at once. The drawing has to stop
    // with an error instead of trying to hold them.
    open("Scene", repeated(200, R"({"name": "#", "Particles": {"burst": 1000000000, "playOnShow": true}})"));
    renderer().draw();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("the frame is full")));
}

} // namespace
} // namespace engine
