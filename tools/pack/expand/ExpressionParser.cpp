/*
 * Parses an expression by recursive descent and builds a `Formula`, a closure that computes the
 * value once it gets a scope. Each method reads one level of the grammar from the front of
 * `rest_`, from `conditional` for the loosest binding down to `primary`, which goes back to
 * `conditional` inside brackets. Names are looked up when the formula runs, while syntax errors,
 * unknown functions and wrong argument counts show up during parsing. Formulas outlive the parser
 * and the source text, so they must hold copies and no views into `rest_`.
 */
#include "pack/expand/ExpressionParser.h"

#include "pack/data/Text.h"
#include "pack/expand/Functions.h"

#include <algorithm>
#include <cctype>
#include <numbers>

namespace pack {
namespace {

/// From the loosest binding to the tightest. A sign comes before any shorter one that it starts with.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"==", "!=", "<=", ">=", "<", ">", "in", "not in"}, {"+", "-"}, {"*", "//", "/", "%"}};

// Checked before the scope, so a variable with one of these names cannot be read by its plain
// name.
const Value kConstants = Value::Map{{"true", true}, {"false", false}, {"null", {}}, {"pi", std::numbers::pi}};

Formula constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Formula negated(Formula operand) {
    return [operand = std::move(operand)](const Scope& scope) { return Value(!operand(scope).truthy()); };
}

Value::List runAll(const std::vector<Formula>& formulas, const Scope& scope) {
    Value::List values;
    for (const Formula& formula : formulas) {
        values.push_back(formula(scope));
    }
    return values;
}

/// The left value when it `decides`; only otherwise is the right one computed.
Formula shortCircuit(Formula left, Formula right, bool (*decides)(const Value&)) {
    return [left = std::move(left), right = std::move(right), decides](const Scope& scope) {
        Value value = left(scope);
        return decides(value) ? value : right(scope);
    };
}

} // namespace

LoopNames ExpressionParser::loopNames() {
    // The braces matter: they guarantee that the first name is read before the comma and the
    // second name.
    LoopNames names{name(), accept(",") ? name() : ""};
    expect("in");
    return names;
}

Formula ExpressionParser::wholeExpression() {
    Formula formula = conditional();
    // Without this check, the second word of `a b` would be dropped silently.
    if (!trim(rest_).empty()) {
        fail("the end of the expression");
    }
    return formula;
}

// Reads both `a if c else b` and `c ? a : b`. The last part is a `conditional` again, so choices
// can be chained without brackets.
Formula ExpressionParser::conditional() {
    Formula whenTrue = disjunction();
    Formula condition;
    if (accept("if")) {
        condition = disjunction();
        expect("else");
    } else if (accept("?")) {
        // What was read first turns out to be the condition. `exchange` moves it there and puts
        // the newly read part in its place.
        condition = std::exchange(whenTrue, conditional());
        expect(":");
    } else {
        return whenTrue;
    }
    return [condition, whenTrue, whenFalse = conditional()](const Scope& scope) {
        return condition(scope).truthy() ? whenTrue(scope) : whenFalse(scope);
    };
}

Formula ExpressionParser::disjunction() {
    Formula left = conjunction();
    return accept("or") ? shortCircuit(left, disjunction(), [](const Value& value) { return value.truthy(); }) : left;
}

Formula ExpressionParser::conjunction() {
    Formula left = negation();
    return accept("and") ? shortCircuit(left, conjunction(), [](const Value& value) { return !value.truthy(); }) : left;
}

// Binds looser than the comparisons, so `not a in b` means `not (a in b)`.
Formula ExpressionParser::negation() {
    return accept("not") ? negated(negation()) : binary(0);
}

Formula ExpressionParser::binary(size_t level) {
    if (level == kOperators.size()) {
        return postfix();
    }
    Formula left = binary(level + 1);
    while (true) {
        // `accept` consumes the sign it finds, so the order within a level decides: with `<` ahead
        // of `<=`, the `=` would be left over.
        const auto sign = std::ranges::find_if(kOperators[level], [this](auto token) { return accept(token); });
        if (sign == kOperators[level].end()) {
            return left;
        }
        // Each round wraps the formula so far as the left operand, which groups from the left: `10
        // - 4 - 3` is `(10 - 4) - 3`, which is 3.
        left = [sign = *sign, left, right = binary(level + 1)](const Scope& scope) {
            return applyOperator(sign, left(scope), right(scope));
        };
        if (*sign == "not in") {
            left = negated(left);
        }
    }
}

Formula ExpressionParser::postfix() {
    // The sign applies after the fields and indexes that follow it, so `-a.b` negates `a.b`, and
    // before the binary operators.
    if (accept("-")) {
        return [operand = postfix()](const Scope& scope) { return Value(-operand(scope).number()); };
    }
    Formula container = primary();
    while (true) {
        Formula key;
        if (accept(".")) {
            key = constant(name());
        } else if (accept("[")) {
            key = conditional();
            expect("]");
        } else {
            return container;
        }
        // `missingIsNothing_` is copied now, because it changes as parsing goes on and the formula
        // runs later.
        container = [container, key, lenient = missingIsNothing_](const Scope& scope) {
            return lenient ? findElement(container(scope), key(scope)).value_or(Value())
                           : element(container(scope), key(scope));
        };
    }
}

Formula ExpressionParser::primary() {
    // The dollar sign is optional within an expression. This call also trims `rest_`, which the
    // direct looks at its first character below rely on.
    accept("$");
    if (accept("(")) {
        Formula inner = conditional();
        expect(")");
        return inner;
    }
    if (accept("[")) {
        return list();
    }
    if (accept("{")) {
        return map();
    }
    if (rest_.starts_with('\'') || rest_.starts_with('"')) {
        return quotedText();
    }
    if (identifierLength(rest_) == 0) {
        // Whatever starts none of the other forms ends up here, hence the general wording of the
        // error in `number`.
        return number();
    }
    const std::string word = name();
    if (accept("(")) {
        return call(word);
    }
    if (const Value* value = kConstants.find(word)) {
        return constant(*value);
    }
    return [word, lenient = missingIsNothing_](const Scope& scope) {
        return lenient && !scope.find(word) ? Value() : scope.get(word);
    };
}

Formula ExpressionParser::number() {
    const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
    const std::optional<double> value = parseNumber(digits);
    if (!value) {
        fail("a value");
    }
    rest_.remove_prefix(digits.size());
    return constant(*value);
}

Formula ExpressionParser::quotedText() {
    // The text ends at the next quote of the same kind, and a backslash does not protect one. A
    // text that contains one kind of quote has to be written in the other.
    const size_t end = rest_.find(rest_[0], 1);
    if (end == rest_.npos) {
        fail("a closing quote");
    }
    const std::string text = replaceAll(rest_.substr(1, end - 1), "\\n", "\n");
    rest_.remove_prefix(end + 1);
    return constant(text);
}

Formula ExpressionParser::list() {
    std::vector<Formula> items;
    while (!accept("]")) {
        if (!items.empty()) {
            expect(",");
        }
        items.push_back(conditional());
        // Only the first item can turn the list into a comprehension. It is read before the loop
        // names are known, which works because names are looked up when the formula runs.
        if (items.size() == 1 && accept("for")) {
            return comprehension(items[0]);
        }
    }
    return [items](const Scope& scope) { return Value(runAll(items, scope)); };
}

Formula ExpressionParser::comprehension(const Formula& item) {
    const LoopNames names = loopNames();
    // `disjunction` and not `conditional`, which would take the `if` of `[w for w in words if c]`
    // as the start of a choice and then demand an `else`.
    const Formula source = disjunction();
    const Formula condition = accept("if") ? disjunction() : constant(true);
    expect("]");
    // The source is computed in the outer scope, the condition and the item in the scope of each
    // turn.
    return [=](const Scope& outer) {
        Value::List items;
        names.each(source(outer), outer, [&](const Scope& scope) {
            if (condition(scope).truthy()) {
                items.push_back(item(scope));
            }
        });
        return Value(std::move(items));
    };
}

Formula ExpressionParser::map() {
    std::vector<std::pair<Formula, Formula>> entries;
    while (!accept("}")) {
        if (!entries.empty()) {
            expect(",");
        }
        // A bare name is the key itself, not a variable: `{a: 1}` has the key `a`, while `{(a):
        // 1}` uses the value of `a`.
        const Formula key = identifierLength(trim(rest_)) > 0 ? constant(name()) : primary();
        expect(":");
        entries.emplace_back(key, conditional());
    }
    return [entries](const Scope& scope) {
        Value result = Value::Map();
        for (const auto& [key, item] : entries) {
            result.edit(key(scope).toText()) = item(scope);
        }
        return result;
    };
}

Formula ExpressionParser::call(const std::string& function) {
    std::vector<Formula> arguments;
    while (!accept(")")) {
        if (!arguments.empty()) {
            expect(",");
        }
        // Applies to the direct argument only, since each nested call sets the flag anew: in
        // `default(len(c), 1)` the name `c` is read strictly again. The old value is put back for
        // the arguments that follow.
        const bool mayBeMissing = arguments.empty() && (function == "default" || function == "has");
        const bool before = std::exchange(missingIsNothing_, mayBeMissing);
        arguments.push_back(conditional());
        missingIsNothing_ = before;
    }
    // Handled here because other functions get all their arguments computed first, while the
    // fallback must run only when it is needed. Only null counts as missing, so `default(x, 5)`
    // with `x` at 0 gives 0.
    if (function == "default" && arguments.size() == 2) {
        return shortCircuit(arguments[0], arguments[1], [](const Value& value) { return !value.isNull(); });
    }
    return [body = findFunction(function, arguments.size()), arguments](const Scope& scope) {
        return body(runAll(arguments, scope), scope.content());
    };
}

std::string ExpressionParser::name() {
    rest_ = trim(rest_);
    std::string word(rest_.substr(0, identifierLength(rest_)));
    if (word.empty()) {
        fail("a name");
    }
    rest_.remove_prefix(word.size());
    return word;
}

bool ExpressionParser::accept(std::string_view token) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(token)) {
        return false;
    }
    // Keeps a word from matching the start of a longer one: `in` is refused before `index`, as the
    // name running on from its last letter, `ndex`, is longer than one. Signs such as `<` skip
    // this test.
    const bool wordGoesOn = identifierLength(token) > 0 && identifierLength(rest_.substr(token.size() - 1)) > 1;
    if (!wordGoesOn) {
        rest_.remove_prefix(token.size());
    }
    return !wordGoesOn;
}

void ExpressionParser::expect(std::string_view token) {
    if (!accept(token)) {
        fail("'" + std::string(token) + "'");
    }
}

void ExpressionParser::fail(std::string_view expected) const {
    // For `(1 2` the message is "expected ')' before '2'".
    throw Error("expected " + std::string(expected) +
                (rest_.empty() ? " at the end" : " before '" + std::string(rest_) + "'"));
}

} // namespace pack
