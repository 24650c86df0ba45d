/*
 * Links each variable into a chain as it is constructed, so that one call resets them all, newest
 * first.
 */
#include "engine/base/RunVar.h"

namespace engine::detail {
namespace {
constinit Resettable* newest = nullptr;
}

Resettable::Resettable() : next_(std::exchange(newest, this)) {}

void Resettable::resetAll() {
    for (Resettable* variable = newest; variable != nullptr; variable = variable->next_) {
        variable->reset();
    }
}

} // namespace engine::detail
