/*
 * Adds a turning card to the written-word lesson. A right pick schedules the card's cue and the
 * spoken word, and the landing hides the copy, flips the card and shows the copy again a second
 * later. A card that cannot turn is logged at setup, and its turn goes on without the flip.
 */
#include "phonics/starters/PhonicsStarters02.h"

#include "effects/cards/flipCards.h"

namespace lessons::phonics02 {
namespace {

constexpr float kToCard = 1.5F;
/// From the start of the turn to the second face.
constexpr float kTurned = 1;

} // namespace

ENGINE_COMPONENT(PhonicsStarters02, "PhonicsStarters02");

PhonicsStarters02::PhonicsStarters02()
    : WrittenWordLesson({.betweenTurns = {config::Delay}}, {.flight = config::Delay,
                                                            .pickToWord = {.timeDelays = 3},
                                                            .pickToRetry = {.timePlays = 1},
                                                            .retryToTurnEnd = {config::CHANGE},
                                                            .layout = PickPace::Layout::kApart,
                                                            .cueWhileOpen = true}) {}

void PhonicsStarters02::beginSetup() {
    WrittenWordLesson::beginSetup();
    for (int word = 0; word < cardCount(); ++word) {
        if (const auto faces = card(word).get<FlipFlopCard>()) {
            faces->reset();
        } else {
            logError("card ", word, " cannot turn");
        }
    }
}

void PhonicsStarters02::pickRight(Node& item) {
    WrittenWordLesson::pickRight(item);
    // Counted from the pick and not from the landing, so a change to the flight time does not move
    // the cue.
    after(kToCard, [this] { showCard(); });
}

void PhonicsStarters02::landed(Node& copy) {
    copy.hide();
    if (const auto faces = card(question()).get<FlipFlopCard>()) {
        faces->FLipflop();
    }
    // Runs whether or not the card could turn, or the copy would stay hidden. The lambda holds its
    // own `Ref`, since it runs after this call has returned.
    after(kTurned, [shown = Ref<Node>(copy)] { shown->show(); });
}

void PhonicsStarters02::showCard() {
    // Shown first, as the speaker that `playCue` animates is one of the parts `showCue` brings in.
    showCue(question(), true);
    playCue(question(), "play");
    narrate(wordClip());
}

} // namespace lessons::phonics02
