#pragma once

#include "core/Prelude.h"

namespace lessons::developer {

/// A skeleton that flies in a straight line, with a flash where it set out. Both go when it has left the field.
class Bullet final : public Component {
public:
    /// `effectName` is a packaged template in "Prefabs/effects/", or empty for no flash. `angle` is in radians,
    /// clockwise, and `speed` in units a frame.
    void Init(std::string_view effectName, float angle, float speed);

private:
    void onFrame() override;
    void flash(std::string_view effectName, float degrees, float timeScale);

    Vec2 step_;
    Ref<Node> effect_;
};

/// Fires a `Bullet` towards every press.
class BulletGun final : public Component {
public:
    static void describe(Schema& schema);

    Template bullet;
    std::string effect;
    float speed = 0.15F; ///< Units a frame.

private:
    void onFrame() override;
};

} // namespace lessons::developer
