/*
 * Collects a frame's triangles and finds how little of the next frame must be drawn. `reset`
 * empties a list, `beginGraphic` and `add` fill it, and `moveToWholePixels` then settles where its
 * corners land. Neighbouring meshes that share sheet, blend and clip merge into a batch, and
 * indices count from the first vertex of their batch, so walks over the batches move a vertex
 * offset and an index offset along together. `changedSince` compares two lists by triangle and
 * gives areas, which the second `drawOn` can repaint alone. `sharedStart` and `drawStartOn` serve
 * a kept picture of the triangles that both lists begin with.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numeric>
#include <unordered_map>

namespace engine {

Sheet::Sheet(std::unique_ptr<platform::Texture> texture, bool inkAtEdge, bool opaque)
    : texture_(std::move(texture)), inkAtEdge_(inkAtEdge), opaque_(opaque) {
    restamp();
}

// Gives the sheet a number that no sheet had before, starting at 1. Batches note the stamp when
// they are made, so a sheet that was restamped since, or a new one at the address of an old one,
// does not pass for the same; 0 stands for no sheet.
void Sheet::restamp() {
    static std::uint64_t lastStamp = 0;
    stamp_ = ++lastStamp;
}

// Rounds the edges rather than the size, so that boxes that share an edge still meet. A box from
// 0.4 to 10.6 becomes x 0 and width 11, and a neighbour from 10.6 on starts at 11; rounding the
// width of 10.2 to 10 would leave a gap.
platform::PixelRect pixelsOf(Box box) {
    const int left = roundToInt(box.min.x);
    const int top = roundToInt(box.min.y);
    return {left, top, roundToInt(box.max.x) - left, roundToInt(box.max.y) - top};
}

void DrawList::reset(platform::PixelSize size) {
    size_ = size;
    batches_.clear();
    vertices_.clear();
    indices_.clear();
    meshes_.clear();
    graphics_.clear();
    exactCorners_.clear();
}

void DrawList::beginGraphic() {
    // A graphic is kept as the number of its first mesh. One that added no mesh has the same
    // number as the next, so no second entry is made, and only the last entry can be empty.
    if (graphics_.empty() || graphics_.back() != meshes_.size()) {
        graphics_.push_back(meshes_.size());
    }
}

// Appends room for one mesh, which the caller fills through the returned pointers. They hold only
// until the next `add`, since growing may move the vectors. The third value must be added to each
// index: in a batch that holds 4 vertices already, a quad's indices run from 4 to 7.
DrawList::Mesh DrawList::add(const Sheet* sheet, platform::Blend blend, platform::PixelRect clip, int vertexCount,
                             int indexCount, int gridColumns) {
    // Only the last batch may take the mesh. Joining an earlier one with the same state would
    // paint it beneath what came between.
    if (batches_.empty() || batches_.back().sheet != sheet || batches_.back().blend != blend ||
        batches_.back().clip != clip) {
        batches_.push_back({sheet, sheet != nullptr ? sheet->stamp() : 0, blend, clip, 0, 0});
    }
    Batch& batch = batches_.back();
    const int firstVertex = batch.vertexCount;
    if (graphics_.empty()) {
        graphics_.push_back(0);
    }
    meshes_.push_back({static_cast<int>(batches_.size() - 1), firstVertex, vertices_.size(), indices_.size(),
                       vertexCount, indexCount, gridColumns});
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    vertices_.resize(vertices_.size() + vertexCount);
    indices_.resize(indices_.size() + indexCount);
    return {vertices_.data() + vertices_.size() - vertexCount, indices_.data() + indices_.size() - indexCount,
            firstVertex};
}

// Rounds corners to whole pixels, but lets a graphic that creeps keep the places in which `shown`
// drew it. Call it once, after the last `add`: a second call would store rounded corners as the
// exact ones.
void DrawList::moveToWholePixels(const DrawList* shown, float mostHeld) {
    exactCorners_.resize(vertices_.size());
    std::ranges::transform(vertices_, exactCorners_.begin(), [](const platform::Vertex& v) { return Vec2{v.x, v.y}; });
    // `shown` must have been through this method too, as `holdsStill` reads its exact corners;
    // equal counts show that.
    const bool mayHold = shown != nullptr && mostHeld > 0 && shown->size_ == size_ &&
                         shown->exactCorners_.size() == shown->vertices_.size();
    for (std::size_t graphic = 0; graphic < graphics_.size(); ++graphic) {
        const std::size_t firstMesh = graphics_[graphic];
        const std::size_t endMesh = graphic + 1 < graphics_.size() ? graphics_[graphic + 1] : meshes_.size();
        if (firstMesh == endMesh) {
            continue;
        }
        const std::size_t first = meshes_[firstMesh].firstVertex;
        const std::size_t end = endMesh < meshes_.size() ? meshes_[endMesh].firstVertex : vertices_.size();
        if (mayHold && holdsStill(graphic, *shown, mostHeld)) {
            const std::size_t shownFirst = shown->meshes_[shown->graphics_[graphic]].firstVertex;
            for (std::size_t at = first; at < end; ++at) {
                vertices_[at].x = shown->vertices_[shownFirst + at - first].x;
                vertices_[at].y = shown->vertices_[shownFirst + at - first].y;
            }
            continue;
        }
        for (std::size_t at = first; at < end; ++at) {
            vertices_[at].x = std::round(vertices_[at].x);
            vertices_[at].y = std::round(vertices_[at].y);
        }
    }
}

bool DrawList::isSameButPlaces(const MeshSpan& mesh, const DrawList& other, const MeshSpan& otherMesh) const {
    const Batch& batch = batches_[mesh.batch];
    const Batch& otherBatch = other.batches_[otherMesh.batch];
    if (mesh.vertexCount != otherMesh.vertexCount || mesh.indexCount != otherMesh.indexCount ||
        batch.sheet != otherBatch.sheet || batch.stamp != otherBatch.stamp || batch.blend != otherBatch.blend ||
        batch.clip != otherBatch.clip) {
        return false;
    }
    // Counted from the mesh's own first vertex, since the same mesh may start at another place in
    // its batch: 4, 5, 6 after 4 vertices equals 0, 1, 2 at the start.
    for (int at = 0; at < mesh.indexCount; ++at) {
        if (indices_[mesh.firstIndex + at] - mesh.firstInBatch !=
            other.indices_[otherMesh.firstIndex + at] - otherMesh.firstInBatch) {
            return false;
        }
    }
    for (int at = 0; at < mesh.vertexCount; ++at) {
        const platform::Vertex& mine = vertices_[mesh.firstVertex + at];
        const platform::Vertex& theirs = other.vertices_[otherMesh.firstVertex + at];
        if (mine.color != theirs.color || mine.u != theirs.u || mine.v != theirs.v) {
            return false;
        }
    }
    return true;
}

// Whether a graphic should stay where `other` drew it: its meshes match but for their places, no
// corner lies more than `mostHeld` from where it was shown, and at least one exact corner moved
// since. With 0.7 allowed, a corner shown at 10 stays there while it creeps to 10.6, where
// rounding would give 11.
bool DrawList::holdsStill(std::size_t graphic, const DrawList& other, float mostHeld) const {
    if (graphic >= other.graphics_.size()) {
        return false;
    }
    const auto meshesOf = [](const DrawList& list, std::size_t at) {
        const std::size_t end = at + 1 < list.graphics_.size() ? list.graphics_[at + 1] : list.meshes_.size();
        return std::pair{list.graphics_[at], end};
    };
    const auto [first, end] = meshesOf(*this, graphic);
    const auto [otherFirst, otherEnd] = meshesOf(other, graphic);
    if (end - first != otherEnd - otherFirst) {
        return false;
    }
    bool moved = false;
    for (std::size_t mesh = first; mesh < end; ++mesh) {
        const MeshSpan& mine = meshes_[mesh];
        const MeshSpan& theirs = other.meshes_[otherFirst + mesh - first];
        if (!isSameButPlaces(mine, other, theirs)) {
            return false;
        }
        for (int at = 0; at < mine.vertexCount; ++at) {
            const Vec2 exact = exactCorners_[mine.firstVertex + at];
            // Measured from the shown place, not from the last exact one, so that small steps
            // cannot add up to more than `mostHeld`.
            const platform::Vertex& shownCorner = other.vertices_[theirs.firstVertex + at];
            // Not a number is never near.
            if (!(std::abs(exact.x - shownCorner.x) <= mostHeld && std::abs(exact.y - shownCorner.y) <= mostHeld)) {
                return false;
            }
            moved = moved || exact != other.exactCorners_[theirs.firstVertex + at];
        }
    }
    // A graphic at rest is let go and comes to its own rounding: a corner held at 10 that stops at
    // 10.6 is drawn at 11 in the next list.
    return moved;
}

// Relies on each batch holding whole triangles, as `index` runs on through all batches without
// being set back.
void DrawList::forEachTriangle(const std::function<void(const Triangle&)>& visit) const {
    const platform::Vertex* vertices = vertices_.data();
    const int* index = indices_.data();
    for (const Batch& batch : batches_) {
        for (const int* end = index + batch.indexCount; index < end; index += 3) {
            visit({batch.sheet, batch.blend, batch.clip, {vertices[index[0]], vertices[index[1]], vertices[index[2]]}});
        }
        vertices += batch.vertexCount;
    }
}

// Draws the whole list. Everything before the last mesh that hides the full surface is left out,
// and with such a mesh the clearing too.
void DrawList::drawOn(platform::Display& display) const {
    const std::optional<std::size_t> cover = lastCover();
    if (!cover) {
        display.clear(background);
    }
    const int firstBatch = cover ? meshes_[*cover].batch : 0;
    std::span<const platform::Vertex> vertices = vertices_;
    std::size_t firstIndex = 0; // Of the batch.
    std::optional<platform::PixelRect> clip;
    for (int at = 0; at < static_cast<int>(batches_.size()); ++at) {
        const Batch& batch = batches_[at];
        const std::size_t endIndex = firstIndex + static_cast<std::size_t>(batch.indexCount);
        if (at >= firstBatch) {
            // In the cover's batch, from the cover on.
            const std::size_t from = at == firstBatch && cover ? meshes_[*cover].firstIndex : firstIndex;
            // An empty `clip` differs from any batch's, so the first batch drawn sets it.
            if (clip != batch.clip) {
                clip = batch.clip;
                display.setClip(clip);
            }
            display.draw(batch.sheet != nullptr ? &batch.sheet->texture() : nullptr, vertices.first(batch.vertexCount),
                         std::span<const int>(indices_).subspan(from, endIndex - from), batch.blend);
        }
        vertices = vertices.subspan(batch.vertexCount);
        firstIndex = endIndex;
    }
    display.setClip(std::nullopt);
}

std::optional<std::size_t> DrawList::lastCover() const {
    // The number is tested before it is lowered, so the unsigned count ends at 0 and an empty list
    // finds nothing. Searching from the back finds the cover that saves the most.
    for (std::size_t at = meshes_.size(); at-- > 0;) {
        if (covers(meshes_[at])) {
            return at;
        }
    }
    return std::nullopt;
}

// Whether a mesh paints every pixel of the surface with full opacity. Only corners are looked at,
// so a caller that gives `add` 2 or more `gridColumns` promises vertices row by row and indices
// that fill each cell. A wrong yes would leave stale pixels, while a wrong no only costs drawing.
bool DrawList::covers(const MeshSpan& mesh) const {
    const Batch& batch = batches_[mesh.batch];
    const int columns = mesh.gridColumns;
    if (columns < 2 || mesh.vertexCount % columns != 0 || mesh.vertexCount / columns < 2 ||
        batch.blend != platform::Blend::Normal || (batch.sheet != nullptr && !batch.sheet->isOpaque()) ||
        batch.clip.x > 0 || batch.clip.y > 0 || batch.clip.x + batch.clip.width < size_.width ||
        batch.clip.y + batch.clip.height < size_.height) {
        return false;
    }
    const std::span<const platform::Vertex> corners(vertices_.data() + mesh.firstVertex,
                                                    static_cast<std::size_t>(mesh.vertexCount));
    const int rows = mesh.vertexCount / columns;
    const auto at = [&](int column, int row) -> const platform::Vertex& {
        return corners[static_cast<std::size_t>(row * columns + column)];
    };
    // Upright, each row and column straight and in order, so that the cells tile the box that the outer corners span.
    const auto inOrder = [](float a, float b, float c) { return (a <= b && b <= c) || (a >= b && b >= c); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const platform::Vertex& corner = at(column, row);
            // A corner that is not a number differs even from itself and so fails here.
            if (corner.color.a != 255 || corner.x != at(column, 0).x || corner.y != at(0, row).y ||
                !inOrder(at(0, 0).x, corner.x, at(columns - 1, 0).x) ||
                !inOrder(at(0, 0).y, corner.y, at(0, rows - 1).y)) {
                return false;
            }
        }
    }
    // Lying between the ends is not enough: columns at 0, 60, 40, 100 do, but they fold back, and
    // the three 0, 60, 40 are turned down here.
    for (int column = 1; column + 1 < columns; ++column) {
        if (!inOrder(at(column - 1, 0).x, at(column, 0).x, at(column + 1, 0).x)) {
            return false;
        }
    }
    for (int row = 1; row + 1 < rows; ++row) {
        if (!inOrder(at(0, row - 1).y, at(0, row).y, at(0, row + 1).y)) {
            return false;
        }
    }
    const auto [left, right] = std::minmax(at(0, 0).x, at(columns - 1, 0).x);
    const auto [top, bottom] = std::minmax(at(0, 0).y, at(0, rows - 1).y);
    return left <= 0 && top <= 0 && right >= static_cast<float>(size_.width) &&
           bottom >= static_cast<float>(size_.height);
}

namespace {

/// What drawing one area around two may cost beyond drawing each.
constexpr std::int64_t kJoiningPixels = 64 * 64;
/// Beyond so many areas, one around them all is quicker to draw.
constexpr std::size_t kMostAreas = 16;

bool hasPixels(const platform::PixelRect& rect) {
    return rect.width > 0 && rect.height > 0;
}

platform::PixelRect overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// An empty rectangle still counts with its position, so leave such out beforehand.
platform::PixelRect around(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

std::int64_t pixelsIn(const platform::PixelRect& area) {
    return static_cast<std::int64_t>(area.width) * area.height;
}

/// Whether drawing one area around both costs little more than drawing each.
bool areNear(const platform::PixelRect& a, const platform::PixelRect& b) {
    // Two squares of 100 by 100 with 40 between them are near: 240 * 100 is 24000, and 2 * 10000 +
    // 4096 is 24096. With 41 between them, 24100 is too much.
    return pixelsIn(around(a, b)) <= pixelsIn(a) + pixelsIn(b) + kJoiningPixels;
}

/// The parts of an area that lie outside another which it overlaps: the strips above and below it, and those beside.
std::vector<platform::PixelRect> outside(const platform::PixelRect& area, const platform::PixelRect& other) {
    const platform::PixelRect over = overlap(area, other);
    const int bottom = area.y + area.height;
    const int overBottom = over.y + over.height;
    const int right = area.x + area.width;
    const int overRight = over.x + over.width;
    // The strips do not overlap each other: a 2 by 2 hole at 4, 4 in a 10 by 10 area leaves 10 by
    // 4 above and below and 4 by 2 on either side, 96 pixels in all.
    const std::array<platform::PixelRect, 4> strips{platform::PixelRect{area.x, area.y, area.width, over.y - area.y},
                                                    {area.x, overBottom, area.width, bottom - overBottom},
                                                    {area.x, over.y, over.x - area.x, over.height},
                                                    {overRight, over.y, right - overRight, over.height}};
    std::vector<platform::PixelRect> parts;
    std::ranges::copy_if(strips, std::back_inserter(parts), hasPixels);
    return parts;
}

/// Puts an area among the others, joined with those that it comes near. One that only overlaps another, as two moving
/// things a little apart do, stays apart until `withoutOverlaps`.
void addArea(std::vector<platform::PixelRect>& areas, platform::PixelRect area) {
    for (auto near = areas.begin(); near != areas.end();) {
        if (areNear(*near, area)) {
            // The joined area may come near some that were passed already, so the search starts
            // over. Each join removes one area, so this ends.
            area = around(*near, area);
            areas.erase(near);
            near = areas.begin();
        } else {
            ++near;
        }
    }
    areas.push_back(area);
}

/// The same pixels in areas of which no two overlap, so that nothing is drawn twice over: each area less what the
/// ones before it hold.
std::vector<platform::PixelRect> withoutOverlaps(const std::vector<platform::PixelRect>& areas) {
    std::vector<platform::PixelRect> apart;
    for (const platform::PixelRect& area : areas) {
        std::vector<platform::PixelRect> parts{area};
        for (const platform::PixelRect& earlier : apart) {
            std::vector<platform::PixelRect> left;
            for (const platform::PixelRect& part : parts) {
                if (hasPixels(overlap(part, earlier))) {
                    std::ranges::copy(outside(part, earlier), std::back_inserter(left));
                } else {
                    left.push_back(part);
                }
            }
            parts = std::move(left);
        }
        apart.insert(apart.end(), parts.begin(), parts.end());
    }
    return apart;
}

/// Which of the values belong to one of their longest increasing runs, not necessarily adjacent.
std::vector<bool> longestRising(const std::vector<std::size_t>& values) {
    std::vector<std::size_t> ends; // For each length, the position of the least value that ends a run of it.
    std::vector<std::size_t> before(values.size()); // The position before each in its run, or SIZE_MAX.
    for (std::size_t i = 0; i < values.size(); ++i) {
        // `ends` is ordered by value, so a binary search finds the first run whose end is not
        // less. An equal value takes that end's place instead of following it, which keeps runs
        // strictly rising.
        const auto length = std::ranges::lower_bound(ends, values[i], {}, [&](std::size_t at) { return values[at]; });
        before[i] = length == ends.begin() ? SIZE_MAX : *(length - 1);
        if (length == ends.end()) {
            ends.push_back(i);
        } else {
            *length = i;
        }
    }
    std::vector<bool> inRun(values.size());
    for (std::size_t at = ends.empty() ? SIZE_MAX : ends.back(); at != SIZE_MAX; at = before[at]) {
        inRun[at] = true;
    }
    return inRun;
}

} // namespace

// Repaints only the given areas. With `under`, a picture of the first `fromTriangle` triangles,
// each area starts as a copy of it and just the later triangles follow; without it, each starts
// from the background and all triangles count.
void DrawList::drawOn(platform::Display& display, std::span<const platform::PixelRect> areas,
                      const platform::Texture* under, std::size_t fromTriangle) const {
    if (under == nullptr) {
        fromTriangle = 0;
    }
    std::vector<platform::PixelRect> batchBounds;
    std::vector<std::size_t> firstVertices;
    std::vector<std::size_t> firstIndices;
    for (std::size_t vertex = 0, index = 0; const Batch& batch : batches_) {
        platform::PixelRect bounds{};
        for (std::size_t i = vertex; i < vertex + batch.vertexCount; ++i) {
            // A block of 3 by 3 about each corner leaves a pixel of margin: 10.4 gives 9 to 11.
            const platform::PixelRect dot{static_cast<int>(std::floor(vertices_[i].x)) - 1,
                                          static_cast<int>(std::floor(vertices_[i].y)) - 1, 3, 3};
            // The first corner replaces the empty start, which would otherwise pull the bounds to
            // 0, 0.
            bounds = i == vertex ? dot : around(bounds, dot);
        }
        batchBounds.push_back(overlap(bounds, batch.clip));
        firstVertices.push_back(vertex);
        firstIndices.push_back(index);
        vertex += batch.vertexCount;
        index += batch.indexCount;
    }
    const std::span<const platform::Vertex> vertices = vertices_;
    const std::span<const int> indices = indices_;
    const std::size_t fromIndex = fromTriangle * 3;
    for (const platform::PixelRect& area : areas) {
        if (under != nullptr) {
            display.copyArea(*under, area);
        } else {
            display.fill(area, background);
        }
        for (std::size_t i = 0; i < batches_.size(); ++i) {
            const Batch& batch = batches_[i];
            // The indices of this batch that `under` holds already. With `fromIndex` 30, a batch
            // of 24 from 0 is skipped whole, one of 12 from 24 skips 6, and one from 36 skips
            // none; the inner minimum keeps the unsigned difference from wrapping.
            const std::size_t skipped = std::min<std::size_t>(fromIndex - std::min(fromIndex, firstIndices[i]),
                                                              static_cast<std::size_t>(batch.indexCount));
            const platform::PixelRect clip = overlap(batch.clip, area);
            if (skipped == static_cast<std::size_t>(batch.indexCount) || !hasPixels(clip) ||
                !hasPixels(overlap(batchBounds[i], area))) {
                continue;
            }
            display.setClip(clip);
            display.draw(batch.sheet != nullptr ? &batch.sheet->texture() : nullptr,
                         vertices.subspan(firstVertices[i], batch.vertexCount),
                         indices.subspan(firstIndices[i] + skipped, batch.indexCount - skipped), batch.blend);
        }
    }
    display.setClip(std::nullopt);
}

// Draws the first `triangles` triangles over the background, which is the picture that `drawOn`
// expects as `under` with the same count.
void DrawList::drawStartOn(platform::Display& display, std::size_t triangles) const {
    display.clear(background);
    std::span<const platform::Vertex> vertices = vertices_;
    std::span<const int> indices = indices_;
    std::size_t left = triangles * 3;
    for (const Batch& batch : batches_) {
        if (left == 0) {
            break;
        }
        const std::size_t drawn = std::min(left, static_cast<std::size_t>(batch.indexCount));
        display.setClip(batch.clip);
        display.draw(batch.sheet != nullptr ? &batch.sheet->texture() : nullptr, vertices.first(batch.vertexCount),
                     indices.first(drawn), batch.blend);
        left -= drawn;
        vertices = vertices.subspan(batch.vertexCount);
        indices = indices.subspan(batch.indexCount);
    }
    display.setClip(std::nullopt);
}

// How many triangles both lists begin with alike, so that one picture of them can serve both.
// Lists of another size or background share nothing, as even the cleared picture differs.
std::size_t DrawList::sharedStart(const DrawList& other) const {
    if (size_ != other.size_ || background != other.background) {
        return 0;
    }
    std::size_t shared = 0;
    std::size_t firstVertex = 0;
    std::size_t otherFirstVertex = 0;
    std::size_t index = 0;
    for (std::size_t i = 0; i < batches_.size() && i < other.batches_.size(); ++i) {
        const Batch& mine = batches_[i];
        const Batch& theirs = other.batches_[i];
        if (mine.sheet != theirs.sheet || mine.stamp != theirs.stamp || mine.blend != theirs.blend ||
            mine.clip != theirs.clip) {
            break;
        }
        const std::size_t common = std::min(mine.indexCount, theirs.indexCount);
        for (std::size_t at = 0; at < common; ++at) {
            const platform::Vertex& a = vertices_[firstVertex + indices_[index + at]];
            const platform::Vertex& b = other.vertices_[otherFirstVertex + other.indices_[index + at]];
            if (std::memcmp(&a, &b, sizeof a) != 0) {
                // Rounds down to whole triangles: a difference at index 7 leaves 2.
                return shared + at / 3;
            }
        }
        shared += common / 3;
        // The shorter batch is used up, and what follows in the two lists no longer lines up.
        if (mine.indexCount != theirs.indexCount) {
            break;
        }
        // Equal triangles may use different counts of vertices, so each list has its own vertex
        // offset. One index offset serves both, as the index counts were equal so far.
        firstVertex += mine.vertexCount;
        otherFirstVertex += theirs.vertexCount;
        index += mine.indexCount;
    }
    return shared;
}

// Lists each triangle with a hash of its look: the state of its batch and its corners' contents,
// not its indices. A triangle thus keeps its hash when others are put in front of it.
std::vector<DrawList::Piece> DrawList::pieces() const {
    std::vector<Piece> pieces;
    pieces.reserve(indices_.size() / 3);
    std::size_t firstIndex = 0;
    std::size_t firstVertex = 0;
    for (int batchNumber = 0; const Batch& batch : batches_) {
        const std::uint64_t batchHash =
            std::hash<const void*>()(batch.sheet) ^ (batch.stamp * 0x9e3779b97f4a7c15ULL) ^
            (static_cast<std::uint64_t>(batch.blend) << 7) ^
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip.x)) << 11) ^
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip.y)) << 23) ^
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip.width)) << 37) ^
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(batch.clip.height)) << 49);
        for (std::size_t index = firstIndex; index < firstIndex + batch.indexCount; index += 3) {
            // FNV-1a over the corners' bytes.
            std::uint64_t hash = 0xcbf29ce484222325ULL ^ batchHash;
            for (int corner = 0; corner < 3; ++corner) {
                const platform::Vertex& vertex = vertices_[firstVertex + indices_[index + corner]];
                std::array<unsigned char, sizeof(platform::Vertex)> bytes{};
                std::memcpy(bytes.data(), &vertex, sizeof vertex);
                for (const unsigned char byte : bytes) {
                    hash = (hash ^ byte) * 0x100000001b3ULL;
                }
            }
            pieces.push_back({hash, batchNumber, index, firstVertex});
        }
        firstIndex += batch.indexCount;
        firstVertex += batch.vertexCount;
        ++batchNumber;
    }
    return pieces;
}

// Unequal hashes settle it at once; equal ones may still be chance, so everything is compared.
bool DrawList::isSame(const Piece& piece, const DrawList& other, const Piece& otherPiece) const {
    if (piece.hash != otherPiece.hash || batches_[piece.batch].sheet != other.batches_[otherPiece.batch].sheet ||
        batches_[piece.batch].stamp != other.batches_[otherPiece.batch].stamp ||
        batches_[piece.batch].blend != other.batches_[otherPiece.batch].blend ||
        batches_[piece.batch].clip != other.batches_[otherPiece.batch].clip) {
        return false;
    }
    for (int corner = 0; corner < 3; ++corner) {
        const platform::Vertex& mine = vertices_[piece.firstVertex + indices_[piece.firstIndex + corner]];
        const platform::Vertex& theirs =
            other.vertices_[otherPiece.firstVertex + other.indices_[otherPiece.firstIndex + corner]];
        if (std::memcmp(&mine, &theirs, sizeof mine) != 0) {
            return false;
        }
    }
    return true;
}

platform::PixelRect DrawList::boundsOf(const Piece& piece) const {
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
    for (int corner = 0; corner < 3; ++corner) {
        const platform::Vertex& vertex = vertices_[piece.firstVertex + indices_[piece.firstIndex + corner]];
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    if (!(left <= right && top <= bottom)) { // A corner that is no number.
        return batches_[piece.batch].clip;
    }
    // A pixel of margin on each side, for rounding to whole pixels and for smoothing.
    const auto floorOf = [](float value) { return static_cast<int>(std::clamp(std::floor(value), -1e6F, 1e6F)); };
    // From 10.4 to 20.7 this gives x 9 and width 13, the pixels 9 to 21.
    const platform::PixelRect touched{floorOf(left) - 1, floorOf(top) - 1, floorOf(right) - floorOf(left) + 3,
                                      floorOf(bottom) - floorOf(top) + 3};
    return overlap(touched, batches_[piece.batch].clip);
}

// Gives the areas in which this list and an earlier one may look different; none when nothing
// changed. Triangles with an equal partner in unchanged order stay, and every other one of either
// list adds its bounds: the new place must be painted, and the old one painted over.
std::vector<platform::PixelRect> DrawList::changedSince(const DrawList& earlier) const {
    const platform::PixelRect whole{0, 0, size_.width, size_.height};
    if (size_ != earlier.size_ || background != earlier.background) {
        return {whole};
    }
    const std::vector<Piece> mine = pieces();
    const std::vector<Piece> theirs = earlier.pieces();
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> theirsByHash;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        theirsByHash[theirs[i].hash].push_back(i);
    }
    // Each of mine is matched with the first of theirs that is the same and not matched yet.
    std::vector<bool> theirsMatched(theirs.size());
    std::vector<std::size_t> matchedMine;
    std::vector<std::size_t> matchedTheirs;
    // Both lists are walked in rising order, so `matchedMine` rises by itself, and twins are
    // paired first with first rather than crosswise.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto candidates = theirsByHash.find(mine[i].hash);
        if (candidates == theirsByHash.end()) {
            continue;
        }
        for (const std::size_t candidate : candidates->second) {
            if (!theirsMatched[candidate] && isSame(mine[i], earlier, theirs[candidate])) {
                theirsMatched[candidate] = true;
                matchedMine.push_back(i);
                matchedTheirs.push_back(candidate);
                break;
            }
        }
    }
    // Matched triangles whose order among the others changed must be drawn again too.
    const std::vector<bool> keepsOrder = longestRising(matchedTheirs);
    // If A, B, C became B, C, A, the matches are 1, 2, 0: B and C stay, and only A is drawn again,
    // since it now lies over them.
    std::vector<bool> theirsStay(theirs.size());
    std::vector<bool> mineStay(mine.size());
    for (std::size_t i = 0; i < matchedMine.size(); ++i) {
        if (keepsOrder[i]) {
            mineStay[matchedMine[i]] = true;
            theirsStay[matchedTheirs[i]] = true;
        }
    }
    std::vector<platform::PixelRect> areas;
    const auto add = [&](const DrawList& list, const Piece& piece) {
        const platform::PixelRect area = overlap(list.boundsOf(piece), whole);
        if (hasPixels(area)) {
            addArea(areas, area);
        }
        if (areas.size() > kMostAreas) {
            const platform::PixelRect all = std::accumulate(areas.begin(), areas.end(), areas.front(), around);
            areas = {all};
        }
    };
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!mineStay[i]) {
            add(*this, mine[i]);
        }
    }
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (!theirsStay[i]) {
            add(earlier, theirs[i]);
        }
    }
    areas = withoutOverlaps(areas);
    // Each cut can turn one area into as many as four, so the limit may be passed again.
    if (areas.size() > kMostAreas) {
        return {std::accumulate(areas.begin(), areas.end(), areas.front(), around)};
    }
    return areas;
}

// Whether both lists hold the same things to draw. The division into meshes and graphics and the
// exact corners are left out, as they do not change the picture. With a corner that is not a
// number the answer is no, even for a list and itself.
bool DrawList::looksLike(const DrawList& other) const {
    const auto sameVertex = [](const platform::Vertex& a, const platform::Vertex& b) {
        return a.x == b.x && a.y == b.y && a.color == b.color && a.u == b.u && a.v == b.v;
    };
    return size_ == other.size_ && background == other.background && batches_ == other.batches_ &&
           std::ranges::equal(vertices_, other.vertices_, sameVertex) && indices_ == other.indices_;
}

} // namespace engine
