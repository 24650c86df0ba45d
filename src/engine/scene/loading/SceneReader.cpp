/*
 * Builds live trees of nodes from JSON. The text is checked and parsed into a shared, constant
 * document, which a `Reader` walks: `readNode` creates nodes and attaches components while it
 * queues their fields, then `readComponents` fills those in and checks them. Faults are thrown as
 * `Refusal` where they are found, and `explained` turns them into a `SceneError` that tells the
 * place. A scene is read straight into its root, whereas a template keeps its document and is read
 * anew for each copy. Media met on the way go to an `Awaited`, if the reader has one, so that
 * their measuring can be waited for.
 */
#include "engine/scene/loading/SceneReader.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/jsonLimits.h"
#include "engine/assets/packaged.h"
#include "engine/scene/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/loading/TreeBuilder.h"
#include "engine/scene/loading/references.h"
#include "engine/time/Routine.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {

using Json = nlohmann::ordered_json;

/// The clips and pictures that a reading looked up, by their paths.
struct FoundMedia {
    std::map<std::string, Sound> clips;
    std::map<std::string, Picture> pictures;
};

/// The description of one node, within the file that it came from.
struct NodeDocument {
    // Keeps the parsed text alive, and with it what `node` points at. A template written inside a
    // scene shares the text of the whole scene.
    std::shared_ptr<const Json> file;
    const Json* node;
    std::string fileName;
    std::shared_ptr<AssetSource> source;
    /// Of a template whose copies wait for what it names to be measured: that, once it has been read for its media.
    mutable std::optional<Awaited> awaited;
    /// Of such a template, every clip and picture that it names by its path, as that reading found them: its copies
    /// take them from here, so that one that is missing or refused is said once, and not again by the first copy.
    mutable std::optional<FoundMedia> found;
};

