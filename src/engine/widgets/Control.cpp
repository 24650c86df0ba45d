/*
 * Decides whether a control may act by walking from its own node up through every parent: a single
 * live canvas group that is not interactable forbids it, whatever the control's own flag says.
 */
#include "engine/widgets/Control.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Control::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("interactable", &Control::interactable);
}

bool Control::canAct() const {
    for (Ref<Node> above = node(); above; above = above->parent()) {
        const Ref<CanvasGroup> group = above->get<CanvasGroup>();
        if (group && group->isLive() && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

} // namespace engine
