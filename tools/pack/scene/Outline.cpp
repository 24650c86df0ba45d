/*
 * Mirrors a tree of content nodes and follows references in it with the engine's own
 * `ReferenceRules`, which see the tree through `Tree`. The checks first resolve a reference to its
 * targets, then look up the keys of each target in the component registry. A failure is raised on
 * the value that was written, so that the error carries its origin.
 */
#include "pack/scene/Outline.h"

#include "engine/scene/Registry.h"
#include "engine/scene/loading/ReferenceRules.h"
#include "pack/data/Text.h"
#include "pack/expand/Merge.h"

#include <algorithm>

namespace pack {
namespace {

// Keys that the registry does not know, such as "name" or "at", are passed over; a node that is no
// map has no components.
template <class Test>
bool hasComponent(const Value& node, const Test& test) {
    return node.isMap() && std::ranges::any_of(node.map(), [&](const auto& entry) {
               const engine::ComponentType* type = engine::Registry::find(entry.first);
               return type && test(*type);
           });
}

} // namespace

// `parent` leaves out a parent without a name, such as the top of a scene, while `above` gives it
// all the same.
struct Outline::Tree {
    using Node = const Outline;

    static const std::string& name(Node& node) { return node.name_; }
    static size_t childCount(Node& node) { return node.children_.size(); }
    static Node& child(Node& node, size_t position) { return node.children_[position]; }
    static Node* parent(Node& node) { return node.namedParent(); }
    static Node* above(Node& node) { return node.parent_; }
};

void Outline::describe(const Value& node) {
    value_ = node;
    if (const Value& name = node["name"]; name.isText() || name.isNumber()) {
        name_ = name.toText();
    }
    const Value children = flattenNodes(node["children"]);
    // Sized once, before any child is described: grandchildren keep the address of their parent,
    // so the elements must not move afterwards. For the same reason a described outline has to
    // stay where it is.
    children_.resize(children.list().size());
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i].parent_ = this;
        children_[i].describe(children.list()[i]);
    }
}

// Starts below the nearest unnamed ancestor: "button" in "menu" at the top of a scene gives
// "menu/button". A node without a name shows as "?".
std::string Outline::path() const {
    return (namedParent() ? parent_->path() + "/" : "") + (name_.empty() ? "?" : name_);
}

Value Outline::checkReference(const Value& reference, const engine::ValueType& type, bool inList) const {
    if (!inList && reference.toText().find('*') != std::string::npos) {
        reference.fail("'*' stands for several nodes, but this field holds one");
    }
    for (const Outline* target : resolve(reference)) {
        // `accepts` judges an instance, so one is created just for the question. Without
        // `accepts`, any node that the reference finds will do.
        const auto fits = [&](const engine::ComponentType& component) { return type.accepts(*component.create()); };
        if (type.accepts && !hasComponent(target->value_, fits)) {
            reference.fail("the node " + target->path() + " has no " + engine::plainName(*type.wanted));
        }
    }
    return reference.toText();
}

void Outline::checkAction(const Value& action) const {
    const std::string call = action["call"].toText();
    const auto declares = [&](const engine::ComponentType& type) { return type.schema().findOperation(call); };
    // An action without a target is meant for the node that it is written on. With several
    // targets, each must declare the operation.
    for (const Outline* target : action["target"].isNull() ? Found{this} : resolve(action["target"])) {
        if (!hasComponent(target->value_, declares)) {
            action["call"].fail("no component on " + target->path() + " declares the operation '" + call + "'");
        }
    }
}

Outline::Found Outline::resolve(const Value& reference) const {
    const std::string text = reference.toText();
    const Found found = engine::ReferenceRules<Tree>::resolve(*this, text);
    const bool isEmptyFolder = found.empty() && (text == "*" || text.ends_with("/*"));
    if (isEmptyFolder && text != "*") {
        resolve({text.substr(0, text.size() - 2), reference.origin()});
    } else if (text.empty() || (found.empty() && !isEmptyFolder)) {
        Texts names;
        top().collectNames(names);
        const Texts steps = split(text, "/");
        // Picks the step to suggest a better name for: in "menu/buton", with a node "menu" but no
        // "buton", it is "buton". If each step is a known name and only their arrangement is
        // wrong, the message goes without a suggestion.
        const auto unknown = std::ranges::find_if(
            steps, [&](const std::string& step) { return identifierLength(step) > 0 && !names.contains(step); });
        reference.fail("there is no node '" + text + "'" + (unknown == steps.end() ? "" : suggestion(*unknown, names)));
    }
    return found;
}

void Outline::collectNames(Texts& names) const {
    names.push_back(name_);
    for (const Outline& child : children_) {
        child.collectNames(names);
    }
}

} // namespace pack
