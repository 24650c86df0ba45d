/*
 * Expands a content file into plain data by carrying out its directives and templates. expandFile
 * sets the sample's own keys aside and runs expandBody, which binds parameters, defines variables,
 * expands the entries and then applies the layers of whoever uses the template. Items with
 * directives pass from expandItem through expandLoops to expandTurn, each adding any number of
 * results to a list. A use creates another Expander that points back to its user; this chain
 * serves to find local templates and to stop a template that includes itself.
 */
#include "pack/expand/Expander.h"

#include "pack/Content.h"
#include "pack/expand/Expression.h"
#include "pack/expand/Merge.h"

#include <algorithm>

namespace pack {
namespace {

// Keys that steer the expansion of an item and don't become entries of its result.
constexpr std::string_view kDirectives[] = {"for", "if", "else", "let", "use"};
constexpr std::string_view kBodyDirectives[] = {"params", "templates", "let", "use"};

/// A sample keeps these for itself, and offers them to its template.
constexpr std::string_view kSampleKeys[] = {"id", "title", "controller", "quiz", "bundle", "platform"};
/// These belong to a file, not to the node that its template gives.
constexpr std::string_view kFileKeys[] = {"files", "bundleTemplates", "loader", "order"};
// What a layer may still hold for a template without a single node or value, besides the file
// keys.
constexpr std::string_view kSceneKeys[] = {"nodes", "scenes", "document", "patch", "controller"};

bool isOneOf(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

bool hasDirective(const Value& item) {
    return item.isMap() &&
           std::ranges::any_of(item.map(), [](const auto& entry) { return isOneOf(entry.first, kDirectives); });
}

/// The entry `key`, when the item holds nothing else but directives.
const Value* soleEntry(const Value& item, std::string_view key) {
    const auto isOther = [key](const auto& entry) { return entry.first != key && !isOneOf(entry.first, kDirectives); };
    return item.find(key) && std::ranges::none_of(item.map(), isOther) ? item.find(key) : nullptr;
}

// Nothing gives an empty span, a list its items, and any other value a span of itself alone. The
// span owns nothing, so the value must outlive it.
std::span<const Value> oneOrMany(const Value& value) {
    return value.isList() || value.isNull() ? std::span(value.list()) : std::span(&value, 1);
}

// Parameters must have been taken out of the layer before. What is left goes into the template's
// single node or value, or into the whole document, where an unknown key is most likely a misspelt
// parameter.
void applyLayer(Value& document, Value layer, const Value& parameters) {
    const char* single = document.find("node") ? "node" : document.find("value") ? "value" : nullptr;
    if (!single) {
        for (const auto& [key, value] : layer.map()) {
            if (!isOneOf(key, kFileKeys) && !isOneOf(key, kSceneKeys)) {
                value.fail("'" + key + "' is not a parameter of the template" + suggestion(key, parameters.keys()));
            }
        }
        mergeDocument(document, layer);
        return;
    }
    // Moved to the document first, or they would be merged into the node.
    for (const std::string_view key : kFileKeys) {
        if (layer.find(key) && document.find("node")) {
            mergeValues(document.edit(key), *layer.take(key));
        }
    }
    // A use that gives nothing but parameters leaves an empty layer, and the node or value stays
    // as it is.
    if (layer.truthy()) {
        mergeNode(document.edit(single), layer);
    }
}

} // namespace

Expander::Expander(const Value& definition, Scope scope, const Expander* user, const Origin* use)
    : definition_(definition), scope_(std::move(scope)), user_(user),
      usedFrom_(use ? std::make_shared<const Origin>(*use) : nullptr) {}

Value Expander::expandFile(const Content& content, const Value& file) {
    // A file that is just a list is short for a map with 'nodes'.
    Value body = file.isList() ? Value(Value::Map{{"nodes", file}}, file.origin()) : file;
    Scope scope(content);
    Call call{file, {}, {}};
    for (const std::string_view key : kSampleKeys) {
        if (const std::optional<Value> value = body.take(key)) {
            scope.set(key, *value);
            call.offers.edit(key) = *value;
        }
    }
    Value document = Expander(body, scope, nullptr, nullptr).expandBody(call);
    // expandBody works on its own copy of the call, so the offers here are still the sample's keys
    // alone, without the parameters of any template.
    mergeDocument(document, call.offers);
    return document.at(file.origin());
}

// The order matters: variables may use parameters, and entries may use both.
Value Expander::expandBody(Call call) {
    bindParameters(call);
    define(definition_["let"], scope_);
    Value document = expandEntries(definition_, scope_, kBodyDirectives);
    if (const Value* base = definition_.find("use")) {
        call.name = expand(*base, scope_);
        // Put in front, this document is the lowest layer over its base, and the layers of its
        // users still win. The offers go along, so the base can pick up parameters of the same
        // name.
        call.layers.insert(call.layers.begin(), document);
        return instantiate(call);
    }
    if (const std::optional<Value> patch = document.take("patch")) {
        // A template's own patch goes through the same merge as a layer, but before the layers of
        // its users.
        applyLayer(document, Value::Map{{"patch", *patch}}, call.offers);
    }
    if (!document.find("controller") && call.offers.find("controller")) {
        document.edit("controller") = call.offers["controller"];
    }
    for (const Value& layer : call.layers) {
        applyLayer(document, layer, call.offers);
    }
    return document;
}

// A value from a layer wins over an offer, and an offer over the fallback. With size: 10 as the
// fallback and layers that give 40 and then 50, size is 50.
void Expander::bindParameters(Call& call) {
    const Value& parameters = definition_["params"];
    for (const auto& [name, fallback] : parameters.map()) {
        std::optional<Value> given = call.offers.find(name) ? std::optional(call.offers[name]) : std::nullopt;
        // Goes on after a hit: the last layer wins, and the name must leave every layer, or
        // applyLayer would meet it as a leftover key. An entry that is null still counts as given.
        for (Value& layer : call.layers) {
            if (layer.find(name)) {
                given = layer.take(name);
            }
        }
        if (!given && fallback.is("required")) {
            call.name.fail("the template needs the parameter '" + name + "'");
        }
        // A fallback is expanded here and may use the parameters listed above it; a given value is
        // taken as it is.
        call.offers.edit(name) = given ? *given : expand(fallback, scope_);
        scope_.set(name, call.offers[name]);
    }
}

Value Expander::instantiate(const Call& call) const {
    const Template found = findTemplate(call.name);
    // Definitions are compared by address, so two templates with the same name don't collide.
    // Without this check such a template would recurse without end.
    for (const Expander* user = this; user; user = user->user_) {
        if (&user->definition_ == found.definition) {
            call.name.fail("the template '" + call.name.text() + "' includes itself");
        }
    }
    // A local template sees the variables of the body that defines it, but not those of loops
    // around its use; these have to be passed as parameters. A shared template starts with the
    // content alone.
    Scope scope = found.surroundings ? Scope::inside(*found.surroundings) : Scope(scope_.content());
    return Expander(*found.definition, std::move(scope), this, &call.name.origin()).expandBody(call);
}

Expander::Template Expander::findTemplate(const Value& name) const {
    for (const Expander* user = this; user; user = user->user_) {
        const Value* local = user->definition_["templates"].find(name.text());
        // A local template counts only for names written in its own file. File names are interned,
        // so comparing pointers is enough.
        if (local && local->origin().file == name.origin().file) {
            return {local, &user->scope_};
        }
    }
    return {&scope_.content().templateNamed(name), nullptr};
}

Value Expander::expand(const Value& value, const Scope& scope) const {
    if (value.isText()) {
        return interpolate(stamped(value), scope);
    }
    Value::List results;
    if (value.isList()) {
        for (const Value& item : value.list()) {
            expandItem(item, scope, results);
        }
        return {std::move(results), originOf(value)};
    }
    if (!hasDirective(value)) {
        return value.isMap() ? expandEntries(value, scope, {}) : stamped(value);
    }
    expandItem(value, scope, results);
    // A loop gives a list even after one turn or none. Otherwise a single result stands for
    // itself: a map with a true 'if' and 'value: 5' becomes 5, and with a false one and no 'else'
    // it becomes nothing.
    if (value.find("for") || results.size() > 1) {
        return {std::move(results), originOf(value)};
    }
    return results.empty() ? Value().at(originOf(value)) : results[0];
}

void Expander::expandItem(const Value& item, const Scope& scope, Value::List& results) const {
    if (hasDirective(item) || soleEntry(item, "splice")) {
        expandLoops(item, oneOrMany(item["for"]), scope, results);
    } else {
        results.push_back(expand(item, scope));
    }
}

// The first loop is the outermost, and later ones can use its variables. Loops of 2 and 3 turns
// expand the item 6 times; without a loop it is expanded once.
void Expander::expandLoops(const Value& item, std::span<const Value> loops, const Scope& scope,
                           Value::List& results) const {
    if (loops.empty()) {
        expandTurn(item, scope, results);
        return;
    }
    runLoop(stamped(loops[0]), scope, [&](const Scope& turn) { expandLoops(item, loops.subspan(1), turn, results); });
}

void Expander::expandTurn(const Value& item, const Scope& outer, Value::List& results) const {
    // A scope of its own keeps the variables of one turn out of the next.
    Scope scope = Scope::inside(outer);
    // Entries are taken in written order, so a 'let' above the 'if' can be used in its condition,
    // and one below is not evaluated when the condition fails.
    for (const auto& [key, value] : item.map()) {
        if (key == "let") {
            define(value, scope);
        } else if (key == "if" && !evaluate(stamped(value), scope).truthy()) {
            if (const Value* otherwise = item.find("else")) {
                // The alternative may hold directives itself, which allows a chain of conditions.
                expandItem(*otherwise, scope, results);
            }
            return;
        }
    }
    if (item.find("use")) {
        expandUse(item, scope, results);
    } else if (const Value* value = soleEntry(item, "value")) {
        expandItem(*value, scope, results);
    } else if (const Value* items = soleEntry(item, "splice")) {
        std::ranges::copy(expand(*items, scope).list(), std::back_inserter(results));
    } else {
        results.push_back(expandEntries(item, scope, kDirectives));
    }
}

void Expander::expandUse(const Value& item, const Scope& scope, Value::List& results) const {
    const Value name = expand(item["use"], scope);
    const Value layer = expandEntries(item, scope, kDirectives);
    // No offers are passed: unlike the base of a file, a template used inside a scene gets only
    // what is written beside 'use'.
    Value document = instantiate({name, {layer}, {}});
    // Dropped before the loop below, which would refuse it as a key that belongs to the top level.
    document.take("controller");
    for (const auto& [key, result] : document.map()) {
        if (key == "node" || key == "value") {
            results.push_back(result);
        } else if (key == "nodes") {
            std::ranges::copy(result.list(), std::back_inserter(results));
        } else {
            result.fail("'" + key + "' can only stand in a template that a file uses at its top level");
        }
    }
}

Value Expander::expandEntries(const Value& map, const Scope& scope, std::span<const std::string_view> skipped) const {
    Value result(Value::Map(), originOf(map));
    result.editMap().reserve(map.map().size());
    for (const auto& [key, entry] : map.map()) {
        if (isOneOf(key, skipped)) {
            continue;
        }
        Value value = expand(entry, scope);
        if (key == "<<") {
            // Merged at the place where it is written, so entries further down are laid over it.
            for (const Value& changes : oneOrMany(value)) {
                mergeNode(result, changes);
            }
        } else if (!value.isNull() || !entry.find("if")) {
            const std::string name =
                key.find('$') == key.npos ? key : interpolate({key, originOf(entry)}, scope).toText();
            // 'children' holds nodes at any depth, 'nodes' and 'scenes' only at the top of the
            // definition, which is recognised by its address.
            const bool holdsNodes =
                name == "children" || (&map == &definition_ && (name == "nodes" || name == "scenes"));
            // Merged rather than assigned, because '<<' or a computed key may have set the same
            // name already. The word 'remove' is no list of nodes and goes to the merge as it is.
            mergeValues(result.edit(name), holdsNodes && !value.is("remove") ? flattenNodes(value) : value);
        }
    }
    return result;
}

// Each variable is set before the next is expanded, so later ones can use earlier ones.
void Expander::define(const Value& variables, Scope& scope) const {
    for (const auto& [name, value] : variables.map()) {
        scope.set(name, expand(value, scope));
    }
}

} // namespace pack
