#pragma once

#include "core/Prelude.h"
#include "engine/ui/layout/Arranger.h"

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

    /// Switches a row's layout and its fitter. While they are off, its children keep their places.
    static void setArranging(Ref<Node> row, bool arranging) {
        for (const Ref<Arranger>& arranger : row->getAll<Arranger>()) {
            arranger->setEnabled(arranging);
        }
    }

    /// A picture that did not arrive shows nothing, where an image would draw a plain rectangle.
    static void showAtOwnSize(Image& image, const Picture& picture) {
        image.picture = picture;
        image.sizeToPicture();
        image.setEnabled(static_cast<bool>(picture));
    }

    /// The list is empty at once, and its nodes go at the end of the frame.
    static void destroyAll(List<Ref<Node>>& nodes) {
        for (const Ref<Node>& node : std::exchange(nodes, {})) {
            node->destroy();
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
