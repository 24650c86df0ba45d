/*
 * Makes and changes scenes as JSON by following the registered components' schemas. Values are
 * built by mutual recursion: fieldsOf asks valueOf for each field, and valueOf comes back to it
 * through records, references and templates, with depth_ as the brake. The nodes that new values
 * refer to gather in newNodes_ and enter the scene only at the end. A forger serves a single
 * change or scene, because its lists are never cleared.
 */
#include "fuzz/libfuzzer/SceneForger.h"

namespace fuzz {

using namespace engine;

namespace {

/// Deeper down, only what is required is made.
constexpr int kFreeDepth = 3;
// From this depth on even required fields are left out, which ends the recursion of components
// that require each other.
constexpr int kMostDepth = 8;

/// One of each component, by name.
const std::map<std::string, std::unique_ptr<Component>>& specimens() {
    // Filled at the first call, which must come after the components are registered, and never
    // deleted.
    static const auto* const all = [] {
        auto* made = new std::map<std::string, std::unique_ptr<Component>>;
        for (const std::string& name : Registry::names()) {
            made->emplace(name, Registry::find(name)->create());
        }
        return made;
    }();
    return *all;
}

} // namespace

Json SceneForger::sceneWith(const std::string& component, Dice& dice) {
    Json scene;
    SceneForger forger(scene, dice);
    forger.newNodes_.push_back(forger.nodeWith(component));
    scene["nodes"] = {{{"name", "Canvas"}, {"Canvas", nullptr}, {"children", forger.newNodes_}}};
    return scene;
}

bool SceneForger::change() {
    listNodes(scene_, "nodes");
    if (nodes_.empty()) {
        return false;
    }
    Json& node = *dice_.oneOf(nodes_);
    changeNode(node);
    // Taken only after changeNode, since a new key can move the members of an ordered_json object
    // and leave older references dangling.
    Json& children = node["children"];
    if (!children.is_array()) {
        children = Json::array();
    }
    children.insert(children.end(), newNodes_.begin(), newNodes_.end());
    return true;
}

void SceneForger::listNodes(Json& holder, const char* key) {
    if (!holder.contains(key) || !holder[key].is_array()) {
        return;
    }
    for (Json& node : holder[key]) {
        // A node without a string name is skipped with its whole subtree, since references go by
        // name.
        if (node.contains("name") && node["name"].is_string()) {
            nodes_.push_back(&node);
            for (const auto& entry : node.items()) {
                if (specimens().contains(entry.key())) {
                    components_.emplace_back(node["name"], entry.key());
                }
            }
            listNodes(node, "children");
        }
    }
}

void SceneForger::changeNode(Json& node) {
    static constexpr const char* kPoses[] = {"at", "size", "pivot", "anchors", "scale", "turn"};
    if (dice_.oneIn(5)) {
        node[dice_.oneOf(kPoses)] = {number(), number()};
        return;
    }
    if (dice_.oneIn(6)) {
        const std::string& name = dice_.oneOf(specimens()).first;
        node[name] = fieldsOf(Registry::find(name)->schema());
        return;
    }
    // Sets one field in each component that has some. New nodes wait in newNodes_, so nothing that
    // this loop walks over is moved.
    for (const auto& entry : node.items()) {
        const ComponentType* type = Registry::find(entry.key());
        if (type != nullptr && entry.value().is_object() && !type->schema().fields().empty()) {
            const Field& field = dice_.oneOf(type->schema().fields());
            entry.value()[field.name] = valueOf(*field.type, field.choiceNames);
        }
    }
}

Json SceneForger::nodeWith(const std::string& component) {
    const std::string name = concat("n", dice_.below(100'000));
    // Listed before its fields are made, so that they can refer back to this very node.
    components_.emplace_back(name, component);
    Json node = {{"name", name}, {"size", {200, 100}}};
    node[component] = fieldsOf(Registry::find(component)->schema());
    for (const char* common : {"Image", "Button"}) {
        if (!node.contains(common) && dice_.oneIn(2)) {
            node[common] = Json::object();
        }
    }
    return node;
}

Json SceneForger::fieldsOf(const Schema& schema) {
    Json fields = Json::object();
    ++depth_;
    for (const Field& field : schema.fields()) {
        // The outermost record has depth 1: an optional field is made there once in 2 times, at
        // depth 2 once in 3, at depth 3 once in 4, and deeper not at all.
        if (depth_ < kMostDepth && (field.isRequired || (depth_ <= kFreeDepth && dice_.oneIn(depth_ + 1)))) {
            fields[field.name] = valueOf(*field.type, field.choiceNames);
        }
    }
    --depth_;
    if (fields.contains("call")) {
        aimCall(fields);
    }
    return fields;
}

// Overwrites the random target and call with a pair that fits: a node and an operation of its
// component. Label must have an operation, as it steps in when no listed component has one.
void SceneForger::aimCall(Json& action) {
    const auto hasOperations = [](const std::string& name) {
        return !Registry::find(name)->schema().operations().empty();
    };
    auto callable = components_;
    std::erase_if(callable, [&](const auto& one) { return !hasOperations(one.second); });
    if (callable.empty()) {
        newNodes_.push_back(nodeWith("Label"));
        callable.emplace_back(newNodes_.back()["name"], "Label");
    }
    const auto& [node, component] = dice_.oneOf(callable);
    action["target"] = node;
    action["call"] = dice_.oneOf(Registry::find(component)->schema().operations()).name;
}

Json SceneForger::number() {
    return dice_.oneIn(2) ? awkwardNumber(dice_) : Json(dice_.below(4));
}

Json SceneForger::reference(const std::function<bool(const Component&)>& accepts) {
    auto present = components_;
    std::erase_if(present, [&](const auto& one) { return !accepts(*specimens().at(one.second)); });
    // Inside nested records an existing node is always preferred, which holds back the scene's
    // growth.
    if (!present.empty() && (depth_ > 1 || dice_.oneIn(2))) {
        return dice_.oneOf(present).first;
    }
    std::vector<std::string> fitting;
    for (const auto& [name, specimen] : specimens()) {
        if (accepts(*specimen)) {
            fitting.push_back(name);
        }
    }
    if (fitting.empty()) {
        return {};
    }
    const bool takesAny = fitting.size() == specimens().size();
    // A reference that takes any component gets a Label 7 times in 8. This node is pushed after
    // those that it needs itself, so back() is the right one.
    newNodes_.push_back(nodeWith(takesAny && !dice_.oneIn(8) ? "Label" : dice_.oneOf(fitting)));
    return newNodes_.back()["name"];
}

Json SceneForger::valueOf(const ValueType& type, const char* choices) {
    using enum ValueType::Kind;
    switch (type.kind) {
    case Bool:
        return dice_.oneIn(2);
    case Int:
        // A choice is an index: the names "a b c" give 0 to 2.
        return choices != nullptr ? Json(dice_.below(split(choices, ' ').size())) : Json(number().get<int>());
    case Float:
        return number();
    case Text:
        return awkwardText(dice_);
    case Vec2:
    case Vec3:
        return {number(), number()};
    case Color:
        return "red";
    case Picture:
        return "cat.svg";
    case Sound:
        return "cat.wav";
    case Node:
        return reference([](const engine::Component&) { return true; });
    case Component:
        return reference(type.accepts);
    case Template: {
        // The inner forger starts with empty lists, so references made in the template stay within
        // it. The depth is handed on to keep the limit.
        SceneForger inner(scene_, dice_);
        inner.depth_ = depth_;
        Json node = inner.nodeWith(dice_.oneIn(2) ? "Image" : dice_.oneOf(specimens()).first);
        node["children"] = inner.newNodes_;
        return node;
    }
    case Record:
        return fieldsOf(type.schema());
    case List:
    case Table:
        break;
    }
    Json items = type.kind == List ? Json::array() : Json::object();
    // Up to 4 items, or 1 deeper down. A table may end up smaller, because equal keys overwrite
    // each other.
    for (std::size_t count = dice_.below(depth_ > kFreeDepth ? 2 : 5); count > 0; --count) {
        (type.kind == List ? items.emplace_back() : items[awkwardText(dice_)]) = valueOf(type.element(), choices);
    }
    return items;
}

} // namespace fuzz
