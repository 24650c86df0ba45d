/*
 * Computes expressions, texts with dollar signs and loop clauses in a given scope. The computing
 * is done inside `computeAt`, which gives the results an origin and reports errors at the source
 * value. A text is scanned from left to right: each helper takes the unread rest by reference and
 * moves it past what it has read. Bracketed parts of a text go through `run`, as whole expressions
 * do, and share its cache of formulas.
 */
#include "pack/expand/Expression.h"

#include "pack/data/Text.h"
#include "pack/expand/ExpressionParser.h"

#include <unordered_map>

namespace pack {
namespace {

Value run(std::string_view source, const Scope& scope) {
    // A formula takes its scope only when it runs, so one parse serves every scope. When parsing
    // throws, the entry stays empty and the next call parses again.
    thread_local std::unordered_map<std::string, Formula> parsed;
    Formula& formula = parsed[std::string(source)];
    if (!formula) {
        formula = ExpressionParser(source).wholeExpression();
    }
    return formula(scope);
}

/// Reads the bracketed expression that `rest` starts with and moves past it.
Value takeBracketed(std::string_view& rest, const Scope& scope) {
    const size_t close = closingBracket(rest, 0);
    if (close == rest.npos) {
        throw Error("a bracket or a quote is not closed");
    }
    const std::string_view source = rest.substr(1, close - 1);
    rest.remove_prefix(close + 1);
    return run(source, scope);
}

std::string takeName(std::string_view& rest) {
    std::string name(rest.substr(0, identifierLength(rest)));
    rest.remove_prefix(name.size());
    return name;
}

/// Reads what follows a dollar sign. A dot selects a field only after a map, so `$name.svg` is a file name.
Value takeReplacement(std::string_view& rest, const Scope& scope) {
    if (rest.starts_with('(')) {
        return takeBracketed(rest, scope);
    }
    // `$$` gives one dollar sign. Before anything else that cannot start a name, the dollar sign
    // stands for itself and the text after it is left unread.
    if (identifierLength(rest) == 0) {
        rest.remove_prefix(rest.starts_with('$') ? 1 : 0);
        return "$";
    }
    Value value = scope.get(takeName(rest));
    while (true) {
        if (value.isMap() && rest.starts_with('.') && identifierLength(rest.substr(1)) > 0) {
            rest.remove_prefix(1);
            value = element(value, takeName(rest));
        } else if (rest.starts_with('[')) {
            value = element(value, takeBracketed(rest, scope));
        } else {
            return value;
        }
    }
}

Value replaceVariables(std::string_view text, const Scope& scope) {
    std::string result;
    std::string_view rest = text;
    for (size_t dollar = rest.find('$'); dollar != rest.npos; dollar = rest.find('$')) {
        // The sizes are equal only until something has been cut off. In `$a$b` neither part is the
        // whole text: after `$a` there is more to read, and `$b` no longer starts at full size, so
        // both are joined as text.
        const bool atStart = dollar == 0 && rest.size() == text.size();
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        Value value = takeReplacement(rest, scope);
        if (atStart && rest.empty()) {
            return value;
        }
        result += value.toText();
    }
    return result.append(rest);
}

/// Gives every computed part of a value the origin of the expression that computed it.
Value placed(Value value, const Origin& origin) {
    // A value that already has a file was written somewhere, such as a variable's content, and
    // keeps its own origin along with all it holds.
    if (value.origin().file) {
        return value;
    }
    if (value.isList()) {
        for (Value& item : value.editList()) {
            item = placed(std::move(item), origin);
        }
    } else if (value.isMap()) {
        for (auto& entry : value.editMap()) {
            entry.second = placed(std::move(entry.second), origin);
        }
    }
    return value.at(origin);
}

template <class Compute>
Value computeAt(const Value& source, const Compute& compute) {
    try {
        return placed(compute(), source.origin());
    } catch (const Error& error) {
        source.fail("in " + source.toJson() + ": " + error.message());
    }
}

} // namespace

Value evaluate(const Value& expression, const Scope& scope) {
    if (!expression.isText()) {
        return expression;
    }
    return computeAt(expression, [&] { return run(expression.text(), scope); });
}

Value interpolate(const Value& text, const Scope& scope) {
    if (text.text().find('$') == std::string::npos) {
        return text;
    }
    return computeAt(text, [&] { return replaceVariables(text.text(), scope); });
}

void runLoop(const Value& clause, const Scope& scope, const std::function<void(const Scope&)>& turn) {
    LoopNames names;
    const Value items = computeAt(clause, [&] {
        ExpressionParser parser(clause.text());
        names = parser.loopNames();
        Value result = parser.wholeExpression()(scope);
        return result.isMap() ? result : Value(itemsOf(result));
    });
    // Runs outside `computeAt`, so that an error thrown by a turn is not reported as an error of
    // the clause.
    names.each(items, scope, turn);
}

} // namespace pack
