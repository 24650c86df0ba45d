/*
 * Slides nodes with tweens, where a step that depends on an arrival waits in the `then` callback
 * of the slide before it. Apart from `EffectsStart`, the components take a node's position at the
 * start of the motion as its home, so the node should be at rest in its place by then.
 */
#include "effects/motion/slides.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/feedback/motions.h"

namespace lessons {

namespace {
constexpr float kAsideX = -380;
constexpr float kOtherHalfX = -790;
constexpr float kSlowDeliverySeconds = 1.5F;

Tween slideTo(Ref<Node> node, Vec3 to, float seconds) {
    return tween::moveRect(node, to, seconds).ease(Ease::OutQuad);
}
} // namespace

namespace Effects {

ENGINE_COMPONENT(SceneMove, "Effects.SceneMove");
// A second name for the same class, so a scene may hold either one.
ENGINE_COMPONENT(SceneMove, "Starters01_08.SceneMove");

void SceneMove::describe(Schema& schema) {
    schema.optional("type", &SceneMove::type);
    schema.optional("images", &SceneMove::images);
}

void SceneMove::onStart() {
    move();
}

void SceneMove::move() {
    // The default `type` of 0 is neither kind, so a picture slides only if its scene sets 1 or 2.
    if (!isLive() || (type != OutAndBack && type != OutToStay)) {
        return;
    }
    // Read anew on each call and captured by value for the way back. A call in the middle of a
    // slide would take the passing position for home.
    const Vec3 home = node().localPosition();
    const Tween out = slideTo(node(), {kAsideX, home.y}, config::MOVE);
    if (type == OutAndBack) {
        out.then(this, [this, home] { slideTo(node(), home, config::MOVE); });
    }
}

void SceneMove::setArrow(bool isCheck) {
    // Both are hidden first, so that the arrow of an earlier answer does not stay beside the new
    // one. `images` needs two entries.
    images[0]->node().hide();
    images[1]->node().hide();
    images[isCheck ? 0 : 1]->node().show();
}

} // namespace Effects

ENGINE_COMPONENT(SceneMoveLoop, "SceneMoveLoop");

void SceneMoveLoop::onStart() {
    // Saved once, so every round runs between the same two ends.
    _begin = node().localPosition();
    after(config::CHANGE, [this] { BeginLoop(); });
}

// The wait before this slide adds to the one in `onStart`, so the first slide begins after twice
// `config::CHANGE`. Later rounds rest that long at the far end, and half as long at home.
void SceneMoveLoop::BeginLoop() {
    tween::moveRect(node(), {kOtherHalfX, _begin.y}, config::Delay)
        .ease(BrigeTween::ProTween)
        .after(config::CHANGE)
        .then(this, [this] { slideBack(); });
}

void SceneMoveLoop::slideBack() {
    tween::moveRect(node(), _begin, config::Delay)
        .ease(BrigeTween::ProTween)
        .after(2 * config::CHANGE)
        .then(this, [this] { BeginLoop(); });
}

ENGINE_COMPONENT(vocabLoading, "vocabLoading");

void vocabLoading::describe(Schema& schema) {
    schema.required("MoveAction", &vocabLoading::MoveAction);
    schema.optional("Types", &vocabLoading::Types);
}

void vocabLoading::onStart() {
    const Ref<Node> carrier = MoveAction[0];
    const Ref<Node> load = MoveAction[1];
    const Vec3 home = carrier->localPosition();
    // Keeps the carrier's own height, so that it moves only sideways.
    const Vec3 middle{0, home.y};

    load->hide();
    if (Types == CarrierVanishes) {
        // The nodes are captured by value, because these locals are gone by the time the carrier
        // arrives.
        slideTo(carrier, middle, config::MOVE).then(this, [carrier, load] {
            load->show();
            carrier->hide();
        });
    } else if (Types == CarrierReturns) {
        // The load appears on arrival and stays in the middle, while the carrier travels back
        // without it.
        slideTo(carrier, middle, kSlowDeliverySeconds).then(this, [carrier, load, home] {
            load->show();
            slideTo(carrier, home, config::CHANGE);
        });
    }
}

ENGINE_COMPONENT(EffectsStart, "EffectsStart");

void EffectsStart::describe(Schema& schema) {
    schema.required("items", &EffectsStart::items);
    schema.optional("isView", &EffectsStart::isView);
    schema.operation("begin", &EffectsStart::begin);
    schema.operation("callShow", &EffectsStart::callShow);
}

void EffectsStart::onStart() {
    if (!isView) {
        begin();
    }
}

void EffectsStart::begin() {
    for (int i = 0; i < items.count(); ++i) {
        // Each item waits as long as the flights before it take, so it sets off when its
        // predecessor lands. With a delay of half a second, the third item starts after one
        // second.
        flyIn(items[i], kWings, config::Delay).ease(BrigeTween::ProTween).after(config::Delay * i);
    }
}

} // namespace lessons
