#pragma once

#include "pack/expand/Scope.h"

#include <functional>

namespace pack {

/// `+ - * / // %`, the comparisons and `in`.
Value applyOperator(std::string_view sign, const Value& left, const Value& right);

/// An entry of a map, list or text; a negative position counts from the end. Empty when there is none.
std::optional<Value> findElement(const Value& container, const Value& key);
Value element(const Value& container, const Value& key);

/// The items of a list, the characters of a text or the keys of a map.
Value::List itemsOf(const Value& value);

/// The variables of `item in list`, `item, position in list` and `key, value in map`.
struct LoopNames {
    std::string first;
    std::string second;

    /// Calls `turn` for each item, with a scope that holds these names, `index` and `count`.
    void each(const Value& items, const Scope& outer, const std::function<void(const Scope&)>& turn) const;
};

} // namespace pack
