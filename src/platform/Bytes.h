#pragma once

#include <string>

namespace platform {

/// The content of a file or a download. Functions that only read it take a `std::string_view`.
using Bytes = std::string;

} // namespace platform
