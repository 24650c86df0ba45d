#pragma once

#include "minigames/quiz/Carried.h"

// The two components of the mascot in `GameOtoLuon`.
namespace lessons {

class GameOtoLuon;

/// Lets the finger steer the car within the play area of the game above it.
class DragGameOtoLuon final : public Carried {
public:
    Vec2 initialPosition;

private:
    void onStart() override;
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;
    void onColliderUp(const Pointer& pointer) override;

    Ref<GameOtoLuon> _otoLuon;
};

/// Pushes away whatever the car bumps into, but for the walls, and tells the game.
class PimzoGameOtoLuon final : public Component {
public:
    Vec2 direction; ///< Of the last push.

private:
    void onCollisionEnter(Node& other) override;
};

} // namespace lessons
