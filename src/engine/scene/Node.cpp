/*
 * Keeps the node tree: each parent owns its children, and a nameless root, the only node with
 * `scene_` set, sits above a scene's top nodes. Public methods hide that root by reporting an
 * empty parent. Changes of place go through detach and adopt, which move ownership without running
 * callbacks; the caller then tells Lifecycle to refresh flags or forget the cached order.
 * Destruction is handed to Lifecycle too, either queued or at once.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loading/TreeBuilder.h"

#include <algorithm>

namespace engine {
namespace {

void listDescendants(Node& node, Search search, List<Ref<Node>>& found) {
    found.emplace_back(node);
    for (const auto& child : node.ownedChildren()) {
        // Tests each child's own switch, not `isVisible`, so a search that starts inside a hidden
        // branch still finds what is shown relative to its start.
        if (search == Search::All || child->isShown()) {
            listDescendants(*child, search, found);
        }
    }
}

} // namespace

Node::Node(std::string name) : name_(std::move(name)) {
    ++TreeBuilder::liveNodes;
}

Node::~Node() {
    // A retired node was already subtracted in Lifecycle::retireTree.
    TreeBuilder::liveNodes -= isRetired() ? 0 : 1;
}

Node& Node::create(std::string name, Ref<Node> parent) {
    // The player can always add a node of its own at the top, however full a lesson has made the scene.
    if (parent) {
        TreeBuilder::requireRoom();
    }
    return TreeBuilder::plant(std::make_unique<Node>(std::move(name)), parent);
}

std::string Node::path() const {
    return parent() ? parent_->path() + "/" + name_ : name_;
}

std::string Node::location() const {
    const Node* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return (top->scene_ != nullptr ? top->scene_->location() + ", " : "") + "node " + path();
}

Scene& Node::scene() const {
    return parent_ != nullptr ? parent_->scene() : *Ref<Scene>(scene_);
}

void Node::setShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) {
        systemOf<Lifecycle>().refresh(*this);
    }
}

Ref<Node> Node::parent() const {
    // A parent with `scene_` set is the nameless root, so its children report none. This also ends
    // path() at the top node, without a leading slash.
    return parent_ != nullptr && parent_->scene_ == nullptr ? parent_ : nullptr;
}

void Node::setParent(Ref<Node> parent, Keep keep) {
    // A scene's root and a detached node have no parent to leave, so they stay where they are.
    if (isRetired() || parent_ == nullptr) {
        return;
    }
    Node& next = parent ? *parent : scene().root();
    // Without this test the node would end up owning itself through its descendants. It also
    // catches a node given as its own parent.
    if (next.isWithin(*this)) {
        throw std::invalid_argument("a node cannot be put below itself");
    }
    if (&next == parent_) {
        bringToFront();
        return;
    }
    TreeBuilder::requireDepth(*this, next);
    // The pose is converted while the node still has its old parent, because detach clears the
    // space. adopt then only has to keep the local pose.
    setSpace(&next, keep == Keep::WorldPose);
    next.adopt(detach(), Keep::LocalPose);
    systemOf<Lifecycle>().forgetOrder();
    // The new parent may differ in visibility from the old one, so this can create, show or hide
    // components below.
    systemOf<Lifecycle>().refresh(*this);
}

Node& Node::adopt(std::unique_ptr<Node> child, Keep keep) {
    child->parent_ = this;
    child->setSpace(this, keep == Keep::WorldPose);
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    if (parent_ == nullptr) {
        return nullptr;
    }
    // siblingIndex needs `parent_`, so the place is found before that is cleared. Ownership is
    // moved out first, and erase removes only an empty pointer.
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    setSpace(nullptr, false);
    return self;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(concat(path(), " has no child ", index));
    }
    return *children_[static_cast<std::size_t>(index)];
}

List<Ref<Node>> Node::children() const {
    List<Ref<Node>> all;
    for (const auto& child : children_) {
        all.emplace_back(*child);
    }
    return all;
}

Ref<Node> Node::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // The whole remaining path is tried as a name first, so a name containing a slash can
        // match. Siblings may share a name: for "Bubble/Label", a first "Bubble" without "Label"
        // does not end the search, and the next "Bubble" is tried.
        if (child->name_ == path) {
            return *child;
        }
        if (slash != path.npos && child->name_ == path.substr(0, slash)) {
            if (const Ref<Node> found = child->findChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return {};
}

List<Ref<Node>> Node::descendants(Search search) {
    List<Ref<Node>> found;
    listDescendants(*this, search, found);
    return found;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

int Node::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    const auto from = parent_->children_.begin() + siblingIndex();
    // Out-of-range indices go to the nearest end, which bringToFront uses to reach the last place.
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
    if (from != to) {
        // Only the nodes between the two places shift by one. With children a b c d, moving a to 2
        // gives b c a d, and moving d to 1 gives a d b c.
        from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
        systemOf<Lifecycle>().forgetOrder();
    }
}

void Node::bringToFront() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

Component& Node::attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    // Set after construction, so a component's constructor cannot use its node or type. No
    // callbacks run here; add brings them about through its refresh.
    component.node_ = this;
    component.type_ = &type;
    return component;
}

Component& Node::add(const ComponentType& type) {
    Component& component = Ref<Node>(this)->attach(type);
    systemOf<Lifecycle>().refresh(component);
    return component;
}

bool Node::send(std::string_view operation, std::string_view argument) {
    bool heard = false;
    for (const Ref<Component>& component : getAll<Component>()) {
        // perform stands before `heard` so that short-circuiting does not skip the remaining
        // components once one has answered.
        heard = (component && component->perform(operation, argument)) || heard;
    }
    return heard;
}

Node& Node::clone(Ref<Node> parent) const {
    return TreeBuilder::plant(TreeBuilder::copy(*this), parent);
}

void Node::destroy() {
    systemOf<Lifecycle>().destroyLater(*this);
}

void Node::destroyNow() {
    systemOf<Lifecycle>().destroy(*this);
}

void Node::destroyAfter(float seconds) {
    callAfter(this, seconds, [this] { destroy(); });
}

void Node::destroyChildren() {
    // destroy only queues the child, so `children_` does not change during this walk.
    for (const auto& child : children_) {
        child->destroy();
    }
}

void Node::surviveSceneChanges() {
    if (!parent()) {
        setParent(scenes().survivors().root());
    }
}

} // namespace engine
