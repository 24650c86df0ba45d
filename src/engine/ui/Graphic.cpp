/*
 * Registers the settings that graphics share; the derived `describe` methods call it before adding
 * their own.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("color", &Graphic::color);
    schema.optional("catchesPointer", &Graphic::catchesPointer);
    schema.optional("additive", &Graphic::additive);
    schema.optional("order", &Graphic::order);
}

} // namespace engine
