#pragma once

#include "pack/data/Error.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

namespace pack {

/// A piece of content: nothing, a truth value, a number, a text, a list, or a map that keeps its keys in order.
/// It remembers where it was written. Copies share their lists and maps until one of them is edited.
/// The accessors throw an `Error` at the value's origin when it is of another kind.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool truth, Origin origin = {}) : data_(truth), origin_(std::move(origin)) {}
    Value(double number, Origin origin = {}) : data_(number), origin_(std::move(origin)) {}
    Value(std::string text, Origin origin = {}) : data_(std::move(text)), origin_(std::move(origin)) {}
    Value(const char* text, Origin origin = {}) : Value(std::string(text), std::move(origin)) {}
    Value(List list, Origin origin = {});
    Value(Map map, Origin origin = {});

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool isBool() const { return std::holds_alternative<bool>(data_); }
    bool isNumber() const { return std::holds_alternative<double>(data_); }
    bool isText() const { return std::holds_alternative<std::string>(data_); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<List>>(data_); }
    bool isMap() const { return std::holds_alternative<std::shared_ptr<Map>>(data_); }
    bool is(std::string_view word) const { return isText() && text() == word; }

    bool boolean() const;
    double number() const;
    int integer() const;
    const std::string& text() const;
    const List& list() const; ///< Nothing counts as an empty list.
    const Map& map() const;   ///< Nothing counts as an empty map.
    List& editList();
    Map& editMap();

    /// A text, number or truth value as it is written.
    std::string toText() const;
    std::string toJson() const;
    /// False for nothing, false, zero and whatever is empty.
    bool truthy() const;

    /// The entry of a map; null when there is none, or when this is not a map.
    const Value* find(std::string_view key) const;
    /// The entry of a map, or nothing.
    const Value& operator[](std::string_view key) const;
    const Value& required(std::string_view key) const;
    double numberOr(std::string_view key, double fallback) const;
    Texts keys() const;
    /// The entry of a map, added at the end when it is missing.
    Value& edit(std::string_view key);
    std::optional<Value> take(std::string_view key);
    /// Throws at the first key of this map that is not one of `known`.
    void allowKeys(std::initializer_list<std::string_view> known) const;

    const Origin& origin() const { return origin_; }
    Value at(Origin origin) const;
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failExpecting(std::string_view expected) const;

    bool operator==(const Value& other) const;

private:
    void appendJson(std::string& json) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Map>> data_;
    Origin origin_;
};

/// The number that the whole of `text` spells in decimal.
std::optional<double> parseNumber(std::string_view text);

} // namespace pack
