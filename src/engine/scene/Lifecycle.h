#pragma once

#include "engine/System.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace engine {

/// Makes the calls of a component's life, in the promised order, and frees what was destroyed.
class Lifecycle final : public System {
public:
    /// After a node was shown, hidden, moved to another parent or put into a scene.
    void refresh(Node& node);
    /// After a component was added, enabled or disabled.
    void refresh(Component& component);
    /// After siblings changed places.
    void forgetOrder() { listeners_ = {}; }

    void startPending();
    /// `hook` is one of the three that come every frame.
    void callEach(Hook hook, void (Component::*call)());

    void destroyLater(Node& node) { doomedNodes_.push_back(node); }
    void destroyLater(Component& component) { doomedComponents_.push_back(component); }
    void destroy(Node& node);
    void destroyPending();
    /// Destroyed things keep their memory until no callback can be running in them.
    void keepUntilFrameEnd(std::unique_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
    void freeDestroyed();

private:
    using Components = std::vector<Ref<Component>>;

    template <class Wanted>
    static Components inCallingOrder(Wanted wanted);
    void updateVisibility(Node& node, bool parentIsVisible, Components& changed);
    void updateLiveness(Component& component);
    void announce(const Components& components, bool becameVisible);
    void create(Component& component);
    void tellShownOrHidden(Component& component);
    void tellDestroyed(Component& component);
    void destroy(Component& component);
    void retireTree(Node& node);

    std::array<std::optional<Components>, 3> listeners_; ///< By hook; gathered again after a change.
    bool startsPending_ = false;
    std::vector<Ref<Node>> doomedNodes_;
    Components doomedComponents_;
    std::vector<std::unique_ptr<Object>> destroyed_;
};

} // namespace engine
