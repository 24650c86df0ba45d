/*
 * Places, draws and hit-tests a round button that the host lays over the running program. Position
 * and size are worked out afresh from the window size each time, so drawing and tapping agree
 * after a resize. The question is held as the moment it was asked and compared with the caller's
 * clock, so it lapses without a timer. A display wrapper paints the button into each frame just
 * before it is presented, and leaves other drawing to the display it wraps.
 */
#include "host/desktop/HomeButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace desktop {
namespace {

constexpr float kStageWidth = 1334;
constexpr float kStageHeight = 750;
constexpr platform::Rgba kInk{0x1c, 0x3f, 0x8c, 0xff};
constexpr platform::Rgba kFace{0xff, 0xff, 0xff, 0xf0};
constexpr platform::Rgba kAskingFace{0xff, 0xb3, 0x1a, 0xff};
constexpr int kRoundSteps = 40;
/// The side of the button in the measures that `draw` uses.
constexpr float kDrawnSide = 60;

struct Shapes {
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;

    // A fan around the centre. The rim gets 41 points for 40 steps, the last lying on the first,
    // so the circle closes. Rim point `step` sits at index `centre + 1 + step`, so each triangle
    // joins the centre to the previous point and the new one; step 0 has no previous point and
    // adds none.
    void disc(float x, float y, float radius, platform::Rgba color) {
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({.x = x, .y = y, .color = color});
        for (int step = 0; step <= kRoundSteps; ++step) {
            const double angle = 2 * std::numbers::pi * step / kRoundSteps;
            vertices.push_back({.x = x + radius * static_cast<float>(std::cos(angle)),
                                .y = y + radius * static_cast<float>(std::sin(angle)),
                                .color = color});
            if (step > 0) {
                indices.insert(indices.end(), {centre, centre + step, centre + step + 1});
            }
        }
    }

    void triangle(platform::Vertex a, platform::Vertex b, platform::Vertex c) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }

    // Two triangles that share the diagonal from the top left to the bottom right.
    void rectangle(float left, float top, float right, float bottom, platform::Rgba color) {
        triangle({.x = left, .y = top, .color = color}, {.x = right, .y = top, .color = color},
                 {.x = right, .y = bottom, .color = color});
        triangle({.x = left, .y = top, .color = color}, {.x = right, .y = bottom, .color = color},
                 {.x = left, .y = bottom, .color = color});
    }
};

// The comparisons are strict, so rectangles that merely touch do not overlap: one spanning 0 to 10
// and one starting at 10 share no pixel.
bool overlaps(const platform::PixelRect& a, const platform::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class OverDrawnDisplay final : public platform::ForwardingDisplay {
public:
    OverDrawnDisplay(std::shared_ptr<Display> inner, std::shared_ptr<const HomeButton> button, double (*now)())
        : ForwardingDisplay(std::move(inner)), button_(std::move(button)), now_(now) {}

    // A null target means the screen. It is remembered so that the button is never painted into a
    // texture.
    void setTarget(platform::Texture* target) override {
        onScreen_ = target == nullptr;
        inner().setTarget(target);
    }
    void present() override {
        if (onScreen_) {
            // A clip left over from the frame's own drawing could cut the button off.
            inner().setClip(std::nullopt);
            button_->draw(inner(), now_());
        }
        inner().present();
    }
    /// Where the screen keeps what it shows, the button is drawn again only where the frame was drawn over it, so that
    /// its see-through face is not blended twice.
    void presentAreas(std::span<const platform::PixelRect> areas) override {
        if (!inner().keepsShownFrame()) {
            present();
            return;
        }
        if (onScreen_) {
            // With room for the ring that asks.
            const platform::PixelRect button = HomeButton::placeIn(inner().size());
            // The asking ring reaches 34 of the drawing's units from the centre against 30 for the
            // button, which is a fifteenth of the width beyond each side. An eighth plus one pixel
            // covers that with room for rounding: 7 pixels for a width of 52, where about 3.5 are
            // needed.
            const int ring = button.width / 8 + 1;
            const platform::PixelRect place{button.x - ring, button.y - ring, button.width + 2 * ring,
                                            button.height + 2 * ring};
            for (const platform::PixelRect& area : areas) {
                if (overlaps(area, place)) {
                    // Clipped to the redrawn area, since the pixels outside it still show the
                    // button from an earlier frame.
                    inner().setClip(area);
                    button_->draw(inner(), now_());
                }
            }
            inner().setClip(std::nullopt);
        }
        inner().presentAreas(areas);
    }

private:
    std::shared_ptr<const HomeButton> button_;
    double (*now_)();
    bool onScreen_ = true;
};

} // namespace

