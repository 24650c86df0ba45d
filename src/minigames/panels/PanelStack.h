#pragma once

#include "core/Prelude.h"

namespace lessons {

class PanelController;

/// Full-screen panels, of which the child sees the one on top. A panel stays on the stack until it is popped.
class PanelStack : public Component {
public:
    /// Hides the present panel, and shows the new one when that has finished.
    virtual void pushPanel(Ref<PanelController> panel);
    /// Leaves the panel below as it is.
    virtual void pushPanelOnTop(Ref<PanelController> panel);
    /// Hides the top panel, and shows the one below when that has finished.
    virtual void PopPanel();
    /// Goes back to the bottom panel.
    virtual void PopToTop();
    /// Pops that panel and all above it. One that is not on the stack changes nothing.
    virtual void PopPanel(Ref<PanelController> panel);

    /// Empty when the stack is.
    Ref<PanelController> currentPanel() const;
    int count() const { return panelStack.count(); }

private:
    /// Logs when there is none.
    bool hasPanelToPop() const;
    Ref<PanelController> takeTop();
    void revealTop() const;

    List<Ref<PanelController>> panelStack;
};

} // namespace lessons
