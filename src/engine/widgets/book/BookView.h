#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Image.h"

namespace engine {

class Curl;

/// An open book that fills its node's rectangle, with the spine in the middle. A paper curls over when it is dragged
/// from a hot spot, or when `turn` is called.
///
/// It takes the faces in, sizes them, and lets only those be seen that lie on top. A face's own switch is left to
/// whoever owns the book.
class BookView final : public Component {
public:
    /// Forward is from right to left. In scenes: forward or backward.
    enum class Direction { Forward, Backward };

    struct Paper {
        static void describe(Schema& schema);

        Ref<Node> front; ///< Seen while the paper lies on the right.
        Ref<Node> back;  ///< Seen while it lies on the left.
    };

    static void describe(Schema& schema);

    bool isTurning() const { return turn_.has_value(); }
    /// No paper is in the air, and there is one on that side.
    bool canTurn(Direction direction) const;
    /// Turns one paper, if it can, and tells whether it could.
    bool turn(Direction direction, float seconds);
    /// Puts the faces in their places, after `papers` or `currentPaper` has been changed.
    void layOut();

    List<Paper> papers;
    int currentPaper = 0;  ///< The top one on the right; the number of papers when all lie on the left.
    Ref<Node> leftHotSpot; ///< While it is visible, a drag that begins in its rectangle takes hold of the paper.
    Ref<Node> rightHotSpot;
    Ref<Image> forwardShadow; ///< Laid along the fold, on the page that is uncovered. Darkest at its left edge.
    Ref<Image> backwardShadow;

    std::function<bool(Direction)> mayGrab; ///< Asked, if it is set, before a drag takes hold.
    Signal<Direction> grabbed;              ///< Just before a drag lifts the paper.
    Signal<bool> settled;                   ///< The paper lies flat again: turned over, or fallen back.

private:
    struct Turn {
        Direction direction;
        Vec2 corner;    ///< Where the corner that leads lay.
        Vec2 carriedTo; ///< Where it is now.
        bool isHeld = false;
    };

    void onCreate() override;
    void onHide() override { letGo(); }
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& /*pointer*/) override { letGo(); }

    Node& addLayer(std::string name);
    Vec2 pageSize() const;
    Vec2 pointOnBook(Vec2 screen) const;
    void putFace(Ref<Node> face, Node& layer, float side) const;

    void lift(Direction direction, bool byTopCorner);
    void carryCorner(Vec2 to);
    void castShadows(const Curl& curl);
    void letGo();
    void glide(bool turnsOver, float seconds, float arc);
    void settle(bool turnedOver);

    std::optional<Turn> turn_;
    Ref<Node> stack_; ///< Hidden: the faces that are covered.
    Ref<Node> lying_;
    Ref<Node> foldShadows_;
    Ref<Node> upperSide_;
    Ref<Node> flapShadow_;
    Ref<Node> underSide_;
};

/// Turns the papers of the `BookView` on its node without a finger.
class BookFlipper final : public Component {
public:
    static void describe(Schema& schema);

    /// Turns one paper. It does nothing during a turn, or when there is none on that side.
    void start();

    BookView::Direction direction = BookView::Direction::Forward;
    float seconds = 1;
    Signal<> started;
};

} // namespace engine
