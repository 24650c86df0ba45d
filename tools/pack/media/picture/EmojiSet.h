#pragma once

#include "pack/data/Text.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace pack {

/// The pictures of the installed emoji package, by name. Read when first needed.
class EmojiSet {
public:
    bool has(std::string_view name) const { return entries().contains(name); }
    Texts names() const;

    /// The emoji, which must exist, as an SVG file.
    std::string svg(std::string_view name) const;

private:
    using Entries = std::map<std::string_view, std::string_view>;

    const Entries& entries() const;

    mutable std::once_flag indexed_;
    mutable std::string file_;
    mutable Entries entries_; ///< Each name with its JSON text.
};

} // namespace pack
