#include "engine/assets/Decoding.h"
#include "engine/assets/PictureData.h"
#include "engine/draw/DrawnWorld.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Surface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "platform/Log.h"
#include "platform/Picture.h"
#include "support/Jpeg.h"

#include <future>

namespace engine {
namespace {

constexpr platform::Rgba kBlack{0, 0, 0, 255};
constexpr platform::Rgba kWhite{255, 255, 255, 255};
constexpr platform::Rgba kRed{255, 0, 0, 255};
constexpr platform::Rgba kBlue{0, 0, 255, 255};

MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 9;
}

/// Blue, 100 wide, with a red band 20 wide down its left side.
Picture banded(int height = 100) {
    platform::Picture pixels({100, height}, {0, 0, 255, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 20; ++x) {
            pixels.at(x, y) = {255, 0, 0, 255};
        }
    }
    return Picture::fromBytes("banded", platform::encodePng(pixels));
}

class SurfaceView final : public Graphic {
public:
    void draw(Painter& painter) override { painter.surface(surface, node().rect(), color); }

    Surface surface{platform::Picture({2, 2}, kRed)};
};

class Rendering : public DrawnWorld {
protected:
    Rendering() : DrawnWorld(platform::headlessServices({.display = {.size = {800, 600}}})) {}

    void shoot() { shot_ = platform::decodePicture(renderer().screenshot()); }
    /// From the middle of the stage, y up.
    platform::Rgba at(int x, int y) const { return shot_.at(667 + x, 374 - y); }

private:
    platform::Picture shot_;
};

TEST_F(Rendering, ImagesFitSliceAndFill) {
    struct Case {
        const char* name;
        std::function<void(Image&)> setUp;
        std::vector<std::tuple<int, int, platform::Rgba>> pixels;
    };
    const Case cases[] = {
        {"contain", [](Image&) {}, {{-110, 0, kBlack}, {-70, 0, kRed}, {90, 0, kBlue}}},
        {"stretch", [](Image& image) { image.fit = Image::Fit::Stretch; }, {{-130, 0, kRed}, {190, 0, kBlue}}},
        {"cover", [](Image& image) { image.fit = Image::Fit::Cover; }, {{-130, 90, kRed}, {-130, 110, kBlack}}},
        {"sliced", [](Image& image) { image.border = 30; }, {{-190, 0, kRed}, {-170, 0, kBlue}}},
        {"sides only",
         [](Image& image) {
             image.border = 30;
             image.picture = banded(50);
         },
         {{-130, 0, kRed}, {-110, 0, kBlue}}},
        {"half", [](Image& image) { image.fillAmount = 0.5F; }, {{-70, 0, kRed}, {-10, 0, kBlue}, {10, 0, kBlack}}},
        {"quarter turn",
         [](Image& image) {
             image.fill = Image::Fill::Clockwise;
             image.fillAmount = 0.25F;
         },
         {{95, 95, kBlue}, {50, -10, kBlack}, {-10, 50, kBlack}}},
        {"back face", [](Image& image) { image.node().setLocalRotation({0, 180, 0}); }, {{70, 0, kRed}}},
        {"tint", [](Image& image) { image.color = {1, 1, 0}; }, {{-70, 0, kRed}, {70, 0, kBlack}}},
        {"no scale", [](Image& image) { image.node().setLocalScale(0); }, {{0, 0, kBlack}}},
    };
    for (const Case& one : cases) {
        auto& image = place(canvas, "picture", {}, {400, 200}).add<Image>();
        image.picture = banded();
        one.setUp(image);
        shoot();
        for (const auto& [x, y, color] : one.pixels) {
            EXPECT_THAT(at(x, y), Shows(color)) << one.name << " at " << x << ", " << y;
        }
        image.node().destroyNow();
    }
}

TEST_F(Rendering, MasksClipAndLinesHaveRoundEnds) {
    Node& window = place(canvas, "window", {0, 200});
    window.add<Mask>();
    place(window, "wide", {}, {400, 400}).add<Image>();
    auto& line = place(canvas, "line").add<Polyline>();
    line.points = {{-100, 0}, {100, 0}};
    line.width = 40;
    shoot();

    EXPECT_THAT(at(45, 245), Shows(kWhite));
    EXPECT_THAT(at(55, 245), Shows(kBlack));
    EXPECT_THAT(at(0, 17), Shows(kWhite));
    EXPECT_THAT(at(117, 0), Shows(kWhite));
    EXPECT_THAT(at(117, 17), Shows(kBlack));
}

TEST_F(Rendering, TheStageLiesBetweenBarsAndThePointerMapsOntoIt) {
    place(canvas, "all", {}, {5000, 5000}).add<Image>();
    renderer().draw();

    const platform::Picture window = services.display->readPixels();
    EXPECT_THAT(window.at(0, 75), Shows(kWhite));
    EXPECT_THAT(window.at(799, 524), Shows(kWhite));
    EXPECT_THAT(window.at(400, 74), testing::Not(Shows(kWhite)));
    EXPECT_THAT(renderer().windowToScreen({800, 75}), IsNear(1334, 750));
    EXPECT_THAT(renderer().screenToWindow({0, 0}), IsNear(0, 525));
}

TEST_F(Rendering, OnlyAChangeThatShowsIsRedrawn) {
    auto& image = place(canvas, "picture").add<Image>();
    image.picture = banded();
    auto& label = place(canvas, "word").add<Label>();
    label.setText("cat");
    auto& view = place(canvas, "paint").add<SurfaceView>();
    Node& offStage = place(canvas, "parked", {5000, 0});
    offStage.add<Image>();
    EXPECT_TRUE(renderer().draw());

    offStage.setAnchoredPosition({6000, 0});
    EXPECT_FALSE(renderer().draw());

    const std::function<void()> changes[] = {
        [&] { image.picture = banded(); },
        [&] { label.setText("<color=red>cat</color>"); },
        [&] { view.surface.edit().at(0, 0) = kBlue; },
        [&] { services.display->resize({640, 480}); },
        [&] { renderer().invalidate(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer().draw()) << &change - changes;
        EXPECT_FALSE(renderer().draw()) << &change - changes;
    }
}

TEST_F(Rendering, NoFrameWaitsForAPictureThatIsStillBeingDecoded) {
    // Work that holds every decoding thread until it is let go, or for a few seconds, so that the picture's turn waits.
    std::promise<void> letGo;
    const std::shared_future<void> gate = letGo.get_future().share();
    std::vector<InBackground<int>> holding;
    for (int i = 0; i < 8; ++i) {
        holding.emplace_back([gate] {
            gate.wait_for(std::chrono::seconds(3));
            return 0;
        });
    }
    Node& moving = place(canvas, "moving", {-400, 0});
    moving.add<Image>().color = Color{1, 0, 0};
    place(canvas, "late", {}, {200, 200}).add<Image>().picture =
        Picture::fromBytes("late", platform::encodePng(platform::Picture({200, 200}, kBlue)));
    const auto window = [this](int x) { return services.display->readPixels().at(x, 300); };

    int framesHeld = 0;
    for (; !renderer().drawIfReady(); ++framesHeld) {
        ASSERT_LE(framesHeld, 10);
        EXPECT_TRUE(renderer().awaitsPictures());
    }
    EXPECT_EQ(framesHeld, 10) << "the last frame stays up for a few while the picture is decoded";
    EXPECT_FALSE(renderer().awaitsPictures());
    EXPECT_THAT(window(160), Shows(kRed)) << "then the others are shown";
    EXPECT_THAT(window(400), Shows(kBlack)) << "without the picture that is not in yet";
    for (int frame = 0; frame < 5; ++frame) {
        moving.setAnchoredPosition({-400, static_cast<float>(frame + 1)});
        EXPECT_TRUE(renderer().drawIfReady()) << "and so are the frames after it";
    }
    EXPECT_THAT(window(400), Shows(kBlack));

    letGo.set_value();
    ASSERT_TRUE(awaitBackgroundWork(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    EXPECT_TRUE(renderer().drawIfReady());
    EXPECT_THAT(window(400), Shows(kBlue)) << "it comes in the first frame after it is decoded";
}

TEST_F(Rendering, ABrokenPictureIsLoggedOnceByNameAndOnlyWhenItWouldShow) {
    const platform::Bytes jpeg = support::greyJpeg({256, 256});
    const std::pair<const char*, platform::Bytes> cut[] = {
        {"cut.png", platform::encodePng(platform::Picture({8, 8}, kRed)).substr(0, 40)},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 100)}, // In its pixels, after its header.
    };
    for (const auto& [name, file] : cut) {
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        const auto previous = platform::log::setSink([&errors](platform::log::Level level, std::string_view text) {
            if (level == platform::log::Level::Error) {
                errors.emplace_back(text);
            }
        });
        auto& image = place(canvas, "picture", {5000, 0}).add<Image>();
        image.picture = Picture::fromBytes(name, file);
        renderer().draw();
        EXPECT_THAT(errors, testing::IsEmpty());

        image.node().setAnchoredPosition({});
        renderer().draw();
        shoot();
        platform::log::setSink(previous);

        EXPECT_THAT(errors, testing::ElementsAre(testing::AllOf(testing::HasSubstr(name),
                                                                testing::HasSubstr("the picture is cut short"))));
        EXPECT_THAT(at(0, 0), Shows(kBlack));
        EXPECT_FALSE(image.picture.decodes());
        image.node().destroy();
        runFrames(1);
    }
}

TEST_F(Rendering, APictureWhoseDamageLosesNoPixelsIsShownAndTheDamageLoggedOnceByName) {
    const platform::Bytes jpeg = support::greyJpeg({256, 256});
    std::vector<std::string> warnings;
    const auto previous = platform::log::setSink([&warnings](platform::log::Level level, std::string_view text) {
        if (level == platform::log::Level::Warning) {
            warnings.emplace_back(text);
        }
    });
    auto& image = place(canvas, "picture", {}).add<Image>();
    image.picture = Picture::fromBytes("stray.jpg", platform::Bytes(jpeg).insert(jpeg.find("\xff\xda"), 3, '\0'));
    renderer().draw();
    shoot();
    EXPECT_TRUE(image.picture.data()->decode({16, 16})) << "again, smaller";
    platform::log::setSink(previous);
    EXPECT_THAT(warnings, testing::ElementsAre(
                              testing::AllOf(testing::HasSubstr("stray.jpg"), testing::HasSubstr("extraneous bytes"))));
    EXPECT_THAT(at(0, 0), Shows((platform::Rgba{128, 128, 128, 255})));
    EXPECT_TRUE(image.picture.decodes());
}

/// Loses what it showed, as a window drawn with OpenGL does.
class ForgetfulDisplay final : public platform::ForwardingDisplay {
public:
    using ForwardingDisplay::ForwardingDisplay;

    void present() override {
        inner().present();
        inner().fill({0, 0, size().width, size().height}, kRed);
    }
    void presentAreas(std::span<const platform::PixelRect> /*areas*/) override { present(); }
    bool keepsShownFrame() const override { return false; }
    void copy(const platform::Texture& target) override {
        ++copies;
        inner().copy(target);
    }

    int copies = 0; ///< Of a kept copy to the screen.
};

enum class Screen { Kept, Software, Forgetful };

platform::Services servicesFor(Screen screen) {
    platform::Services services =
        platform::headlessServices({.display = {.size = {800, 600}, .software = screen == Screen::Software}});
    if (screen == Screen::Forgetful) {
        services.display = std::make_shared<ForgetfulDisplay>(services.display);
    }
    return services;
}

class Redrawing : public DrawnWorld, public testing::WithParamInterface<Screen> {
protected:
    Redrawing() : DrawnWorld(servicesFor(GetParam())) {}
};

// A frame is drawn only where it changed: over the screen where it keeps what it shows, otherwise over a copy of the
// last; what stood still at the bottom is kept as one picture. The frame must look as one drawn whole.
TEST_P(Redrawing, AFrameDrawnWhereItChangedLooksLikeOneDrawnWhole) {
    constexpr int kFrames = 100;
    place(canvas, "backdrop", {}, {5000, 5000}).add<Image>().color = Color{0.56F, 0.83F, 0.96F};
    Node& mover = place(canvas, "mover", {-200, 0});
    mover.add<Image>().picture = banded(40);
    Node& turner = place(canvas, "turner", {200, 0});
    turner.add<Image>().picture = banded(60);
    place(canvas, "word", {0, 100}).add<Label>().setText("cat");
    renderer().draw();

    int checks = 0;
    for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
        mover.setAnchoredPosition({-200 + static_cast<float>(frame) * 1.7F, static_cast<float>(frame % 7)});
        turner.setLocalRotation({0, 0, static_cast<float>(frame) * 2});
        if (renderer().draw()) {
            if (const std::optional<Renderer::Redrawn> redrawn = renderer().lastRedrawn()) {
                ++checks;
                EXPECT_EQ(redrawn->partly.pixels, redrawn->wholly.pixels) << "frame " << frame;
            }
        }
    }
    EXPECT_GT(checks, kFrames / 2);
}

/// On a display that keeps what it shows, the frame after one drawn whole can be drawn over it. One that loses it has
/// no copy of such a frame to draw the next over.
class RedrawingInPlace : public Redrawing {};

// A screen whose backdrop changes every second frame, as a video behind moving things does: each frame between is
// looked at and drawn only where it changed, not whole as the frames that follow a whole screen's move are.
TEST_P(RedrawingInPlace, AFrameInWhichLittleChangedIsDrawnInPartAlsoRightAfterOneInWhichMostChanged) {
    constexpr int kFrames = 24;
    auto& backdrop = place(canvas, "backdrop", {}, {5000, 5000}).add<Image>();
    Node& mover = place(canvas, "mover", {-200, 0});
    mover.add<Image>().picture = banded(40);
    renderer().draw();
    mover.setAnchoredPosition({-210, 0});
    renderer().draw();

    for (int frame = 0; frame < kFrames && !HasFailure(); ++frame) {
        const bool backdropChanges = frame % 2 == 0;
        if (backdropChanges) {
            backdrop.color = frame % 4 == 0 ? Color{0.56F, 0.83F, 0.96F} : Color{0.96F, 0.83F, 0.56F};
        }
        mover.setAnchoredPosition({-200 + static_cast<float>(frame) * 3, 0});
        ASSERT_TRUE(renderer().draw()) << "frame " << frame;
        const std::optional<Renderer::Redrawn> redrawn = renderer().lastRedrawn();
        ASSERT_EQ(redrawn.has_value(), !backdropChanges) << "frame " << frame;
        if (redrawn) {
            EXPECT_EQ(redrawn->partly.pixels, redrawn->wholly.pixels) << "frame " << frame;
        }
    }
}

class RedrawingForgetful : public DrawnWorld {
protected:
    RedrawingForgetful() : DrawnWorld(servicesFor(Screen::Forgetful)) {}
};

// Where the screen loses what it shows, the frame after one drawn whole has no copy to be drawn over: looking at it
// would draw it whole over the kept copy and then copy that, twice the work of drawing it straight.
TEST_F(RedrawingForgetful, AVideoBehindMovingThingsIsDrawnStraightNotOverTheKeptCopy) {
    constexpr int kFrames = 48;
    auto& display = dynamic_cast<ForgetfulDisplay&>(*services.display);
    auto& backdrop = place(canvas, "backdrop", {}, {5000, 5000}).add<Image>();
    Node& mover = place(canvas, "mover", {-200, 0});
    mover.add<Image>().picture = banded(40);
    renderer().draw();
    display.copies = 0;

    int shown = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 2 == 0) {
            backdrop.color = frame % 4 == 0 ? Color{0.56F, 0.83F, 0.96F} : Color{0.96F, 0.83F, 0.56F};
        }
        mover.setAnchoredPosition({-200 + static_cast<float>(frame) * 3, 0});
        shown += renderer().draw() ? 1 : 0;
    }
    EXPECT_EQ(shown, kFrames);
    EXPECT_LE(display.copies, kFrames / 4);
}

