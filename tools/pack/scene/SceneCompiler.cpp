/*
 * Walks an `Outline` from nodes to components, records and single values, and lets the schema that
 * a component declares choose the check for each field. Steps run inside `reporting`, which notes
 * an `Error` in `mistakes_` and puts null in place of the result, so that one pass can find many
 * mistakes. `finish` then throws them all together or turns the result into JSON. Media join
 * `files_` during the walk, so after a throw that set may already hold some.
 */
#include "pack/scene/SceneCompiler.h"

#include "engine/scene/Action.h"
#include "engine/scene/Registry.h"
#include "pack/scene/PlainValues.h"

namespace pack {

using Kind = engine::ValueType::Kind;

namespace {

bool isReference(const engine::ValueType& type) {
    return type.kind == Kind::Node || type.kind == Kind::Component;
}

bool mayBeEmpty(const engine::ValueType& type) {
    return isReference(type) || type.kind == Kind::Picture || type.kind == Kind::Sound || type.kind == Kind::Template;
}

Texts fieldNames(const engine::Schema& schema) {
    Texts names;
    for (const engine::Field& field : schema.fields()) {
        names.emplace_back(field.name);
    }
    return names;
}

} // namespace

// Calls nest, and the innermost one catches: the outer ones see a null result and no error, so a
// mistake is listed once, with its most exact place. Exceptions other than `Error` pass through.
template <class Step>
Value SceneCompiler::reporting(const Value& value, const Place& place, const Step& step) {
    try {
        return step();
    } catch (const Error& error) {
        const std::string subject = "node " + place.node.path() + (place.field.empty() ? "" : ", " + place.field);
        mistakes_.emplace_back(error.about(subject, value.origin()).what());
        return {};
    }
}

Media SceneCompiler::compileScene(const Value& nodes) {
    // The wrapping map has no name, so paths in references and reports start at the scene's own
    // nodes.
    const Outline scene(Value::Map{{"children", nodes}});
    return finish(Value::Map{{"nodes", compileNodes(scene.children())}});
}

Media SceneCompiler::compileTemplate(const Value& node) {
    // `compileTemplateField` would also take the name of another template; here only a node makes
    // sense.
    if (!node.isMap()) {
        node.failExpecting("one node");
    }
    return finish(compileTemplateField(node));
}

Media SceneCompiler::finish(const Value& compiled) {
    if (!mistakes_.empty()) {
        throw Error::joined(std::exchange(mistakes_, {}));
    }
    return Media::ofBytes(compiled.toJson());
}

Value::List SceneCompiler::compileNodes(const std::vector<Outline>& nodes) {
    Value::List compiled;
    for (const Outline& node : nodes) {
        compiled.push_back(reporting(node.value(), {node, ""}, [&] { return compileNode(node); }));
    }
    return compiled;
}

Value SceneCompiler::compileNode(const Outline& node) {
    // Throws into the `reporting` of the caller, so a node without a name becomes one mistake and
    // nothing inside it is checked.
    node.value().required("name");
    Value::Map compiled;
    for (const auto& [key, value] : node.value().map()) {
        const Place place{node, key};
        if (key == "children") {
            // Taken from the outline and not from `value`, because the outline has flattened the
            // list and its nodes know their parents.
            compiled.emplace_back(key, compileNodes(node.children()));
        } else if (!isNodeKey(key)) {
            // Comes before the test for null: a component written without a value is still
            // compiled, whereas a null node key is left out.
            compiled.emplace_back(key, reporting(value, place, [&] { return compileComponent(key, value, place); }));
        } else if (!value.isNull()) {
            compiled.emplace_back(key, reporting(value, place, [&] { return checkNodeKey(key, value); }));
        }
    }
    return compiled;
}

Value SceneCompiler::compileComponent(const std::string& name, Value fields, const Place& place) {
    const engine::ComponentType* type = engine::Registry::find(name);
    if (!type) {
        // A misspelt node key ends up here as well, since it is not in `kNodeKeys`, so those names
        // are offered too.
        Texts known = engine::Registry::names();
        known.insert(known.end(), std::begin(kNodeKeys), std::end(kNodeKeys));
        fields.fail("unknown component or parameter" + suggestion(name, known));
    }
    // Taken out of the local copy first, because `compileRecord` holds each key against the
    // component's schema.
    const std::optional<Value> enabled = fields.take("enabled");
    Value compiled = compileRecord(fields, type->schema(), place);
    if (enabled) {
        compiled.edit("enabled") = enabled->boolean();
    }
    return compiled;
}

Value SceneCompiler::compileRecord(const Value& fields, const engine::Schema& schema, const Place& place) {
    Value::Map compiled;
    for (const auto& [name, value] : fields.map()) {
        const engine::Field* field = schema.findField(name);
        // A known field that is null counts as not written. An unknown one goes on, to be reported
        // even when null.
        if (field && value.isNull()) {
            continue;
        }
        const Place inner = place.inner(name);
        compiled.emplace_back(name, reporting(value, inner, [&] {
                                  if (!field) {
                                      value.fail("unknown field" + suggestion(name, fieldNames(schema)));
                                  }
                                  return compileValue(value, *field->type, *field, inner);
                              }));
    }
    // The loop above meets only keys that were written; this one finds required fields that are
    // absent or null, and reports each by itself.
    for (const engine::Field& field : schema.fields()) {
        if (field.isRequired && fields[field.name].isNull()) {
            reporting(fields, place, [&] { return fields.required(field.name); });
        }
    }
    // Actions are known by the address of their schema. The check is not wrapped here, so its
    // error is caught by the caller's `reporting` and the whole action becomes null.
    if (&schema == &engine::schemaOf<engine::Action>() && !fields["call"].isNull()) {
        place.node.checkAction(fields);
    }
    return compiled;
}

Value SceneCompiler::compileValue(const Value& value, const engine::ValueType& type, const engine::Field& field,
                                  const Place& place) {
    // Null arrives here only as an item of a list or table, as `compileRecord` drops null fields.
    if (value.isNull() && mayBeEmpty(type)) {
        return value;
    }
    switch (type.kind) {
    case Kind::Node:
    case Kind::Component:
        return place.node.checkReference(value, type, false);
    case Kind::Picture:
        return store(studio_.shown(value));
    case Kind::Sound:
        return store(studio_.sound(value));
    case Kind::Template:
        return compileTemplateField(value);
    case Kind::Record:
        return compileRecord(value, type.schema(), place);
    case Kind::List:
    case Kind::Table:
        return compileItems(value, type, field, place);
    default:
        return checkPlainValue(value, type.kind, field.choiceNames);
    }
}

Value SceneCompiler::compileItems(const Value& items, const engine::ValueType& type, const engine::Field& field,
                                  const Place& place) {
    const engine::ValueType& element = type.element();
    Value compiled = items;
    if (type.kind == Kind::Table) {
        // Items have no `reporting` of their own: an error that one throws ends the loop and is
        // noted by the step around the table.
        for (auto& [key, item] : compiled.editMap()) {
            item = compileValue(item, element, field, place.inner(key));
        }
        return compiled;
    }
    // One reference may stand without brackets: "door" becomes ["door"].
    if (isReference(element) && items.isText()) {
        compiled = Value::List{items};
    }
    size_t position = 0;
    for (Value& item : compiled.editList()) {
        // The place counts from zero: the first item of "targets" is reported as "targets[0]".
        const Place inner{place.node, place.field + "[" + std::to_string(position++) + "]"};
        item = reporting(item, inner, [&] {
            // In a list '*' is allowed, hence the direct call; `compileValue` would refuse it.
            return isReference(element) && !item.isNull() ? place.node.checkReference(item, element, true)
                                                          : compileValue(item, element, field, inner);
        });
    }
    return compiled;
}

Value SceneCompiler::compileTemplateField(const Value& value) {
    if (value.isMap()) {
        // A template written in place gets an outline of its own, so references in it cannot lead
        // to nodes of the scene around it.
        const Outline top(value);
        return reporting(value, {top, ""}, [&] { return compileNode(top); });
    }
    // Looked up only so that an unknown name fails; the name itself is passed on without the
    // folder.
    studio_.content().templateNamed({"packaged/Resources/" + value.text(), value.origin()});
    return value;
}

// If the path is already there, `emplace` keeps the first file, so media used twice are stored
// once. The path is what goes into the JSON.
Value SceneCompiler::store(const Media& media) {
    return files_.emplace(media.path(), media).first->first;
}

} // namespace pack
