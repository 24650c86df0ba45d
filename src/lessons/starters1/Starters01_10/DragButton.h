#pragma once

#include "core/Prelude.h"

namespace lessons::starters01_10 {

class MainGame;

/// An adjective that the child drags. Dropped on the target it rests beside the hand and is judged; dropped anywhere
/// else it drifts home. Its node is named after its word.
class DragButton final : public Component {
public:
    static void describe(Schema& schema);

    void updateAction();
    void checkTrue();
    void checkFalse();
    void endAction();
    void runEndAction();
    void updateChangScreen();

    static inline RunVar<Ref<Node>> itemBegingDragged; ///< The button under the finger, if any.

    Vec3 startPosition;    ///< Where the present drag began, in the world.
    Ref<Node> startParent; ///< Its parent when the present drag began.
    Ref<Node> ob;
    Vec3 beginPosition; ///< Its home in the world.
    Ref<Node> findhand; ///< A dropped button rests 100 to its right.
    Ref<Label> txtContent;
    Ref<Node> changScreen; ///< Carries the `MainGame`.
    Ref<MainGame> newScreen;

private:
    void onStart() override;
    void onDragBegin(const Pointer& pointer) override;
    void onDragMove(const Pointer& pointer) override;
    void onDragEnd(const Pointer& pointer) override;

    void blockPointer(bool blocks);
};

/// Where the adjectives are dropped.
class Slot final : public Component {
public:
    static void describe(Schema& schema);

    /// Its first child, if it has one.
    Ref<Node> item() const;

    Ref<Node> hand;

private:
    void onPointerDrop(const Pointer& pointer) override;
};

} // namespace lessons::starters01_10
