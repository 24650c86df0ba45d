/*
 * Moves nodes along paths and shakes them. The public functions choose a motion and its accessors,
 * and `start` queues it with out-quad as the fallback ease. PathMotion lays out marks with running
 * distances when it begins, then finds each place by distance. ShakeMotion draws its random
 * offsets when it is made and adds them to the value read when it begins. Both clamp the share, so
 * overshooting eases stop at the ends.
 */
#include "engine/tween/tweens.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Scheduler.h"

#include <algorithm>

namespace engine::tween {
namespace {

// The neighbours `before` and `after` only shape the bend: t = 0 gives `from` and t = 1 gives
// `to`, whatever they are.
Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = before * 2 - from * 5 + to * 4 - after;
    const Vec3 cube = (from - to) * 3 + after - before;
    return from + ((to - before) + (square + cube * t) * t) * (t / 2);
}

/// Follows a fine polyline laid along the path, by distance.
class PathMotion final : public Motion {
public:
    PathMotion(Node& node, List<Vec3> points, PathOptions options)
        : node_(node), points_(std::move(points)), options_(options) {}

    // Must run once only, because it changes the points in place and appends marks; the job's
    // `begun_` flag, which a restart leaves set, sees to that.
    void begin() override {
        const Vec3 start = options_.local ? node_.localPosition() : node_.position();
        for (Vec3& point : points_) {
            // Relative points are all offsets from the start, not from one another.
            point += relative_ ? start : Vec3{};
        }
        // The start becomes point 0, so the caller's points count from 1, as the waypoint numbers
        // do.
        points_.insert(points_.begin(), start);
        if (options_.closed) {
            points_.push_back(start);
        }
        addMark(start);
        for (int leg = 0; leg + 1 < points_.count(); ++leg) {
            const Vec3 from = points_[leg];
            const Vec3 to = points_[leg + 1];
            for (int mark = 1; mark < kMarksPerLeg; ++mark) {
                const float t = static_cast<float>(mark) / kMarksPerLeg;
                // A curve between two equal points would still swing out and back, so such a leg
                // stays in place.
                addMark(options_.curved && from != to ? catmullRom(point(leg - 1), from, to, point(leg + 2), t)
                                                      : mix(from, to, t));
            }
            // The end is added as given rather than computed, so the path passes exactly through
            // its points.
            addMark(to);
        }
    }

    void apply(float share, int laps) override {
        const float travelled = std::clamp(share, 0.0F, 1.0F) * distances_.back();
        // Finds the first mark beyond the distance travelled. The mark before it is at or short of
        // that distance, so the two differ and the division below is never by zero, even where
        // marks coincide.
        const int next = static_cast<int>(std::ranges::upper_bound(distances_, travelled) - distances_.begin());
        Vec3 place = marks_.back();
        if (next > 0 && next < marks_.count()) {
            const float along = (travelled - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
            place = mix(marks_[next - 1], marks_[next], along);
        }
        // Each finished lap shifts the path by its net displacement, which is zero for a closed
        // one.
        place += (marks_.back() - marks_.front()) * static_cast<float>(laps);
        options_.local ? node_.setLocalPosition(place) : node_.setPosition(place);
        // Counts the start too: with 16 marks per leg, next = 16 gives 1 and next = 17, on
        // reaching the first given point, gives 2.
        reached_ = (next - 1) / kMarksPerLeg + 1;
    }

    void makeRelative() override { relative_ = true; }
    int waypointsReached() const override { return reached_; }

private:
    static constexpr int kMarksPerLeg = 16;

    /// Beyond its ends a closed path wraps round and an open one stands still.
    Vec3 point(int index) const {
        const int last = points_.count() - 1;
        // A closed path holds its start twice, so it wraps at `last`: of 5 points, index -1 gives
        // 3 and index 5 gives 1.
        return points_[options_.closed ? (index + last) % last : std::clamp(index, 0, last)];
    }

    void addMark(Vec3 mark) {
        distances_.push_back(marks_.empty() ? 0 : distances_.back() + distance(marks_.back(), mark));
        marks_.push_back(mark);
    }

    // The node is also the job's target, and a job is not stepped once its target is gone.
    Node& node_;
    List<Vec3> points_;
    PathOptions options_;
    List<Vec3> marks_;
    List<float> distances_;
    int reached_ = 0;
    bool relative_ = false;
};

/// Swings to and fro between random offsets that die away.
class ShakeMotion final : public Motion {
public:
    using Read = Vec3 (Transform::*)() const;
    using Write = void (Transform::*)(Vec3);

    ShakeMotion(Node& node, Read read, Write write, Vec3 strength, int swings)
        : node_(node), read_(read), write_(write) {
        // With a zero offset at either end, the shake leaves from rest and returns to it.
        offsets_.emplace_back();
        for (int i = 0; i < swings; ++i) {
            const float side = i % 2 == 0 ? 1 : -1;
            // With 10 swings this falls from 1 through 0.9 down to 0.1.
            const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
            const Vec3 share{side * randomFloat(0.5F, 1), randomFloat(-1, 1), -side * randomFloat(0.5F, 1)};
            offsets_.push_back(strength * share * left);
        }
        offsets_.emplace_back();
    }

    void begin() override { rest_ = (node_.*read_)(); }

    void apply(float share, int /*laps*/) override {
        const float along = std::clamp(share, 0.0F, 1.0F) * static_cast<float>(offsets_.count() - 1);
        // At share 1 `along` is the last index, so the swing is held to the last pair and the mix
        // runs to its end. Ten swings make 12 offsets: `along` is 11 and the swing 10.
        const int swing = std::min(static_cast<int>(along), offsets_.count() - 2);
        (node_.*write_)(rest_ + mix(offsets_[swing], offsets_[swing + 1], along - static_cast<float>(swing)));
    }

private:
    Node& node_;
    Read read_;
    Write write_;
    List<Vec3> offsets_;
    Vec3 rest_;
};

template <class Kind, class... Args>
Tween start(Node& node, float seconds, Args... args) {
    TweenJob& job = systemOf<Scheduler>().add(node, seconds, std::make_unique<Kind>(node, std::move(args)...));
    job.fallbackEase = Ease::OutQuad;
    return handleOf(job);
}

} // namespace

Tween path(Ref<Node> node, List<Vec3> points, float seconds, PathOptions options) {
    return start<PathMotion>(*node, seconds, std::move(points), options);
}

Tween shake(Ref<Node> node, Vec3 strength, float seconds, int swings) {
    return start<ShakeMotion>(*node, seconds, &Transform::localPosition, &Transform::setLocalPosition, strength,
                              swings);
}

Tween shakeRotation(Ref<Node> node, Vec3 strength, float seconds, int swings) {
    return start<ShakeMotion>(*node, seconds, &Transform::localRotation, &Transform::setLocalRotation, strength,
                              swings);
}

Tween shakeScale(Ref<Node> node, Vec3 strength, float seconds, int swings) {
    const ShakeMotion::Write write = &Transform::setLocalScale;
    return start<ShakeMotion>(*node, seconds, &Transform::localScale, write, strength, swings);
}

} // namespace engine::tween
