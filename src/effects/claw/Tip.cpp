/*
 * Drives the claw through Stop, Go and Back, a state kept in the LineTip above it and also read by
 * GoldTip. onFrame launches on a tap, turns back at the screen edge and arrives above maxY, while
 * onFixedStep turns direction and speed into the body's velocity. Arriving with a catch named
 * "Dig" sends BALLONSBOOM, which this class hears itself in handOver and passes on as EVENTITEMS.
 */
#include "effects/claw/Tip.h"

#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "effects/claw/GoldTip.h"
#include "engine/draw/Geometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace lessons {

ENGINE_COMPONENT(Tip, "Tip");

void Tip::describe(Schema& schema) {
    schema.required("speedBegin", &Tip::speedBegin);
    schema.required("maxY", &Tip::maxY);
}

void Tip::onCreate() {
    body_ = get<Body>();
    lineTip = node().findAbove<LineTip>();
}

void Tip::onStart() {
    isBackDone = false;
    prePosition = node().localPosition();
    listen(LearnEvent::BALLONSBOOM, &Tip::handOver);
}

void Tip::Reset() {
    dig = nullptr;
    isBackDone = false;
}

void Tip::turnBack() {
    // Only a tip that was going out is flipped, so a touch and the screen edge may both call this
    // without sending it out again.
    if (std::exchange(lineTip->typeAction, TypeDig::Back) == TypeDig::Go) {
        velocity = -velocity;
    }
}

void Tip::onFrame() {
    if (lineTip->typeAction == TypeDig::Back && node().localPosition().y > maxY) {
        arrive();
    }
    if (lineTip->typeAction == TypeDig::Stop && input::wasPointerPressed() && ZQKEvent::Gamelock) {
        launch();
    }
    if (lineTip->typeAction == TypeDig::Go && !isInView()) {
        turnBack();
    }
}

void Tip::onFixedStep() {
    if (lineTip->typeAction != TypeDig::Stop) {
        body_->velocity = velocity * speed;
    }
}

void Tip::onTriggerEnter(Node& other) {
    dig = other;
    isBackDone = true;
}

void Tip::launch() {
    lineTip->typeAction = TypeDig::Go;
    velocity = normalized((node().position() - lineTip->Neo->position()).xy()).xy();
    speed = speedBegin;
}

void Tip::arrive() {
    // onFixedStep writes no velocity at Stop, so the last one has to be cleared here or the body
    // would keep it.
    body_->velocity = {};
    lineTip->typeAction = TypeDig::Stop;
    node().setLocalPosition(prePosition);
    if (isBackDone && dig && dig->name() == "Dig") {
        dispatch(LearnEvent::BALLONSBOOM, dig);
    }
}

void Tip::handOver(const Payload& /*payload*/) {
    if (!dig) {
        return;
    }
    const Ref<GoldTip> caught = dig->get<GoldTip>();
    dispatch(LearnEvent::EVENTITEMS, dig);
    if (caught) {
        caught->isMoveFollow = false;
    }
}

bool Tip::isInView() const {
    const Ref<Sprite> sprite = get<Sprite>();
    const Box seen = boundsOf(sprite ? sprite->bounds() : node().rect(), viewOf(node()) * node().worldMatrix());
    // The corner may lie up to one box size below zero: a box 100 wide at x = -40 still shows, at
    // -120 it is out.
    return Box{-seen.size(), kScreenSize}.contains(seen.min);
}

} // namespace lessons
