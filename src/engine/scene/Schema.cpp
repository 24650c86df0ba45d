/*
 * Keeps names unique within a schema's fields and within its operations, so that the first match
 * of a linear search is the only one, and parses the number that an operation takes from its text.
 */
#include "engine/scene/Schema.h"

#include <algorithm>

namespace engine {
namespace {

template <class Entry>
const Entry* findByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find_if(entries, [name](const Entry& entry) { return entry.name == name; });
    return found != entries.end() ? &*found : nullptr;
}

template <class Entry>
Entry& addByName(std::vector<Entry>& entries, Entry added) {
    // Compared as text, since two `const char*` would compare by address. The replacement goes to
    // the end of the list, not to the old entry's place.
    std::erase_if(entries, [&](const Entry& entry) { return std::string_view(entry.name) == added.name; });
    return entries.emplace_back(std::move(added));
}

template <class Number>
Number parsed(std::optional<Number> number, std::string_view text) {
    // Text that does not parse throws while the argument is being made, so the operation's method
    // is not entered.
    if (!number) {
        throw std::invalid_argument(concat("\"", text, "\" is not the number that the operation takes"));
    }
    return *number;
}

} // namespace

const Field* Schema::findField(std::string_view name) const {
    return findByName(fields_, name);
}

const Operation* Schema::findOperation(std::string_view name) const {
    return findByName(operations_, name);
}

Field& Schema::add(Field field) {
    return addByName(fields_, field);
}

void Schema::add(Operation operation) {
    addByName(operations_, std::move(operation));
}

int Schema::wholeNumber(std::string_view text) {
    return parsed(parseInt(text), text);
}

float Schema::number(std::string_view text) {
    return parsed(parseFloat(text), text);
}

} // namespace engine
