/*
 * Passes taps and button events on to the `StepLesson` found in the scene. The buttons keep no
 * state, so one class can serve many lessons.
 */
#include "templates/steps/stepButtons.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "engine/scene/Scenes.h"
#include "templates/steps/StepLesson.h"

namespace lessons {

// Scenes name their components by these strings, so each alias has to stay while a scene uses it.
ENGINE_COMPONENT(StartersClick, "StartersClick");
ENGINE_COMPONENT(StartersClick, "StartersClick0215");
ENGINE_COMPONENT(StartersClick, "Movers02_11.StartersClick");
ENGINE_COMPONENT(StartersClick, "Flyers01_03.StartersClick");
ENGINE_COMPONENT(StartersEventClick, "StartersEventClick");
ENGINE_COMPONENT(StartersEventClick, "StartersEventClick0101");
ENGINE_COMPONENT(StartersEventClick, "Movers02_11.StartersEventClick");

void StepAnswerButton::onTap(const Pointer& /*pointer*/) {
    const auto lesson = scenes().find<StepLesson>();
    // `judge` also takes the tap for the lesson. False means a wrong answer or a tap out of turn.
    if (lesson && lesson->judge(node())) {
        onFound();
    }
}

void StartersEventClick::describe(Schema& schema) {
    schema.operation("startGame", &StartersEventClick::startGame);
    schema.operation("replayGame", &StartersEventClick::replayGame);
}

void StartersEventClick::startGame() {
    EventManager::TriggerEvent(ZQKEvent::STARTGAME);
}

void StartersEventClick::replayGame() {
    if (const auto lesson = scenes().find<StepLesson>()) {
        // Called directly, since the lesson must remember the replay as well as announce it.
        lesson->pressReplay();
    }
}

} // namespace lessons