class RedrawingOnWholePixels : public DrawnWorld {
protected:
    RedrawingOnWholePixels() : DrawnWorld(servicesFor(Screen::Software)) {}
};

// A card that sways less than a tenth of a pixel at its corners in each frame: with each corner rounded on its own,
// one or another would cross to its next pixel in every third frame, and the whole card be drawn again.
TEST_F(RedrawingOnWholePixels, ASlowlySwayingPictureIsDrawnAgainOnlyOnceItHasMovedAPixel) {
    constexpr int kFrames = 60;
    place(canvas, "backdrop", {}, {5000, 5000}).add<Image>().color = Color{0.56F, 0.83F, 0.96F};
    Node& card = place(canvas, "card", {100, 0});
    card.add<Image>().picture = banded(60);
    renderer().draw();

    int shown = 0;
    for (int frame = 1; frame <= kFrames && !HasFailure(); ++frame) {
        card.setLocalRotation({0, 0, static_cast<float>(frame) * 0.1F});
        if (renderer().draw()) {
            ++shown;
            const std::optional<Renderer::Redrawn> redrawn = renderer().lastRedrawn();
            ASSERT_TRUE(redrawn.has_value()) << "frame " << frame;
            EXPECT_EQ(redrawn->partly.pixels, redrawn->wholly.pixels) << "frame " << frame;
        }
    }
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, kFrames / 4);
}

