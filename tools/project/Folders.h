#pragma once

#include <string>

/// Where this build's files are, as absolute paths without a closing slash. Only one source file knows them, so every
/// other compiles to the same object in any checkout.
namespace project {

/// The root of the checkout.
std::string sourceFolder();

/// The build folder; the programs are in its "bin".
std::string buildFolder();

/// What `pack` wrote for this build.
std::string contentFolder();

} // namespace project
