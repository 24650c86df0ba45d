/*
 * Gives expressions their variables through a chain of scopes, each pointing to the one around it.
 * A lookup starts at the innermost scope and moves outwards, while set() writes to its own scope
 * only.
 */
#pragma once

#include "pack/data/Value.h"

namespace pack {

class Content;

/// The variables that an expression can see: its own, then those of the scopes around it.
class Scope {
public:
    explicit Scope(const Content& content) : content_(content) {}
    // The new scope keeps a pointer to `outer`, which must therefore outlive it.
    static Scope inside(const Scope& outer) { return {outer.content_, &outer}; }

    const Content& content() const { return content_; }

    // A name that an outer scope also has is hidden here, not changed there.
    void set(std::string_view name, Value value) { variables_.edit(name) = std::move(value); }

    const Value* find(std::string_view name) const {
        const Value* value = variables_.find(name);
        return value || !outer_ ? value : outer_->find(name);
    }

    const Value& get(const std::string& name) const {
        if (const Value* value = find(name)) {
            return *value;
        }
        throw Error("unknown variable '" + name + "'" + suggestion(name, names()));
    }

private:
    Scope(const Content& content, const Scope* outer) : content_(content), outer_(outer) {}

    Texts names() const {
        // Collected only for the error message; a hidden name appears more than once.
        Texts all = outer_ ? outer_->names() : Texts();
        for (const auto& variable : variables_.map()) {
            all.push_back(variable.first);
        }
        return all;
    }

    const Content& content_;
    const Scope* outer_ = nullptr;
    Value variables_;
};

} // namespace pack
