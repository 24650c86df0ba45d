/*
 * Applies the reference rules to live nodes and measures the effort by counting each child that is
 * fetched. The count is a static that is reset for each reference, so calls must not overlap, for
 * instance on two threads.
 */
#include "engine/scene/loading/references.h"

#include "engine/scene/loading/ReferenceRules.h"
#include "engine/scene/loading/TreeBuilder.h"

namespace engine {
namespace {

struct LiveTree {
    using Node = engine::Node;

    static const std::string& name(const Node& node) { return node.name(); }
    static std::size_t childCount(const Node& node) { return node.ownedChildren().size(); }
    static Node& child(const Node& node, std::size_t position) {
        // Searching and stepping down both come through here, so this one place counts them.
        ++steps;
        return *node.ownedChildren()[position];
    }
    static Node* parent(const Node& node) { return node.parent().get(); }
    static Node* above(const Node& node) { return TreeBuilder::above(node); }

    static inline int steps = 0;
};

} // namespace

std::vector<Node*> resolveReference(Node& from, std::string_view reference) {
    LiveTree::steps = 0;
    return ReferenceRules<LiveTree>::resolve(from, reference);
}

std::vector<Node*> resolveReference(Node& from, std::string_view reference, int& steps) {
    std::vector<Node*> nodes = resolveReference(from, reference);
    // Holds the work of the call just made, which is added to the caller's running total.
    steps += LiveTree::steps;
    return nodes;
}

} // namespace engine
