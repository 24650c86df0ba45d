#pragma once

#include "pack/expand/Scope.h"

#include <functional>

namespace pack {

/// The value of an expression such as `len(words) - 1`. Errors are placed at the origin of `expression`.
Value evaluate(const Value& expression, const Scope& scope);

/// Replaces `$name`, `$name.field`, `$name[0]` and `$(expression)` in a text. When one of them is the whole text, the
/// result is its value, of whatever kind.
Value interpolate(const Value& text, const Scope& scope);

/// Runs `turn` for each step of a loop such as `word, i in words`.
void runLoop(const Value& clause, const Scope& scope, const std::function<void(const Scope&)>& turn);

} // namespace pack
