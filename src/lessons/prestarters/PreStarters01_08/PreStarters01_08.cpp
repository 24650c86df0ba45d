/*
 * Runs a shooting lesson whose question can repeat until the child first taps. `sayQuestion`
 * starts a chain in which `loopSound` speaks and books its own next call; a tap clears
 * `isLoopSound`, which ends the chain and leaves later questions to the base. The two hints'
 * animators are switched off in `prepare` and on in `revealHints`.
 */
#include "lessons/prestarters/PreStarters01_08/PreStarters01_08.h"

#include "core/widgets/shooting.h"

namespace lessons::prestarters0108 {

namespace {
constexpr float kRepeatSeconds = 1.5F * config::CHANGE;
} // namespace

ENGINE_COMPONENT(PreStarters01_08, "PreStarters01_08");

PreStarters01_08::PreStarters01_08() : ShootingLesson({.aimOffset = {0, 60, 0}}, effectsWithout({"drop"})) {}

void PreStarters01_08::describe(Schema& schema) {
    ShootingLesson::describe(schema);
    schema.optional("isLoopSound", &PreStarters01_08::isLoopSound);
    schema.operation("loopSound", &PreStarters01_08::loopSound);
}

void PreStarters01_08::prepare() {
    ShootingLesson::prepare();
    wakeHints(false);
}

void PreStarters01_08::sayQuestion(int asked) {
    if (isLoopSound) {
        loopSound();
    } else {
        ShootingLesson::sayQuestion(asked);
    }
}

void PreStarters01_08::loopSound() {
    if (!isLoopSound || hasEnded()) {
        return;
    }
    // Until the first tap, whether or not the input is open yet: the question of the turn it began in, and no other.
    narrate(clips().clipOne[question()]);
    // The turn's number is kept with the booked call, so a call left over from turn 3 does nothing
    // in turn 4 and two chains do not overlap.
    after(kRepeatSeconds, [this, turn = _count] {
        if (turn == _count) {
            loopSound();
        }
    });
}

void PreStarters01_08::freshenTurn() {
    if (const auto states = get<StatePictures>()) {
        states->clear();
    }
    itemGame(kShooter).get<Animator>()->restart("none");
}

void PreStarters01_08::CheckOnItemGame(Node& item) {
    // A repeat already booked finds this false and says nothing.
    isLoopSound = false;
    ShootingLesson::CheckOnItemGame(item);
}

void PreStarters01_08::revealHints() {
    wakeHints(true);
}

void PreStarters01_08::wakeHints(bool awake) {
    for (const int hint : {kFirstHint, kSecondHint}) {
        const auto animator = itemGame(hint).get<Animator>();
        animator->setEnabled(awake);
        if (awake) {
            animator->reset();
        }
    }
}

} // namespace lessons::prestarters0108
