#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Node;

/// What travels with a numbered event. Asking for a kind that it does not hold gives an empty answer.
class Payload {
public:
    Payload() = default;
    Payload(const char* text) : value_(std::string(text)) {}
    Payload(std::string text) : value_(std::move(text)) {}
    Payload(int number) : value_(number) {}
    Payload(Ref<Node> node) : value_(std::in_place_type<Ref<Node>>, node) {}
    Payload(Node& node);

    /// Carries a record of any other type, for `as`.
    template <class Record>
    static Payload of(Record record) {
        Payload payload;
        payload.value_.emplace<std::any>(std::move(record));
        return payload;
    }

    bool isText() const { return std::holds_alternative<std::string>(value_); }
    const std::string& text() const;
    std::optional<int> number() const;
    Ref<Node> node() const;
    template <class Record>
    const Record* as() const {
        return std::any_cast<Record>(std::get_if<std::any>(&value_));
    }

private:
    std::variant<std::monostate, std::string, int, Ref<Node>, std::any> value_;
};

} // namespace engine
