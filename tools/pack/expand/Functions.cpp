/*
 * Holds the functions that expressions can call. `kFunctions` maps each name to its allowed
 * argument counts and its body, and `findFunction` checks both name and count before it hands the
 * body out. The bodies therefore index their arguments without checking how many there are.
 * Functions that accept either a text or a list split it with `itemsOf`, and some of them use
 * `like` to return the same kind they were given.
 */
#include "pack/expand/Functions.h"

#include "pack/Content.h"
#include "pack/data/Text.h"
#include "pack/expand/Operators.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace pack {
namespace {

using Arguments = const Value::List&;

// A real limit, not a marker: `min` and `max` refuse a hundredth argument.
constexpr size_t kAnyNumber = 99;
constexpr size_t kLongestRange = 100'000;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Value listOfTexts(const Texts& texts) {
    return Value::List(texts.begin(), texts.end());
}

std::string joined(const Value::List& items, std::string_view separator) {
    Texts texts;
    std::ranges::transform(items, std::back_inserter(texts), &Value::toText);
    return join(texts, separator);
}

/// `items` as the same kind of sequence as `model`: a text or a list.
Value like(const Value& model, Value::List items) {
    return model.isText() ? Value(joined(items, "")) : Value(std::move(items));
}

// Takes `to`, `from, to` or `from, to, step`, and leaves out the end: `range(3)` gives 0, 1, 2 and
// `range(5, 0, -2)` gives 5, 3, 1.
Value range(Arguments given) {
    const double from = given.size() > 1 ? given[0].number() : 0;
    const double to = given[given.size() > 1 ? 1 : 0].number();
    const double step = given.size() > 2 ? given[2].number() : 1;
    Value::List numbers;
    for (double number = from; step < 0 ? number > to : number < to; number += step) {
        // Also ends a loop that would never finish: with a step of 0 and `from` below `to`, the
        // number stays the same until the limit is hit.
        if (numbers.size() == kLongestRange) {
            throw Error("the range is too long");
        }
        numbers.emplace_back(number);
    }
    return numbers;
}

Value slice(Arguments given) {
    const Value::List items = itemsOf(given[0]);
    const int count = static_cast<int>(items.size());
    // A negative index counts from the end, and anything still outside is moved to the nearest
    // end. For five items, -1 becomes 4 and -9 becomes 0.
    const auto position = [count](int index) { return std::clamp(index < 0 ? index + count : index, 0, count); };
    const int from = position(given[1].integer());
    // Never before `from`, so that a reversed pair such as `slice(x, 3, 1)` gives an empty result
    // instead of an invalid iterator range.
    const int to = std::max(from, given.size() > 2 ? position(given[2].integer()) : count);
    return like(given[0], {items.begin() + from, items.begin() + to});
}

Value reverse(Arguments given) {
    const Value::List items = itemsOf(given[0]);
    return like(given[0], {items.rbegin(), items.rend()});
}

Value shuffle(Arguments given) {
    Value::List items = itemsOf(given[0]);
    // The same seed, or none, gives the same order on every run. The generator's numbers are fixed
    // by the C++ standard, whereas `std::shuffle` and the standard distributions may differ
    // between libraries.
    std::mt19937 random(given.size() > 1 ? given[1].integer() : 0);
    for (size_t left = items.size(); left > 1; --left) {
        std::swap(items[left - 1], items[random() % left]);
    }
    return like(given[0], std::move(items));
}

