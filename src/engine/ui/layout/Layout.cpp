/*
 * Places shown children in rows, columns or grids. Each layout first works out the size of the
 * whole block of children, which `block` aligns within the padded rectangle, and then hands out
 * rooms in that block, in which `put` aligns each child. The same block size serves `contentSize`,
 * so a node fitted to its content and the placing agree. Child sizes must be settled before either
 * is asked for.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Alignment.h"

#include <algorithm>

namespace engine {
namespace {

template <class Visit>
void forEachShownChild(const Node& parent, Visit visit) {
    for (const auto& child : parent.ownedChildren()) {
        if (child->isShown()) {
            visit(*child);
        }
    }
}

Vec2 largerOf(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Rounds up: 7 items at 3 per group make 6 / 3 + 1 = 3 groups.
int groupsOf(int perGroup, int items) {
    return items > 0 ? (items - 1) / perGroup + 1 : 0;
}

} // namespace

ENGINE_COMPONENT(RowLayout, "RowLayout");
ENGINE_COMPONENT(ColumnLayout, "ColumnLayout");
ENGINE_COMPONENT(GridLayout, "GridLayout");

void Layout::describe(Schema& schema) {
    Arranger::describe(schema);
    schema.optional("padding", &Layout::padding);
    schema.optional("align", &Layout::align).choices("centre left right");
    schema.optional("verticalAlign", &Layout::verticalAlign).choices("middle top bottom");
    schema.operation("arrange", &Layout::arrange);
}

Box Layout::aligned(Vec2 size, Box room) const {
    // The spare room is shared out by the alignment. It is negative for something larger than the
    // room, which then sticks out instead of being shrunk.
    const Vec2 min = room.min + (room.size() - size) * alignmentShares(align, verticalAlign);
    return {min, min + size};
}

Box Layout::block() const {
    const Box rect = node().rect();
    return aligned(blockSize(), {rect.min + padding, rect.max - padding});
}

void Layout::put(Node& child, Box room) const {
    const Box rect = child.rect();
    // The child's rectangle is measured from its own origin, so taking off its corner turns a
    // corner in the parent into a position for that origin.
    const Vec2 place = aligned(rect.size(), room).min - rect.min;
    child.setLocalPosition({place.x, place.y, child.anchoredPosition().z});
}

void StackLayout::describe(Schema& schema) {
    Layout::describe(schema);
    schema.optional("spacing", &StackLayout::spacing);
}

void StackLayout::placeChildren() {
    // What remains of the block: each child takes its strip from the left, or from the top, where
    // y is largest.
    Box left = block();
    forEachShownChild(node(), [&](Node& child) {
        const Vec2 size = child.rect().size();
        if (across_) {
            put(child, {left.min, {left.min.x + size.x, left.max.y}});
            left.min.x += size.x + spacing;
        } else {
            put(child, {{left.min.x, left.max.y - size.y}, left.max});
            left.max.y -= size.y + spacing;
        }
    });
}

Vec2 StackLayout::blockSize() const {
    Vec2 sum;
    Vec2 largest;
    // Zero for the first child, so that spacing counts only between children: widths 10, 20 and 30
    // with spacing 5 make 70.
    float gap = 0;
    forEachShownChild(node(), [&](const Node& child) {
        const Vec2 size = child.rect().size();
        sum += size + Vec2{gap, gap};
        largest = largerOf(largest, size);
        gap = spacing;
    });
    return across_ ? Vec2{sum.x, largest.y} : Vec2{largest.x, sum.y};
}

void GridLayout::describe(Schema& schema) {
    Layout::describe(schema);
    schema.optional("cellSize", &GridLayout::cellSize);
    schema.optional("spacing", &GridLayout::spacing);
    schema.optional("columns", &GridLayout::columns);
    schema.optional("rows", &GridLayout::rows);
}

void GridLayout::resize() {
    if (cellSize != Vec2{}) {
        forEachShownChild(node(), [this](Node& child) { child.setSize(cellSize); });
    }
}

void GridLayout::placeChildren() {
    const Plan grid = plan();
    const Box whole = block();
    int index = 0;
    forEachShownChild(node(), [&](Node& child) {
        const int row = index / grid.columns;
        const int column = index++ % grid.columns;
        // With 7 children in 3 columns, the last has index 6: row 2, column 0, and one cell in its
        // row, so that row is aligned as one cell wide.
        const int inRow = std::min(grid.columns, grid.children - row * grid.columns);
        const Vec2 rowStart{aligned(sizeOfCells(grid.cell, inRow, 1), whole).min.x, whole.max.y - grid.cell.y};
        const Vec2 min = rowStart + (grid.cell + spacing) * Vec2{static_cast<float>(column), static_cast<float>(-row)};
        put(child, {min, min + grid.cell});
    });
}

GridLayout::Plan GridLayout::plan() const {
    Plan grid{.cell = cellSize};
    forEachShownChild(node(), [&](const Node& child) {
        ++grid.children;
        if (cellSize == Vec2{}) {
            grid.cell = largerOf(grid.cell, child.rect().size());
        }
    });
    if (columns > 0 || rows > 0) {
        // Rows are an upper limit: 5 children in 4 rows need 2 columns, which fill only 3 rows.
        grid.columns = columns > 0 ? columns : groupsOf(rows, grid.children);
    } else {
        constexpr float kRounding = 0.001F;
        // One spacing is added because n cells have n - 1 gaps: a width of 320 with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The rounding keeps a result just under 3 from losing
        // a column, and the limit to the number of children comes before the cast so that a huge
        // quotient stays in range.
        const float fitting = (node().rect().size().x - 2 * padding.x + spacing.x) / (grid.cell.x + spacing.x);
        grid.columns = fitting > 1 ? static_cast<int>(std::min(fitting + kRounding, float(grid.children))) : 1;
    }
    // No more columns than children, so that a short row is aligned by the cells it has, and at
    // least one, as the count is divided by.
    grid.columns = std::max(std::min(grid.columns, grid.children), 1);
    return grid;
}

Vec2 GridLayout::sizeOfCells(Vec2 cell, int across, int down) const {
    return (cell + spacing) * Vec2{static_cast<float>(across), static_cast<float>(down)} - spacing;
}

Vec2 GridLayout::blockSize() const {
    const Plan grid = plan();
    return grid.children > 0 ? sizeOfCells(grid.cell, grid.columns, groupsOf(grid.columns, grid.children)) : Vec2{};
}

} // namespace engine
