/*
 * Brushes only where input finds this card's own node under the finger, and reports the progress
 * after each such move.
 */
#include "engine/paint/ScratchCard.h"

namespace engine {

ENGINE_COMPONENT(ScratchCard, "ScratchCard");

void ScratchCard::describe(Schema& schema) {
    BrushedGraphic::describe(schema);
    schema.optional("mode", &ScratchCard::mode).choices("erase restore");
    schema.operation("cover", &ScratchCard::cover);
    schema.operation("uncover", &ScratchCard::uncover);
}

// `isCompleted` is set before the signal, so listeners see it already; the completing report is
// the last until the flag is cleared.
void ScratchCard::reportProgress() {
    if (!isCompleted) {
        isCompleted = progress() >= 1;
        progressed.emit(progress());
    }
}

void ScratchCard::extendStroke(Vec2 from, Vec2 to) {
    const bool isTouched = input::graphicAt(to).get() == &node();
    // The move that leaves the card still rubs up to its edge.
    if (std::exchange(wasTouched_, isTouched) || isTouched) {
        brush(from, to, mode == Mode::Erase ? Effect::Rub : Effect::Ink);
        reportProgress();
    }
}

} // namespace engine
