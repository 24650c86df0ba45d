/*
 * Keeps panels in a list whose last entry is the top. A push or a single pop waits for the old
 * panel to finish hiding before the next one shows, while the pops of several panels start all the
 * hides and reveal the remaining top without waiting.
 */
#include "minigames/panels/PanelStack.h"

#include "minigames/panels/PanelController.h"

namespace lessons {

namespace {

/// A panel that has no opacity left never reports the end of a `hide`.
void hideThen(PanelController& panel, const PanelAction& next) {
    // `hide` would return early here and drop `next`, so the push or pop would never be completed.
    if (panel.alpha() == 0) {
        next();
    } else {
        panel.hide(next);
    }
}

} // namespace

ENGINE_COMPONENT(PanelStack, "PanelStack");

Ref<PanelController> PanelStack::currentPanel() const {
    return panelStack.empty() ? nullptr : panelStack.back();
}

void PanelStack::pushPanel(Ref<PanelController> panel) {
    if (const Ref<PanelController> present = currentPanel()) {
        // The present panel stays in the list beneath the new one. Until its hide ends, it is
        // still `currentPanel` and `count` is unchanged.
        hideThen(*present, [stack = Ref(this), panel] {
            if (stack) {
                stack->pushPanelOnTop(panel);
            }
        });
    } else {
        pushPanelOnTop(panel);
    }
}

void PanelStack::pushPanelOnTop(Ref<PanelController> panel) {
    // Set before `show`, so the panel's hooks can already ask for their stack.
    panel->setParentStack(this);
    panelStack.push_back(panel);
    panel->show({});
}

void PanelStack::PopPanel() {
    if (hasPanelToPop()) {
        hideThen(*takeTop(), [stack = Ref(this)] {
            if (stack) {
                stack->revealTop();
            }
        });
    }
}

void PanelStack::PopToTop() {
    if (!hasPanelToPop()) {
        return;
    }
    // With three panels, the third and second are hidden and removed, and the first is revealed.
    while (count() > 1) {
        currentPanel()->hide({});
        panelStack.pop_back();
    }
    revealTop();
}

void PanelStack::PopPanel(Ref<PanelController> panel) {
    if (!panel || !panelStack.contains(panel)) {
        return;
    }
    // For A, B, C, D and a request for B, this takes D, C and B, and then A is revealed.
    for (Ref<PanelController> popped; popped != panel && !panelStack.empty();) {
        popped = takeTop();
        popped->hide({});
    }
    revealTop();
}

bool PanelStack::hasPanelToPop() const {
    if (panelStack.empty()) {
        logError(location(), ": there is no panel to pop");
    }
    return !panelStack.empty();
}

Ref<PanelController> PanelStack::takeTop() {
    const Ref<PanelController> top = panelStack.back();
    panelStack.pop_back();
    return top;
}

void PanelStack::revealTop() const {
    // A panel that `pushPanelOnTop` left visible below is not shown a second time.
    if (const Ref<PanelController> top = currentPanel(); top && !top->isShowing()) {
        top->show({});
    }
}

} // namespace lessons
