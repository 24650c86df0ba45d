#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Reports a tap on `EVENTITEMSSTEP`, as long as the lesson accepts answers.
class ItemClickStep final : public Component {
    void onTap(const Pointer& pointer) override;
};

namespace LearnTween {

/// Reports a press on its collider on `EVENTITEMSSTEP`, as long as the lesson accepts answers.
class Touch final : public Component {
    void onColliderDown(const Pointer& pointer) override;
};

} // namespace LearnTween

/// Reports every tap on `EVENTITEMSCHECK`, even while the lesson accepts no answers.
class ItemCheck final : public Component {
    void onTap(const Pointer& pointer) override;
};

/// Marks a piece of the worm game.
class TouchWorm final : public Component {
public:
    static void describe(Schema& schema);

    int id = 100;
};

} // namespace lessons
