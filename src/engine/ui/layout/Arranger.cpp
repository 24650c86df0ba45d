/*
 * Collects the arrangers to run and puts the deepest nodes first, then makes one pass over them
 * for sizes and a second for places. There are two ways in: the per-frame system takes the
 * arrangers that `onShow` registered and sorts them by depth, while `arrangeNow` gathers those of
 * a single subtree by walking it. Both hand their list to the same two passes.
 */
#include "engine/ui/layout/Arranger.h"

#include "engine/System.h"
#include "engine/base/Log.h"
#include "engine/scene/LiveSet.h"

namespace engine {
namespace {

int depthOf(const Node& node) {
    int depth = 0;
    for (Ref<Node> above = node.parent(); above; above = above->parent()) {
        ++depth;
    }
    return depth;
}

/// Sizes depend on what is below a node, and places only on sizes, so all sizes come first, from the inside out.
void runFromTheInside(const std::vector<Ref<Arranger>>& innermostFirst) {
    for (const Ref<Arranger>& arranger : innermostFirst) {
        guarded(*arranger, [&] { arranger->resize(); });
    }
    for (const Ref<Arranger>& arranger : innermostFirst) {
        guarded(*arranger, [&] { arranger->placeChildren(); });
    }
}

class Arrangement final : public System {
public:
    void layOut() override {
        std::vector<Ref<Arranger>>& live = arrangers.members();
        const auto isDeeper = [](const Ref<Arranger>& a, const Ref<Arranger>& b) {
            return depthOf(a->node()) > depthOf(b->node());
        };
        // Depths seldom change between frames, so the order is checked first; the check walks up
        // the parents far less often than a sort would. Arrangers of equal depth may come in any
        // order.
        if (!std::ranges::is_sorted(live, isDeeper)) {
            std::ranges::sort(live, isDeeper);
        }
        runFromTheInside(live);
    }

    LiveSet<Arranger> arrangers;
};

void collectFromTheInside(const Node& node, List<Ref<Arranger>>& found) {
    // Descending before adding the node's own arrangers yields the innermost-first order without a
    // sort.
    for (const auto& child : node.ownedChildren()) {
        if (child->isShown()) {
            collectFromTheInside(*child, found);
        }
    }
    for (const Ref<Arranger>& arranger : node.getAll<Arranger>()) {
        if (arranger->isEnabled()) {
            found.push_back(arranger);
        }
    }
}

} // namespace

void Arranger::describe(Schema& schema) {
    schema.rank(Rank::Engine);
}

void Arranger::arrangeNow(Node& node) {
    List<Ref<Arranger>> found;
    collectFromTheInside(node, found);
    runFromTheInside(found);
}

void Arranger::onShow() {
    systemOf<Arrangement>().arrangers.add(*this);
}

} // namespace engine
