/*
 * Shows a question and its answer as two bubbles, the second on a timer, and passes a wrong answer
 * on to the node's `MoveTweenToPos` if it has one.
 */
#include "core/feedback/controlCompoment.h"

#include "core/feedback/MoveTweenToPos.h"

namespace lessons {

namespace {
constexpr float kAnswerWaits = 0.6F; ///< In multiples of `TimeWait`.
} // namespace

ENGINE_COMPONENT(controlCompoment, "controlCompoment");

void controlCompoment::PlayGameResult(const List<std::string>& contents) {
    beginSpeaking();
    txts[0]->setText(contents[0]);
    // Scale 0 hides the bubble while its node stays shown.
    popups[0]->setLocalScale(0);
    // With two labels `contents` needs two entries. The answer is copied into the callback, which
    // runs after this call has returned; a `TimeWait` of 5 makes that 3 seconds.
    if (txts.count() == 2) {
        after(kAnswerWaits * TimeWait, [this, answer = contents[1]] {
            showAndRead(txts[1], answer);
            pop(popups[1]);
        });
    }
}

void controlCompoment::PlayFinish() {
    popAgain({});
}

void controlCompoment::NoPlayEvent() {
    FeedbackPopup::NoPlayEvent();
    if (const auto mover = get<MoveTweenToPos>()) {
        mover->callFail();
    }
}

void controlCompoment::fallSilent(Animator& kid) {
    kid.play("none");
}

} // namespace lessons
