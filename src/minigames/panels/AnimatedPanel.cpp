/*
 * Shows and hides a panel by way of optional slide animations. `show` and `hide` store the
 * caller's callback and start the slide, whose end calls `OnShowFinished` or `OnHideFinished`;
 * without an animation these run at once. They run the closing hook and then the stored callback.
 */
#include "minigames/panels/AnimatedPanel.h"

namespace lessons {

namespace {

constexpr float kShownAt = 800;
constexpr float kHiddenAt = 0;

/// For an animation, which may be on a node that outlives the panel.
PanelAction callOn(Ref<AnimatedPanel> panel, void (AnimatedPanel::*method)()) {
    return [panel, method] {
        if (panel) {
            (*panel.*method)();
        }
    };
}

} // namespace

ENGINE_COMPONENT(AnimatedPanel, "AnimatedPanel");

void AnimatedPanel::describe(Schema& schema) {
    schema.optional("showAnimation", &AnimatedPanel::showAnimation);
    schema.optional("hideAnimation", &AnimatedPanel::hideAnimation);
    schema.optional("defaultFadeTime", &AnimatedPanel::defaultFadeTime);
}

void AnimatedPanel::show(PanelAction onFinish) {
    // Both must hold: a panel at alpha 1 whose node is hidden is still shown.
    if (alpha() == 1 && node().isShown()) {
        return;
    }
    onShowFinishCallback = std::move(onFinish);
    node().show();
    try {
        panelWillShow();
    } catch (const std::exception& failure) {
        logError("PanelWillShow Failed ", failure.what(), "\n ", location());
    }
    setAlpha(1);
    if (showAnimation) {
        showAnimation->play(kShownAt, defaultFadeTime, {}, callOn(this, &AnimatedPanel::OnShowFinished));
    } else {
        OnShowFinished();
    }
}

void AnimatedPanel::hide(PanelAction onFinish) {
    if (alpha() == 0) {
        return;
    }
    onHideFinishCallback = std::move(onFinish);
    runHook(&PanelController::panelWillHide, "PanelWillHide");
    if (hideAnimation) {
        hideAnimation->play(kHiddenAt, defaultFadeTime, {}, callOn(this, &AnimatedPanel::OnHideFinished));
    } else {
        OnHideFinished();
    }
}

void AnimatedPanel::OnShowFinished() {
    runHook(&PanelController::panelDidShow, "PanelDidShow");
    // The member is emptied before the callback runs, so a callback that calls `show` again can
    // store a new one without losing it.
    runIfGiven(std::exchange(onShowFinishCallback, {}));
}

void AnimatedPanel::OnHideFinished() {
    // Opacity goes only now, after the slide, so that the panel stays visible while it moves out.
    setAlpha(0);
    node().hide();
    runHook(&PanelController::panelDidHide, "PanelDidHide");
    runIfGiven(std::exchange(onHideFinishCallback, {}));
}

void AnimatedPanel::runHook(void (PanelController::*hook)(), std::string_view name) {
    try {
        (this->*hook)();
    } catch (const std::exception&) {
        logError(name, " Failed ", node().name());
    }
}

} // namespace lessons
