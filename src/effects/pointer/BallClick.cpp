/*
 * Turns pointer events on a ball into swelling and an answer. A tap compares `wordContent` with
 * the current word and triggers `NO` or `YES` on the `EventManager`. A right tap also sets
 * `popped_` and starts a chain: growth, `burst`, then `vanish`. The ball reacts only while
 * `ZQKEvent::Gamelock` is true and it has not popped.
 */
#include "effects/pointer/BallClick.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

ENGINE_COMPONENT(BallClick, "BallClick");

void BallClick::describe(Schema& schema) {
    schema.optional("wordContent", &BallClick::wordContent);
}

void BallClick::onCreate() {
    beginVector = node().localScale();
}

void BallClick::onPointerEnter(const Pointer& /*pointer*/) {
    constexpr float kSwell = 1.1F;
    if (responds()) {
        // Kept so that a right tap can cancel it. The target is worked out from `beginVector`, so
        // repeated visits do not add up.
        swell_ = BrigeTween::scale(node(), beginVector * kSwell, config::Delay);
    }
}

void BallClick::onPointerExit(const Pointer& /*pointer*/) {
    if (responds()) {
        BrigeTween::scale(node(), beginVector, config::Delay);
    }
}

void BallClick::onTap(const Pointer& /*pointer*/) {
    constexpr float kGrowth = 1.8F;
    constexpr float kGrowSeconds = 0.3F;
    if (!responds()) {
        return;
    }
    // A wrong word leaves `popped_` false, so the ball can be tapped again.
    if (wordContent != *ZQKEvent::wordCurrent) {
        EventManager::TriggerEvent(ZQKEvent::NO);
        return;
    }
    // Set before the event goes out and the growth begins. From here a second tap cannot send
    // another `YES`, and a pointer that leaves does not shrink the ball.
    popped_ = true;
    EventManager::TriggerEvent(ZQKEvent::YES);
    // The swell that the same touch began would outlast the growth and undo it.
    swell_.cancel();
    BrigeTween::scale(node(), beginVector * kGrowth, kGrowSeconds).then(this, [this] { burst(); });
}

bool BallClick::responds() const {
    return ZQKEvent::Gamelock && !popped_;
}

void BallClick::burst() {
    constexpr Vec3 kMiddle{1, 1, 1};
    node().setLocalPosition(kMiddle);
    effectActionYes();
    after(config::Delay, [this] { vanish(); });
}

void BallClick::effectActionYes() {
    // The animation is optional: without an animator the ball still vanishes after the same delay.
    if (const auto animator = get<Animator>()) {
        animator->play("Boom");
    }
}

void BallClick::vanish() {
    // The node is scaled away and not hidden, so `popped_` is what keeps it from answering later
    // taps.
    node().setLocalScale(0);
    if (node().childCount() > 0) {
        node().child(0).setLocalScale(0);
    }
}

} // namespace lessons