namespace {

using Kind = ValueType::Kind;

/// What is wrong with a value; the reader adds where.
struct Refusal {
    std::string why;
};

// `Refusal` is not a `std::exception`, so whatever calls this has to run below `explained`, or the
// refusal would slip past handlers that expect one.
void expect(bool holds, std::string_view what) {
    if (!holds) {
        throw Refusal{concat("expected ", what)};
    }
}

// The limit is inclusive and is tested as a double, before the number is narrowed to float.
// `readInt` relies on it too: 1e9 is less than 2^31, so its conversion to int cannot overflow.
float readNumber(const Json& json) {
    constexpr double kLargest = 1e9;
    expect(json.is_number() && std::abs(json.get<double>()) <= kLargest, "a number");
    return json.get<float>();
}

bool readBool(const Json& json) {
    expect(json.is_boolean(), "true or false");
    return json.get<bool>();
}

const std::string& readText(const Json& json) {
    expect(json.is_string(), "a text");
    return json.get_ref<const std::string&>();
}

// With the choices "left centre right", both "centre" and 1 give 1, while 3 is refused. Without
// choices, a text is refused for not being a number.
int readInt(const Json& json, const char* choices) {
    if (choices != nullptr && json.is_string()) {
        const int index = split(choices, ' ').indexOf(readText(json));
        expect(index >= 0, concat("one of ", choices));
        return index;
    }
    expect(std::trunc(readNumber(json)) == readNumber(json), "a whole number");
    const int number = json.get<int>();
    expect(choices == nullptr || split(choices, ' ').hasIndex(number), "one of the field's choices");
    return number;
}

Vec2 readVec2(const Json& json) {
    expect(json.is_array() && json.size() == 2, "two numbers");
    return {readNumber(json[0]), readNumber(json[1])};
}

// A missing third number becomes `usualZ`. That is 1 for a scale, so [2, 3] gives (2, 3, 1) and
// does not flatten z, and 0 elsewhere.
Vec3 readVec3(const Json& json, float usualZ = 0) {
    expect(json.is_array() && (json.size() == 2 || json.size() == 3), "two or three numbers");
    return {readNumber(json[0]), readNumber(json[1]), json.size() == 3 ? readNumber(json[2]) : usualZ};
}

Color readColor(const Json& json) {
    const auto color = Color::parse(readText(json));
    expect(color.has_value(), "a colour");
    return *color;
}

// Two numbers put both corners on one point: [0.5, 1] gives (0.5, 1) twice. Four give the corners
// apart, so [0, 0, 1, 0.5] spans (0, 0) to (1, 0.5). Anything else ends in `readVec2`, which
// refuses it.
Box readAnchors(const Json& json) {
    if (json == "stretch") {
        return {{0, 0}, {1, 1}};
    }
    if (json.is_array() && json.size() == 4) {
        return {{readNumber(json[0]), readNumber(json[1])}, {readNumber(json[2]), readNumber(json[3])}};
    }
    return {readVec2(json), readVec2(json)};
}

/// Tells whether `key` is one of a node's own.
bool readNodeKey(Node& node, std::string_view key, const Json& value) {
    if (key == "at") {
        node.setAnchoredPosition(readVec3(value));
    } else if (key == "size") {
        node.setSize(readVec2(value));
    } else if (key == "pivot") {
        node.setPivot(readVec2(value));
    } else if (key == "anchors") {
        node.setAnchors(readAnchors(value));
    } else if (key == "scale") {
        // A single number scales all three axes: 2 gives (2, 2, 2).
        node.setLocalScale(value.is_array() ? readVec3(value, 1) : Vec3::all(readNumber(value)));
    } else if (key == "turn") {
        // A single number turns about z alone: 90 gives (0, 0, 90).
        node.setLocalRotation(value.is_array() ? readVec3(value) : Vec3{0, 0, readNumber(value)});
    } else if (key == "hidden") {
        if (readBool(value)) {
            TreeBuilder::startHidden(node);
        }
    } else if (key == "tag") {
        node.setTag(readText(value));
    } else {
        // These two are read elsewhere, by `nameOf` and `readNode`. They count as known here so
        // that they are not looked up as components.
        return key == "name" || key == "children";
    }
    return true;
}

// The limits are checked on the raw text, so the parser does not run on a text that exceeds them.
Json parseJson(std::string_view json, const std::string& file) {
    if (const auto excess = excessOfJson(json)) {
        throw SceneError(file + ": " + *excess);
    }
    try {
        return Json::parse(json);
    } catch (const Json::exception& failure) {
        throw SceneError(file + ": " + failure.what());
    }
}

NodeDocument parse(std::string_view json, const std::string& file, std::shared_ptr<AssetSource> source) {
    const auto parsed = std::make_shared<const Json>(parseJson(json, file));
    return {parsed, parsed.get(), file, std::move(source)};
}

/// Reads in two passes, so that a field may refer to a node that comes later: first the tree, then the fields.
class Reader {
public:
    // For a scene or an ordinary copy. A copy takes its media from what `measured` found, if that
    // has run; `awaited_` stays null unless `readInto` sets it.
    explicit Reader(const NodeDocument& document)
        : document_(document), found_(document.found ? &*document.found : nullptr) {}
    /// For a template that is read only for the media that it names, before its copies are made.
    Reader(const NodeDocument& document, Awaited& awaited, FoundMedia& found)
        : document_(document), awaited_(&awaited), found_(&found) {}
    /// For a template that is written inside what `outer` reads.
    Reader(const NodeDocument& document, const Reader& outer)
        : document_(document), steps_(outer.steps_), awaited_(outer.awaited_), found_(outer.found_) {}

    std::unique_ptr<Node> readTree() {
        // Declared outside the lambda, so that after a refusal the nodes are still alive when
        // `explained` asks `node_` for its path.
        std::unique_ptr<Node> tree;
        explained([&] {
            tree = std::make_unique<Node>(nameOf(*document_.node));
            readNode(*tree, *document_.node);
            readComponents();
        });
        return tree;
    }

