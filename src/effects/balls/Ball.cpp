#include "effects/balls/Ball.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr int kBurstState = 5;
constexpr int kPlays = 3;

constexpr float kSwellFactor = 1.4F;
constexpr float kSwellSeconds = config::CHANGE / 2;
constexpr float kSettleSeconds = 0.6F;

constexpr float kSwayWidth = 1.1F;
constexpr float kSwaySeconds = 1.3F;
constexpr Vec3 kBob{0, 2};
constexpr float kBobSeconds = config::CHANGE - 1;
} // namespace

ENGINE_COMPONENT(Ball, "Ball");

void Ball::describe(Schema& schema) {
    schema.required("NameBalls", &Ball::NameBalls);
    schema.optional("stt", &Ball::stt);
    schema.optional("type", &Ball::type);
}

void Ball::onStart() {
    Reset();
}

void Ball::Reset() {
    get<Animator>()->play(NameBalls[stt]);
    // A sway leaves the balloon wider, cut short or not, and every later sway would start from there.
    if (swayed_) {
        sway_.cancel();
        node().setLocalScale({swayWidth_, node().localScale().y, node().localScale().z});
    }
    beginScale = node().localScale();
    StypeMove();
}

void Ball::StypeMove() {
    switch (type) {
    case Pulse:
        tween::scale(node(), beginScale * kSwellFactor, kSwellSeconds).ease(Ease::InSine);
        tween::scale(node(), beginScale, kSettleSeconds).ease(Ease::InSine).after(config::Delay).repeat(kPlays);
        break;
    case GrowIn:
        tween::scale(node(), beginScale, config::MOVE).ease(Ease::InSine).after(config::Delay);
        break;
    case Sway:
        swayFromOwnWidth();
        tween::moveRect(node(), node().localPosition() + kBob, kBobSeconds).ease(Ease::InSine).repeat(kPlays);
        break;
    default:
        break;
    }
}

void Ball::Boom() {
    get<Animator>()->restart(NameBalls[kBurstState]);
    tween::cancel(node());
}

void Ball::swayFromOwnWidth() {
    // A balloon is often made smaller than its picture: widening it to the sway's width itself would stretch it far
    // past its height and push it into its neighbours. It stays a tenth wider afterwards, as the last play leaves it.
    swayWidth_ = beginScale.x;
    swayed_ = true;
    sway_ = tween::scaleX(node(), swayWidth_ * kSwayWidth, kSwaySeconds).ease(Ease::InSine).repeat(kPlays);
}

void sway(Ref<Node> node) {
    tween::scaleX(node, kSwayWidth, kSwaySeconds).ease(Ease::InSine).repeat(kPlays);
}

} // namespace lessons
