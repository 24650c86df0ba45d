#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A tween of its own node that is set up in the scene. Every `play` starts from the pose that the first one found.
class AuthoredMotion : public Component {
public:
    static void describe(Schema& schema);

    void play();
    /// Holds the present pose.
    void stop() { running_.cancel(); }
    bool isPlaying() const { return running_.isActive(); }

    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::Default;
    int plays = 1; ///< Negative means without end.
    bool pingPong = false;
    bool relative = false; ///< The goal is an offset from the start.
    bool playOnShow = false;

private:
    void onShow() override;

    /// What the tween changes.
    virtual Vec3 pose() const = 0;
    virtual void setPose(Vec3 pose) = 0;
    virtual Tween begin() = 0;

    std::optional<Vec3> firstPose_;
    Tween running_;
};

/// Takes one property straight to a goal.
class AuthoredTween final : public AuthoredMotion {
public:
    /// In scenes: position, scale, rotation or alpha.
    enum class Property { Position, Scale, Rotation, Alpha };

    static void describe(Schema& schema);

    Property property = Property::Position;
    Vec3 to;         ///< A local position, a scale, or degrees.
    float alpha = 1; ///< The goal of the node's graphic, for `Property::Alpha`.

private:
    Vec3 pose() const override;
    void setPose(Vec3 pose) override;
    Tween begin() override;
};

/// Moves from where the node is through a list of local positions.
class AuthoredPath final : public AuthoredMotion {
public:
    static void describe(Schema& schema);

    List<Vec3> points;
    bool curved = true;
    bool closed = false;

private:
    Vec3 pose() const override { return node().localPosition(); }
    void setPose(Vec3 pose) override { node().setLocalPosition(pose); }
    Tween begin() override;
};

} // namespace engine
