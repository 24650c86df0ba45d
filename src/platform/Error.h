#pragma once

#include <stdexcept>

namespace platform {

/// Thrown when the machine fails or outside data is refused. The message is fit for the log.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
