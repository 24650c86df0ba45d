#pragma once

#include "pack/data/Text.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pack {

/// Where a value was written, and the chain of `use`s that brought it into a scene.
struct Origin {
    const std::string* file = nullptr; ///< From `internFileName`; null for a value that an expression computed.
    int line = 0;
    std::shared_ptr<const Origin> usedFrom;

    std::string place() const;
};

/// The one lasting copy of a file's name, so that an origin is cheap to copy.
const std::string* internFileName(const std::string& name);

/// A mistake in the content, worded for its author.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : Error({}, message) {}
    Error(const Origin& origin, const std::string& message);

    /// The same mistake with `subject` put before its message. `fallback` places one that has no place yet.
    Error about(const std::string& subject, const Origin& fallback) const;
    /// Without the place.
    const std::string& message() const { return message_; }

    /// Several reports as one error.
    static Error joined(const Texts& reports);

private:
    Origin origin_;
    std::string message_;
};

/// "; did you mean 'x'?" for the candidate nearest to `name`, or nothing when none is near.
std::string suggestion(std::string_view name, const Texts& candidates);

} // namespace pack