// A card that slides less than a pixel in small steps, each of which shows nothing, and then stops: once still it
// shows at its nearest pixels, as a frame drawn afresh would, not where it was held while it moved.
TEST_F(RedrawingOnWholePixels, APictureThatStopsAfterMovingLessThanAPixelShowsAtItsNearestPixels) {
    Node& card = place(canvas, "card", {100.3F, 0.2F});
    card.add<Image>().picture = banded(60);
    renderer().draw();
    const platform::Picture before = services.display->readPixels();
    // An eighth of a pixel in each step on this window, which shows the stage at 0.6 of its size.
    for (int step = 1; step <= 6; ++step) {
        card.setAnchoredPosition({100.3F + static_cast<float>(step) * 0.2F, 0.2F + static_cast<float>(step) * 0.2F});
        EXPECT_FALSE(renderer().draw()) << "step " << step;
    }
    renderer().draw();
    const platform::Picture still = services.display->readPixels();
    renderer().invalidate();
    renderer().draw();
    const platform::Picture afresh = services.display->readPixels();
    EXPECT_TRUE(afresh.pixels != before.pixels) << "the card should have come nearer to another pixel";
    EXPECT_TRUE(still.pixels == afresh.pixels) << "the card should not stay where it was held";
}

class CountingDisplay final : public platform::ForwardingDisplay {
public:
    using ForwardingDisplay::ForwardingDisplay;

