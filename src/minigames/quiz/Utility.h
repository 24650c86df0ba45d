#pragma once

#include "core/Prelude.h"

namespace lessons {

struct Utility {
    /// In place, and uniform.
    template <class T>
    static void ShuffleList(List<T>& items) {
        for (int i = 0; i + 1 < items.count(); ++i) {
            std::swap(items[i], items[randomInt(i, items.count())]);
        }
    }

    /// Shuffles the list and puts its nodes in that order among their siblings, for a layout to place.
    static void shuffleSiblings(List<Ref<Node>>& nodes) {
        ShuffleList(nodes);
        for (int i = 0; i < nodes.count(); ++i) {
            nodes[i]->setSiblingIndex(i);
        }
    }

    /// At once, not at the end of the frame.
    static void DeleteAllChilds(Ref<Node> parent) {
        for (int left = parent->childCount(); left > 0; --left) {
            parent->child(0).destroyNow();
        }
    }
};

} // namespace lessons
