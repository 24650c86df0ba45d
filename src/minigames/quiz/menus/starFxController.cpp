/*
 * Counts down in onFrame and lights one star each time the delay runs out. The countdown after the
 * last star raises the event that makes GameOverMenu speak.
 */
#include "minigames/quiz/menus/starFxController.h"

#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/SoundController.h"

namespace lessons {

ENGINE_COMPONENT(starFxController, "starFxController");

void starFxController::describe(Schema& schema) {
    schema.required("starFX", &starFxController::starFX);
    schema.required("delay", &starFxController::delay);
    schema.optional("ea", &starFxController::ea);
    schema.optional("isEnd", &starFxController::isEnd);
}

void starFxController::Reset() {
    for (const Ref<Node>& star : starFX) {
        star->hide();
    }
    currentEa = 0;
    // Lets onFrame count again, so the event is raised once more at the end of the new run.
    isEnd = false;
    currentDelay = delay;
}

void starFxController::show(int stars) {
    ea = stars;
    node().show();
    Reset();
}

void starFxController::onFrame() {
    if (!isEnd) {
        currentDelay -= gameClock().frameSeconds();
        if (currentDelay <= 0) {
            currentDelay = delay;
            lightNextStar();
        }
    }
    if (input::wasKeyPressed(Key::Down)) {
        Reset();
    }
}

void starFxController::lightNextStar() {
    // With 2 stars and a delay of 0.5 s they light at about 0.5 and 1.0 s, and the event follows
    // at 1.5 s. A count beyond the list ends with its last star.
    if (currentEa < ea && starFX.hasIndex(currentEa)) {
        starFX[currentEa++]->show();
    } else {
        isEnd = true;
        currentEa = 0;
        GameEvent::PlaySoundGameOver.emit(ea);
    }
}

void playForStars(int stars, const Sound& one, const Sound& two, const Sound& otherwise) {
    SoundController::I->PlaySound(stars == 1 ? one : stars == 2 ? two : otherwise);
}

} // namespace lessons
