/*
 * Backs weak handles with a table of slots, each pairing an object with a generation. An object
 * takes a slot when first pointed at and gives it back when retired, which raises the generation,
 * so older handles no longer match even after the slot is reused.
 */
#include "engine/base/Ref.h"

#include "engine/base/Text.h"
#include "engine/scene/Registry.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<detail::Slot> all{{nullptr, 0}};
    std::vector<std::uint32_t> unused;
};

// Never destroyed: static objects may still hold handles when the program ends.
SlotTable& slotTable() {
    static auto* const table = new SlotTable;
    return *table;
}

std::uint32_t takeSlot(Object& object) {
    SlotTable& table = slotTable();
    if (table.unused.empty()) {
        table.unused.push_back(static_cast<std::uint32_t>(table.all.size()));
        table.all.push_back({nullptr, 1});
        // Growing the vector may move its elements, so the shared pointer is refreshed.
        detail::slots = table.all.data();
    }
    const std::uint32_t slot = table.unused.back();
    table.unused.pop_back();
    table.all[slot].object = &object;
    return slot;
}

// Lets default handles be followed before the table exists.
constinit detail::Slot emptySlot{nullptr, 0};

} // namespace

constinit detail::Slot* detail::slots = &emptySlot;

void detail::throwEmptyRef(const std::type_info& type) {
    throw std::runtime_error(concat("followed an empty reference to a ", plainName(type)));
}

void detail::throwOutOfRange(long long index, std::size_t size) {
    throw std::out_of_range(concat("index ", index, " is outside a list of ", size));
}

Object::~Object() {
    retire();
}

void Object::retire() {
    retired_ = true;
    if (slot_ != 0) {
        detail::slots[slot_] = {nullptr, detail::slots[slot_].generation + 1};
        slotTable().unused.push_back(slot_);
        // Keeps the destructor from releasing the slot again after an earlier `retire`.
        slot_ = 0;
    }
}

void Handle::pointAt(Object* target) {
    // A retired object must not take a new slot, or handles could find it again.
    if (target == nullptr || target->retired_) {
        *this = {};
        return;
    }
    if (target->slot_ == 0) {
        target->slot_ = takeSlot(*target);
    }
    slot_ = target->slot_;
    generation_ = detail::slots[slot_].generation;
}

} // namespace engine