platform::PixelRect HomeButton::placeIn(platform::PixelSize window) {
    // At least 1, so that a window without any size still gives a positive scale.
    const float width = static_cast<float>(std::max(window.width, 1));
    const float height = static_cast<float>(std::max(window.height, 1));
    // The stage is fitted whole and centred. At 1334 by 750 the scale is 1 and there is no bar, so
    // the button stands at 8, 690 with a side of 52. At 1624 by 750 the bar is 145 wide, more than
    // the 68 needed, so the button is centred in it at 46.
    const float scale = std::min(width / kStageWidth, height / kStageHeight);
    const float bar = std::floor((width - kStageWidth * scale) / 2);
    const float top = std::floor((height - kStageHeight * scale) / 2);
    const float side = kSide * scale;
    const float margin = kMargin * scale;
    // In the left bar if it holds the button with its margins; otherwise over the stage's bottom left corner.
    const float left = bar >= side + 2 * margin ? (bar - side) / 2 : bar + margin;
    const float bottom = top + kStageHeight * scale;
    return {static_cast<int>(left), static_cast<int>(bottom - margin - side), static_cast<int>(side),
            static_cast<int>(side)};
}

void HomeButton::setShown(bool shown) {
    shown_ = shown;
    // Puts the question further back than `kAskSeconds` for any clock reading from zero up, so
    // showing the button again does not bring it back.
    if (!shown) {
        askedAt_ = -kAskSeconds - 1;
    }
}

// The limit itself still counts: asked at 10, it is asking at 13 and no longer at 13.1.
bool HomeButton::isAsking(double now) const {
    return shown_ && now - askedAt_ <= kAskSeconds;
}

HomeButton::Tap HomeButton::tap(float x, float y, platform::PixelSize window, double now) {
    const platform::PixelRect place = placeIn(window);
    const float radius = static_cast<float>(place.width) / 2;
    const float dx = x - (static_cast<float>(place.x) + radius);
    const float dy = y - (static_cast<float>(place.y) + radius);
    // Only the disc takes taps, not the corners of its square, nor the ring drawn around it while
    // it asks.
    if (!shown_ || dx * dx + dy * dy > radius * radius) {
        return Tap::Missed;
    }
    // The answer uses up the question, so a further tap asks anew. A second tap that comes too
    // late lands below and starts a new question.
    if (isAsking(now)) {
        askedAt_ = -kAskSeconds - 1;
        return Tap::Leaves;
    }
    askedAt_ = now;
    return Tap::Asks;
}

void HomeButton::draw(platform::Display& display, double now) const {
    if (!shown_) {
        return;
    }
    const platform::PixelRect place = placeIn(display.size());
    // Scales the drawing to the placed size: for a width of 52 a unit is about 0.87 pixels, and
    // the disc of 30 units gets a radius of 26, the same that `tap` tests.
    const float unit = static_cast<float>(place.width) / kDrawnSide;
    const float x = static_cast<float>(place.x) + static_cast<float>(place.width) / 2;
    const float y = static_cast<float>(place.y) + static_cast<float>(place.height) / 2;
    const bool asking = isAsking(now);

    // Everything is collected into one list and drawn in a single call, so later shapes cover
    // earlier ones and their order here is the painting order.
    Shapes shapes;
    if (asking) {
        // A ring around it, so that the question shows from across the room.
        shapes.disc(x, y, 34 * unit, kAskingFace);
        shapes.disc(x, y, 31 * unit, kFace);
    }
    shapes.disc(x, y, 30 * unit, kInk);
    shapes.disc(x, y, 27 * unit, asking ? kAskingFace : kFace);
    const platform::Rgba house = asking ? platform::Rgba{0xff, 0xff, 0xff, 0xff} : kInk;
    shapes.triangle({.x = x - 17 * unit, .y = y - 1 * unit, .color = house},
                    {.x = x, .y = y - 16 * unit, .color = house},
                    {.x = x + 17 * unit, .y = y - 1 * unit, .color = house});
    // The walls begin one unit above the roof's lower edge, so no gap can show between the two.
    shapes.rectangle(x - 11 * unit, y - 2 * unit, x + 11 * unit, y + 14 * unit, house);
    // In the colour of the disc behind the house, so the door looks like an opening.
    const platform::Rgba door = asking ? kAskingFace : kFace;
    shapes.rectangle(x - 4 * unit, y + 4 * unit, x + 4 * unit, y + 14 * unit, door);
    display.draw(nullptr, shapes.vertices, shapes.indices);
}

std::shared_ptr<platform::Display> drawOver(std::shared_ptr<platform::Display> display,
                                            std::shared_ptr<const HomeButton> button, double (*now)()) {
    return std::make_shared<OverDrawnDisplay>(std::move(display), std::move(button), now);
}

} // namespace desktop
