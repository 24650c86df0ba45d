#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/layout/Arranger.h"

namespace engine {

/// Places its node's shown children, in order, inside its rectangle. A child takes the room of its own rectangle
/// whatever its scale, so one that pops in pushes nothing aside.
class Layout : public Arranger {
public:
    using Align = Label::Align;
    using VerticalAlign = Label::VerticalAlign;

    static void describe(Schema& schema);

    /// Runs this and the arrangers below it at once.
    void arrange() { arrangeNow(node()); }
    /// The room that the children need, with the padding.
    Vec2 contentSize() const { return blockSize() + padding * 2; }

    Vec2 padding; ///< At each side, and at the top and the bottom.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

protected:
    virtual Vec2 blockSize() const = 0;

    /// Where something of that size lies in `room`, by the alignment.
    Box aligned(Vec2 size, Box room) const;
    /// Where the children lie together.
    Box block() const;
    /// Moves `child` so that its rectangle is aligned in `room`.
    void put(Node& child, Box room) const;
};

/// Children one after the other.
class StackLayout : public Layout {
public:
    static void describe(Schema& schema);

    void placeChildren() override;

    float spacing = 0;

protected:
    explicit StackLayout(bool across) : across_(across) {}

private:
    Vec2 blockSize() const override;

    bool across_;
};

/// From left to right.
class RowLayout final : public StackLayout {
public:
    RowLayout() : StackLayout(true) {}
};

/// From top to bottom.
class ColumnLayout final : public StackLayout {
public:
    ColumnLayout() : StackLayout(false) {}
};

/// Equal cells, filled row by row from the top left. A short last row is aligned like the whole.
class GridLayout final : public Layout {
public:
    static void describe(Schema& schema);

    void resize() override;
    void placeChildren() override;

    Vec2 cellSize; ///< Given to every child. When it is zero they keep their sizes, and a cell holds the largest.
    Vec2 spacing;
    int columns = 0; ///< When 0, it follows from `rows`, or without that from the rectangle's width.
    int rows = 0;

private:
    struct Plan {
        Vec2 cell;
        int children = 0;
        int columns = 0;
    };

    Plan plan() const;
    Vec2 sizeOfCells(Vec2 cell, int across, int down) const;
    Vec2 blockSize() const override;
};

} // namespace engine
