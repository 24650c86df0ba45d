#pragma once

#include "engine/base/List.h"

// The run's one random source: the same seed gives the same draws on every machine.
namespace engine {

/// From `from` up to but not including `before`. An empty range gives `from`; a reversed one counts downwards.
int randomInt(int from, int before);
/// Both ends included.
float randomFloat(float from = 0, float to = 1);

/// Throws when the list is empty.
template <class T>
const T& randomOf(const List<T>& items) {
    return items[randomInt(0, items.count())];
}

} // namespace engine
