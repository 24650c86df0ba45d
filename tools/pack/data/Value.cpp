/*
 * Holds content as values that know their origin, and checks, edits, compares and prints them.
 * Readers go through the typed accessors, which throw at the value's origin on a wrong kind, so
 * callers need no checks of their own. Lists and maps sit behind shared pointers: copying a value
 * is cheap, and each edit first goes through editList or editMap, which separate it from the other
 * copies.
 */
#include "pack/data/Value.h"

#include "pack/data/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace pack {
namespace {

// Ten digits hide rounding errors: 0.1 + 0.2 prints as 0.3. Anything nearer to zero than the noise
// limit prints as 0, which also avoids '-0'.
std::string numberText(double number) {
    constexpr int kSignificantDigits = 10;
    constexpr double kNoise = 1e-10;
    char digits[32];
    const double shown = std::abs(number) < kNoise ? 0 : number;
    return {digits, std::to_chars(digits, std::end(digits), shown, std::chars_format::general, kSignificantDigits).ptr};
}

void appendQuoted(std::string& json, std::string_view text) {
    json += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            // Without the cast, the bytes of UTF-8 letters could be negative and be taken for
            // control characters. They pass through unchanged.
            json.append({'\\', letter});
        } else if (static_cast<unsigned char>(letter) < ' ') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", letter);
            json += escape;
        } else {
            json += letter;
        }
    }
    json += '"';
}

// The copy is one level deep: lists and maps inside it stay shared until they are edited
// themselves.
template <class Items>
Items& ownCopy(std::shared_ptr<Items>& items) {
    if (items.use_count() > 1) {
        items = std::make_shared<Items>(*items);
    }
    return *items;
}

} // namespace

Value::Value(List list, Origin origin) : data_(std::make_shared<List>(std::move(list))), origin_(std::move(origin)) {}

Value::Value(Map map, Origin origin) : data_(std::make_shared<Map>(std::move(map))), origin_(std::move(origin)) {}

bool Value::boolean() const {
    if (!isBool()) {
        failExpecting("true or false");
    }
    return std::get<bool>(data_);
}

double Value::number() const {
    if (!isNumber()) {
        failExpecting("a number");
    }
    return std::get<double>(data_);
}

int Value::integer() const {
    // Tested before the cast, which is undefined for a double outside the range of int. The test
    // is symmetric, so -2147483648 is refused too.
    if (number() != std::floor(number()) || std::abs(number()) > std::numeric_limits<int>::max()) {
        failExpecting("a whole number");
    }
    return static_cast<int>(number());
}

const std::string& Value::text() const {
    if (!isText()) {
        failExpecting("a text");
    }
    return std::get<std::string>(data_);
}

const Value::List& Value::list() const {
    static const List empty;
    if (!isList() && !isNull()) {
        failExpecting("a list");
    }
    return isNull() ? empty : *std::get<std::shared_ptr<List>>(data_);
}

const Value::Map& Value::map() const {
    static const Map empty;
    if (!isMap() && !isNull()) {
        failExpecting("a map");
    }
    return isNull() ? empty : *std::get<std::shared_ptr<Map>>(data_);
}

// Nothing becomes an empty list; any other kind throws in list() before the data changes. Don't
// keep the reference across a copy of this value: the copy shares the list and would see later
// edits.
Value::List& Value::editList() {
    if (!isList()) {
        data_ = std::make_shared<List>(list());
    }
    return ownCopy(std::get<std::shared_ptr<List>>(data_));
}

Value::Map& Value::editMap() {
    if (!isMap()) {
        data_ = std::make_shared<Map>(map());
    }
    return ownCopy(std::get<std::shared_ptr<Map>>(data_));
}

std::string Value::toText() const {
    return isNumber() || isBool() ? toJson() : text();
}

std::string Value::toJson() const {
    std::string json;
    appendJson(json);
    return json;
}

