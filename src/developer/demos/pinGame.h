#pragma once

#include "core/Prelude.h"

// A wheel that turns, and pins that are shot into it.
namespace lessons::developer {

class Rotator final : public Component {
public:
    static void describe(Schema& schema);

    float Speed = 100; ///< Degrees a second, anticlockwise.

private:
    void onFrame() override;
};

/// Flies up until it meets a trigger tagged "Rotator", and then turns with it.
class Pin final : public Component {
public:
    static void describe(Schema& schema);

    float Speed = 20; ///< Units a second.
    bool isPinned = false;

private:
    void onFrame() override;
    void onTriggerEnter(Node& other) override;
};

/// Puts a new pin on the first canvas at every press.
class SpinController final : public Component {
public:
    static void describe(Schema& schema);

    Template pin;
    Ref<Node> spawnPoint;

private:
    void onFrame() override;
};

} // namespace lessons::developer
