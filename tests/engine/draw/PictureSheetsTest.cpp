/*
 * Checks at which sizes pictures become textures, and when the memory for those sizes is given
 * back. Some tests run the world and draw with the renderer, on a display that notes the size of
 * the textures it is asked for; others drive a PictureSheets of their own through beginFrame, find
 * and collect. Memory is measured as a difference in MediaRoom::bytesTaken(), so a test reads that
 * count before its pictures are shown.
 */
#include "engine/draw/PictureSheets.h"
#include "engine/assets/MediaRoom.h"
#include "engine/draw/DrawnWorld.h"
#include "platform/Picture.h"

namespace engine {
namespace {

/// Draws on another display, and keeps the size of each picture made into a texture.
class TextureSizes final : public platform::ForwardingDisplay {
public:
    using ForwardingDisplay::ForwardingDisplay;

    std::unique_ptr<platform::Texture> createTexture(const platform::Picture& picture) override {
        // Noted on every call, so a size that is dropped and made again counts twice.
        made.push_back(picture.size);
        return inner().createTexture(picture);
    }

    std::vector<platform::PixelSize> made;
};

platform::Services withTextureSizes() {
    // The window has the stage's size, so a canvas unit is one window pixel and node sizes can be
    // compared with texture sizes directly.
    platform::Services services = platform::headlessServices({.display = {.size = {1334, 750}}});
    services.display = std::make_shared<TextureSizes>(services.display);
    return services;
}

class PictureSheets : public DrawnWorld {
protected:
    PictureSheets() : DrawnWorld(withTextureSizes()) {}

