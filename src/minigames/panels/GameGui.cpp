/*
 * Finds a scene's panels by node name and hands them to the inherited stack. The default panel, if
 * there is one, takes the same way one frame after the start.
 */
#include "minigames/panels/GameGui.h"

namespace lessons {

ENGINE_COMPONENT(GameGui, "GameGui");

void GameGui::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("panels", &GameGui::panels);
    schema.optional("defaultPanel", &GameGui::defaultPanel);
}

Routine GameGui::pushDefaultPanel() {
    co_await nextFrame();
    if (defaultPanel) {
        pushPanel(defaultPanel);
    }
}

Ref<PanelController> GameGui::GetPanel(std::string_view panelName) const {
    for (const Ref<PanelController>& panel : panels) {
        // Empty entries are skipped, and of two panels with one name the first in the list wins.
        if (panel && panel->node().name() == panelName) {
            return panel;
        }
    }
    return {};
}

void GameGui::pushPanel(std::string_view panelName) {
    if (const Ref<PanelController> panel = GetPanel(panelName)) {
        // This picks the inherited overload for a `Ref`, so it does not call itself.
        pushPanel(panel);
    } else {
        logError(location(), ": there is no panel named \"", panelName, "\"");
    }
}

} // namespace lessons