    void readInto(Scene& scene) {
        awaited_ = &scene.awaited();
        explained([&] {
            expect(document_.node->is_object() && document_.node->contains("nodes"), "a list named \"nodes\"");
            readChildren(scene.root(), document_.node->at("nodes"));
            readComponents();
        });
    }

private:
    // Owns nothing: the component belongs to the tree being built, and the fields to the
    // document's constant JSON.
    struct PendingComponent {
        Component* component;
        const Json* fields;
    };

    // Catches `Refusal` alone. A `SceneError` from a template written inside passes through
    // unchanged, with the place that the inner reader gave it. The message relies on `node_` and
    // `fieldPath_` being left as they were at the throw.
    template <class Read>
    void explained(Read read) {
        try {
            read();
        } catch (const Refusal& refusal) {
            const std::string node = node_ != nullptr ? node_->path() : "";
            const std::string field = join(fieldPath_, ".");
            throw SceneError(concat(document_.fileName, node.empty() ? "" : ", node ", node,
                                    field.empty() ? "" : ", field ", field, ": ", refusal.why));
        }
    }

    static const std::string& nameOf(const Json& node) {
        expect(node.is_object() && node.contains("name"), "a node with a name");
        return readText(node.at("name"));
    }

    void readChildren(Node& parent, const Json& children) {
        expect(children.is_array(), "a list of nodes");
        for (const Json& child : children) {
            // The child is adopted before its content is read, so the tree already owns it if that
            // reading throws, and its path in a message includes its ancestors.
            readNode(TreeBuilder::addChild(parent, std::make_unique<Node>(nameOf(child))), child);
            // A child without a name is refused before it has a node of its own. The message must
            // then name the parent, not the sibling that was read last.
            node_ = &parent;
        }
    }

    void readNode(Node& node, const Json& json) {
        node_ = &node;
        // The node itself is included, so the 10,000th is accepted and the next one refused.
        expect(++nodeCount_ <= kMaxSceneNodes, concat("at most ", kMaxSceneNodes, " nodes"));
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            fieldPath_ = {key};
            if (!readNodeKey(node, key, value)) {
                const ComponentType* type = Registry::find(key);
                if (type == nullptr) {
                    throw Refusal{"there is no such component"};
                }
                pending_.push_back({&TreeBuilder::addComponent(node, *type), &value});
            }
        }
        // Otherwise a message about a child would show the last key of its parent as the field.
        fieldPath_.clear();
        if (const auto children = json.find("children"); children != json.end()) {
            readChildren(node, *children);
        }
    }

    // The checks have a loop of their own, so that they do not meet a component whose fields are
    // still to be read.
    void readComponents() {
        for (const auto& [component, fields] : pending_) {
            node_ = &component->node();
            fieldPath_ = {component->componentType().name()};
            readFields(component->componentType().schema(), component, *fields, component);
        }
        for (const auto& [component, fields] : pending_) {
            checkNeighbours(*component);
            checkRules(*component);
        }
    }

    void checkNeighbours(const Component& component) {
        node_ = &component.node();
        const auto isNamed = [](std::string_view name) {
            return [name](const auto& one) { return one->componentType().name() == name; };
        };
        for (const char* needed : component.componentType().schema().needs()) {
            if (std::ranges::none_of(node_->components(), isNamed(needed))) {
                fieldPath_ = {component.componentType().name(), needed};
                throw Refusal{concat("it needs a ", needed, " on its node")};
            }
        }
    }

    void checkRules(const Component& component) {
        node_ = &component.node();
        fieldPath_ = {component.componentType().name()};
        for (const auto& rule : component.componentType().schema().rules()) {
            if (std::string wrong = rule(component); !wrong.empty()) {
                throw Refusal{std::move(wrong)};
            }
        }
    }

