#include "pack/scene/Outline.h"

#include "engine/scene/Registry.h"
#include "pack/data/Text.h"
#include "pack/expand/Merge.h"

#include <algorithm>

namespace pack {
namespace {

template <class Test>
bool hasComponent(const Value& node, const Test& test) {
    return node.isMap() && std::ranges::any_of(node.map(), [&](const auto& entry) {
               const engine::ComponentType* type = engine::Registry::find(entry.first);
               return type && test(*type);
           });
}

} // namespace

Outline::Outline(const Value& nodes) {
    adopt(nodes);
}

void Outline::adopt(const Value& nodes) {
    const Value flat = flattenNodes(nodes);
    _children.resize(flat.list().size());
    for (size_t i = 0; i < _children.size(); ++i) {
        Outline& child = _children[i];
        child._value = flat.list()[i];
        const Value& name = child._value["name"];
        child._name = name.isText() || name.isNumber() ? name.toText() : "?";
        child._parent = this;
        child.adopt(child._value["children"]);
    }
}

std::string Outline::path() const {
    return _parent && _parent->_parent ? _parent->path() + "/" + _name : _name;
}

Value Outline::checkReference(const Value& reference, const engine::ValueType& type, bool inList) const {
    if (!inList && reference.toText().find('*') != std::string::npos) {
        reference.fail("'*' stands for several nodes, but this field holds one");
    }
    for (const Outline* target : resolve(reference)) {
        const auto fits = [&](const engine::ComponentType& component) { return type.accepts(*component.create()); };
        if (type.accepts && !hasComponent(target->_value, fits)) {
            reference.fail("the node " + target->path() + " has no " + engine::plainName(*type.wanted));
        }
    }
    return reference.toText();
}

void Outline::checkAction(const Value& action) const {
    const std::string call = action["call"].toText();
    const auto declares = [&](const engine::ComponentType& type) { return type.schema().findOperation(call); };
    for (const Outline* target : action["target"].isNull() ? Found{this} : resolve(action["target"])) {
        if (!hasComponent(target->_value, declares)) {
            action["call"].fail("no component on " + target->path() + " declares the operation '" + call + "'");
        }
    }
}

Outline::Found Outline::resolve(const Value& reference) const {
    const Texts steps = split(reference.toText(), "/");
    const bool isRelative = steps[0] == "." || steps[0] == ".." || steps[0] == "*";
    Found found = isRelative ? follow({this}, steps[0]) : steps[0].empty() ? Found{&top()} : Found();
    for (const Outline* around = this; around && found.empty() && !isRelative; around = around->_parent) {
        const Found nodes = around->selfAndBelow();
        if (const auto named = std::ranges::find(nodes, steps[0], &Outline::_name); named != nodes.end()) {
            found = {*named};
        }
    }
    for (size_t i = 1; i < steps.size(); ++i) {
        if (steps[i] == "*" && !found.empty() && follow(found, "*").empty()) {
            return {};
        }
        found = follow(found, steps[i]);
    }
    if (found.empty() || !found[0]->_parent) {
        Texts names;
        std::ranges::transform(top().selfAndBelow(), std::back_inserter(names), &Outline::_name);
        const auto unknown = std::ranges::find_if(steps, [&](const std::string& step) {
            return identifierLength(step) > 0 && std::ranges::find(names, step) == names.end();
        });
        reference.fail("there is no node '" + reference.toText() + "'" +
                       (unknown == steps.end() ? "" : suggestion(*unknown, names)));
    }
    return found;
}

Outline::Found Outline::follow(const Found& nodes, const std::string& step) {
    Found next;
    for (const Outline* node : nodes) {
        const auto child = std::ranges::find(node->_children, step, &Outline::_name);
        if (step == "*") {
            std::ranges::transform(node->_children, std::back_inserter(next),
                                   [](const Outline& each) { return &each; });
        } else if (step == "." || (step == ".." && node->_parent)) {
            next.push_back(step == "." ? node : node->_parent);
        } else if (child != node->_children.end()) {
            next.push_back(&*child);
        }
    }
    return next;
}

Outline::Found Outline::selfAndBelow() const {
    Found nodes = {this};
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const Outline& child : nodes[i]->_children) {
            nodes.push_back(&child);
        }
    }
    return nodes;
}

} // namespace pack