    // The cast holds because withTextureSizes() puts this type into the services, which the base
    // class has stored by the time this is set.
    TextureSizes& sizes = static_cast<TextureSizes&>(*services.display);
};

TEST_F(PictureSheets, APictureShownAtHalfItsPixelsIsDecodedAtHalf) {
    // As a backdrop's size comes out of its node's transforms: a hair over 200 screen pixels.
    const platform::Picture pixels({400, 200}, {255, 0, 0, 255});
    // Four steps make a half: 400, 336, 283, 238, 200. Rounding strictly up would take 238 for
    // 200.0004, so a tiny excess has to be let through.
    Node& node = place(canvas, "Backdrop", {}, {200.0004F, 100.0002F});
    node.add<Image>().picture = Picture::fromBytes("backdrop", platform::encodePng(pixels));
    runFrames(2);
    renderer().draw();
    EXPECT_THAT(sizes.made, testing::Contains(platform::PixelSize{200, 100}));
    EXPECT_THAT(sizes.made, testing::Not(testing::Contains(pixels.size)));
}

TEST_F(PictureSheets, APictureShownBetweenHalvesIsDecodedAtTheStepJustAbove) {
    const platform::Picture pixels({400, 400}, {255, 0, 0, 255});
    Node& node = place(canvas, "Card", {}, {250, 250});
    node.add<Image>().picture = Picture::fromBytes("card", platform::encodePng(pixels));
    runFrames(2);
    renderer().draw();
    // The steps below 400 are 336, 283 and 238: the last is too small.
    EXPECT_THAT(sizes.made, testing::ElementsAre(platform::PixelSize{283, 283}));
}

TEST_F(PictureSheets, TheSizesThatAGrowingPictureHasOutgrownGoOnceTheLargerIsShown) {
    constexpr std::size_t kBytesShown = std::size_t{400} * 400 * sizeof(platform::Rgba);
    const std::size_t before = MediaRoom::bytesTaken();
    Node& node = place(canvas, "Card", {}, {20, 20});
    node.add<Image>().picture = Picture::fromBytes("card", platform::encodePng(platform::Picture({400, 400})));
    Node& small = place(canvas, "Small", {300, 0}, {40, 40});
    // Both nodes share one picture, so the small size has to outlive the outgrown ones of the same
    // picture.
    small.add<Image>().picture = node.get<Image>()->picture;
    // Seventeen sides, from 20 to about 370, which pass through many of the steps.
    for (float side = 20; side < 400; side *= 1.2F) {
        node.setSize({side, side});
        world.runFrame();
        renderer().draw();
    }
    node.setSize({400, 400});
    for (int frame = 0; frame < 3; ++frame) {
        world.runFrame();
        renderer().draw();
    }
    // Without this the memory check below could pass just because few sizes were ever made.
    EXPECT_GT(sizes.made.size(), 10U);
    const std::size_t madeWhileGrowing = sizes.made.size();
    for (int frame = 0; frame < 4; ++frame) {
        world.runFrame();
        renderer().draw();
    }
    EXPECT_EQ(sizes.made.size(), madeWhileGrowing) << "a size still on show is not dropped and made again";
    // What is left is the largest, and the small one that is still on show beside it.
    const std::size_t held = MediaRoom::bytesTaken() - before;
    EXPECT_GE(held, kBytesShown + 40 * 40 * sizeof(platform::Rgba));
    // For a side of 40 the step is about 42, or 1764 pixels, which is below 3600. One outgrown
    // size of 50 left beside it would bring that to 4264 and fail.
    EXPECT_LT(held, kBytesShown + 60 * 60 * sizeof(platform::Rgba));
}

TEST_F(PictureSheets, ALargePictureOffTheStageForAWhileGoesAndASmallOneStays) {
    constexpr std::size_t kLargeBytes = std::size_t{1024} * 512 * sizeof(platform::Rgba);
    constexpr std::size_t kSmallBytes = std::size_t{64} * 64 * sizeof(platform::Rgba);
    const std::size_t before = MediaRoom::bytesTaken();
    Node& large = place(canvas, "Large", {}, {1024, 512});
    large.add<Image>().picture = Picture::fromBytes("large", platform::encodePng(platform::Picture({1024, 512})));
    Node& small = place(canvas, "Small", {}, {64, 64});
    small.add<Image>().picture = Picture::fromBytes("small", platform::encodePng(platform::Picture({64, 64})));
    runFrames(2);
    renderer().draw();
    ASSERT_EQ(MediaRoom::bytesTaken() - before, kLargeBytes + kSmallBytes);

    large.setShown(false);
    // Both are hidden for equally long, so it is their size that decides which one goes.
    small.setShown(false);
    // It is let go after 120 frames drawn without it, at the next look, which comes every 30.
    for (int frame = 0; frame < 100; ++frame) {
        world.runFrame();
        renderer().draw();
    }
    EXPECT_EQ(MediaRoom::bytesTaken() - before, kLargeBytes + kSmallBytes) << "not yet";
    // 160 frames in all: more than the 120 without it plus the up to 30 until the next look.
    for (int frame = 0; frame < 60; ++frame) {
        world.runFrame();
        renderer().draw();
    }
    EXPECT_EQ(MediaRoom::bytesTaken() - before, kSmallBytes);

    large.setShown(true);
    world.runFrame();
    renderer().draw();
    EXPECT_EQ(MediaRoom::bytesTaken() - before, kLargeBytes + kSmallBytes) << "it comes back when shown";
    large.setShown(false);
    for (int frame = 0; frame < 160; ++frame) {
        world.runFrame();
        renderer().draw();
    }
    EXPECT_EQ(MediaRoom::bytesTaken() - before, kSmallBytes) << "and goes again";
}

// A size of 64 by 64 is small enough to be kept on its own, as the test above shows. As one size
// of a picture that was also shown large, it has to go with the rest.
TEST_F(PictureSheets, APictureShownLargeAndSmallAtOnceGoesWholeOnceOffTheStage) {
    // Qualified, because inside the test the plain name means the fixture.
    engine::PictureSheets sheets(*services.display);
    const Picture picture = Picture::fromBytes("card", platform::encodePng(platform::Picture({1024, 1024})));
    // Read once the picture exists, and the picture outlives the loop, so what is given back can
    // only come from the sheets dropping it.
    const std::size_t before = MediaRoom::bytesTaken();
    for (int frame = 0; frame < 160; ++frame) {
        sheets.beginFrame();
        // From the third frame on nothing asks for the picture, which leaves 158 frames to pass
        // both the wait and the next look.
        if (frame < 2) {
            // The small size was made first, so it comes first among the sizes last used.
            sheets.find(picture, {64, 64});
            sheets.find(picture, {1024, 1024});
            sheets.collect(std::nullopt);
        }
    }
    EXPECT_EQ(MediaRoom::bytesTaken(), before);
}

TEST_F(PictureSheets, APictureStandsInForOneUpToFourTimesItsSizeWhileThatDecodes) {
    engine::PictureSheets sheets(*services.display);
    const Picture picture = Picture::fromBytes("card", platform::encodePng(platform::Picture({1024, 1024})));
    sheets.beginFrame();
    sheets.find(picture, {64, 64});
    sheets.collect(std::nullopt);
    sheets.beginFrame();
    // The size asked for and collected in the frame before is there now.
    const Sheet* const small = sheets.find(picture, {64, 64});
    ASSERT_NE(small, nullptr);
    // 3.5 * 64 = 224 is under the limit of 256, so the small sheet is returned; 5 * 64 = 320 is
    // over it, so there is none and a gap is reported.
    for (const auto [times, standsIn] : {std::pair{3.5F, true}, std::pair{5.0F, false}}) {
        sheets.beginFrame();
        EXPECT_EQ(sheets.find(picture, Vec2{64, 64} * times), standsIn ? small : nullptr) << times;
        EXPECT_EQ(sheets.hasGaps(), !standsIn) << times;
    }
}

} // namespace
} // namespace engine
