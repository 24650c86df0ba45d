/*
 * Switches a panel by its canvas group's alpha and its node, calling the hooks around the change
 * and the callback last, all before `show` or `hide` returns.
 */
#include "minigames/panels/PanelController.h"

namespace lessons {

ENGINE_COMPONENT(PanelController, "PanelController");
ENGINE_COMPONENT(BaseLesson, "BaseLesson");

CanvasGroup& PanelController::panel() {
    // Looked up on first use, so no earlier set-up call is needed.
    if (!_panel) {
        _panel = get<CanvasGroup>();
    }
    return *_panel;
}

void PanelController::show(PanelAction onFinish) {
    if (alpha() == 1) {
        return;
    }
    node().show();
    panelWillShow();
    setAlpha(1);
    panelDidShow();
    runIfGiven(onFinish);
}

void PanelController::hide(PanelAction onFinish) {
    if (alpha() == 0) {
        return;
    }
    panelWillHide();
    setAlpha(0);
    // The node is still shown while this hook runs.
    panelDidHide();
    node().hide();
    runIfGiven(onFinish);
}

} // namespace lessons