    /// `component` is null for a record.
    void readFields(const Schema& schema, void* object, const Json& json, Component* component) {
        // A component written as null has no fields given: it keeps its defaults, but required
        // fields are still asked for. The object is static because `fields` refers to it.
        static const Json kNoFields = Json::object();
        const Json& fields = json.is_null() ? kNoFields : json;
        expect(fields.is_object(), "a map of fields");
        for (const auto& [key, value] : fields.get_ref<const Json::object_t&>()) {
            fieldPath_.push_back(key);
            // The schema comes first, so a field that it declares as "enabled" is read like any
            // other. Failing that, the key sets a component's starting state, and in a record it
            // is refused.
            if (const Field* field = schema.findField(key)) {
                readValue(*field->type, field->in(object), value, field->choiceNames);
            } else if (key != "enabled" || component == nullptr) {
                throw Refusal{"there is no such field"};
            } else if (!readBool(value)) {
                TreeBuilder::startDisabled(*component);
            }
            // Not reached after a throw, which leaves the path to the fault in place for
            // `explained`.
            fieldPath_.pop_back();
        }
        for (const Field& field : schema.fields()) {
            // Null counts as missing, because `readValue` writes nothing for it.
            if (field.isRequired && (!fields.contains(field.name) || fields.at(field.name).is_null())) {
                fieldPath_.push_back(field.name);
                throw Refusal{"this field is required"};
            }
        }
        // Waits until the fields are read, since `target` and `call` may be written in either
        // order.
        if (&schema == &schemaOf<Action>()) {
            checkAction(*static_cast<const Action*>(object));
        }
    }

    // An action without a target is checked against the node whose component is being read. It is
    // enough that one component there declares the operation.
    void checkAction(const Action& action) const {
        const Node& target = action.target ? *action.target : *node_;
        const auto declares = [&](const auto& one) { return one->componentType().schema().findOperation(action.call); };
        if (std::ranges::none_of(target.components(), declares)) {
            throw Refusal{concat(target.path(), " has no operation \"", action.call, "\"")};
        }
    }

    void readValue(const ValueType& type, void* value, const Json& json, const char* choices) {
        // Leaves what is there: a field's default, or the element that `reset` made in a list.
        if (json.is_null()) {
            return;
        }
        switch (type.kind) {
        case Kind::Bool:
            return store(value, readBool(json));
        case Kind::Int: {
            const int number = readInt(json, choices);
            // Copies the bytes instead of writing through an int pointer, which also suits a field
            // whose type is an enum of the same size.
            std::memcpy(value, &number, sizeof number);
            return;
        }
        case Kind::Float:
            return store(value, readNumber(json));
        case Kind::Text:
            return store(value, readText(json));
        case Kind::Vec2:
            return store(value, readVec2(json));
        case Kind::Vec3:
            return store(value, readVec3(json));
        case Kind::Color:
            return store(value, readColor(json));
        case Kind::Picture:
            return store(value, lookUp(&FoundMedia::pictures, &AssetSource::picture, readText(json)));
        case Kind::Sound:
            return store(value, lookUp(&FoundMedia::clips, &AssetSource::sound, readText(json)));
        case Kind::Template:
            return store(value, readTemplateField(json));
        case Kind::Node:
        case Kind::Component:
            // `front` has a node to return, because `resolve` refuses an empty result when it is
            // not asked for a list.
            return point(type, value, resolve(readText(json), false).front());
        case Kind::List:
            return readList(type, value, json, choices);
        case Kind::Table:
            return readTable(type, value, json, choices);
        case Kind::Record:
            return readFields(type.schema(), value, json, nullptr);
        }
    }

    // The cast is unchecked, so `T` must be exactly the type of the field. The `kind` in
    // `readValue` is what decides it.
    template <class T>
    static void store(void* field, T value) {
        *static_cast<T*>(field) = std::move(value);
    }

