#pragma once

#include "core/Prelude.h"

#include <algorithm>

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

    /// Scales the node down until content of the size `needed` fits its rectangle.
    static void shrinkToFit(Ref<Node> node, Vec2 needed) {
        const Vec2 room = node->rect().size();
        node->setLocalScale(std::min({1.0F, room.x / needed.x, room.y / needed.y}));
    }

    /// At once, not at the end of the frame.
    static void DeleteAllChilds(Ref<Node> parent) {
        for (int left = parent->childCount(); left > 0; --left) {
            parent->child(0).destroyNow();
        }
    }
};

} // namespace lessons
