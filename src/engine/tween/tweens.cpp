/*
 * Builds tweens of transforms, sizes, colours and component values, and controls those already
 * queued. The builders all end in `property`, which wraps a read and a write function in a
 * PropertyMotion and hands it to the scheduler; `whole`, `oneAxis` and `fraction` fit poses,
 * single axes and component fields to that form. The motion reads its start when the job begins
 * and writes a value on each step. The controls ask the scheduler for the matching jobs and act on
 * each.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::tween {
namespace {

template <class T>
T sum(T a, T b, float share) {
    return a + b * share;
}

template <>
Color sum(Color a, Color b, float share) {
    // Channels are not clamped, so an overshooting ease can take them out of their usual range.
    return {a.r + b.r * share, a.g + b.g * share, a.b + b.b * share, a.a + b.a * share};
}

/// Takes a value that is read and written through two functions straight to a goal.
template <class T, class Read, class Write>
class PropertyMotion final : public Motion {
public:
    using Aim = T (*)(T start, T goal);

    PropertyMotion(T goal, Read read, Write write, Aim aim) : goal_(goal), read_(read), write_(write), aim_(aim) {}

    void begin() override {
        // `swapEnds` may have begun the motion already. Reading again would take the value it
        // wrote as the start and lose the swap.
        if (std::exchange(begun_, true)) {
            return;
        }
        start_ = read_();
        if (relative_) {
            // A relative goal skips the aim, so an offset in degrees is kept as given and not
            // shortened.
            goal_ = sum(start_, goal_, 1);
        } else if (aim_ != nullptr) {
            goal_ = aim_(start_, goal_);
        }
    }

    void apply(float share, int laps) override {
        const float way = share + static_cast<float>(laps);
        // Laps count as whole ways: from 10 to 30, share 0.5 after 2 laps is way 2.5, which gives
        // 60. At exactly 1 the goal itself is written, free of rounding.
        write_(way == 1 ? goal_ : sum(start_, sum(goal_, start_, -1), way));
    }

    void swapEnds() override {
        // The start must be known before the swap. With the property at 10 and a given value of
        // 30, it jumps to 30 and then runs back to 10.
        begin();
        std::swap(start_, goal_);
        write_(start_);
    }

    void makeRelative() override { relative_ = true; }

private:
    T start_{};
    T goal_;
    Read read_;
    Write write_;
    Aim aim_;
    bool begun_ = false;
    bool relative_ = false;
};

template <class T, class Read, class Write>
Tween property(Ref<Object> target, T goal, float seconds, Read read, Write write, T (*aim)(T, T) = nullptr) {
    auto motion = std::make_unique<PropertyMotion<T, Read, Write>>(goal, std::move(read), std::move(write), aim);
    return handleOf(systemOf<Scheduler>().add(target, seconds, std::move(motion)));
}

// A getter and its setter, so that the same builders serve position, scale and rotation.
struct Pose {
    Vec3 (Transform::*read)() const;
    void (Transform::*write)(Vec3);
};
constexpr Pose kWorld{&Transform::position, &Transform::setPosition};
constexpr Pose kLocal{&Transform::localPosition, &Transform::setLocalPosition};
constexpr Pose kAnchored{&Transform::anchoredPosition, &Transform::setAnchoredPosition};
constexpr Pose kScale{&Transform::localScale, &Transform::setLocalScale};
constexpr Pose kRotation{&Transform::localRotation, &Transform::setLocalRotation};

// A job is stepped only while its target lives, so its motion may hold the node itself.
Tween whole(Node& node, Pose pose, Vec3 goal, float seconds, Vec3 (*aim)(Vec3, Vec3) = nullptr) {
    return property(
        node, goal, seconds, [&node, pose] { return (node.*pose.read)(); },
        [&node, pose](Vec3 value) { (node.*pose.write)(value); }, aim);
}

Tween oneAxis(Node& node, Pose pose, float Vec3::* axis, float goal, float seconds,
              float (*aim)(float, float) = nullptr) {
    const auto write = [&node, pose, axis](float value) {
        // The other axes are read afresh at each write, so tweens of x and y can run side by side
        // without undoing each other.
        Vec3 all = (node.*pose.read)();
        all.*axis = value;
        (node.*pose.write)(all);
    };
    return property(node, goal, seconds, [&node, pose, axis] { return (node.*pose.read)().*axis; }, write, aim);
}

/// A value from 0 to 1 of a component, which may be removed before its node is.
template <class Part, class Access>
Tween fraction(Ref<Part> part, Access access, float goal, float seconds) {
    const auto write = [part, access](float value) {
        if (part) {
            // The clamp keeps overshooting eases within 0 to 1.
            access(*part) = std::clamp(value, 0.0F, 1.0F);
        }
    };
    // The target is the node, not the part, so once the part is removed the tween runs on without
    // writing and still completes.
    return property(part->node(), goal, seconds, [part, access] { return part ? access(*part) : 0.0F; }, write);
}

float shorterWay(float start, float goal) {
    // The result may lie outside a single turn: from 350 to 10 the shorter way ends at 370, which
    // makes the tween turn forward by 20.
    return start + angleBetween(start, goal);
}

Vec3 shorterWays(Vec3 start, Vec3 goal) {
    return {shorterWay(start.x, goal.x), shorterWay(start.y, goal.y), shorterWay(start.z, goal.z)};
}

void forEachTween(Ref<Node> node, void (Tween::*act)() const) {
    // The list is a copy of pointers, so acting on a job cannot disturb the loop. Jobs without a
    // motion are delayed calls and are passed over.
    for (TweenJob* job : systemOf<Scheduler>().jobsOf(node.get())) {
        if (job->motion) {
            (handleOf(*job).*act)();
        }
    }
}

} // namespace

Tween move(Ref<Node> node, Vec3 to, float seconds) {
    return whole(*node, kWorld, to, seconds);
}

Tween moveX(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kWorld, &Vec3::x, to, seconds);
}

Tween moveY(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kWorld, &Vec3::y, to, seconds);
}

Tween moveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return whole(*node, kLocal, to, seconds);
}

Tween moveLocalX(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kLocal, &Vec3::x, to, seconds);
}

Tween moveLocalY(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kLocal, &Vec3::y, to, seconds);
}

Tween moveRect(Ref<Node> node, Vec3 to, float seconds) {
    return whole(*node, kAnchored, to, seconds);
}

Tween moveRectX(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kAnchored, &Vec3::x, to, seconds);
}

Tween moveRectY(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kAnchored, &Vec3::y, to, seconds);
}

Tween scale(Ref<Node> node, Vec3 to, float seconds) {
    return whole(*node, kScale, to, seconds);
}

Tween scale(Ref<Node> node, float to, float seconds) {
    // One factor for all three axes.
    return scale(node, Vec3::all(to), seconds);
}

Tween scaleX(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kScale, &Vec3::x, to, seconds);
}

Tween scaleY(Ref<Node> node, float to, float seconds) {
    return oneAxis(*node, kScale, &Vec3::y, to, seconds);
}

Tween resize(Ref<Node> node, Vec2 to, float seconds) {
    // The lambdas hold the reference to the node by value, so they do not depend on the caller's
    // copy.
    return property(*node, to, seconds, [node] { return node->size(); }, [node](Vec2 size) { node->setSize(size); });
}

Tween rotate(Ref<Node> node, Vec3 degrees, float seconds) {
    // The aim is applied when the tween begins, so the shorter way is judged from the angles at
    // that moment, after any delay.
    return whole(*node, kRotation, degrees, seconds, shorterWays);
}

Tween rotateY(Ref<Node> node, float degrees, float seconds) {
    return oneAxis(*node, kRotation, &Vec3::y, degrees, seconds, shorterWay);
}

Tween rotateZ(Ref<Node> node, float degrees, float seconds) {
    return oneAxis(*node, kRotation, &Vec3::z, degrees, seconds, shorterWay);
}

Tween turnBy(Ref<Node> node, Vec3 degrees, float seconds) {
    // No aim is given and the goal is an offset, so 360 stays a full turn instead of shrinking to
    // nothing.
    return whole(*node, kRotation, degrees, seconds).relative();
}

Tween fadeGroup(Ref<Node> node, float alpha, float seconds) {
    // The access function returns a reference, which lets `fraction` both read and write through
    // it.
    return fraction(node->get<CanvasGroup>(), [](CanvasGroup& group) -> float& { return group.alpha; }, alpha, seconds);
}

Tween fill(Ref<Node> node, float to, float seconds) {
    return fraction(node->get<Image>(), [](Image& image) -> float& { return image.fillAmount; }, to, seconds);
}

void cancel(Ref<Node> node) {
    forEachTween(node, &Tween::cancel);
}

namespace {
// Gives null for an object that is neither a node nor a component. Null never equals the address
// of a scene, so `cancelScene` spares the jobs of such targets.
const Scene* sceneOf(const Object& object) {
    if (const auto* node = dynamic_cast<const Node*>(&object)) {
        return &node->scene();
    }
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return &component->node().scene();
    }
    return nullptr;
}
} // namespace

void cancelScene(const Scene& scene) {
    for (TweenJob* job : systemOf<Scheduler>().jobsUnderWay()) {
        // `jobsUnderWay` leaves out jobs whose target is gone, so the target can be dereferenced
        // here. Delayed calls are not filtered out, unlike in the controls for one node.
        if (sceneOf(*job->target) == &scene) {
            job->cancel();
        }
    }
}

void pause(Ref<Node> node) {
    forEachTween(node, &Tween::pause);
}

void resume(Ref<Node> node) {
    forEachTween(node, &Tween::resume);
}

void restart(Ref<Node> node) {
    // Also lifts a pause. Tweens that have completed or been cancelled are not found any more and
    // stay ended.
    forEachTween(node, &Tween::restart);
}

bool isTweening(Ref<Node> node) {
    // Tweens that are paused or still in their delay count as well, since only retired jobs are
    // left out.
    return std::ranges::any_of(systemOf<Scheduler>().jobsOf(node.get()),
                               [](const TweenJob* job) { return job->motion != nullptr; });
}

Tween fade(Ref<Node> node, float alpha, float seconds) {
    if (const auto graphic = node->get<Graphic>()) {
        return fraction(graphic, [](Graphic& own) -> float& { return own.color.a; }, alpha, seconds);
    }
    // With nothing to fade, an empty tween of the same length stands in, so that callbacks chained
    // to it still come after the same time.
    return node->get<CanvasGroup>() ? fadeGroup(node, alpha, seconds) : value(node, 0, 1, seconds, [](float) {});
}

Tween tint(Ref<Node> node, Color to, float seconds) {
    const auto graphic = node->get<Graphic>();
    const auto write = [graphic](Color color) {
        if (graphic) {
            graphic->color = color;
        }
    };
    // As in `fraction`, the node is the target and the graphic is checked on each read and write,
    // because it may go first.
    return property(graphic->node(), to, seconds, [graphic] { return graphic ? graphic->color : Color{}; }, write);
}

Tween value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The start is the given number and not a value read back, so each play sets out from `from`
    // whatever `apply` did with the last one.
    return property(owner, to, seconds, [from] { return from; }, std::move(apply));
}

} // namespace engine::tween
