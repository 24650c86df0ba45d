/*
 * Runs tweens that are set up in the scene. The base class starts and stops them and adds ease,
 * delay and repeats, while a derived class says which value is the pose, how to set it and which
 * tween to begin. Poses of every kind travel as a `Vec3`, so that one `play` serves them all.
 */
#include "engine/animation/AuthoredTween.h"

#include "engine/tween/tweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_COMPONENT(AuthoredTween, "AuthoredTween");
ENGINE_COMPONENT(AuthoredPath, "AuthoredPath");

void AuthoredMotion::describe(Schema& schema) {
    schema.optional("seconds", &AuthoredMotion::seconds);
    schema.optional("delay", &AuthoredMotion::delay);
    schema.optional("ease", &AuthoredMotion::ease).choices(kEaseNames);
    schema.optional("plays", &AuthoredMotion::plays);
    schema.optional("pingPong", &AuthoredMotion::pingPong);
    schema.optional("relative", &AuthoredMotion::relative);
    schema.optional("playOnShow", &AuthoredMotion::playOnShow);
    schema.operation("play", &AuthoredMotion::play);
    schema.operation("stop", &AuthoredMotion::stop);
}

void AuthoredMotion::onShow() {
    if (playOnShow) {
        play();
    }
}

void AuthoredMotion::play() {
    // The old tween is stopped before the first pose is put back, and that pose must be in place
    // before `begin` starts from it. With x first at 10 and a relative goal of 5, each play aims
    // at 15 instead of drifting further.
    stop();
    if (!firstPose_) {
        firstPose_ = pose();
    }
    setPose(*firstPose_);
    running_ = begin().ease(ease).after(delay).repeat(plays);
    if (pingPong) {
        running_.pingPong();
    }
}

void AuthoredTween::describe(Schema& schema) {
    AuthoredMotion::describe(schema);
    schema.optional("property", &AuthoredTween::property).choices("position scale rotation alpha");
    schema.optional("to", &AuthoredTween::to);
    schema.optional("alpha", &AuthoredTween::alpha);
}

Vec3 AuthoredTween::pose() const {
    switch (property) {
    case Property::Scale:
        return node().localScale();
    case Property::Rotation:
        return node().localRotation();
    case Property::Alpha:
        // The alpha fills all three components, and `setPose` reads it back from x. The node needs
        // a `Graphic` for this property.
        return Vec3::all(get<Graphic>()->color.a);
    default:
        return node().localPosition();
    }
}

void AuthoredTween::setPose(Vec3 pose) {
    switch (property) {
    case Property::Scale:
        return node().setLocalScale(pose);
    case Property::Rotation:
        return node().setLocalRotation(pose);
    case Property::Alpha:
        return get<Graphic>()->setAlpha(pose.x);
    default:
        return node().setLocalPosition(pose);
    }
}

Tween AuthoredTween::begin() {
    const Vec3 start = pose();
    // Start and goal are copied into the callback, so changing `to` or `alpha` takes effect at the
    // next play. A relative alpha of 0.5 from 0.25 aims at 0.75.
    const Vec3 goal = (property == Property::Alpha ? Vec3::all(alpha) : to) + (relative ? start : Vec3{});
    return tween::value(this, 0, 1, seconds, [=, this](float share) { setPose(mix(start, goal, share)); });
}

void AuthoredPath::describe(Schema& schema) {
    AuthoredMotion::describe(schema);
    schema.required("points", &AuthoredPath::points);
    schema.optional("curved", &AuthoredPath::curved);
    schema.optional("closed", &AuthoredPath::closed);
}

Tween AuthoredPath::begin() {
    const Tween path = tween::path(node(), points, seconds, {.curved = curved, .local = true, .closed = closed});
    return relative ? path.relative() : path;
}

} // namespace engine
