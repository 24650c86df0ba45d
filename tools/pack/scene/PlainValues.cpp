/*
 * Checks values that need neither the node tree nor the media: the keys of a node itself, and
 * fields of simple kinds. `checkNodeKey` deals with keys that take several shapes and leaves the
 * rest to `checkPlainValue`.
 */
#include "pack/scene/PlainValues.h"

#include "pack/data/Text.h"

#include <algorithm>

namespace pack {

using Kind = engine::ValueType::Kind;

namespace {

/// A list of numbers, of one of two lengths.
Value checkNumbers(const Value& value, size_t fewer, size_t more, std::string_view expected) {
    // Only the two lengths pass, nothing between: anchors take 2 or 4 numbers, not 3. Equal
    // lengths allow just one.
    if (!value.isList() || (value.list().size() != fewer && value.list().size() != more)) {
        value.failExpecting(expected);
    }
    // Called for the failure on an element that is no number; the results are dropped.
    std::ranges::for_each(value.list(), &Value::number);
    return value;
}

Value checkChoice(const Value& value, const char* choices) {
    const Texts names = split(choices, " ");
    // A number counts as an index: with "left middle right", 2 passes and 3 fails. A text must be
    // one of the names. Either is passed on in the form it was written.
    if (value.isNumber() ? !names.hasIndex(value.integer()) : !names.contains(value.toText())) {
        value.failExpecting("one of " + join(names, ", "));
    }
    return value.isNumber() ? value : value.toText();
}

} // namespace

bool isNodeKey(std::string_view key) {
    return std::ranges::find(kNodeKeys, key) != std::end(kNodeKeys);
}

Value checkNodeKey(std::string_view key, const Value& value) {
    if (key == "name" || key == "tag") {
        return value.toText();
    }
    if (key == "hidden") {
        return value.boolean();
    }
    if (key == "anchors") {
        return value.is("stretch") ? value : checkNumbers(value, 2, 4, "[x, y], [minX, minY, maxX, maxY] or stretch");
    }
    if (key == "scale") {
        // A single factor is a bare number; a list of one fails.
        return value.isNumber() ? value : checkNumbers(value, 2, 3, "one, two or three numbers");
    }
    if (key == "turn") {
        return value.isNumber() ? value : checkNumbers(value, 3, 3, "degrees or [x, y, z]");
    }
    // "at" may leave out z, while "size" and "pivot" take exactly two numbers. "children" must not
    // come here, as it would be checked as a pair too.
    return checkPlainValue(value, key == "at" ? Kind::Vec3 : Kind::Vec2, nullptr);
}

Value checkPlainValue(const Value& value, Kind kind, const char* choices) {
    switch (kind) {
    case Kind::Bool:
        return value.boolean();
    case Kind::Int:
        return choices ? checkChoice(value, choices) : Value(double(value.integer()));
    case Kind::Float:
        return value.number();
    case Kind::Vec2:
        return checkNumbers(value, 2, 2, "[x, y]");
    case Kind::Vec3:
        return checkNumbers(value, 2, 3, "[x, y] or [x, y, z]");
    case Kind::Color:
        // Parsed only as a test; the engine gets the text as written.
        if (!value.isText() || !engine::Color::parse(value.text())) {
            value.failExpecting("a colour such as \"#ff8800\" or red");
        }
        return value;
    default:
        return value.toText();
    }
}

} // namespace pack