    void clear(platform::Rgba color) override {
        ++clears;
        inner().clear(color);
    }
    void draw(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::Blend blend) override {
        triangles += static_cast<int>(indices.size() / 3);
        inner().draw(texture, vertices, indices, blend);
    }

    int clears = 0;
    int triangles = 0;
};

/// By default a window of the stage's shape, so that a backdrop can fill it.
platform::Services servicesCounting(platform::PixelSize size = {1334, 750}) {
    platform::Services services = platform::headlessServices({.display = {.size = size, .software = true}});
    services.display = std::make_shared<CountingDisplay>(services.display);
    return services;
}

class DrawingWhole : public DrawnWorld {
protected:
    DrawingWhole() : DrawnWorld(servicesCounting()) {}
};

// A frame drawn whole starts from the last picture that hides all under it: a backdrop of the screen's size.
TEST_F(DrawingWhole, WhatLiesUnderAnOpaqueBackdropOverTheWholeScreenIsNotDrawn) {
    struct Case {
        const char* what;
        Vec2 size;
        float alpha;
        bool holed; ///< With a clear square in its middle.
        bool hides;
        bool masked = false; ///< Inside a mask less high than the screen.
    };
    const Case cases[] = {
        {"an opaque backdrop", {1334, 750}, 1, false, true},
        {"one larger than the screen", {1500, 900}, 1, false, true},
        {"one with a hole", {1334, 750}, 1, true, false},
        {"one seen through", {1334, 750}, 0.5F, false, false},
        {"one smaller than the screen", {1334, 700}, 1, false, false},
        {"one larger, clipped by a mask", {1500, 900}, 1, false, false, true},
    };
    auto& display = dynamic_cast<CountingDisplay&>(*services.display);
    place(canvas, "under", {}, {200, 200}).add<Image>().color = Color{1, 0, 0};
    Node& window = place(canvas, "window");
    window.add<Mask>();
    auto& backdrop = place(window, "backdrop").add<Image>();
    place(canvas, "over", {400, 200}, {50, 50}).add<Image>().picture = banded(40);
    for (const Case& test : cases) {
        // Of the screen's shape, which a picture keeps.
        platform::Picture pixels({667, 375}, kBlue);
        for (int y = 160; test.holed && y < 215; ++y) {
            for (int x = 300; x < 367; ++x) {
                pixels.at(x, y) = {};
            }
        }
        backdrop.picture = Picture::fromBytes(test.what, platform::encodePng(pixels));
        backdrop.color.a = test.alpha;
        backdrop.node().setSize(test.size);
        window.setSize(test.masked ? Vec2{1334, 700} : Vec2{5000, 5000});
        renderer().invalidate();
        display.clears = 0;
        display.triangles = 0;
        ASSERT_TRUE(renderer().draw()) << test.what;
        const platform::Picture shown = display.readPixels();
        EXPECT_EQ(display.clears, test.hides ? 0 : 1) << test.what;
        // The backdrop and the picture over it, two triangles each, or more under them.
        EXPECT_EQ(display.triangles == 4, test.hides) << test.what << ": " << display.triangles;
        EXPECT_THAT(shown.at(667, 375), Shows(test.hides || !test.holed ? shown.at(667, 375) : kRed)) << test.what;
        EXPECT_THAT(shown.at(700, 40), Shows(test.alpha < 1 ? shown.at(700, 40) : kBlue)) << test.what;
    }
}

