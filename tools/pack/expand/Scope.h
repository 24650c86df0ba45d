#pragma once

#include "pack/data/Value.h"

namespace pack {

class Content;

/// The variables that an expression can see: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(const Content& content) : _content(content) {}
    static Scope inside(const Scope& outer) { return {outer._content, &outer}; }

    const Content& content() const { return _content; }

    void set(std::string_view name, Value value) { _variables.edit(name) = std::move(value); }

    const Value* find(std::string_view name) const {
        const Value* value = _variables.find(name);
        return value || !_outer ? value : _outer->find(name);
    }

    const Value& get(const std::string& name) const {
        if (const Value* value = find(name)) {
            return *value;
        }
        throw Error("unknown variable '" + name + "'" + suggestion(name, names()));
    }

private:
    Scope(const Content& content, const Scope* outer) : _content(content), _outer(outer) {}

    Texts names() const {
        Texts all = _outer ? _outer->names() : Texts();
        for (const auto& variable : _variables.map()) {
            all.push_back(variable.first);
        }
        return all;
    }

    const Content& _content;
    const Scope* _outer = nullptr;
    Value _variables;
};

} // namespace pack