void Value::appendJson(std::string& json) const {
    const char* comma = "";
    if (isText()) {
        appendQuoted(json, text());
    } else if (isNumber()) {
        json += numberText(number());
    } else if (isList()) {
        json += '[';
        for (const Value& item : list()) {
            // The first item gets the empty string and each later one a comma. The variable is
            // local to the call, so nested lists start afresh.
            item.appendJson(json += std::exchange(comma, ","));
        }
        json += ']';
    } else if (isMap()) {
        json += '{';
        for (const auto& [key, item] : map()) {
            appendQuoted(json += std::exchange(comma, ","), key);
            item.appendJson(json += ':');
        }
        json += '}';
    } else if (isBool()) {
        json += boolean() ? "true" : "false";
    } else {
        json += "null";
    }
}

// A text counts by its length alone, so '0' and 'false' are true as texts.
bool Value::truthy() const {
    return (isBool() && boolean()) || (isNumber() && number() != 0) || (isText() && !text().empty()) ||
           (isList() && !list().empty()) || (isMap() && !map().empty());
}

// A linear search. The pointer leads into the map and lasts only until entries are added or
// removed.
const Value* Value::find(std::string_view key) const {
    if (isMap()) {
        for (const auto& [name, item] : map()) {
            if (name == key) {
                return &item;
            }
        }
    }
    return nullptr;
}

// The shared empty value lets lookups be chained through missing entries. It has no origin, so an
// error raised on it names no place.
const Value& Value::operator[](std::string_view key) const {
    static const Value nothing;
    const Value* item = find(key);
    return item ? *item : nothing;
}

const Value& Value::required(std::string_view key) const {
    // Reported at the map, since a missing entry has no place. An entry written as null counts as
    // missing.
    if ((*this)[key].isNull()) {
        fail("'" + std::string(key) + "' is missing");
    }
    return (*this)[key];
}

double Value::numberOr(std::string_view key, double fallback) const {
    const Value& item = (*this)[key];
    return item.isNull() ? fallback : item.number();
}

Texts Value::keys() const {
    Texts names;
    for (const auto& entry : map()) {
        names.push_back(entry.first);
    }
    return names;
}

Value& Value::edit(std::string_view key) {
    Map& entries = editMap();
    const auto entry = std::ranges::find(entries, key, &Map::value_type::first);
    // A new entry takes the map's origin, so that a later error on it still has a place. The
    // reference is lost when another entry is added.
    return entry != entries.end() ? entry->second : entries.emplace_back(key, Value().at(origin_)).second;
}

std::optional<Value> Value::take(std::string_view key) {
    // Without this test editMap would turn nothing into a map, or throw for another kind.
    if (!find(key)) {
        return std::nullopt;
    }
    Value item = (*this)[key];
    // Copies that shared the map keep the entry, because editMap separates them first.
    std::erase_if(editMap(), [key](const auto& entry) { return entry.first == key; });
    return item;
}

void Value::allowKeys(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, item] : map()) {
        if (std::ranges::find(known, key) == known.end()) {
            const Texts names(known.begin(), known.end());
            item.fail("unknown key '" + key + "' (known: " + join(names, ", ") + ")" + suggestion(key, names));
        }
    }
}

// Only the outermost value gets the new origin; items inside keep theirs.
Value Value::at(Origin origin) const {
    Value placed = *this;
    placed.origin_ = std::move(origin);
    return placed;
}

void Value::fail(const std::string& message) const {
    throw Error(origin_, message);
}

void Value::failExpecting(std::string_view expected) const {
    // Lists and maps are only named, as their JSON could be long; the other kinds are shown in
    // full.
    const char* kind = isList() ? "a list" : isMap() ? "a map" : nullptr;
    fail("expected " + std::string(expected) + ", found " + (kind ? kind : toJson()));
}

// Comparing data_ directly would compare the addresses of lists and maps. Origins don't count, but
// the order of a map's keys does.
bool Value::operator==(const Value& other) const {
    if (isList() && other.isList()) {
        return list() == other.list();
    }
    return isMap() && other.isMap() ? map() == other.map() : data_ == other.data_;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so '12px' is no number while '1e3' is 1000. from_chars also
    // reads 'inf' and 'nan', which are refused here.
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace pack
