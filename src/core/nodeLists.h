#pragma once

#include "core/Prelude.h"

// What lessons and widgets do to a whole row of nodes.
namespace lessons {

void setAllShown(const List<Ref<Node>>& nodes, bool shown);
inline void showAll(const List<Ref<Node>>& nodes) {
    setAllShown(nodes, true);
}
inline void hideAll(const List<Ref<Node>>& nodes) {
    setAllShown(nodes, false);
}
/// Hides every panel and then shows one, so that a panel which was open starts afresh. Empty entries are skipped.
void showOnly(const List<Ref<Node>>& panels, int index);

List<Vec3> localPositionsOf(const List<Ref<Node>>& nodes);
/// Puts them at the local position `config::PosOut`: still shown, but far out of sight.
void parkAll(const List<Ref<Node>>& nodes);

/// The first node of that name, which must be there, and then the first two of other names, or as many as there are.
List<Ref<Node>> namedAndTwoOthers(const List<Ref<Node>>& nodes, std::string_view name);

template <class T>
List<Ref<Node>> nodesOf(const List<Ref<T>>& components) {
    List<Ref<Node>> nodes;
    for (const Ref<T>& component : components) {
        nodes.push_back(component->node());
    }
    return nodes;
}

} // namespace lessons
