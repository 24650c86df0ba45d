/*
 * Stretches its node over the parent, then shrinks it to the given aspect.
 */
#include "engine/ui/layout/FitToParent.h"

#include "engine/draw/Geometry.h"

namespace engine {

ENGINE_COMPONENT(FitToParent, "FitToParent");

void FitToParent::describe(Schema& schema) {
    Arranger::describe(schema);
    schema.optional("aspect", &FitToParent::aspect);
}

void FitToParent::resize() {
    const Ref<Node> parent = node().parent();
    if (!parent || !hasArea(parent->rect()) || !(aspect > 0)) {
        return;
    }
    const Vec2 room = parent->rect().size();
    node().stretch();
    // A stretched node's size counts from its parent's: aspect 2 in 100 by 100 gives 0 by -50.
    node().setSize(sizeInside({aspect, 1}, room) - room);
}

} // namespace engine
