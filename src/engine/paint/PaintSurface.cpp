/*
 * Undo puts back the ink copied when the stroke began and empties the copy, so a second undo does
 * nothing; reset discards it too.
 */
#include "engine/paint/PaintSurface.h"

namespace engine {

ENGINE_COMPONENT(PaintSurface, "PaintSurface");

void PaintSurface::describe(Schema& schema) {
    BrushedGraphic::describe(schema);
    schema.operation("undo", &PaintSurface::undo);
    schema.operation("reset", &PaintSurface::reset);
}

void PaintSurface::undo() {
    if (beforeStroke_) {
        setInk(*std::exchange(beforeStroke_, std::nullopt));
    }
}

void PaintSurface::reset() {
    beforeStroke_.reset();
    startOver(false);
}

} // namespace engine
