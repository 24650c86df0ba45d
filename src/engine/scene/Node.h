#pragma once

#include "engine/base/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Whether a search looks at hidden nodes too.
enum class Search { Visible, All };
/// What stays as it is when a node changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in a scene: a name, a place in the tree, and the components that make it look and act.
class Node final : public Transform {
public:
    explicit Node(std::string name);
    ~Node() override;

    /// A new empty node: the last child of `parent`, or at the top of the active scene.
    static Node& create(std::string name, Ref<Node> parent = {});

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    /// "Canvas/Play/cat".
    std::string path() const;
    std::string location() const override;
    Scene& scene() const;

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool shown);
    /// This node's own switch.
    bool isShown() const { return shown_; }
    /// Shown, like all above it.
    bool isVisible() const { return visible_; }

    /// Empty at the top of a scene.
    Ref<Node> parent() const;
    /// Becomes the last child. An empty parent means the top of its scene.
    void setParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Node& child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    List<Ref<Node>> children() const;
    /// A child by its name, or a deeper node by a path such as "Bubble/Label".
    Ref<Node> findChild(std::string_view path) const;
    /// Self first, depth first.
    List<Ref<Node>> descendants(Search search = Search::Visible);
    bool isWithin(const Node& ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront();
    void sendToBack() { setSiblingIndex(0); }

    /// The first component of that type or of one derived from it; empty when there is none.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return {};
    }
    template <class T>
    List<Ref<T>> getAll() const {
        List<Ref<T>> matches;
        collect(matches);
        return matches;
    }
    /// Self first, depth first. This node is searched even when it is hidden.
    template <class T>
    List<Ref<T>> findAllBelow(Search search = Search::Visible) {
        List<Ref<T>> matches;
        for (const Ref<Node>& node : descendants(search)) {
            node->collect(matches);
        }
        return matches;
    }
    template <class T>
    Ref<T> findBelow(Search search = Search::Visible) {
        const auto matches = findAllBelow<T>(search);
        return matches.empty() ? Ref<T>() : matches[0];
    }
    /// Self first.
    template <class T>
    Ref<T> findAbove() const {
        const Ref<T> own = get<T>();
        return own || parent_ == nullptr ? own : parent_->findAbove<T>();
    }

    /// On a visible node the component's `onCreate` runs inside this call.
    template <class T>
    T& add() {
        return static_cast<T&>(add(componentType<T>()));
    }
    Component& add(const ComponentType& type);
    template <class T>
    T& getOrAdd() {
        const Ref<T> own = get<T>();
        return own ? *own : add<T>();
    }

    /// Calls the operation on every component here that declares it, and tells whether any did.
    bool send(std::string_view operation, std::string_view argument = {});

    /// Copies this node and all below it, with the same name and local pose. Declared fields keep their present values,
    /// and references that point inside the copy are remapped. An empty parent means the top of the active scene.
    Node& clone(Ref<Node> parent = {}) const;

    /// At the end of the frame.
    void destroy();
    void destroyNow();
    void destroyAfter(float seconds);
    void destroyChildren();
    /// Lets a node at the top of its scene outlive scene changes. On a deeper node it does nothing.
    void surviveSceneChanges();

    /// For the engine's own walks, which must not change the tree.
    const std::vector<std::unique_ptr<Node>>& ownedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class TreeBuilder;

    template <class T>
    void collect(List<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                matches.push_back(match);
            }
        }
    }
    Node& adopt(std::unique_ptr<Node> child, Keep keep);
    std::unique_ptr<Node> detach();
    Component& attach(const ComponentType& type);

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr; ///< Set on a scene's root only.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool visible_ = false;
    bool dying_ = false;
};

template <class T>
Ref<T> Component::get() const {
    return node().get<T>();
}

} // namespace engine
