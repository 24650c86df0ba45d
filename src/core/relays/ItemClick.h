#pragma once

#include "core/Prelude.h"

namespace lessons {

/// An answer that clicks and reports itself on `EVENTITEMS` when it is tapped or its collider is pressed, as long as
/// the lesson accepts answers. The lesson does the judging.
class AnswerItem : public Component {
public:
    static void describe(Schema& schema);

    std::string id;         ///< What the lesson compares with the right answer.
    bool isNoClick = false; ///< Ignores presses on the collider, for an item that has a graphic to tap as well.

private:
    void onTap(const Pointer& pointer) override;
    void onColliderDown(const Pointer& pointer) override;

    void report();
};

/// An answer card. It comes to the front under the pointer, and remembers where it began.
class ItemClick final : public AnswerItem {
public:
    static inline RunVar<bool> isReplay;

    Vec3 oldPos; ///< Its local position when the scene started.

private:
    void onStart() override;
    void onPointerEnter(const Pointer& pointer) override;
};

namespace LearnTween {

/// An answer that keeps its place among its siblings, such as a thing in a picture.
class Click final : public AnswerItem {};

} // namespace LearnTween

} // namespace lessons
