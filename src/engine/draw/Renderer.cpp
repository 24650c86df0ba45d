#include "engine/draw/Renderer.h"

#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/draw/PictureSheets.h"
#include "engine/draw/bending.h"
#include "engine/text/GlyphSheets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr platform::Rgba kBarColor{0x14, 0x21, 0x4d, 0xff};
constexpr Box kStage{{}, kScreenSize};
/// Long enough for a small picture to show in the frame that asks for it.
constexpr auto kMomentForPictures = std::chrono::milliseconds(4);
/// After these a frame is shown without the pictures that are still being decoded, and so are the next until all are
/// in: a run of large ones could otherwise keep the screen still for good, and a frame never waits for one.
constexpr int kMostFramesHeld = 10;
constexpr std::size_t kMostVertices = 1'000'000;
/// A frame of which more than this share changed is drawn whole, straight on the screen.
constexpr double kMostChangedShare = 0.5;
/// After so many frames looked at in a row in which most changed, as in a move of the whole screen, the next few are
/// drawn whole without looking. On a display that keeps what it shows one such frame alone is not enough: in a video
/// behind things that move between its pictures, the frame after it is looked at, and drawn only where it changed.
constexpr int kMostChangedBeforeNotLooking = 2;
/// Frames looked at and drawn whole without looking, counted from the first of those looked at, before it looks again.
constexpr int kFramesOfARunDrawnWhole = 8;
/// For how many frames shown running the bottom of a frame must stand still before it is kept as one picture.
constexpr int kFramesBeforeKeepingStill = 30;
/// How far a corner of a graphic that moves may lie from where it should before the graphic is moved on the screen.
/// Rounded each on its own, the corners of a card that sways or a mascot that breathes would cross to the next pixel
/// one here and one there in nearly every frame, and each time the whole graphic would be drawn again.
constexpr float kMostPixelsHeld = 1;

/// From screen pixels to a target's, with the stage on whole pixels in its middle.
Matrix stageOn(platform::PixelSize target) {
    const Vec2 room{static_cast<float>(std::max(target.width, 1)), static_cast<float>(std::max(target.height, 1))};
    const Vec2 fitted = sizeInside(kScreenSize, room);
    // Bars that would be less than a pixel wide are not worth having.
    const auto barOf = [](float spare) { return std::floor(spare / 2 + 0.01F); };
    const Vec2 bar{barOf(room.x - fitted.x), barOf(room.y - fitted.y)};
    const Vec2 size = room - bar * 2;
    const float scale = size.y / kScreenSize.y;
    return {{size.x / kScreenSize.x, 0, 0}, {0, -scale, 0}, {0, 0, scale}, {bar.x, bar.y + size.y}};
}

} // namespace

struct Renderer::State {
    /// Fills `drawing` with the open scenes.
    void paint(platform::PixelSize size) {
        const Matrix toTarget = stageOn(size);
        pictures.beginFrame();
        glyphs.beginFrame();
        drawing.reset(size);

        Painter painter(*display, pictures, glyphs, drawing, toTarget);
        paintBackground(painter, toTarget.origin != Vec3(0, static_cast<float>(size.height)));
        for (const PlacedGraphic& placed : graphicsInDrawOrder()) {
            if (drawing.vertexCount() > kMostVertices) {
                logError(placed.graphic->location(), ": the frame is full, and from here on nothing is drawn");
                break;
            }
            drawing.beginGraphic();
            if (placed.bend == nullptr) {
                paintGraphic(painter, placed);
            } else {
                unbent.reset(size);
                Painter flatPainter(*display, pictures, glyphs, unbent, toTarget);
                paintGraphic(flatPainter, placed);
                addBent(drawing, unbent, placed, toTarget);
            }
        }
        if (display->drawsOnWholePixels()) {
            drawing.moveToWholePixels(&shown, kMostPixelsHeld);
        }
    }

    /// Without a deadline, every picture is in `drawing` at its right size.
    void paintWithPictures(platform::PixelSize size, std::optional<Decoding::Deadline> deadline) {
        paint(size);
        if (pictures.collect(deadline)) {
            paint(size);
        }
    }

