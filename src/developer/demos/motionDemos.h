#pragma once

#include "core/Prelude.h"

namespace lessons::developer {

/// Circles round the place where it starts.
class Test final : public Component {
public:
    static void describe(Schema& schema);

    float RotateSpeed = 5; ///< Radians a second, clockwise from the top.
    float Radius = 0.1F;

private:
    void onStart() override { centre_ = node().position(); }
    void onFrame() override;

    Vec3 centre_;
    float angle_ = 0;
};

/// Stays with another node, at its own depth.
class Test2 final : public Component {
public:
    static void describe(Schema& schema);

    Ref<Node> transformLook;

private:
    void onFrame() override;
};

/// Turns its image from white to cyan.
class TestColor final : public Component {
private:
    void onStart() override;
};

/// Sets off a firework on itself.
class TestEffects final : public Component {
private:
    void onStart() override;
};

/// Prints the events of its node's skeleton.
class TestEvent final : public Component {
private:
    void onCreate() override;
};

/// Plays the tweens and paths that are authored on its node.
class testTweenPath final : public Component {
private:
    void onStart() override;
};

/// Grows its objects out of nothing, one after another.
class testTween final : public Component {
public:
    static void describe(Schema& schema);

    void showPopup(int number) { logDebug(number); }

    List<Ref<Node>> objects;

private:
    void onStart() override;
};

// Markers that scenes may carry. They do nothing.
class TestCompression final : public Component {};
class IOSCall final : public Component {};

} // namespace lessons::developer
