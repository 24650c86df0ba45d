#pragma once

#include "minigames/panels/PanelController.h"

namespace lessons {

/// A scene's root stack, which knows the panels by their nodes' names. It goes with its lesson's scene.
class GameGui final : public PanelStack {
public:
    static void describe(Schema& schema);

    using PanelStack::PopPanel;
    using PanelStack::pushPanel;

    /// Empty for an unknown name.
    Ref<PanelController> GetPanel(std::string_view panelName) const;
    /// An unknown name is logged, and the present panel stays.
    void pushPanel(std::string_view panelName);
    void PopPanel(std::string_view panelName) { PopPanel(GetPanel(panelName)); }

    static Ref<GameGui> instance() { return _instance; }

    List<Ref<PanelController>> panels;
    Ref<PanelController> defaultPanel; ///< Pushed a frame after the start.

private:
    void onCreate() override { _instance = this; }
    void onStart() override { run(pushDefaultPanel()); }

    Routine pushDefaultPanel();

    static inline Ref<GameGui> _instance;
};

} // namespace lessons
