/*
 * Completes the ticking clock with an ending: the panel hidden at creation appears when the
 * countdown calls `timeIsUp`.
 */
#include "core/feedback/TimeControl.h"

namespace lessons {

ENGINE_COMPONENT(TimeControl, "TimeControl");

void TimeControl::describe(Schema& schema) {
    TickingClock::describe(schema);
    schema.required("gameOver", &TimeControl::gameOver);
    schema.optional("baby", &TimeControl::baby);
}

void TimeControl::onCreate() {
    TickingClock::onCreate();
    gameOver->hide();
}

void TimeControl::BeginCount() {
    // Must come before `windUp`, which copies `speedClock` to the animator; that field starts at
    // 0.
    slowAnimation();
    windUp();
}

void TimeControl::timeIsUp() {
    gameOver->show();
    if (baby) {
        baby->play("sad");
    }
}

} // namespace lessons
