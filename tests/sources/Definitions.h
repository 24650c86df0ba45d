#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds the classes that a C++ source defines, without compiling it.
namespace sources {

struct Definition {
    std::string name; ///< Qualified from the global namespace, as in "lessons::dialogue::Intro".
    int line = 0;
};

/// The classes, structs, unions and enums of `source` that have linkage: those in an unnamed namespace or a function's
/// body are left out. A template specialisation is named with its arguments as written. Preprocessor lines are skipped,
/// so a class that a macro defines is not seen.
std::vector<Definition> typeDefinitions(std::string_view source);

struct SourceFile {
    std::string path; ///< From the root of the checkout.
    std::string text;
};

/// A line for each name that two files define which one program may link together: "lessons::X in src/a.cpp:3 and
/// src/b.h:9". Each folder of tests/ but support is a program of its own, and so is each of bench/ but common.
std::vector<std::string> oneDefinitionClashes(const std::vector<SourceFile>& files);

} // namespace sources
