/*
 * Registers a rim's colour and width; `Image::draw` finds the component and paints it.
 */
#include "engine/ui/Outline.h"

namespace engine {

ENGINE_COMPONENT(Outline, "Outline");

void Outline::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("color", &Outline::color);
    schema.optional("width", &Outline::width);
}

} // namespace engine
