/*
 * Lays a tree of changes over a document, a node or a plain value. Some keys of documents and
 * nodes are instructions, and the rest go to mergeValues. A patch takes two stages: findNodes
 * turns a path into routes of positions without changing anything, then applyPatch walks each
 * route and hands the node to patchNode. That calls mergeNode, which may meet further patches
 * inside the changes.
 */
#include "pack/expand/Merge.h"

#include "pack/data/Text.h"

#include <algorithm>
#include <span>

namespace pack {
namespace {

constexpr std::string_view kRemove = "remove";

/// The way to a node, as its position among the children at each level.
using Route = std::vector<size_t>;

void collectNodes(const Value& nodes, Value::List& flat) {
    if (nodes.isList()) {
        for (const Value& node : nodes.list()) {
            collectNodes(node, flat);
        }
    } else if (!nodes.isNull()) {
        flat.push_back(nodes);
    }
}

void insertNodes(Value::List& siblings, size_t position, const Value& nodes) {
    const Value flat = flattenNodes(nodes);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(position), flat.list().begin(), flat.list().end());
}

Route extended(Route route, size_t position) {
    route.push_back(position);
    return route;
}

// Adds matches depth first and in ascending order of position, which applyPatch relies on. A `*`
// step also takes nodes without a name.
void follow(const Value& siblings, std::span<const std::string> path, const Route& route, std::vector<Route>& found) {
    for (size_t i = 0; i < siblings.list().size(); ++i) {
        const Value& node = siblings.list()[i];
        if (path[0] != "*" && (!node.find("name") || node["name"].toText() != path[0])) {
            continue;
        }
        if (path.size() == 1) {
            found.push_back(extended(route, i));
        } else {
            follow(node["children"], path.subspan(1), extended(route, i), found);
        }
    }
}

/// The nodes that `path` names, starting at the shallowest place where it leads anywhere.
std::vector<Route> findNodes(const Value& roots, const std::string& path, const Value& changes) {
    const Texts steps = split(path, "/");
    std::vector<std::pair<const Value*, Route>> places = {{&roots, {}}};
    Texts names;
    // The list grows while it is read, so the search goes level by level. The first place with a
    // match ends it, and matches below other places are left alone.
    for (size_t next = 0; next < places.size(); ++next) {
        // A copy, because emplace_back below may move the elements of `places`.
        const auto [siblings, route] = places[next];
        std::vector<Route> found;
        follow(*siblings, steps, route, found);
        if (!found.empty()) {
            return found;
        }
        for (size_t i = 0; i < siblings->list().size(); ++i) {
            const Value& node = siblings->list()[i];
            places.emplace_back(&node["children"], extended(route, i));
            if (node["name"].isText()) {
                names.push_back(node["name"].text());
            }
        }
    }
    changes.fail("there is no node '" + path + "' to patch" + suggestion(steps.back(), names));
}

void patchNode(Value::List& siblings, size_t position, Value changes) {
    if (changes.is(kRemove)) {
        siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(position));
        return;
    }
    // Both keys are taken out first, or mergeNode would store them in the node like ordinary ones.
    const Value before = changes.take("before").value_or(Value());
    const Value after = changes.take("after").value_or(Value());
    mergeNode(siblings[position], changes);
    // `after` goes in while `position` still points at the node. With the node at 1 and one entry
    // each, `after` lands at 2; then `before` lands at 1 and moves the node to 2 and `after` to 3.
    insertNodes(siblings, position + 1, after);
    insertNodes(siblings, position, before);
}

void applyPatch(Value& roots, const Value& patch) {
    for (const auto& [path, changes] : patch.map()) {
        std::vector<Route> routes = findNodes(roots, path, changes);
        // The last match goes first, because removing or inserting a node shifts the siblings
        // behind it. With matches at 0 and 2, a removal at 0 would leave the second route one too
        // far.
        std::ranges::reverse(routes);
        for (const Route& route : routes) {
            Value* siblings = &roots;
            for (const size_t position : std::span(route).first(route.size() - 1)) {
                siblings = &siblings->editList()[position].edit("children");
            }
            patchNode(siblings->editList(), route.back(), changes);
        }
    }
}

/// A scene is patched like a node whose children are the scene's nodes.
void patchScenes(Value& scenes, const Value& patch) {
    const auto renameKey = [&scenes](std::string_view from, std::string_view to) {
        for (Value& scene : scenes.editList()) {
            if (std::optional<Value> nodes = scene.take(from)) {
                scene.edit(to) = flattenNodes(*nodes);
            }
        }
    };
    // While the patch runs, scenes have the shape of nodes, so a path can begin with a scene's
    // name and go on to its nodes.
    renameKey("nodes", "children");
    applyPatch(scenes, patch);
    renameKey("children", "nodes");
}

void appendNodes(Value& siblings, const Value& nodes) {
    insertNodes(siblings.editList(), siblings.list().size(), nodes);
}

} // namespace

Value flattenNodes(const Value& nodes) {
    Value::List flat;
    collectNodes(nodes, flat);
    return {std::move(flat), nodes.origin()};
}

void mergeValues(Value& target, const Value& changes) {
    // Lists are replaced whole. {a: 1, b: {c: 2}} changed by {b: {d: 3}} keeps c and gains d,
    // while {b: 5} drops the map in b.
    if (!target.isMap() || !changes.isMap()) {
        target = changes;
        return;
    }
    for (const auto& [key, change] : changes.map()) {
        mergeValues(target.edit(key), change);
    }
}

void mergeNode(Value& node, const Value& changes) {
    for (const auto& [key, change] : changes.map()) {
        // `name` and `tag` may have this word as their value. The test precedes the one for
        // `children`, so `children: remove` drops the whole list. Deeper inside a value the word
        // is plain text, since mergeValues does not look for it.
        if (change.is(kRemove) && key != "name" && key != "tag") {
            if (!node.take(key)) {
                change.fail("there is no '" + key + "' to remove" + suggestion(key, node.keys()));
            }
        } else if (key == "children") {
            appendNodes(node.edit(key), change);
        } else if (key == "childrenFirst") {
            insertNodes(node.edit("children").editList(), 0, change);
        } else if (key == "patch") {
            if (change.truthy()) {
                applyPatch(node.edit("children"), change);
            }
        } else {
            mergeValues(node.edit(key), change);
        }
    }
}

void mergeDocument(Value& document, const Value& changes) {
    for (const auto& [key, change] : changes.map()) {
        if (key == "nodes" || key == "scenes") {
            appendNodes(document.edit(key), change);
        } else if (key != "patch") {
            // The `patch` key itself is kept out of the document.
            mergeValues(document.edit(key), change);
        } else if (document.find("scenes")) {
            patchScenes(document.edit("scenes"), change);
        } else {
            applyPatch(document.edit("nodes"), change);
        }
    }
}

} // namespace pack
