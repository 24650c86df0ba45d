/*
 * Keeps a picture of ink whose alpha the brush raises or lowers, with a running sum of those
 * alphas, so that the inked share is known without counting pixels. The shape's alpha, sampled at
 * the surface's size, gives each pixel its limit. Each frame takes up a decoded shape first, then
 * turns pointer moves into strokes in surface pixels. While a shape is decoding, strokes gather in
 * `waiting_` and the surface stays blank; `takeShape` then starts over with the limits known and
 * lays them on. `amount_` must change with every alpha, or the share goes wrong.
 */
#include "engine/paint/BrushedGraphic.h"

#include "engine/assets/PictureData.h"
#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/input/HitTest.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kMostPixelsASide = 1024;
constexpr std::uint8_t kFull = 255;

// Each side is capped on its own, so 3000 by 500 becomes 1024 by 500. A length of one or less, or
// one that is not a number, gives 1, so a surface has at least one pixel.
int pixelsFor(float screenLength) {
    return screenLength > 1 ? roundToInt(std::min(screenLength, kMostPixelsASide)) : 1;
}

/// The whole pixel at that place, kept between 0 and `end`.
int pixelAt(float place, int end) {
    // The float is limited before the cast, since casting one beyond the range of an int is
    // undefined. With an end of 1024, -3.5 gives 0, 12.9 gives 12 and 5000 gives 1024.
    return place > 0 ? static_cast<int>(std::min(place, static_cast<float>(end))) : 0;
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor of 1 keeps a press, where both ends are the same, from dividing by zero; its share
    // is then 0 and the distance is to the point itself.
    const float share = std::clamp(dot(point - from, along) / std::max(dot(along, along), 1.0F), 0.0F, 1.0F);
    const Vec2 away = point - mix(from, to, share);
    return std::sqrt(dot(away, away));
}

} // namespace

void BrushedGraphic::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("shape", &BrushedGraphic::shape);
    schema.optional("brushWidth", &BrushedGraphic::brushWidth);
    schema.optional("followsFinger", &BrushedGraphic::followsFinger);
}

// While the shape decodes the surface is blank, so the share is the one that `startOver` was asked
// for. A shape that holds no ink at all gives 0.
float BrushedGraphic::inkedShare() const {
    if (shaping_) {
        return inkedWhenShaped_ ? 1 : 0;
    }
    return capacity_ > 0 ? static_cast<float>(static_cast<double>(amount_) / static_cast<double>(capacity_)) : 0;
}

void BrushedGraphic::draw(Painter& painter) {
    takeShape();
    if (amount_ > 0) {
        painter.surface(surface_, node().rect(), color);
    }
}

void BrushedGraphic::onFrame() {
    takeShape();
    const Pointer& pointer = input::pointer();
    if (!followsFinger) {
        finger_.reset();
        return;
    }
    // The press is laid before the move below, so a press and a move within one frame still give a
    // dot and then the line from it.
    if (input::wasPointerPressed()) {
        finger_ = pointer.pressPosition;
        beginStroke();
        extendStroke(*finger_, *finger_);
    }
    if (finger_ && *finger_ != pointer.position) {
        extendStroke(*std::exchange(finger_, pointer.position), pointer.position);
    }
    // This comes after the move, so the last stretch before the release is still brushed.
    if (!input::isPointerDown()) {
        finger_.reset();
    }
}

void BrushedGraphic::startOver(bool inked) {
    const Matrix toScreen = screenMatrix(node());
    const Vec2 sides = node().rect().size();
    const platform::PixelSize size{pixelsFor(sides.x * length(toScreen.x)), pixelsFor(sides.y * length(toScreen.y))};
    room_ = MediaRoom((2 * sizeof(platform::Rgba) + 1) * size.width * size.height); // Ink, its sheet and its limits.
    // This has to come before the ink is made, which needs to know whether the shape is in and, if
    // so, its limits and capacity.
    readShape(size);
    inkedWhenShaped_ = inked;

    // The pixels are white, and `draw` gives them the graphic's colour. No strokes are carried
    // over, so those that were waiting are dropped.
    Ink fresh{platform::Picture(size, {kFull, kFull, kFull, 0}), inked && !shaping_ ? capacity_ : 0};
    for (std::size_t index = 0; fresh.amount > 0 && index < limits_.size(); ++index) {
        fresh.pixels.pixels[index].a = limits_[index];
    }
    setInk(std::move(fresh));
}