    bool showIfChanged() {
        if (drawing.looksLike(shown)) {
            // It takes the place of the one on the screen, which gives the same pixels, so that the next frame is
            // held to where its graphics were in this one: one held while it moved, and still since, then moves to
            // its nearest pixels rather than staying held for good.
            std::swap(drawing, shown);
            return false;
        }
        const platform::PixelSize size = display->size();
        keepStill(size);
        // Finding what changed costs a little for each triangle, so while most of each frame changes the next few
        // are drawn whole without looking. A display that loses what it shows has no copy of a frame drawn whole to
        // draw the next over: that one would be drawn whole over the kept copy, and the copy shown, which costs more
        // than drawing it straight, so there one such frame is enough.
        const bool onScreen = display->keepsShownFrame();
        const int mostChangedBeforeNotLooking = onScreen ? kMostChangedBeforeNotLooking : 1;
        const bool looks = mostChangedInARow < mostChangedBeforeNotLooking;
        if (!looks && ++framesWithoutLooking == kFramesOfARunDrawnWhole - mostChangedBeforeNotLooking) {
            mostChangedInARow = 0;
            framesWithoutLooking = 0;
        }
        const std::vector<platform::PixelRect> changed =
            looks ? drawing.changedSince(shown) : std::vector<platform::PixelRect>{{0, 0, size.width, size.height}};
        const auto pixelsIn = [](const platform::PixelRect& area) {
            return static_cast<std::int64_t>(area.width) * area.height;
        };
        std::int64_t changedPixels = 0;
        for (const platform::PixelRect& area : changed) {
            changedPixels += pixelsIn(area);
        }
        isPartlyRedrawn = false;
        // A display that keeps what it shows is drawn on straight; another over a kept copy, which it then shows.
        if (static_cast<double>(changedPixels) >
            static_cast<double>(pixelsIn({0, 0, size.width, size.height})) * kMostChangedShare) {
            // When most has changed, drawing only where it did would cost more than it saves.
            drawing.drawOn(*display);
            isCanvasShown = onScreen;
            if (looks) {
                ++mostChangedInARow;
            }
            display->present();
        } else {
            mostChangedInARow = 0;
            if (!onScreen && (!kept || kept->size() != size)) {
                kept = display->createTarget(size);
                isCanvasShown = false;
            }
            display->setTarget(canvas());
            if (isCanvasShown) {
                drawing.drawOn(*display, changed, still.get(), stillTriangles);
                isPartlyRedrawn = true;
            } else {
                drawing.drawOn(*display);
            }
            if (!onScreen) {
                display->setTarget(nullptr);
                display->copy(*kept);
            }
            isCanvasShown = true;
            if (isPartlyRedrawn && onScreen) {
                display->presentAreas(changed);
            } else {
                display->present();
            }
        }
        std::swap(drawing, shown);
        return true;
    }

    /// Keeps the triangles at the bottom that have stood still for a while as one picture, from which a frame drawn
    /// only where it changed takes what lies under the rest.
    void keepStill(platform::PixelSize size) {
        const std::size_t standing = drawing.sharedStart(shown);
        if (still && (standing < stillTriangles || still->size() != size)) {
            still.reset();
            stillTriangles = 0;
        }
        steadyTriangles = std::min(steadyTriangles, standing);
        if (++steadyFrames < kFramesBeforeKeepingStill) {
            return;
        }
        if (steadyTriangles > stillTriangles) {
            if (!still) {
                still = display->createTarget(size);
            }
            display->setTarget(still.get());
            drawing.drawStartOn(*display, steadyTriangles);
            display->setTarget(nullptr);
            stillTriangles = steadyTriangles;
        }
        steadyTriangles = SIZE_MAX;
        steadyFrames = 0;
    }

    /// Where a frame is drawn when little of it changes: the screen, or a kept copy of it.
    platform::Texture* canvas() const { return display->keepsShownFrame() ? nullptr : kept.get(); }

    /// Reads a target or the screen, or draws a list whole on a new target and reads that.
    platform::Picture readBack(platform::Texture* target, const DrawList* list = nullptr) {
        display->setTarget(target);
        if (list != nullptr) {
            list->drawOn(*display);
        }
        platform::Picture pixels = display->readPixels();
        display->setTarget(nullptr);
        return pixels;
    }

