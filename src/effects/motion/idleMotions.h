#pragma once

#include "core/Prelude.h"

// Motions that keep a scene alive. Each starts by itself.
namespace lessons {

/// Spins its node without end.
class MoveCricle final : public Component {
    void onStart() override;
};

/// Darts its node a random way to the side and back, without end.
class MoveXLoop final : public Component {
public:
    float PosX = 0; ///< The local x that it returns to, saved at creation.

private:
    void onCreate() override;
    void onStart() override;
    void dartOut();
    void dartBack();
};

/// Widens its node a little, three times over.
class scaleOther final : public Component {
    void onStart() override;
};

/// Makes its node appear after a delay, and breathe without end.
class scaleLoop final : public Component {
public:
    static void describe(Schema& schema);

    void begin();

    Vec3 oldPos{1, 1, 1}; ///< The scale at rest, saved at the start.
    float Delay = 0.01F;  ///< Seconds.

private:
    void onStart() override;
};

/// Swims its node from one random point to the next.
class Swim final : public Component {
public:
    static void describe(Schema& schema);

    void swim();
    /// Stops for a while, then swims on.
    void PauseGo();

    Vec3 _oldPos{-200, 0}; ///< The middle of the water.
    float TIMEMAX = 40;    ///< Units a second, on a leg that starts from the middle.

private:
    void onStart() override;
};

} // namespace lessons
