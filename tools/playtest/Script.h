#pragma once

#include <iosfwd>
#include <string_view>

namespace playtest {

class Driver;

/// Carries out one command of docs/testing.md; `look` prints to `out`. A blank line or a "#" comment does nothing.
/// Throws `Failure`.
void runCommand(Driver& driver, std::string_view line, std::ostream& out);

/// Runs the commands in order, and stops at the first that fails: that throws `Failure` with its line's number.
void runScript(Driver& driver, std::istream& script, std::ostream& out);

} // namespace playtest
