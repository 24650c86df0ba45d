/*
 * Gives brief visual feedback: a tick or cross, a mark that jumps onto an answer, a marker on a
 * place, and a heart that throbs. The components are independent of one another. Their methods
 * start tweens and timers and return at once, and later steps run in callbacks.
 */
#include "effects/marks/marks.h"

#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr float kJumpSeconds = 0.1F;
constexpr float kMarkerSeconds = 2.5F;

constexpr float kThrobScale = 1.3F;
constexpr float kThrobSeconds = 0.3F;
constexpr int kThrobs = 3;
constexpr float kClingSeconds = 0.2F;
} // namespace

namespace common {

ENGINE_COMPONENT(check, "common.check");

void check::describe(Schema& schema) {
    schema.optional("Delay", &check::Delay);
}

void check::onStart() {
    none();
}

void check::Movecheck(bool isCheck) {
    showMarks(!isCheck, isCheck);
    after(Delay, [this] { none(); });
}

void check::none() {
    showMarks(false, false);
}

// Sets both children on each call, so showing one mark also removes the other.
void check::showMarks(bool cross, bool tick) {
    node().child(0).setShown(cross);
    node().child(1).setShown(tick);
}

} // namespace common

ENGINE_COMPONENT(CheckPos, "CheckPos");

void CheckPos::describe(Schema& schema) {
    schema.optional("checkeds", &CheckPos::checkeds);
    schema.required("check", &CheckPos::check);
    schema.optional("type", &CheckPos::type);
}

void CheckPos::PlayToPos(int stt) {
    // From 0 upwards `stt` is used directly as an index, so it must be below `checkeds.count()`.
    if (type == 0 && stt >= 0) {
        PlayToTarget(checkeds[stt]);
    }
}

void CheckPos::PlayToTarget(Ref<Node> begin) {
    moveOnto(check, begin, kJumpSeconds).ease(Ease::OutQuad);
}

ENGINE_COMPONENT(ControlViewEffect, "ControlViewEffect");

void ControlViewEffect::describe(Schema& schema) {
    schema.required("effect", &ControlViewEffect::effect);
    schema.required("POSs", &ControlViewEffect::POSs);
}

void ControlViewEffect::onStart() {
    effect->hide();
}

void ControlViewEffect::PlayToPos(int stt) {
    // The marker is shown on arrival, so after `onStart` has hidden it, its first trip is unseen.
    // It then stays for 2.5 seconds.
    tween::move(effect, POSs[stt]->position(), config::Delay).ease(Ease::OutQuad).then(this, [this] {
        effect->show();
        after(kMarkerSeconds, [this] { effect->hide(); });
    });
}

ENGINE_COMPONENT(HeartDrop, "HeartDrop");

void HeartDrop::describe(Schema& schema) {
    schema.optional("childs", &HeartDrop::childs);
}

void HeartDrop::onStart() {
    // A list named by the scene is kept as it is. Either way it needs two entries, because
    // `childs[1]` is read next.
    if (childs.empty()) {
        childs = node().children();
    }
    oldPos = childs[1]->localPosition();
    oldScale = node().localScale();
}

void HeartDrop::play() {
    // An earlier throb may have left the node enlarged, so each one starts from the saved scale.
    node().setLocalScale(oldScale);
    // 1.3 is the scale to reach, not a factor on `oldScale`. Three rounds of 0.3 seconds take
    // about 0.9 seconds.
    tween::scale(node(), kThrobScale, kThrobSeconds).ease(Ease::InSine).repeat(kThrobs);

    const Ref<Node> drop = childs[1];
    drop->setLocalPosition(childs[0]->localPosition());
    // The target is the position that the drop was just given, so this tween serves as a pause of
    // 0.2 seconds on the heart before the fall begins.
    tween::moveRect(drop, drop->localPosition().xy(), kClingSeconds).ease(Ease::InSine).then(this, [this, drop] {
        tween::moveRect(drop, oldPos, config::Delay).ease(Ease::InSine);
    });
}

} // namespace lessons