void BrushedGraphic::setInk(Ink ink) {
    surface_.edit() = std::move(ink.pixels);
    amount_ = ink.amount;
    waiting_ = std::move(ink.waiting);
    if (!shaping_) {
        // The list is emptied as it is taken, so no stroke is laid twice. Strokes are found here
        // when ink copied during decoding is put back after the shape came in.
        for (const Stroke& stroke : std::exchange(waiting_, {})) {
            lay(stroke);
        }
    }
}

void BrushedGraphic::readShape(platform::PixelSize size) {
    std::shared_ptr<PictureData> from = shape ? shape.data() : nullptr;
    // The first call gets past this even without a shape, because the limits are still empty. A
    // decoding under way for the same shape and size is left to go on.
    if (from == shapedFrom_ && size == shapedAt_ && (shaping_ || !limits_.empty())) {
        return; // A start over at the same size, such as a reset, needs nothing new.
    }
    shaping_.reset();
    shapedFrom_ = std::move(from);
    shapedAt_ = size;
    // A large shape takes a few hundred milliseconds to decode, so the frame that makes the surface leaves it to
    // another thread.
    if (shapedFrom_ && (shapedFrom_->pixelSize().width > 0 || shapedFrom_->isMeasuring())) {
        limits_.clear();
        capacity_ = 0;
        shaping_.emplace(shapedFrom_->startDecoding(size));
    } else {
        setLimits(nullptr);
    }
}

void BrushedGraphic::takeShape() {
    if (!shaping_ || !shaping_->isDone()) {
        return;
    }
    // A shape that cannot be decoded gives no picture, and then the whole rectangle takes ink.
    const std::optional<platform::Picture> source = shapedFrom_->finish(*shaping_);
    shaping_.reset();
    setLimits(source ? &*source : nullptr);
    // What was brushed meanwhile is laid on, as if the shape had been in all along; unless the node has a new size
    // by now, which has its shape read again. The strokes were taken in the pixels of the surface as it was, and are
    // stretched to the new one, as a surface that is in is stretched over its grown node.
    std::vector<Stroke> waiting = std::move(waiting_);
    // Read before `startOver` replaces the surface, since the waiting strokes are in these pixels.
    const platform::PixelSize brushedAt = surface_.pixels().size;
    startOver(inkedWhenShaped_);
    const platform::PixelSize now = surface_.pixels().size;
    if (now != brushedAt) {
        // From 200 by 100 to 300 by 100 the stretch is 1.5 across and 1 down: a stroke at (40, 20)
        // with radius 10 moves to (60, 20) with radius 15.
        const Vec2 stretch{static_cast<float>(now.width) / static_cast<float>(std::max(brushedAt.width, 1)),
                           static_cast<float>(now.height) / static_cast<float>(std::max(brushedAt.height, 1))};
        for (Stroke& stroke : waiting) {
            stroke.from = stroke.from * stretch;
            stroke.to = stroke.to * stretch;
            stroke.radius *= stretch.x; // The brush's width is taken across.
        }
    }
    // The start over may have begun another decoding for a new size, and the strokes then wait for
    // that one.
    if (shaping_) {
        waiting_ = std::move(waiting);
    } else if (!waiting.empty()) {
        for (const Stroke& stroke : waiting) {
            lay(stroke);
        }
        strokesLaid();
    }
}

