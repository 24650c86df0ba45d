/*
 * Carries out the operators, element lookups and loops of expressions on Values. The kind of the
 * left operand mostly decides what an operator does, and numbers are what remains when no other
 * kind fits. Membership tests and loops both go through itemsOf, so they agree on what a text or a
 * map consists of.
 */
#include "pack/expand/Operators.h"

#include "pack/data/Text.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

Value add(const Value& left, const Value& right) {
    if (left.isList()) {
        Value sum = left;
        std::ranges::copy(right.list(), std::back_inserter(sum.editList()));
        return sum;
    }
    if (left.isMap()) {
        Value sum = left;
        for (const auto& [key, item] : right.map()) {
            // On equal keys the right side wins, and its value replaces the old one whole, unlike
            // in mergeValues.
            sum.edit(key) = item;
        }
        return sum;
    }
    if (left.isText() || right.isText()) {
        return left.toText() + right.toText();
    }
    return left.number() + right.number();
}

Value multiply(const Value& left, const Value& right) {
    if (!left.isList() && !left.isText()) {
        return left.number() * right.number();
    }
    // Starting from an empty value of the same kind makes add() take its list or text branch. "ab"
    // * 3 gives "ababab", and a count of zero or less gives the empty value.
    Value repeated = left.isList() ? Value(Value::List()) : Value("");
    for (int i = 0; i < right.integer(); ++i) {
        repeated = add(repeated, left);
    }
    return repeated;
}

double divide(std::string_view sign, double left, double right) {
    if (right == 0) {
        throw Error("division by zero");
    }
    // Rounds down, not towards zero, and the remainder follows from that: -7 // 2 is -4, and -7 %
    // 2 is -7 - (-4) * 2 = 1.
    const double whole = std::floor(left / right);
    return sign == "/" ? left / right : sign == "//" ? whole : left - whole * right;
}

bool less(const Value& left, const Value& right) {
    return left.isText() ? left.text() < right.text() : left.number() < right.number();
}

bool contains(const Value& container, const Value& item) {
    if (container.isText()) {
        return container.text().find(item.toText()) != std::string::npos;
    }
    const Value::List items = itemsOf(container);
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

Value applyOperator(std::string_view sign, const Value& left, const Value& right) {
    // The first character picks the group and the whole sign is compared only where a group has
    // several members, so `sign` must not be empty. The default case is `in`, whose container
    // stands on the right.
    switch (sign[0]) {
    case '+':
        return add(left, right);
    case '-':
        return left.number() - right.number();
    case '*':
        return multiply(left, right);
    case '/':
    case '%':
        return divide(sign, left.number(), right.number());
    case '=':
        return left == right;
    case '!':
        return !(left == right);
    case '<':
        // `a <= b` is worked out as "b is not less than a", so less() is the one ordering behind
        // all four signs.
        return sign == "<" ? less(left, right) : !less(right, left);
    case '>':
        return sign == ">" ? less(right, left) : !less(left, right);
    default:
        return contains(right, left);
    }
}

std::optional<Value> findElement(const Value& container, const Value& key) {
    if (container.isMap()) {
        // The key is turned into text, so the number 1 finds the entry named "1".
        const Value* item = container.find(key.toText());
        return item ? std::optional(*item) : std::nullopt;
    }
    if (!key.isNumber() || !(container.isList() || container.isText())) {
        return std::nullopt;
    }
    const Value items = container.isList() ? container : Value(itemsOf(container));
    const int count = static_cast<int>(items.list().size());
    // In a list of three, -1 becomes 2, while -4 becomes -1 and is turned down by the range check
    // below.
    const int position = key.integer() < 0 ? key.integer() + count : key.integer();
    return position >= 0 && position < count ? std::optional(items.list()[position]) : std::nullopt;
}

Value element(const Value& container, const Value& key) {
    if (std::optional<Value> item = findElement(container, key)) {
        return *item;
    }
    constexpr size_t kShownLength = 120;
    throw Error("there is no " + key.toJson() + " in " + container.toJson().substr(0, kShownLength) +
                (container.isMap() ? suggestion(key.toText(), container.keys()) : ""));
}

Value::List itemsOf(const Value& value) {
    if (!value.isText() && !value.isMap()) {
        return value.list();
    }
    const Texts texts = value.isText() ? characters(value.text()) : value.keys();
    return {texts.begin(), texts.end()};
}

void LoopNames::each(const Value& items, const Scope& outer, const std::function<void(const Scope&)>& turn) const {
    const Value::List list = itemsOf(items);
    for (size_t i = 0; i < list.size(); ++i) {
        // Each turn gets a new scope, so nothing set in one turn is seen in the next. It ends with
        // the turn, and `turn` must not keep a reference to it.
        Scope scope = Scope::inside(outer);
        scope.set("index", static_cast<double>(i));
        scope.set("count", static_cast<double>(list.size()));
        // Set after `index` and `count`, so a loop variable of the same name wins.
        scope.set(first, list[i]);
        if (!second.empty()) {
            scope.set(second, items.isMap() ? items.map()[i].second : Value(static_cast<double>(i)));
        }
        turn(scope);
    }
}

} // namespace pack
