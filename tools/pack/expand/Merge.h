#pragma once

#include "pack/data/Value.h"

namespace pack {

/// A list of nodes without inner lists or empty entries. A single node becomes a list of one.
Value flattenNodes(const Value& nodes);

/// Merges maps key by key, all the way down; anything else replaces what was there.
void mergeValues(Value& target, const Value& changes);

/// Merges `changes` over a node, following `children`, `childrenFirst`, `patch` and `remove`.
void mergeNode(Value& node, const Value& changes);

/// Merges `changes` over a whole file: `nodes` and `scenes` are appended and `patch` reaches into them.
void mergeDocument(Value& document, const Value& changes);

} // namespace pack
