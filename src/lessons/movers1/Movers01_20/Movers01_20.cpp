/*
 * Fills in the steps that BalloonWordLesson leaves to each lesson: the cards follow the question,
 * a marker is hidden until the verdict, a right sentence moves the cart and a wrong one breaks a
 * heart. Cards, cart and hearts are looked up when needed, and a step passes over one that is
 * absent.
 */
#include "lessons/movers1/Movers01_20/Movers01_20.h"

#include "core/widgets/hearts.h"
#include "effects/balls/throws.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"
#include "effects/views/contentViews.h"

namespace lessons::movers01_20 {

ENGINE_COMPONENT(Movers01_20, "Movers01_20");

Movers01_20::Movers01_20()
    : BalloonWordLesson({.beforeNextQuestion = {config::CHANGE * 0.5F},
                         .balloonsAfter = LessonWait{.timePlays = 1},
                         .dropAfter = 0.3F,
                         .landAfter = config::Delay,
                         .comfortAfter = config::Delay,
                         .retryAfter = {config::Delay},
                         .wordsShownOnRetry = true}) {}

void Movers01_20::ask(int asked) {
    if (const auto cards = get<sceneViewFlipFLop>()) {
        cards->PlayGame(asked);
    }
    itemGame(kMarker).hide();
}

void Movers01_20::judged() {
    itemGame(kMarker).show();
}

void Movers01_20::answeredRightly() {
    if (const auto cart = get<BakeMoveCart>()) {
        cart->PlayMove(_count);
    }
}

void Movers01_20::triesAgain() {
    if (const auto hearts = get<heartDie>()) {
        // Relies on missed() having counted this miss already: with the count at 1, heart 0
        // breaks.
        hearts->brokenHeart(_countFail - 1);
    }
}

void Movers01_20::showResults(const List<int>& ListEnds) {
    handToBoard<StandFinishTVFlyers01_07>(ListEnds);
}

} // namespace lessons::movers01_20
