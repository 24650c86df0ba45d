/*
 * Keeps a window and its pictures hidden until `playGame` shows the picture at the given index,
 * and hides both again after `Delay` seconds.
 */
#include "lessons/movers2flyers1/steps/Flyers01_03/actionMoveView.h"

#include "core/nodeLists.h"

namespace lessons::flyers0103 {

ENGINE_COMPONENT(actionMoveView, "actionMoveView");

void actionMoveView::describe(Schema& schema) {
    schema.required("actions", &actionMoveView::actions);
    schema.required("window", &actionMoveView::window);
    schema.optional("Delay", &actionMoveView::Delay);
}

void actionMoveView::onCreate() {
    hideAll(actions);
    window->hide();
}

void actionMoveView::playGame(int stt) {
    // Clears a picture that an earlier call may have left up, so that one at most is seen.
    hideAll(actions);
    window->show();
    const Ref<Node> shown = actions[stt];
    shown->show();
    after(Delay, [this, shown] {
        shown->hide();
        window->hide();
    });
}

} // namespace lessons::flyers0103
