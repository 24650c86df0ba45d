/*
 * Shows one of two marks by scaling it up, and moves between pages and answers by changing its
 * parent.
 */
#include "templates/questions/check.h"

#include "core/BrigeTween.h"
#include "core/config.h"

namespace lessons::typegame {

ENGINE_COMPONENT(check, "typegame.check");

void check::onCreate() {
    for (const Ref<Image>& image : node().findAllBelow<Image>()) {
        // The order found matters: `View` takes entry 0 for right and entry 1 for wrong, so both
        // must exist.
        _transforms.push_back(image->node());
    }
}

void check::View(bool isView) {
    BrigeTween::scale(_transforms[isView ? 0 : 1], 1, config::Delay);
    // Counted from the start of the growth, not from its end.
    after(config::MOVE, [this] { None(); });
}

void check::None() {
    for (const Ref<Node>& mark : _transforms) {
        BrigeTween::scale(mark, 0, config::Delay / 2);
    }
}

void check::pinTo(Ref<Node> answer, Vec3 place) {
    node().setParent(answer);
    node().setLocalPosition(place);
}

void check::park(Ref<Node> page) {
    pinTo(page, config::PosOut);
}

} // namespace lessons::typegame
