/*
 * Shows, hides, places and picks nodes by the list.
 */
#include "core/nodeLists.h"

#include "core/config.h"

namespace lessons {

void setAllShown(const List<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) {
        node->setShown(shown);
    }
}

void showOnly(const List<Ref<Node>>& panels, int index) {
    for (const Ref<Node>& panel : panels) {
        if (panel) {
            panel->hide();
        }
    }
    // Only the hiding skips empty entries: `index` must be in range and its panel present.
    panels[index]->show();
}

List<Vec3> localPositionsOf(const List<Ref<Node>>& nodes) {
    List<Vec3> positions;
    for (const Ref<Node>& node : nodes) {
        positions.push_back(node->localPosition());
    }
    return positions;
}

void parkAll(const List<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes) {
        node->setLocalPosition(config::PosOut);
    }
}

List<Ref<Node>> namedAndTwoOthers(const List<Ref<Node>>& nodes, std::string_view name) {
    List<Ref<Node>> matches;
    List<Ref<Node>> others;
    for (const Ref<Node>& node : nodes) {
        (node->name() == name ? matches : others).push_back(node);
    }
    // Keeps at most two others; with a single one the result has two nodes.
    others.resize(std::min(others.count(), 2));
    // Needs at least one match. Further nodes of the same name are dropped, so the result holds
    // the name once, in front.
    others.insert(others.begin(), matches[0]);
    return others;
}

} // namespace lessons
