#pragma once

#include "engine/ui/Canvas.h"
#include "minigames/panels/ExchangeAnimaiton.h"
#include "minigames/panels/PanelStack.h"

namespace lessons {

/// A panel that comes and goes at once, and may hold a stack of its own. Author it hidden, with a canvas group at
/// alpha 0.
class PanelController : public PanelStack {
public:
    /// When there is nothing to change, these two do nothing, and do not call `onFinish` either.
    virtual void show(PanelAction onFinish);
    virtual void hide(PanelAction onFinish);

    virtual void panelWillShow() {}
    virtual void panelDidShow() {}
    virtual void panelWillHide() {}
    virtual void panelDidHide() {}

    CanvasGroup& panel();
    float alpha() { return panel().alpha; }
    void setAlpha(float alpha) { panel().alpha = alpha; }
    bool isShowing() { return alpha() > 0 && node().isShown(); }

    /// The stack that pushed it last.
    Ref<PanelStack> parentStack() const { return _parentStack; }
    void setParentStack(Ref<PanelStack> stack) { _parentStack = stack; }

private:
    Ref<CanvasGroup> _panel;
    Ref<PanelStack> _parentStack;
};

/// A plain panel for a lesson.
class BaseLesson final : public PanelController {};

} // namespace lessons
