#pragma once

#include "engine/scene/ValueType.h"
#include "pack/media/Studio.h"
#include "pack/scene/Outline.h"

namespace engine {
struct Field;
}

namespace pack {

/// Files by their path.
using FileSet = std::map<std::string, Media>;

/// Checks expanded nodes against what their components declare, and turns them into the JSON that the engine reads.
/// Each media recipe becomes a path, and its file joins `files`.
class SceneCompiler {
public:
    SceneCompiler(const Studio& studio, FileSet& files) : studio_(studio), files_(files) {}

    /// Both throw one `Error` that lists every mistake.
    Media compileScene(const Value& nodes);
    Media compileTemplate(const Value& node);

private:
    /// What is being checked, for references and reports.
    struct Place {
        const Outline& node;
        std::string field;

        Place inner(const std::string& name) const { return {node, field.empty() ? name : field + "." + name}; }
    };

    Value::List compileNodes(const std::vector<Outline>& nodes);
    Value compileNode(const Outline& node);
    Value compileComponent(const std::string& name, Value fields, const Place& place);
    Value compileRecord(const Value& fields, const engine::Schema& schema, const Place& place);
    Value compileValue(const Value& value, const engine::ValueType& type, const engine::Field& field,
                       const Place& place);
    Value compileItems(const Value& items, const engine::ValueType& type, const engine::Field& field,
                       const Place& place);
    Value compileTemplateField(const Value& value);
    Value store(const Media& media);
    Media finish(const Value& compiled);

    template <class Step>
    Value reporting(const Value& value, const Place& place, const Step& step);

    const Studio& studio_;
    FileSet& files_;
    Texts mistakes_;
};

} // namespace pack
