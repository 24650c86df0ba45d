#pragma once

#include "pack/expand/Scope.h"

#include <span>

namespace pack {

/// Turns what an author wrote into plain data: no templates, loops, conditions or expressions are left.
/// Each expander works on the body of one file or template, and knows the one that used it.
class Expander {
public:
    /// A whole file, as a map that holds `nodes`, `scenes`, `node` or `document` beside the file's other keys.
    static Value expandFile(const Content& content, const Value& file);

private:
    struct Template {
        const Value* definition;
        const Scope* surroundings; ///< The variables of its file, for a local template.
    };

    /// What a template is given. Each template on the way takes its parameters out of the layers, where later ones
    /// win; what is left is merged over the result. An offer is taken only by a template that declares its name.
    struct Call {
        Value name;
        Value::List layers;
        Value offers;
    };

    Expander(const Value& definition, Scope scope, const Expander* user, const Origin* use);

    Value expandBody(Call call);
    void bindParameters(Call& call);
    Value instantiate(const Call& call) const;
    Template findTemplate(const Value& name) const;

    Value expand(const Value& value, const Scope& scope) const;
    void expandItem(const Value& item, const Scope& scope, Value::List& results) const;
    void expandLoops(const Value& item, std::span<const Value> loops, const Scope& scope, Value::List& results) const;
    void expandTurn(const Value& item, const Scope& outer, Value::List& results) const;
    void expandUse(const Value& item, const Scope& scope, Value::List& results) const;
    Value expandEntries(const Value& map, const Scope& scope, std::span<const std::string_view> skipped) const;
    void define(const Value& variables, Scope& scope) const;

    Value stamped(const Value& value) const { return value.at(originOf(value)); }
    Origin originOf(const Value& value) const { return {value.origin().file, value.origin().line, usedFrom_}; }

    const Value& definition_;
    Scope scope_;
    const Expander* user_;
    std::shared_ptr<const Origin> usedFrom_;
};

} // namespace pack
