#pragma once

#include <stdexcept>

namespace platform {

/// Thrown when the machine fails or outside data is refused. The message is fit for the log.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when outside data is refused: it is broken, or goes past what the player takes. Unlike a failure of the
/// machine, such as a decoder that cannot start, it will be refused again, so a copy that was kept may be let go.
class Refusal : public Error {
public:
    using Error::Error;
};

} // namespace platform