    static void paintGraphic(Painter& painter, const PlacedGraphic& placed) {
        Graphic& graphic = *placed.graphic;
        if (placed.alpha > 0 && graphic.color.a > 0 && hasArea(placed.clip)) {
            painter.begin(placed, graphic.additive);
            guarded(graphic, [&] { graphic.draw(painter); });
        }
    }

    void paintBackground(Painter& painter, bool hasBars) {
        const Ref<Camera> camera = Camera::main();
        const Color color = (camera ? camera->background : Camera::kDefaultBackground).withAlpha(1);
        drawing.background = hasBars ? kBarColor : toRgba(color);
        if (hasBars) {
            painter.begin({.clip = kStage}, false);
            painter.fill(kStage, color);
        }
    }

    std::shared_ptr<platform::Display> display = World::current().services().display;
    PictureSheets pictures{*display};
    GlyphSheets glyphs{*display};
    DrawList drawing;
    DrawList shown;
    DrawList unbent; ///< One graphic below a `Bend`, on its way into `drawing`.
    /// For a display that does not keep what it shows: the last frame, where a frame is drawn first when little of it
    /// changes, only there, and which is then copied to the screen.
    std::unique_ptr<platform::Texture> kept;
    bool isCanvasShown = false; ///< Whether the canvas holds what `shown` gives.
    /// The background and the first `stillTriangles` of `shown`, or none.
    std::unique_ptr<platform::Texture> still;
    std::size_t stillTriangles = 0;
    /// The fewest triangles at the bottom that stayed from one frame shown to the next, over the `steadyFrames` shown
    /// since the last count of `kFramesBeforeKeepingStill` began.
    std::size_t steadyTriangles = SIZE_MAX;
    int steadyFrames = 0;
    bool isPartlyRedrawn = false; ///< Whether the last frame shown was drawn only where it changed.
    int mostChangedInARow = 0;    ///< Frames looked at in a row in which most changed.
    int framesWithoutLooking = 0; ///< Drawn whole since the last that was looked at.
    int framesHeld = 0;           ///< In a row, since the last frame shown with all its pictures.
    bool isHeld = false;          ///< Whether the last frame was left up for its pictures.
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

bool Renderer::draw() {
    state_->paintWithPictures(state_->display->size(), std::nullopt);
    state_->framesHeld = 0;
    state_->isHeld = false;
    return state_->showIfChanged();
}

bool Renderer::drawIfReady() {
    State& state = *state_;
    state.paintWithPictures(state.display->size(), Decoding::Deadline::clock::now() + kMomentForPictures);
    const bool hasGaps = state.pictures.hasGaps();
    state.isHeld = hasGaps && state.framesHeld < kMostFramesHeld;
    if (state.isHeld) {
        ++state.framesHeld;
        return false;
    }
    if (!hasGaps) {
        state.framesHeld = 0;
    }
    return state.showIfChanged();
}

bool Renderer::awaitsPictures() const {
    return state_->isHeld;
}

void Renderer::invalidate() {
    state_->shown.reset({});
}

std::string Renderer::screenshot() {
    constexpr platform::PixelSize kSize{static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y)};
    platform::Display& display = *state_->display;
    state_->paintWithPictures(kSize, std::nullopt);
    const std::unique_ptr<platform::Texture> target = display.createTarget(kSize);
    display.setTarget(target.get());
    state_->drawing.drawOn(display);
    const platform::Picture pixels = display.readPixels();
    display.setTarget(nullptr);
    return platform::encodePng(pixels);
}

std::optional<Renderer::Redrawn> Renderer::lastRedrawn() {
    State& state = *state_;
    if (!state.isPartlyRedrawn) {
        return std::nullopt;
    }
    const std::unique_ptr<platform::Texture> whole = state.display->createTarget(state.display->size());
    return Redrawn{state.readBack(state.canvas()), state.readBack(whole.get(), &state.shown)};
}

Vec2 Renderer::windowToScreen(Vec2 window) const {
    return flatInverse(stageOn(state_->display->size()), window).value_or(Vec2{});
}

Vec2 Renderer::screenToWindow(Vec2 screen) const {
    return stageOn(state_->display->size()).point(screen).xy();
}

} // namespace engine