// Keeps the first of equal items in their order. The result is a list even when a text was given.
Value unique(Arguments given) {
    Value::List items;
    for (const Value& item : itemsOf(given[0])) {
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    return items;
}

Value flatten(Arguments given) {
    Value all = Value::List();
    for (const Value& item : given[0].list()) {
        // Opens one level only: `[[1, 2], 3, [[4]]]` becomes `[1, 2, 3, [4]]`. A single item is
        // wrapped so that `+` has a list on both sides.
        all = applyOperator("+", all, item.isList() ? item : Value(Value::List{item}));
    }
    return all;
}

Value indexOf(Arguments given) {
    const Value::List items = itemsOf(given[0]);
    const auto found = std::find(items.begin(), items.end(), given[1]);
    return found == items.end() ? -1.0 : static_cast<double>(found - items.begin());
}

Value extreme(Arguments given, std::string_view better) {
    // A single argument is the list to search; several are the items themselves. The comparison is
    // strict, so the earliest of equal items wins.
    const Value::List& items = given.size() == 1 ? given[0].list() : given;
    Value best = element(items, 0.0);
    for (const Value& item : items) {
        best = applyOperator(better, item, best).boolean() ? item : best;
    }
    return best;
}

Value capitalise(Arguments given) {
    // Works on characters and not on bytes, since a letter outside ASCII can take several.
    Texts letters = characters(given[0].toText());
    if (!letters.empty()) {
        letters[0] = upperCase(letters[0]);
    }
    return join(letters, "");
}

Value splitText(Arguments given) {
    const std::string separator = given.size() > 1 ? given[1].text() : " ";
    return listOfTexts(separator.empty() ? characters(given[0].toText()) : split(given[0].toText(), separator));
}

std::string withArticle(const std::string& word) {
    return (word.find_first_of("aeiouAEIOU") == 0 ? "an " : "a ") + word;
}

// Fills `{key}`, `{a key}` with an article and `{Key}` with a capital. With `apple` as the only
// word, `{Word} is {a word}` becomes `Apple is an apple`.
Value fill(Arguments given) {
    std::string text = given[0].toText();
    const Value fields = given[1].isMap() ? given[1] : Value(Value::Map{{"word", given[1]}});
    for (const auto& [key, field] : fields.map()) {
        // Lists, maps and other kinds are passed over, so braces that name such a field remain and
        // cause the error below.
        if (field.isText() || field.isNumber()) {
            const std::string word = field.toText();
            text = replaceAll(text, "{" + key + "}", word);
            text = replaceAll(text, "{a " + key + "}", withArticle(word));
            text = replaceAll(text, "{" + capitalise({key}).text() + "}", capitalise({word}).text());
        }
    }
    // Any opening brace left counts, even one that a field brought in, so the result can never
    // contain one.
    if (text.find('{') != text.npos) {
        throw Error("nothing fills the braces of \"" + text + "\"");
    }
    return text;
}

// Places `count` items `step` apart around 0: with 3 items and a step of 10 they are at -10, 0 and
// 10.
double spread(double index, double count, double step) {
    return (index - (count - 1) / 2) * step;
}

// Fills rows from the left and centres each one, including a short last row. `grid(4, 5, 3, 10)`
// is in row 1, which has 2 items, so it gives `[5, -5]`.
Value grid(Arguments given) {
    const double index = given[0].number();
    const double count = given[1].number();
    // At least one column, as the lines below divide by it.
    const double columns = std::max(1, given[2].integer());
    const double row = std::floor(index / columns);
    const double inRow = std::min(columns, count - row * columns);
    // The minus sign gives the first row the highest value. `back()` is the row distance; with
    // only four arguments it is the column distance too.
    return Value::List{spread(index - row * columns, inRow, given[3].number()),
                       -spread(row, std::ceil(count / columns), given.back().number())};
}

Value toNumber(Arguments given) {
    const std::optional<double> number = parseNumber(given[0].toText());
    return number ? *number : given[0].number();
}

// A key whose value is null counts as absent. With one argument, the parser turns a missing name
// into null, so `has(x)` works for an unknown `x`.
Value has(Arguments given) {
    return !(given.size() == 1 ? given[0] : findElement(given[0], given[1]).value_or(Value())).isNull();
}

struct Definition {
    size_t fewest;
    size_t most;
    Function body;
};

template <auto Body>
Definition takes(size_t fewest, size_t most) {
    // `Value(...)` lets bodies return plain numbers, booleans or texts. A body that needs the
    // content, such as `picture`, is entered in the table without this wrapper.
    return {fewest, most, [](Arguments given, const Content&) { return Value(Body(given)); }};
}

template <auto Body>
Definition takes(size_t count) {
    return takes<Body>(count, count);
}

// Angles are in degrees, and `sqrt` treats a negative number as 0.
const std::map<std::string, Definition> kFunctions = {
    {"len", takes<[](Arguments a) { return static_cast<double>(itemsOf(a[0]).size()); }>(1)},
    {"range", takes<range>(1, 3)},
    {"slice", takes<slice>(2, 3)},
    {"reverse", takes<reverse>(1)},
    {"shuffle", takes<shuffle>(1, 2)},
    {"unique", takes<unique>(1)},
    {"flatten", takes<flatten>(1)},
    {"indexOf", takes<indexOf>(2)},
    {"keys", takes<[](Arguments a) { return listOfTexts(a[0].keys()); }>(1)},
    {"has", takes<has>(1, 2)},
    {"isText", takes<[](Arguments a) { return a[0].isText(); }>(1)},
    {"isList", takes<[](Arguments a) { return a[0].isList(); }>(1)},
    {"isMap", takes<[](Arguments a) { return a[0].isMap(); }>(1)},
    {"text", takes<[](Arguments a) { return a[0].toText(); }>(1)},
    {"number", takes<toNumber>(1)},
    {"upper", takes<[](Arguments a) { return upperCase(a[0].toText()); }>(1)},
    {"lower", takes<[](Arguments a) { return lowerCase(a[0].toText()); }>(1)},
    {"capitalise", takes<capitalise>(1)},
    {"article", takes<[](Arguments a) { return withArticle(a[0].text()); }>(1)},
    {"split", takes<splitText>(1, 2)},
    {"join", takes<[](Arguments a) { return joined(a[0].list(), a.size() > 1 ? a[1].text() : " "); }>(1, 2)},
    {"chars", takes<[](Arguments a) { return itemsOf(a[0].toText()); }>(1)},
    {"replace", takes<[](Arguments a) { return replaceAll(a[0].toText(), a[1].toText(), a[2].toText()); }>(3)},
    {"fill", takes<fill>(2)},
    {"min", takes<[](Arguments a) { return extreme(a, "<"); }>(1, kAnyNumber)},
    {"max", takes<[](Arguments a) { return extreme(a, ">"); }>(1, kAnyNumber)},
    {"abs", takes<[](Arguments a) { return std::abs(a[0].number()); }>(1)},
    {"floor", takes<[](Arguments a) { return std::floor(a[0].number()); }>(1)},
    {"ceil", takes<[](Arguments a) { return std::ceil(a[0].number()); }>(1)},
    {"round", takes<[](Arguments a) { return std::round(a[0].number()); }>(1)},
    {"sqrt", takes<[](Arguments a) { return std::sqrt(std::max(0.0, a[0].number())); }>(1)},
    {"sin", takes<[](Arguments a) { return std::sin(a[0].number() * kRadiansPerDegree); }>(1)},
    {"cos", takes<[](Arguments a) { return std::cos(a[0].number() * kRadiansPerDegree); }>(1)},
    {"spread", takes<[](Arguments a) { return spread(a[0].number(), a[1].number(), a[2].number()); }>(3)},
    {"grid", takes<grid>(4, 5)},
    {"picture", {1, 1, [](Arguments a, const Content& content) { return content.pictureOfWord(a[0].toText()); }}},
};

} // namespace

Function findFunction(const std::string& name, size_t argumentCount) {
    const auto found = kFunctions.find(name);
    // `default` is not in the table because the parser handles its two-argument form. With another
    // count it gets past this test, so that the error is about the count and not about an unknown
    // name.
    if (found == kFunctions.end() && name != "default") {
        Texts names;
        for (const auto& entry : kFunctions) {
            names.push_back(entry.first);
        }
        throw Error("unknown function '" + name + "'" + suggestion(name, names));
    }
    if (found == kFunctions.end() || argumentCount < found->second.fewest || argumentCount > found->second.most) {
        throw Error("'" + name + "' does not take " + std::to_string(argumentCount) + " arguments");
    }
    return found->second.body;
}

} // namespace pack
