#pragma once

#include "core/Prelude.h"

namespace lessons {

/// Hides every panel and then shows one, so that a panel which was open starts afresh. Empty entries are skipped.
inline void showOnly(const List<Ref<Node>>& panels, int index) {
    for (const Ref<Node>& panel : panels) {
        if (panel) {
            panel->hide();
        }
    }
    panels[index]->show();
}

} // namespace lessons
