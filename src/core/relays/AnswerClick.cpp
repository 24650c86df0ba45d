/*
 * Turns taps on answers into events. `onClick` and `TargetClick` record the tapped node, close the
 * input flag and trigger the verdict themselves, while `BalloonClickChild` only bursts and
 * reports. `TargetClick` fixes the order of a shot and leaves `shoot` to its subclasses.
 * `Gamelock` is true while taps are accepted.
 */
#include "core/relays/AnswerClick.h"

#include "core/events/EventCheck.h"
#include "core/events/EventManager.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "effects/balls/Ball.h"

namespace lessons {

namespace {

constexpr float kHitSoundSeconds = 0.3F;
constexpr float kVerdictSeconds = 1;

void takeAnswer(Node& answer) {
    EventCheck::currentGame = answer;
    // Closes input, so that further taps are ignored until the flag is set again elsewhere.
    ZQKEvent::Gamelock = false;
}

bool isRightAnswer(const Node& answer) {
    return answer.name() == *EventCheck::CurrentName;
}

void announce(bool isRight) {
    EventManager::TriggerEvent(isRight ? ZQKEvent::YES : ZQKEvent::NO);
}

void burst(Node& balloon) {
    EventManager::TriggerEvent(ZQKEvent::BOOM);
    // A node without a `Ball` still triggers the event.
    if (const auto ball = balloon.get<Ball>()) {
        ball->Boom();
    }
}

} // namespace

ENGINE_COMPONENT(onClick, "onClick");
ENGINE_COMPONENT(ArrowClick, "ArrowClick");
ENGINE_COMPONENT(BalloonClick, "BalloonClick");
ENGINE_COMPONENT(BalloonClickChild, "BalloonClickChild");

void onClick::onTap(const Pointer& /*pointer*/) {
    if (ZQKEvent::Gamelock) {
        takeAnswer(node());
        announce(isRightAnswer(node()));
    }
}

void TargetClick::describe(Schema& schema) {
    schema.optional("IsLock", &TargetClick::IsLock);
    schema.optional("audio", &TargetClick::audio);
    schema.optional("isYesNo", &TargetClick::isYesNo);
}

void TargetClick::onTap(const Pointer& /*pointer*/) {
    // A tap is dropped only if the flag is closed and `IsLock` is false; either one being true
    // lets it through.
    if (!ZQKEvent::Gamelock && !IsLock) {
        return;
    }
    takeAnswer(node());
    if (audio) {
        after(kHitSoundSeconds, [this] { audio->play(); });
    }
    shoot();
    // Judged now and kept for a second, so a change of `CurrentName` in the meantime does not
    // alter the verdict.
    after(kVerdictSeconds, [this, isRight = isRightAnswer(node())] { giveVerdict(isRight); });
}

void TargetClick::giveVerdict(bool isRight) {
    announce(isRight);
    if (isYesNo) {
        // With `isYesNo` set, the node must carry an animator.
        get<Animator>()->restart(isRight ? "Yes" : "sad");
    }
}

void ArrowClick::shoot() {
    EventManager::TriggerEvent(ZQKEvent::ARROW);
}

void BalloonClick::shoot() {
    burst(node());
}

void BalloonClickChild::describe(Schema& schema) {
    schema.optional("IsLock", &BalloonClickChild::IsLock);
    schema.optional("isYesNo", &BalloonClickChild::isYesNo);
}

void BalloonClickChild::onTap(const Pointer& /*pointer*/) {
    // Unlike the other answers this leaves the flag open, so several balloons can be burst in a
    // row.
    if (ZQKEvent::Gamelock) {
        burst(node());
        dispatch(LearnEvent::BALLONSBOOM, node());
    }
}

void BalloonClickChild::onPointerEnter(const Pointer& /*pointer*/) {
    if (ZQKEvent::Gamelock) {
        // Lifts the balloon above its siblings when the pointer comes over it.
        node().bringToFront();
    }
}

} // namespace lessons