class DrawingWholeBetweenBars : public DrawnWorld {
protected:
    DrawingWholeBetweenBars() : DrawnWorld(servicesCounting({800, 600})) {}
};

// On a window of another shape than the stage's, everything is clipped to the stage between the bars: a backdrop that
// overflows it hides nothing, and the bars are still drawn.
TEST_F(DrawingWholeBetweenBars, AnOpaqueBackdropLeavesTheBarsDrawn) {
    auto& display = dynamic_cast<CountingDisplay&>(*services.display);
    place(canvas, "backdrop", {}, {5000, 5000}).add<Image>().picture =
        Picture::fromBytes("backdrop", platform::encodePng(platform::Picture({64, 64}, kBlue)));
    ASSERT_TRUE(renderer().draw());
    const platform::Picture shown = display.readPixels();
    EXPECT_EQ(display.clears, 1);
    EXPECT_THAT(shown.at(400, 30), Shows(platform::Rgba{0x14, 0x21, 0x4d, 0xff}));
    EXPECT_THAT(shown.at(400, 300), Shows(kBlue));
}

INSTANTIATE_TEST_SUITE_P(Screens, Redrawing, testing::Values(Screen::Kept, Screen::Software, Screen::Forgetful));
INSTANTIATE_TEST_SUITE_P(Screens, RedrawingInPlace, testing::Values(Screen::Kept, Screen::Software));

} // namespace
} // namespace engine
