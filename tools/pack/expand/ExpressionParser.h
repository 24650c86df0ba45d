#pragma once

#include "pack/expand/Operators.h"

namespace pack {

using Formula = std::function<Value(const Scope&)>;

/// Turns the text of an expression into a formula that can be run in any scope.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view source) : rest_(source) {}

    /// Reads `name in` or `name, name in`.
    LoopNames loopNames();
    /// Reads all that is left.
    Formula wholeExpression();

private:
    Formula conditional();
    Formula disjunction();
    Formula conjunction();
    Formula negation();
    Formula binary(size_t level);
    Formula postfix();
    Formula primary();
    Formula number();
    Formula quotedText();
    Formula list();
    Formula comprehension(const Formula& item);
    Formula map();
    Formula call(const std::string& function);

    std::string name();
    bool accept(std::string_view token);
    void expect(std::string_view token);
    [[noreturn]] void fail(std::string_view expected) const;

    std::string_view rest_;
    bool missingIsNothing_ = false; ///< Set inside the first argument of `default` and `has`.
};

} // namespace pack
