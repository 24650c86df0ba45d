/*
 * One routine, brokenHeart(), either shrinks a heart or schedules the end of the game, and the
 * three components differ in the settings they pass to it. The way the end is announced is
 * virtual, so heartDie replaces the event with a sound request.
 */
#include "core/widgets/hearts.h"

#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"

namespace lessons {

ENGINE_COMPONENT(heartDie, "heartDie");
ENGINE_COMPONENT(heartDeal, "heartDeal");
ENGINE_COMPONENT(ControlHeart, "ControlHeart");

heartDie::heartDie() : HeartRow({.gameOverSeconds = 2, .keepsLastHeart = true}) {}

heartDeal::heartDeal() : HeartRow({.gameOverSeconds = config::CHANGE}) {}

ControlHeart::ControlHeart() : HeartRow({.shrinkSeconds = config::Delay, .gameOverSeconds = config::CHANGE}) {}

void HeartRow::describe(Schema& schema) {
    schema.required("hearts", &HeartRow::hearts);
    schema.optional("gameOver", &HeartRow::gameOver);
}

void HeartRow::onStart() {
    if (gameOver) {
        gameOver->hide();
    }
}

void HeartRow::brokenHeart(int stt) {
    // A lesson with no misses yet passes -1, which breaks nothing.
    if (stt < 0) {
        return;
    }
    // With three hearts, `stt` 0 and 1 shrink one each. Then 2 ends the game if the last heart is
    // kept; otherwise 2 shrinks the third and 3 ends the game.
    const int breakable = hearts.count() - (settings_.keepsLastHeart ? 1 : 0);
    if (stt < breakable) {
        tween::scale(hearts[stt], 0, settings_.shrinkSeconds).ease(Ease::OutBack);
        return;
    }
    after(settings_.gameOverSeconds, [this] {
        gameOver->show();
        announceGameOver();
    });
}

void HeartRow::announceGameOver() {
    EventManager::TriggerEvent(ZQKEvent::GAMEOVER);
}

void heartDie::announceGameOver() {
    dispatch(LearnEvent::SOUNDEFFECT, "gameover");
}

} // namespace lessons
