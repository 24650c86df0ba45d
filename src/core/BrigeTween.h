#pragma once

#include "core/Prelude.h"

namespace lessons {

/// The lessons' moves and delays, all in game time and with one gentle ease. Settings chain on the returned handle.
/// Whatever calls back takes its owner first, and is dropped with it.
class BrigeTween {
public:
    BrigeTween() = delete;

    static constexpr Ease ProTween = Ease::InOutSine;

    static Tween scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween scale(Ref<Node> node, float to, float seconds);
    static Tween scaleRect(Ref<Node> rect, Vec3 to, float seconds);
    /// Three runs, each from the scale that the node began with.
    static Tween scaleloop(Ref<Node> node, Vec3 to, float seconds);

    /// World position.
    static Tween move(Ref<Node> node, Vec3 to, float seconds);
    static Tween moveX(Ref<Node> node, float to, float seconds);
    static Tween moveY(Ref<Node> node, float to, float seconds);
    /// Local position.
    static Tween moveLocal(Ref<Node> node, Vec3 to, float seconds);
    static Tween moveLocalX(Ref<Node> node, float to, float seconds);
    static Tween moveLocalY(Ref<Node> node, float to, float seconds);
    /// Anchored position.
    static Tween moveRect(Ref<Node> rect, Vec3 to, float seconds);
    static Tween moveRectComplete(Ref<Object> owner, Ref<Node> rect, Vec3 to, float seconds,
                                  std::function<void()> callback);
    /// `count` runs, each from the start. A count of -1 is three runs, not an endless loop.
    static Tween moveLoop(Ref<Node> node, Vec3 to, float seconds, int count);
    static Tween moveLoopRect(Ref<Node> rect, Vec3 to, float seconds, int count);

    /// Blinks the node's label: it vanishes and fades back in, `timeRepeat` times.
    static Tween TextAlpha(Ref<Node> rect, int timeRepeat);
    /// A small shake of the head, which ends where it began.
    static void shaking(Ref<Node> rect);

    static Tween Delay(Ref<Object> owner, float seconds, std::function<void()> callback);
    static void call(const std::function<void()>& callback) { callback(); }

    /// These two spare delayed calls.
    static void cancel(Ref<Node> node) { tween::cancel(node); }
    static void Stop(Ref<Node> node) { cancel(node); }
    static void Kill(Ref<Node> node);

    /// A copy of a packaged template, at the template's scale and exactly on `parent`, or at the origin without one.
    /// Empty and logged when there is no such template.
    static Ref<Node> createPrefab(Ref<Node> parent, std::string_view path);
};

} // namespace lessons
