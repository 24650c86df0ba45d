/*
 * Wraps the engine's tweens so that the lessons' scalings, moves and fades share one ease. Most
 * functions start a tween and return its handle, on which repeats and callbacks are chained. The
 * shake builds a chain of three moves that start one another. Destroying a node and copying a
 * packaged template work on the nodes directly.
 */
#include "core/BrigeTween.h"

#include "core/config.h"

namespace lessons {
namespace {

constexpr int kUsualRuns = 3;
constexpr float kBlinkSeconds = 0.6F;
// A shake has three legs, so the whole of it lasts config::Delay.
constexpr float kShakeLegSeconds = config::Delay / 3;
constexpr Vec3 kShakeRight{5, 0};
// Measured from home, not from the right-hand end. The legs cover 5, 15 and 10 units in equal
// times, so the middle one is the fastest.
constexpr Vec3 kShakeLeft{-10, 0};

// Only -1 is translated; other counts reach repeat() as they are.
int loopRuns(int count) {
    return count == -1 ? kUsualRuns : count;
}

} // namespace

Tween BrigeTween::scale(Ref<Node> node, Vec3 to, float seconds) {
    return tween::scale(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::scale(Ref<Node> node, float to, float seconds) {
    // The one factor applies to all three axes, z included.
    return scale(node, Vec3::all(to), seconds);
}

Tween BrigeTween::scaleRect(Ref<Node> rect, Vec3 to, float seconds) {
    return scale(rect, to, seconds);
}

Tween BrigeTween::scaleloop(Ref<Node> node, Vec3 to, float seconds) {
    return scale(node, to, seconds).repeat(kUsualRuns);
}

Tween BrigeTween::move(Ref<Node> node, Vec3 to, float seconds) {
    return tween::move(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveX(Ref<Node> node, float to, float seconds) {
    return tween::moveX(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveY(Ref<Node> node, float to, float seconds) {
    return tween::moveY(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return tween::moveLocal(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveLocalX(Ref<Node> node, float to, float seconds) {
    return tween::moveLocalX(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveLocalY(Ref<Node> node, float to, float seconds) {
    return tween::moveLocalY(node, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveRect(Ref<Node> rect, Vec3 to, float seconds) {
    return tween::moveRect(rect, to, seconds).ease(ProTween);
}

Tween BrigeTween::moveRectComplete(Ref<Object> owner, Ref<Node> rect, Vec3 to, float seconds,
                                   std::function<void()> callback) {
    // The callback belongs to `owner`, which may be another object than the node that moves.
    return moveRect(rect, to, seconds).then(owner, std::move(callback));
}

Tween BrigeTween::moveLoop(Ref<Node> node, Vec3 to, float seconds, int count) {
    return move(node, to, seconds).repeat(loopRuns(count));
}

Tween BrigeTween::moveLoopRect(Ref<Node> rect, Vec3 to, float seconds, int count) {
    return moveRect(rect, to, seconds).repeat(loopRuns(count));
}

Tween BrigeTween::TextAlpha(Ref<Node> rect, int timeRepeat) {
    // Cleared first, so that the fade to 1 starts from nothing. The node must have a Label.
    rect->get<Label>()->setAlpha(0);
    return tween::fade(rect, 1, kBlinkSeconds).ease(ProTween).repeat(timeRepeat);
}

void BrigeTween::shaking(Ref<Node> rect) {
    // Read once, so that all legs are measured from the same point and the last one returns
    // exactly there.
    const Vec3 home = rect->anchoredPosition().xy();
    const auto goHome = [rect, home] { moveRect(rect, home, kShakeLegSeconds); };
    // The closures hold copies of the node handle, the position and the next leg, because they run
    // after this function has returned.
    const auto goLeft = [rect, home, goHome] {
        moveRect(rect, home + kShakeLeft, kShakeLegSeconds).then(rect, goHome);
    };
    moveRect(rect, home + kShakeRight, kShakeLegSeconds).then(rect, goLeft);
}

Tween BrigeTween::Delay(Ref<Object> owner, float seconds, std::function<void()> callback) {
    return callAfter(owner, seconds, std::move(callback));
}

// Destroys the node itself, not just its tweens. An empty reference is ignored.
void BrigeTween::Kill(Ref<Node> node) {
    if (node) {
        node->destroy();
    }
}

Ref<Node> BrigeTween::createPrefab(Ref<Node> parent, std::string_view path) {
    const Template prefab = packaged::findTemplate(path);
    if (!prefab) {
        logError("there is no packaged template \"", path, "\"");
        return {};
    }
    Node& copy = prefab.instantiate(parent);
    // Rotation and position are reset after the copy has its parent, since both are relative to
    // it. The template's scale is left alone.
    copy.setLocalRotation({});
    copy.setLocalPosition({});
    return copy;
}

} // namespace lessons
