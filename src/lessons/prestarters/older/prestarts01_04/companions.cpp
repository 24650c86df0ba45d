/*
 * Turns the clock's end, the taps on fruits and the button presses into events on the lesson's
 * bus. Nothing here calls the lesson directly, but `FlyClick` shares `currentType`, `currentGame`
 * and the input switch `ZQKEvent::Gamelock` with it.
 */
#include "lessons/prestarters/older/prestarts01_04/companions.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "lessons/prestarters/older/prestarts01_04/PreStarters0104.h"

namespace lessons::prestarts01_04 {

ENGINE_COMPONENT(ClockFruit, "ClockFruit");
ENGINE_COMPONENT(FlyClick, "FlyClick");
ENGINE_COMPONENT(TimeEvent, "TimeEvent");

void ClockFruit::describe(Schema& schema) {
    TickingClock::describe(schema);
}

void ClockFruit::onCreate() {
    TickingClock::onCreate();
    const auto dial = timeline->get<Animator>();
    if (dial && totalTime > 0) {
        // Stretches the dial's run over the turn: at speed 1 and a `totalTime` of 30, the speed
        // becomes 0.2 and the six seconds last thirty. A `totalTime` of zero would divide by zero,
        // so it is left out.
        speedClock = dial->speed * kDialSeconds / static_cast<float>(totalTime);
    }
}

void ClockFruit::BeginCount() {
    windUp();
}

void ClockFruit::timeIsUp() {
    EventManager::TriggerEvent(ZQKEvent::CLOCKCOMPLETE);
}

void FlyClick::describe(Schema& schema) {
    schema.optional("type", &FlyClick::type);
}

void FlyClick::onTap(const Pointer& /*pointer*/) {
    if (!ZQKEvent::Gamelock) {
        return;
    }
    // Closed before the event goes out, so a second tap is dropped until the lesson opens the
    // input again.
    ZQKEvent::Gamelock = false;
    if (type != PreStarters0104::currentType) {
        EventManager::TriggerEvent(ZQKEvent::NO);
        return;
    }
    // Set before the event, because `checkYes` reads it.
    PreStarters0104::currentGame = Ref<Node>(node());
    EventManager::TriggerEvent(ZQKEvent::YES);
}

void TimeEvent::describe(Schema& schema) {
    schema.operation("Pause", &TimeEvent::Pause);
    schema.operation("Continue", &TimeEvent::Continue);
    schema.operation("StepGame", &TimeEvent::StepGame);
}

void TimeEvent::Pause() {
    EventManager::TriggerEvent(ZQKEvent::PAUSE);
}

void TimeEvent::Continue() {
    EventManager::TriggerEvent(ZQKEvent::COUNTINUE);
}

void TimeEvent::StepGame() {
    EventManager::TriggerEvent(ZQKEvent::STEPGAME);
}

} // namespace lessons::prestarts01_04
