/*
 * Turns changes in the node tree into component callbacks. A refresh first settles the visible and
 * live flags of the whole subtree and only then runs callbacks, so these see a consistent tree.
 * Creation, showing and hiding happen inside the refresh, while starts and requested destructions
 * wait in queues that are emptied in rounds. Callbacks may change the tree or destroy things, so
 * the code walks lists of Refs and tests each one again before using it. Destroyed objects are
 * retired at once but stay in memory until freeDestroyed.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/base/NestingLimit.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loading/TreeBuilder.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// Starting and destroying can call for more of the same. What is left after this many rounds waits for the next frame.
constexpr int kMaxRounds = 16;

Rank rankOf(const Ref<Component>& component) {
    return component->componentType().schema().rank();
}

void sortByRank(std::vector<Ref<Component>>& components) {
    // Stability matters: components of equal rank keep the order in which the tree walk found
    // them.
    std::ranges::stable_sort(components, {}, rankOf);
}

// The starting node's own visibility is not tested, only that of its descendants. The walk goes
// over the owned lists directly, so `wanted` must not change the tree.
template <class Wanted>
void gather(const Node& node, Search search, Wanted wanted, std::vector<Ref<Component>>& found) {
    for (const auto& component : node.components()) {
        if (wanted(*component)) {
            found.emplace_back(*component);
        }
    }
    for (const auto& child : node.ownedChildren()) {
        if (search == Search::All || child->isVisible()) {
            gather(*child, search, wanted, found);
        }
    }
}

} // namespace

template <class Wanted>
Lifecycle::Components Lifecycle::inCallingOrder(Wanted wanted) {
    Components found;
    for (Scene* scene : scenes().all()) {
        gather(scene->root(), Search::Visible, wanted, found);
    }
    sortByRank(found);
    return found;
}

void Lifecycle::refresh(Node& node) {
    Components changed;
    // A scene's root has no parent and counts as being below something visible; a detached node
    // has neither parent nor scene and comes out hidden.
    updateVisibility(node, node.parent_ != nullptr ? node.parent_->visible_ : node.scene_ != nullptr, changed);
    sortByRank(changed);
    announce(changed, node.visible_);
}

void Lifecycle::refresh(Component& component) {
    updateLiveness(component);
    announce({component}, component.node().visible_);
}

void Lifecycle::updateVisibility(Node& node, bool parentIsVisible, Components& changed) {
    const bool visible = parentIsVisible && node.shown_ && !node.dying_;
    // When this flag stays the same, the flags below it still hold and the walk can stop. Hiding a
    // node under a hidden parent ends here, with no callbacks.
    if (visible == node.visible_) {
        return;
    }
    node.visible_ = visible;
    for (const auto& component : node.components_) {
        updateLiveness(*component);
        // Routines end when the node becomes hidden, before any `onHide` runs. Disabling a
        // component does not pass through here, so its routines are not stopped.
        if (!visible) {
            component->stopRoutines();
        }
        changed.emplace_back(*component);
    }
    for (const auto& child : node.children_) {
        updateVisibility(*child, visible, changed);
    }
}

void Lifecycle::updateLiveness(Component& component) {
    component.live_ = component.enabled_ && !component.dying_ && component.node().visible_;
    if (!component.live_) {
        return;
    }
    // Cached lists are dropped only when a component is live, since it may be missing from them.
    // One that stops being live can stay listed, because callEach tests `live_` before each call.
    startsPending_ = startsPending_ || !component.started_;
    for (std::size_t hook = 0; hook < listeners_.size(); ++hook) {
        if (component.componentType().handles(static_cast<Hook>(hook))) {
            listeners_[hook].reset();
        }
    }
}

void Lifecycle::announce(const Components& components, bool becameVisible) {
    const auto announceBatch = [&](std::span<const Ref<Component>> batch) {
        // The whole batch is created before the first `onShow`, so `onShow` can rely on its
        // neighbours' `onCreate`. After hiding, nothing is created.
        for (const auto& component : batch) {
            if (component && becameVisible) {
                create(*component);
            }
        }
        for (const auto& component : batch) {
            if (component) {
                tellShownOrHidden(*component);
            }
        }
    };
    // The engine's own components are wholly ready before any other is created, so that `onCreate` can use them.
    const auto others = std::ranges::find_if(components, [](const auto& one) { return rankOf(one) != Rank::Engine; });
    announceBatch({components.begin(), others});
    announceBatch({others, components.end()});
}

void Lifecycle::create(Component& component) {
    // The flag is set before the call, so a refresh from inside `onCreate` cannot create the
    // component twice. `live_` is not asked, so a disabled component on a visible node is created
    // too.
    if (!component.dying_ && !std::exchange(component.created_, true)) {
        guarded(component, [&] {
            const NestingLimit limit("creations");
            component.onCreate();
        });
    }
}

void Lifecycle::tellShownOrHidden(Component& component) {
    // Comparing with what was last told keeps `onShow` and `onHide` strictly alternating, and a
    // component that was never live gets neither.
    if (component.created_ && component.toldShown_ != component.live_) {
        component.toldShown_ = component.live_;
        guarded(component, [&] {
            const NestingLimit limit("shows and hides");
            component.live_ ? component.onShow() : component.onHide();
        });
    }
}

void Lifecycle::startPending() {
    const auto isPending = [](const Component& component) { return component.live_ && !component.started_; };
    // The round limit is tested first, so after the last round the flag stays set and the
    // remaining starts are found next time.
    for (int round = 0; round < kMaxRounds && std::exchange(startsPending_, false); ++round) {
        for (const auto& component : inCallingOrder(isPending)) {
            // An `onStart` earlier in this list may have hidden, disabled or destroyed this
            // component.
            if (component && isPending(*component)) {
                component->started_ = true;
                guarded(*component, [&] { component->onStart(); });
            }
        }
    }
}

void Lifecycle::callEach(Hook hook, void (Component::*call)()) {
    std::optional<Components>& listeners = listeners_[static_cast<std::size_t>(hook)];
    if (!listeners) {
        listeners = inCallingOrder([hook](const Component& one) { return one.componentType().handles(hook); });
    }
    // Walks a copy, because a callback can reset or regather the cached list during the loop.
    for (const Ref<Component>& listener : Components(*listeners)) {
        if (Component* component = listener.get(); component != nullptr && component->live_ && component->started_) {
            guarded(*component, [&] { (component->*call)(); });
        }
    }
}

void Lifecycle::tellDestroyed(Component& component) {
    // `dying_` is set even if the component was never created, and a second call does nothing.
    // With the flag set, the refresh makes the component not live, so a shown one gets `onHide`
    // before `onDestroy`.
    if (!std::exchange(component.dying_, true) && component.created_) {
        refresh(component);
        guarded(component, [&] { component.onDestroy(); });
    }
}

void Lifecycle::destroy(Node& node) {
    if (node.isRetired() || std::exchange(node.dying_, true)) {
        return;
    }
    // With `dying_` set this hides the whole subtree, so every `onHide` due comes before the first
    // `onDestroy`. The gathering below must then use Search::All, as nothing here is visible any
    // more.
    refresh(node);
    Components components;
    gather(node, Search::All, [](const Component&) { return true; }, components);
    sortByRank(components);
    for (const auto& component : components) {
        if (component) {
            tellDestroyed(*component);
        }
    }
    // An `onDestroy` may have destroyed a node above, which retires this one as well. For a
    // scene's root detach gives null, and the scene goes on owning it.
    if (!node.isRetired()) {
        retireTree(node);
        keepUntilFrameEnd(node.detach());
    }
}

void Lifecycle::destroy(Component& component) {
    tellDestroyed(component);
    // `onDestroy` may have destroyed the node and retired this component with it; the node then
    // still owns it.
    if (component.isRetired()) {
        return;
    }
    component.stopRoutines();
    component.retire();
    auto& siblings = component.node().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    keepUntilFrameEnd(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::retireTree(Node& node) {
    for (const auto& component : node.components_) {
        component->retire();
    }
    for (const auto& child : node.children_) {
        retireTree(*child);
    }
    node.retire();
    // Counted down here rather than when memory is freed, so the room is available at once; ~Node
    // skips retired nodes.
    --TreeBuilder::liveNodes;
}

void Lifecycle::destroyPending() {
    const auto destroyAll = [this](auto doomed) {
        for (const auto& one : doomed) {
            if (one) {
                destroy(*one);
            }
        }
    };
    for (int round = 0; round < kMaxRounds && !(doomedNodes_.empty() && doomedComponents_.empty()); ++round) {
        // Taking the list out first lets callbacks queue more while it is walked; those requests
        // wait for a later pass.
        destroyAll(std::exchange(doomedComponents_, {}));
        destroyAll(std::exchange(doomedNodes_, {}));
    }
}

void Lifecycle::freeDestroyed() {
    // The objects die as this local goes out of scope, when `destroyed_` is already a fresh list
    // that destructors may add to.
    const auto destroyed = std::exchange(destroyed_, {});
}

} // namespace engine
