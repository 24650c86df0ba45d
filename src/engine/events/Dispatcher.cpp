/*
 * Registers, removes and calls listeners in a fixed table of slots for each event. A slot without
 * an owner counts as free, and `add` takes the first such slot, so a late listener may be called
 * before older ones.
 */
#include "engine/events/Dispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/NestingLimit.h"

#include <algorithm>

namespace engine {
namespace {

bool isServed(int id) {
    const bool served = id >= 0 && id < Dispatcher::kIds;
    if (!served) {
        logError("there is no event ", id);
    }
    return served;
}

} // namespace

void Dispatcher::add(int id, Ref<Object> owner, Key key, Call call) {
    if (!isServed(id) || !owner) {
        return;
    }
    auto& slots = listeners_[id];
    if (std::ranges::any_of(slots, [&](const Listener& slot) { return slot.owner == owner && slot.key == key; })) {
        return;
    }
    const auto free = std::ranges::find_if(slots, [](const Listener& slot) { return !slot.owner; });
    if (free == slots.end()) {
        logError(owner->location(), ": event ", id, " has no room for another listener");
        return;
    }
    *free = {owner, key, std::move(call), ++additions_};
}

void Dispatcher::remove(int id, Ref<Object> owner, Key key) {
    if (!isServed(id)) {
        return;
    }
    for (Listener& slot : listeners_[id]) {
        if (slot.owner == owner && slot.key == key) {
            slot = {};
        }
    }
}

void Dispatcher::dispatch(int id, const Payload& payload) {
    if (!isServed(id)) {
        return;
    }
    const NestingLimit limit("events");
    // Keeps out listeners added by the calls below: after 7 additions, one added during this
    // dispatch gets stamp 8 and waits for the next.
    const std::uint64_t lastAddition = additions_;
    for (const Listener& slot : listeners_[id]) {
        if (slot.owner && slot.added <= lastAddition) {
            // A copy, because a callback may remove itself, and clearing the slot would destroy
            // the function while it runs.
            const Call call = slot.call;
            guarded(*slot.owner, [&] { call(payload); });
        }
    }
}

} // namespace engine