    /// A template read for its media before its copies are made looks each of them up once; a scene keeps those whose
    /// measure is being found, and is let in once each is known.
    template <class Media>
    Media lookUp(std::map<std::string, Media> FoundMedia::* kind, Media (AssetSource::*find)(const std::string&),
                 const std::string& path) const {
        if (found_ != nullptr) {
            if (const auto known = (found_->*kind).find(path); known != (found_->*kind).end()) {
                return known->second;
            }
        }
        Media media = ((*document_.source).*find)(path);
        if (awaited_ != nullptr) {
            awaited_->keep(media);
        }
        if (found_ != nullptr) {
            (found_->*kind).emplace(path, media);
        }
        return media;
    }

    Template readTemplateField(const Json& json) const {
        if (json.is_string()) {
            Template found = packaged::findTemplate(readText(json));
            expect(static_cast<bool>(found), "the path of a packaged template");
            return found;
        }
        // Points into the parsed text and shares its ownership, so the JSON is not copied and
        // outlasts this reader.
        auto inner = std::make_shared<NodeDocument>(document_.file, &json, document_.fileName, document_.source);
        // The tree is thrown away. It is read so that a faulty template is refused along with the
        // file around it, and so that its media and reference steps count towards the outer
        // reading.
        Reader(*inner, *this).readTree();
        return Template(inner);
    }

    // A path with "*" is accepted only in a list, where it may match nothing; a plain path must
    // find a node. The empty reference is refused here, although the reference rules alone would
    // take it for the top.
    std::vector<Node*> resolve(const std::string& reference, bool inList) const {
        expect(std::ranges::count(reference, '/') <= kMaxTreeDepth, "a shorter path");
        std::vector<Node*> nodes = resolveReference(*node_, reference, steps_);
        // `steps_` is a running total for the whole reading, including the templates written
        // inside, so many cheap references can use it up as well as one costly one.
        expect(steps_ <= kMaxReferenceSteps, "references that are quicker to follow");
        const bool isPattern = reference.find('*') != reference.npos;
        if (reference.empty() || (isPattern ? !inList : nodes.empty())) {
            throw Refusal{concat("\"", reference, "\" names no node")};
        }
        return nodes;
    }

    // A handle to a component gets the first one on the node that the type accepts. A null node is
    // passed on as null, which is how a null item in a list of references ends up.
    static void point(const ValueType& type, void* handle, Node* node) {
        Object* target = node;
        if (type.kind == Kind::Component && node != nullptr) {
            const auto found =
                std::ranges::find_if(node->components(), [&](const auto& one) { return type.accepts(*one); });
            if (found == node->components().end()) {
                throw Refusal{concat(node->path(), " has no ", plainName(*type.wanted))};
            }
            target = found->get();
        }
        static_cast<Handle*>(handle)->pointAt(target);
    }

    void readList(const ValueType& type, void* list, const Json& json, const char* choices) {
        const ValueType& element = type.element();
        if (element.kind == Kind::Node || element.kind == Kind::Component) {
            readReferences(type, list, json);
            return;
        }
        expect(json.is_array(), "a list");
        expect(json.size() <= kMaxListLength, "a shorter list");
        // Sized before the items are read, so that `at` has an element to give for each index.
        type.reset(list, static_cast<int>(json.size()));
        for (int i = 0; const Json& item : json) {
            fieldPath_.push_back(concat(i));
            readValue(element, type.at(list, i++), item, choices);
            fieldPath_.pop_back();
        }
    }

    void readReferences(const ValueType& type, void* list, const Json& json) const {
        std::vector<Node*> nodes;
        const auto add = [&](const Json& item) {
            const auto found = item.is_null() ? std::vector<Node*>{nullptr} : resolve(readText(item), true);
            nodes.insert(nodes.end(), found.begin(), found.end());
            expect(nodes.size() <= kMaxListLength, "a shorter list");
        };
        json.is_array() ? void(std::ranges::for_each(json, add)) : add(json);
        type.reset(list, static_cast<int>(nodes.size()));
        for (int i = 0; Node * node : nodes) {
            point(type.element(), type.at(list, i++), node);
        }
    }

