/*
 * Runs a stand-and-walk cycle on timers. Begin puts the node back at the position saved by onStart
 * and plays the first move; walkOut plays the second and slides the node to PosOut. The end of
 * that slide schedules Begin again unless IsNoLoop is set. The list begin must therefore hold at
 * least two moves.
 */
#include "effects/characters/TweenBone.h"

#include "core/BrigeTween.h"
#include "effects/characters/Figures.h"

namespace lessons {

namespace {

constexpr int kPopsIn = 0;
constexpr int kAppearsAtOnce = 1;

} // namespace

ENGINE_COMPONENT(TweenBone, "TweenBone");

void TweenBone::describe(Schema& schema) {
    schema.optional("Type", &TweenBone::Type);
    schema.optional("PosOut", &TweenBone::PosOut);
    schema.required("begin", &TweenBone::begin);
    schema.optional("speed", &TweenBone::speed);
    schema.optional("isDelay", &TweenBone::isDelay);
    schema.optional("IsNoLoop", &TweenBone::IsNoLoop);
    schema.optional("fast", &TweenBone::fast);
    schema.operation("Begin", &TweenBone::Begin);
    schema.operation("ShowBone", &TweenBone::ShowBone);
    schema.operation("replay", &TweenBone::replay);
}

void TweenBone::onStart() {
    _oldPos = node().localPosition();
    speed = config::CHANGE;
    Begin();
}

void TweenBone::Begin() {
    if (Type != kPopsIn && Type != kAppearsAtOnce) {
        return;
    }
    node().setLocalPosition(_oldPos);
    ShowBone(begin[0]);
    if (Type == kPopsIn) {
        // The capture reads the scale as this line runs, so it has to come before the node is
        // shrunk to 0. With speed 2 the figure appears after 1 second and walks off after 2.
        after(speed / 2, [this, scale = node().localScale()] { node().setLocalScale(scale); });
        node().setLocalScale(0);
    }
    after(speed, [this] { walkOut(); });
}

void TweenBone::walkOut() {
    ShowBone(begin[1]);
    BrigeTween::moveRectComplete(this, node(), PosOut, speed, [this] {
        if (!IsNoLoop) {
            after(isDelay ? speed : config::Delay, [this] { Begin(); });
        }
    });
}

void TweenBone::ShowBone(std::string_view action) {
    showMove(node(), action);
    if (const auto animator = get<Animator>()) {
        animator->speed = fast;
    }
}

void TweenBone::replay() {
    if (const auto animator = get<Animator>()) {
        animator->reset();
    }
}

} // namespace lessons
