#include "platform/Display.h"
#include "platform/Error.h"

#include <gmock/gmock.h>

#include <vector>

namespace platform {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

MATCHER_P3(Shows, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

constexpr PixelSize kStage{1334, 750};

// The stage's shape on the small screens that the desktop host meets, with and without a window manager's frame
// and a panel; on a wide screen the height holds it. Where the frame leaves less room than the least size, the window
// keeps that least size, never larger than the area and whole in it, however large the frame.
TEST(WindowPlace, IsTheLargestOfItsShapeWhoseFrameFitsInTheMiddleOfTheUsableArea) {
    const struct {
        PixelRect usable;
        WindowFrame frame;
        PixelRect inside;
    } cases[] = {
        {{0, 0, 1280, 800}, {}, {0, 40, 1280, 720}},
        {{0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
        {{0, 32, 1024, 736}, {.top = 20, .left = 1, .bottom = 5, .right = 1}, {1, 120, 1022, 575}},
        {{1280, 40, 1920, 1040}, {.top = 30}, {1280 + 62, 40 + 30, 1796, 1010}},
        // The frame leaves room for the least size, just.
        {{0, 0, 330, 220}, {.top = 30, .left = 5, .bottom = 10, .right = 5}, {5, 30, 320, 180}},
        // A title bar too tall for the least size below it: the inside's bottom is the area's.
        {{0, 0, 400, 240}, {.top = 100}, {40, 60, 320, 180}},
        // A screen smaller than the least size, with no frame and with a frame wider than the screen.
        {{0, 0, 200, 150}, {}, {0, 19, 200, 112}},
        {{0, 0, 30, 20}, {.top = 20, .left = 10, .bottom = 5, .right = 25}, {0, 3, 30, 17}},
        {{7, 9, 1, 1}, {.top = 20, .left = 10, .bottom = 5, .right = 25}, {7, 9, 1, 1}},
        {{5, 5, 0, 0}, {}, {5, 5, 1, 1}},
    };
    for (const auto& [usable, frame, inside] : cases) {
        const PixelRect place = fitWindow(kStage, usable, frame);
        EXPECT_EQ(place, inside) << usable.width << "x" << usable.height << " at " << place.x << "," << place.y << " "
                                 << place.width << "x" << place.height;
    }
}

// A window placed without a frame on a 1024×768 screen with a panel at the top, as window events then report it: its
// frame and where its inside is. Only a frame that comes or changes moves it, and only where the frame then reaches
// past the area, while it is still of the size it was given and shown at a size of its own.
TEST(WindowPlace, IsFittedAgainForAFrameThatComesLateButNotAgainstTheUser) {
    constexpr PixelRect kUsable{0, 32, 1024, 736};
    constexpr WindowFrame kLate{.top = 24, .left = 3, .bottom = 6, .right = 5};
    constexpr WindowFrame kThicker{.top = 30, .left = 8, .bottom = 8, .right = 8};
    // Where the window manager put it when it framed it: its frame's corner where the window's was.
    constexpr PixelRect kFramed{3, 112 + 24, 1024, 576};
    constexpr PixelRect kRefitted{3, 32 + 24 + 67, 1016, 571};
    struct Step {
        WindowFrame frame;
        PixelRect inside;
        bool ownSize = true;
        std::optional<PixelRect> place;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"no frame yet", {{{}, {0, 112, 1024, 576}, true, {}}}},
        {"a late frame", {{kLate, kFramed, true, kRefitted}, {kLate, kRefitted, true, {}}}},
        {"a frame that leaves it whole", {{{.top = 20}, {0, 112, 1024, 576}, true, {}}}},
        {"a thicker frame later",
         {{kLate, kFramed, true, kRefitted}, {kThicker, kRefitted, true, PixelRect{8, 32 + 30 + 65, 1008, 567}}}},
        {"moved past the edge by the user",
         {{kLate, kFramed, true, kRefitted}, {kLate, {500, 300, 1016, 571}, true, {}}}},
        {"resized by the user, then framed anew",
         {{kLate, kFramed, true, kRefitted},
          {kLate, {3, 123, 1100, 619}, true, {}},
          {kThicker, {3, 123, 1100, 619}, true, {}}}},
        // A frame that came meanwhile is the window's news once it is back at its own size.
        {"framed while minimized", {{kLate, kFramed, false, {}}, {kLate, kFramed, true, kRefitted}}},
        {"framed while full screen", {{kLate, {0, 0, 1024, 768}, false, {}}}},
        // Many a manager frames a maximized window otherwise. Restored, it may say so before it gives back the size
        // and the frame, and the place that the user chose comes back with them.
        {"moved past the edge by the user, then maximized and restored",
         {{kLate, kFramed, true, kRefitted},
          {kLate, {500, 300, 1016, 571}, true, {}},
          {{.top = 24}, {0, 56, 1024, 712}, false, {}},
          {{.top = 24}, {0, 56, 1024, 712}, true, {}},
          {kLate, {500, 300, 1016, 571}, true, {}}}},
    };
    for (const auto& [name, steps] : cases) {
        WindowFitting fitting(kStage, kUsable, fitWindow(kStage, kUsable));
        for (const auto& [frame, inside, ownSize, place] : steps) {
            EXPECT_EQ(fitting.refit(frame, inside, ownSize), place) << name;
        }
    }
}

class Drawing : public testing::TestWithParam<bool> {
protected:
    void quad(const Texture* texture, float left, float right, Rgba color = kWhite, Blend blend = Blend::Normal) {
        const Vertex corners[] = {
            {left, 0, color, 0, 0}, {right, 0, color, 1, 0}, {right, 20, color, 1, 1}, {left, 20, color, 0, 1}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        display->draw(texture, corners, indices, blend);
    }

    std::unique_ptr<Display> display = openOffscreenDisplay({.size = {80, 40}, .software = GetParam()});
};

TEST_P(Drawing, BlendsTintsAndClips) {
    const auto white = display->createTexture(Picture({2, 2}, kWhite));
    display->clear(kBlue);
    quad(nullptr, 0, 20, {255, 0, 0, 128});
    quad(white.get(), 20, 40, kRed, Blend::Additive);
    display->setClip(PixelRect{40, 0, 10, 10});
    quad(white.get(), 40, 60, kRed);
    display->setClip(PixelRect{60, 0, 0, 0});
    quad(white.get(), 60, 80);

    const Picture shot = display->readPixels();
    EXPECT_THAT(shot.at(10, 5), Shows(128, 0, 127));
    EXPECT_THAT(shot.at(30, 5), Shows(255, 0, 255));
    EXPECT_EQ(shot.at(45, 5), kRed);
    for (const auto& [x, y] : {std::pair{10, 30}, {55, 5}, {45, 15}, {70, 5}}) {
        EXPECT_EQ(shot.at(x, y), kBlue) << x << ',' << y;
    }
}

TEST_P(Drawing, ScaledPictureHasNoDarkFringe) {
    Picture picture({2, 1});
    picture.at(0, 0) = kWhite;
    bleedAlpha(picture);
    display->clear(kWhite);
    quad(display->createTexture(picture).get(), 0, 80);
    EXPECT_THAT(display->readPixels().pixels, testing::Each(Shows(255, 255, 255)));
}

TEST_P(Drawing, UpdatedTextureReachesAResizedScreenThroughATarget) {
    const auto sheet = display->createBlankTexture({20, 20});
    sheet->update(Picture({10, 10}, kRed), 10, 0);
    EXPECT_THROW(sheet->update(Picture({10, 10}), 11, 0), Error);
    EXPECT_THROW(display->createTarget({-5, 10}), Error);
    EXPECT_THROW(display->createBlankTexture({10, -1}), Error);
    const auto target = display->createTarget({20, 20});
    display->setTarget(target.get());
    quad(sheet.get(), 0, 20);
    display->setTarget(nullptr);

    display->resize({120, 30});
    display->clear(kBlue);
    quad(target.get(), 100, 120);
    const Picture shot = display->readPixels();
    display.reset();
    ASSERT_EQ(shot.size, (PixelSize{120, 30}));
    EXPECT_EQ(shot.at(115, 5), kRed);
    EXPECT_EQ(shot.at(115, 15), kBlue);
}

// Parts of a sheet, as glyphs and pictures are drawn: pixel for pixel, and twice as large.
TEST_P(Drawing, PartsOfASheetLandWhereTheyAreDrawn) {
    Picture sheet({8, 8}, kWhite);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            sheet.at(x, y) = {static_cast<std::uint8_t>(x * 32), static_cast<std::uint8_t>(y * 32), 0, 255};
        }
    }
    const auto texture = display->createTexture(sheet);
    const auto part = [&](float left, float top, float side, float u, float v, float uvSide) {
        const Vertex corners[] = {{left, top, kWhite, u, v},
                                  {left + side, top, kWhite, u + uvSide, v},
                                  {left + side, top + side, kWhite, u + uvSide, v + uvSide},
                                  {left, top + side, kWhite, u, v + uvSide}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        display->draw(texture.get(), corners, indices, Blend::Normal);
    };
    display->clear(kBlue);
    part(10, 10, 4, 0.5F, 0.25F, 0.5F);
    part(30, 10, 8, 0.5F, 0.25F, 0.5F);

    const Picture shot = display->readPixels();
    EXPECT_EQ(shot.at(10, 10), (Rgba{128, 64, 0, 255}));
    EXPECT_EQ(shot.at(13, 13), (Rgba{224, 160, 0, 255}));
    EXPECT_EQ(shot.at(14, 10), kBlue);
    EXPECT_EQ(shot.at(10, 14), kBlue);
    // Mixed with its neighbours with OpenGL, the nearest texel in software.
    const auto near = [](Rgba pixel, int red, int green) {
        return std::abs(pixel.r - red) <= 8 && std::abs(pixel.g - green) <= 8 && pixel.b == 0;
    };
    EXPECT_TRUE(near(shot.at(30, 10), 124, 60));
    EXPECT_TRUE(near(shot.at(37, 17), 224, 164));
    EXPECT_EQ(shot.at(38, 10), kBlue);
}

// As a sun's turning rays are drawn: far larger than the screen, and past its edges.
TEST_P(Drawing, ALargeTurnedPictureReachingPastTheScreenIsDrawnInside) {
    const auto rays = display->createTexture(Picture({1024, 1024}, kWhite));
    display->resize({1334, 750});
    display->setTarget(nullptr);
    display->clear(kBlue);
    const Rgba tint{255, 233, 138, 56};
    const Vertex corners[] = {
        {166, 546, tint, 0, 1}, {888, 826, tint, 1, 1}, {446, -176, tint, 0, 0}, {1168, 104, tint, 1, 0}};
    const int indices[] = {0, 1, 3, 0, 3, 2};
    display->draw(rays.get(), corners, indices, Blend::Normal);

    const Picture shot = display->readPixels();
    EXPECT_THAT(shot.at(667, 325), Shows(56, 51, 232));
    EXPECT_EQ(shot.at(10, 10), kBlue);
    EXPECT_EQ(shot.at(1320, 740), kBlue);
}

// A target that goes while it is drawn on takes nothing of the display with it: what is drawn then lands nowhere
// that has gone, and the screen is drawn on again as before.
TEST_P(Drawing, ATargetThatGoesWhileDrawnOnLeavesTheScreenWhole) {
    auto target = display->createTarget({20, 20});
    display->setTarget(target.get());
    target.reset();
    display->clear(kRed);
    quad(nullptr, 0, 80, kRed);
    display->setTarget(nullptr);
    display->clear(kBlue);
    const Picture shot = display->readPixels();
    EXPECT_EQ(shot.size, (PixelSize{80, 40}));
    EXPECT_THAT(shot.pixels, testing::Each(kBlue));
}

INSTANTIATE_TEST_SUITE_P(Offscreen, Drawing, testing::Bool(),
                         [](const auto& each) { return each.param ? "Software" : "OpenGl"; });

} // namespace
} // namespace platform