    void readTable(const ValueType& type, void* table, const Json& json, const char* choices) {
        expect(json.is_object(), "a map");
        type.reset(table, static_cast<int>(json.size()));
        // `ordered_json` keeps the order of the file, so entry `i` is the one written at that
        // position.
        for (int i = 0; const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
            fieldPath_.push_back(key);
            type.keyAt(table, i) = key;
            readValue(type.element(), type.at(table, i++), item, choices);
            fieldPath_.pop_back();
        }
    }

    const NodeDocument& document_;
    std::vector<PendingComponent> pending_;
    int nodeCount_ = 0;
    int ownSteps_ = 0;
    // Bound to the counter above or, in a template written inside, to that of the outer reader. A
    // copy of a reader would go on counting in the original's.
    int& steps_ = ownSteps_;
    Node* node_ = nullptr; ///< With `fieldPath_`, where the reader is.
    List<std::string> fieldPath_;
    Awaited* awaited_ = nullptr; ///< Of the scene that is read; none for a copy of a template.
    FoundMedia* found_ = nullptr;
};

} // namespace

struct ParsedScene {
    Json json;
    std::string file;
};

std::unique_ptr<Scene> readScene(std::string_view json, const std::string& file, std::shared_ptr<AssetSource> source) {
    return readScene(parseScene(json, file), std::move(source));
}

std::shared_ptr<const ParsedScene> parseScene(std::string_view json, const std::string& file) {
    return std::make_shared<const ParsedScene>(parseJson(json, file), file);
}

std::unique_ptr<Scene> readScene(const std::shared_ptr<const ParsedScene>& parsed,
                                 std::shared_ptr<AssetSource> source) {
    // `source` is copied here and moved only below, since the scene and the document both need it.
    auto scene = std::make_unique<Scene>(stemOf(parsed->file), source);
    // Points at `json` but shares ownership of the whole `ParsedScene`, so a template that holds
    // on to this pointer keeps the parsed file alive after the scene has been read.
    const std::shared_ptr<const Json> json(parsed, &parsed->json);
    // The reader keeps only a reference to this temporary document, which lives until the end of
    // the statement. The reader must not be kept for longer.
    Reader({json, json.get(), parsed->file, std::move(source)}).readInto(*scene);
    return scene;
}

// Only the JSON as such is checked here. An unknown component or a bad field is refused when a
// copy is made.
Template readTemplate(std::string_view json, const std::string& file, std::shared_ptr<AssetSource> source) {
    return Template(std::make_shared<NodeDocument>(parse(json, file, std::move(source))));
}

Node& Template::instantiate(Ref<Node> parent) const {
    if (!document_) {
        throw SceneError("there is no template to make a copy of");
    }
    TreeBuilder::requireRoom();
    // The tree is finished before it gets a parent. A refusal therefore leaves the scene as it
    // was, and references inside the template can reach only the template's own nodes.
    return TreeBuilder::plant(Reader(*document_).readTree(), parent);
}

Wait Template::measured() const {
    if (!document_) {
        return waitUntil([] { return true; });
    }
    // Done once for all templates that share the document: `awaited` is set before the reading
    // begins and stays set even if that throws.
    if (!document_->awaited) {
        // A template that is malformed is refused by `instantiate`; the media found before that are waited for all the
        // same, since the fault may lie beyond them.
        try {
            Reader(*document_, document_->awaited.emplace(), document_->found.emplace()).readTree();
        } catch (const std::exception&) {
        }
    }
    // Captures the document itself, so the wait may outlast the `Template` that it was asked of.
    return waitUntil([document = document_] { return document->awaited->isKnown(); });
}

} // namespace engine
