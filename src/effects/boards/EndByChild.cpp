/*
 * Shows the board for a win or a loss and sounds its effect after a delay.
 */
#include "effects/boards/EndByChild.h"

#include "core/Brige.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"

namespace lessons {

ENGINE_COMPONENT(EndByChild, "EndByChild");
ENGINE_COMPONENT(EndWithSprite, "EndWithSprite");

void EndByChild::describe(Schema& schema) {
    schema.required("_winGame", &EndByChild::_winGame);
    schema.required("_GameOver", &EndByChild::_GameOver);
    schema.optional("isPimzo", &EndByChild::isPimzo);
    schema.optional("score", &EndByChild::score);
}

void EndByChild::win() {
    _winGame->show();
    // Without a Brige on this node a win is silent and goes untold, whereas GameOver sounds either
    // way. The host hears config::CHANGE seconds after the sound.
    if (get<Brige>()) {
        after(config::Delay, [] { dispatch(LearnEvent::SOUNDEFFECT, "win"); });
        tellHost(*this, config::Delay + config::CHANGE);
    }
}

void EndByChild::GameOver() {
    _GameOver->show();
    after(config::Delay, [] { dispatch(LearnEvent::SOUNDEFFECT, "gameover"); });
}

} // namespace lessons
