#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// Tweens run in game time, go on while their node is hidden and end with it. Several may drive one property: all of
// them complete, and the one made last writes last.
namespace engine::tween {

/// World position.
Tween move(Ref<Node> node, Vec3 to, float seconds);
Tween moveX(Ref<Node> node, float to, float seconds);
Tween moveY(Ref<Node> node, float to, float seconds);
Tween moveLocal(Ref<Node> node, Vec3 to, float seconds);
Tween moveLocalX(Ref<Node> node, float to, float seconds);
Tween moveLocalY(Ref<Node> node, float to, float seconds);
/// Anchored position.
Tween moveRect(Ref<Node> node, Vec3 to, float seconds);
Tween moveRectX(Ref<Node> node, float to, float seconds);
Tween moveRectY(Ref<Node> node, float to, float seconds);

Tween scale(Ref<Node> node, Vec3 to, float seconds);
Tween scale(Ref<Node> node, float to, float seconds);
Tween scaleX(Ref<Node> node, float to, float seconds);
Tween scaleY(Ref<Node> node, float to, float seconds);
Tween resize(Ref<Node> node, Vec2 to, float seconds);

/// To these local angles, each the shorter way round.
Tween rotate(Ref<Node> node, Vec3 degrees, float seconds);
Tween rotateY(Ref<Node> node, float degrees, float seconds);
Tween rotateZ(Ref<Node> node, float degrees, float seconds);
/// By these local angles: 360 is a full turn.
Tween turnBy(Ref<Node> node, Vec3 degrees, float seconds);

/// The alpha of the node's own image, sprite or label; of its canvas group when it has none of them.
Tween fade(Ref<Node> node, float alpha, float seconds);
Tween fadeGroup(Ref<Node> node, float alpha, float seconds);
Tween tint(Ref<Node> node, Color to, float seconds);
/// The fill amount of the node's image.
Tween fill(Ref<Node> node, float to, float seconds);

/// Any number, handed to `apply` on every step. It ends with `owner`.
Tween value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply);

struct PathOptions {
    bool curved = true; ///< A Catmull-Rom curve through the points; otherwise straight legs.
    bool local = false; ///< The points are local positions; otherwise world positions.
    bool closed = false;
};
/// From the current position through the points, at an even speed before easing.
Tween path(Ref<Node> node, List<Vec3> points, float seconds, PathOptions options = {});

/// Each trembles by up to `strength`, ever less, and ends where it began.
Tween shake(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);
Tween shakeRotation(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);
Tween shakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings = 10);

/// These act on every tween of the node, and spare delayed calls.
void cancel(Ref<Node> node);
void pause(Ref<Node> node);
void resume(Ref<Node> node);
void restart(Ref<Node> node);
bool isTweening(Ref<Node> node);

/// Cancels every tween and delayed call of the scene's nodes and components, calls by name included. What the scene
/// itself owns, such as the reload that follows a replay, goes on, and so does all that belongs to other scenes.
void cancelScene(const Scene& scene);

} // namespace engine::tween
