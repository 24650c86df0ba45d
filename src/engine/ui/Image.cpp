/*
 * Draws an image as a plain quad, a nine-slice or a radial sector. `Image::draw` drops what cannot
 * be seen, paints the outline's copies first and the image last, both through `drawTinted`. That
 * places the picture, cuts it to the rectangle and the fill, and then chooses the shape.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Geometry.h"
#include "engine/draw/Painter.h"
#include "engine/ui/Outline.h"

#include <array>

namespace engine {
namespace {

bool isRadial(Image::Fill fill) {
    return fill == Image::Fill::Clockwise || fill == Image::Fill::Anticlockwise;
}

/// The part of `box` that a straight fill has reached.
Box filledPart(Box box, Image::Fill fill, float amount) {
    // At amount 0.25 a box 200 wide misses 150: `Right` keeps its left 50, `Left` its right 50.
    // Radial fills leave the box whole, as `drawSector` does their cutting.
    const Vec2 missing = box.size() * (1 - amount);
    switch (fill) {
    case Image::Fill::Right:
        box.max.x -= missing.x;
        break;
    case Image::Fill::Left:
        box.min.x += missing.x;
        break;
    case Image::Fill::Up:
        box.max.y -= missing.y;
        break;
    case Image::Fill::Down:
        box.min.y += missing.y;
        break;
    default:
        break;
    }
    return box;
}

/// Where a point lies in `whole`, from 0 to 1.
Vec2 shareOf(Box whole, Vec2 point) {
    return {(point.x - whole.min.x) / whole.size().x, (point.y - whole.min.y) / whole.size().y};
}

/// Where the whole picture lies, which for `Cover` is beyond the rectangle.
Box placeOf(const Image& image, Box rect) {
    if (!image.picture || image.fit == Image::Fit::Stretch || image.border > 0) {
        return rect;
    }
    // A 200 by 100 picture in a 100 by 100 rectangle becomes 100 by 50 when contained, and stays
    // 200 by 100 when covering.
    const auto sizeIn = image.fit == Image::Fit::Cover ? sizeCovering : sizeInside;
    return boxAround(rect.centre(), sizeIn(image.picture.size(), rect.size()));
}

/// A fan from twelve o'clock. It has a spoke at each corner of the box, so its rim follows the box.
void drawSector(Painter& painter, const Sheet* sheet, Box whole, Box box, Color color, float turns) {
    constexpr int kSpokesPerTurn = 8;
    std::vector<Painter::Corner> corners{{box.centre(), shareOf(whole, box.centre()), color}};
    std::vector<int> indices;
    // Rounding up adds a last, partial step: 0.3 turns give spokes at 0, 0.125, 0.25 and 0.3.
    const int lastSpoke = static_cast<int>(std::ceil(std::abs(turns) * kSpokesPerTurn));
    for (int spoke = 0; spoke <= lastSpoke; ++spoke) {
        const float share = std::min(static_cast<float>(spoke) / kSpokesPerTurn, std::abs(turns));
        const float angle = std::copysign(share, turns) * 2 * kPi;
        // Sine for x and cosine for y start the angle at the top and make positive turns
        // clockwise.
        const Vec2 way{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the direction out to a square, which is then
        // stretched to the box. At an eighth of a turn it becomes (1, 1), the box's corner.
        const Vec2 place = box.centre() + way / std::max(std::abs(way.x), std::abs(way.y)) * box.size() / 2;
        corners.push_back({place, shareOf(whole, place), color});
        if (spoke > 0) {
            // Corner 0 is the centre, so spoke n is corner n + 1, and this triangle joins the
            // previous spoke to the present one.
            indices.insert(indices.end(), {0, spoke, spoke + 1});
        }
    }
    painter.triangles(sheet, corners, indices);
}

/// One axis of a nine-slice. An axis on which the borders leave no middle is scaled as a whole.
struct SlicedAxis {
    bool isSliced() const { return 2 * border < pictureLength; }
    float wholeScale() const { return (to - from) / pictureLength; }
    // The scale at which the two borders meet and use up the length: with border 16 and length 24
    // it is 24 / 32 = 0.75.
    float largestScale() const { return isSliced() ? (to - from) / (2 * border) : wholeScale(); }
    float shownLength(float scale) const { return isSliced() ? pictureLength * scale : to - from; }

    // With a 64 pixel picture, border 16 and scale 1, a span from 0 to 200 is cut at 0, 16, 184
    // and 200, for shares 0, 0.25, 0.75 and 1. The result points into `cuts`, so the axis must
    // outlive its use.
    std::span<const Painter::Cut> cut(float scale) {
        if (!isSliced()) {
            cuts = {{{from, 0}, {to, 1}}};
            return std::span(cuts).first(2);
        }
        const float part = border / pictureLength;
        cuts = {{{from, 0}, {from + border * scale, part}, {to - border * scale, 1 - part}, {to, 1}}};
        return cuts;
    }

    float from;
    float to;
    float pictureLength;
    float border;
    std::array<Painter::Cut, 4> cuts{};
};

void drawSliced(Painter& painter, const Image& image, Box box, Color color) {
    SlicedAxis across{box.min.x, box.max.x, image.picture.size().x, image.border};
    SlicedAxis up{box.min.y, box.max.y, image.picture.size().y, image.border};
    // Both axes share one scale, so the corners keep their shape. Borders sliced both ways shrink
    // in a tight box but never grow past their own size. If only one axis is sliced, the other's
    // whole scale may enlarge them: a 64 by 32 picture with border 16 in a 200 by 64 box gets
    // scale 2 and ends 32 wide.
    float scale = std::min(across.largestScale(), up.largestScale());
    if (across.isSliced() && up.isSliced()) {
        scale = std::min(scale, 1.0F);
    }
    if (const Sheet* sheet = painter.sheetOf(image.picture, {across.shownLength(scale), up.shownLength(scale)})) {
        painter.grid(sheet, across.cut(scale), up.cut(scale), color);
    }
}

void drawTinted(Painter& painter, const Image& image, Color color) {
    const Box rect = image.node().rect();
    const float amount = std::min(image.fillAmount, 1.0F);
    const bool isSector = isRadial(image.fill) && amount < 1;
    const Box whole = placeOf(image, rect);
    // The overlap trims what `Cover` pushes outside. A nine-slice is then laid out in the filled
    // part, so its far border moves with the fill.
    const Box box = filledPart(overlapOf(whole, rect), image.fill, amount);
    if (image.picture && image.border > 0 && !isSector) {
        drawSliced(painter, image, box, color);
        return;
    }

    const Sheet* sheet = painter.sheetOf(image.picture, whole.size());
    // Without this, a picture that has no sheet would be drawn as a plain coloured rectangle.
    if (image.picture && sheet == nullptr) {
        return;
    }
    if (isSector) {
        drawSector(painter, sheet, whole, box, color, image.fill == Image::Fill::Clockwise ? amount : -amount);
    } else {
        // Shares are taken of the whole picture, so trimming crops it and does not squeeze it: a
        // 200 by 100 cover in a 100 by 100 rectangle shows x from 0.25 to 0.75.
        painter.quad(sheet, box, color, {shareOf(whole, box.min), shareOf(whole, box.max)});
    }
}

void drawOutline(Painter& painter, const Image& image, const Outline& outline) {
    const Matrix space = painter.space();
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // Each copy starts from the saved space, so the diagonal shifts do not add up.
        painter.setSpace(space * Matrix{.origin = corner * outline.width});
        drawTinted(painter, image, outline.color.withAlpha(outline.color.a * image.color.a));
    }
    painter.setSpace(space);
}

} // namespace

ENGINE_COMPONENT(Image, "Image");

void Image::describe(Schema& schema) {
    Graphic::describe(schema);
    schema.optional("picture", &Image::picture);
    schema.optional("fit", &Image::fit).choices("contain stretch cover");
    schema.optional("border", &Image::border);
    schema.optional("fill", &Image::fill).choices("right left up down clockwise anticlockwise");
    schema.optional("fillAmount", &Image::fillAmount);
}

void Image::sizeToPicture() {
    if (picture.size().x > 0) {
        // Adds the difference instead of assigning the picture's size, because the node's size and
        // its rectangle's may differ.
        node().setSize(node().size() + picture.size() - node().rect().size());
    }
}

void Image::draw(Painter& painter) {
    // Written as a negated comparison, the fill test also turns away a NaN.
    if (!(fillAmount > 0) || !painter.sees(node().rect()) || (picture && picture.size().x == 0)) {
        return;
    }
    if (const Ref<Outline> outline = get<Outline>(); outline && outline->isEnabled()) {
        drawOutline(painter, *this, *outline);
    }
    drawTinted(painter, *this, color);
}

} // namespace engine
