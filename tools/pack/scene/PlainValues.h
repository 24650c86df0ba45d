#pragma once

#include "engine/scene/ValueType.h"
#include "pack/data/Value.h"

namespace pack {

/// The keys of a node that are not components.
inline constexpr std::string_view kNodeKeys[] = {"name",  "at",   "size",   "pivot", "anchors",
                                                 "scale", "turn", "hidden", "tag",   "children"};

bool isNodeKey(std::string_view key);

/// Both give the value as the engine wants it, or throw `Error`. `choices` are the names of an enum, or null.
Value checkNodeKey(std::string_view key, const Value& value);
Value checkPlainValue(const Value& value, engine::ValueType::Kind kind, const char* choices);

} // namespace pack