void BrushedGraphic::setLimits(const platform::Picture* source) {
    const platform::PixelSize size = shapedAt_;
    limits_.assign(static_cast<std::size_t>(size.width) * size.height, kFull);
    if (source != nullptr) {
        auto limit = limits_.begin();
        for (int y = 0; y < size.height; ++y) {
            // Takes the nearest source pixel by whole-number division, which stays inside the
            // source: from 512 to 1024 pixels across, column 1023 reads column 511.
            for (int x = 0; x < size.width; ++x) {
                *limit++ = source->at(x * source->size.width / size.width, y * source->size.height / size.height).a;
            }
        }
    }
    capacity_ = std::accumulate(limits_.begin(), limits_.end(), std::int64_t{0});
}

// Rows count down from the top while local y goes up, hence the flip. On a rectangle 200 by 100
// from the origin with a surface of 400 by 200, local (50, 75) is pixel (100, 50). Points outside
// the rectangle are let through, and `lay` clips them.
std::optional<Vec2> BrushedGraphic::toPixels(Vec2 screen) const {
    const std::optional<Vec2> local = screenToLocal(node(), screen);
    const Box rect = node().rect();
    if (!local || !hasArea(rect)) {
        return std::nullopt;
    }
    const platform::PixelSize size = surface_.pixels().size;
    const Vec2 pixels{(local->x - rect.min.x) / rect.size().x * static_cast<float>(size.width),
                      (rect.max.y - local->y) / rect.size().y * static_cast<float>(size.height)};
    // A surface of next to no size puts a touch at no pixel at all.
    return std::isfinite(pixels.x) && std::isfinite(pixels.y) ? std::optional(pixels) : std::nullopt;
}

void BrushedGraphic::brush(Vec2 fromScreen, Vec2 toScreen, Effect effect) {
    const std::optional<Vec2> from = toPixels(fromScreen);
    const std::optional<Vec2> to = toPixels(toScreen);
    // The radius is measured by mapping a second point half a brush to the right, so it follows
    // the node's scale and the cap on the surface. If 2048 screen pixels share 1024, a brush of 60
    // gets a radius of 15.
    const std::optional<Vec2> rim = toPixels(fromScreen + Vec2{brushWidth / 2, 0});
    if (!from || !to || !rim) {
        return;
    }
    const Stroke stroke{*from, *to, distance(*from, *rim), effect};
    if (!std::isfinite(stroke.radius)) {
        return;
    }
    if (shaping_) {
        waiting_.push_back(stroke);
    } else {
        lay(stroke);
    }
}

// Needs the limits to match the surface's size, so it is called only once the shape is in.
void BrushedGraphic::lay(const Stroke& stroke) {
    const auto [from, to, radius, effect] = stroke;
    platform::Picture& pixels = surface_.edit();
    const int left = pixelAt(std::min(from.x, to.x) - radius, pixels.size.width);
    // The right and bottom ends are exclusive, hence the 1 added. A stroke wholly off the surface
    // leaves an empty range.
    const int right = pixelAt(std::max(from.x, to.x) + radius + 1, pixels.size.width);
    const int top = pixelAt(std::min(from.y, to.y) - radius, pixels.size.height);
    const int bottom = pixelAt(std::max(from.y, to.y) + radius + 1, pixels.size.height);

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t limit = limits_[static_cast<std::size_t>(y) * pixels.size.width + x];
            std::uint8_t& alpha = pixels.at(x, y).a;
            if (alpha == (effect == Effect::Ink ? limit : 0)) {
                continue;
            }
            const Vec2 middle{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            // The edge fades over one pixel: with radius 10, a pixel 9.5 away is half under the
            // brush. At a limit of 255 that is 127, so ink raises its alpha to at least 127 and
            // rubbing lowers it to at most 128. Going over it again adds nothing.
            const float under = std::clamp(radius - distanceToSegment(middle, from, to), 0.0F, 1.0F);
            const auto touched = static_cast<std::uint8_t>(under * static_cast<float>(limit));
            const std::uint8_t next =
                effect == Effect::Ink ? std::max(alpha, touched) : std::min<std::uint8_t>(alpha, limit - touched);
            // The difference is taken as an int, so rubbing subtracts.
            amount_ += next - alpha;
            alpha = next;
        }
    }
}

} // namespace engine
