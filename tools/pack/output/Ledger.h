#pragma once

#include "pack/output/Product.h"

namespace pack {

/// What the output folder holds, and which content file each part of it came from. It is kept in that folder.
struct Ledger {
    /// Each file's path with its key; the key is empty when the file could not be made.
    using Keys = std::map<std::string, std::string>;

    struct Entry {
        Keys files;
        std::vector<ListedScene> scenes;
        std::string sampleLine;
        std::vector<std::string> voices;  ///< The names of its clips in which somebody speaks,
        std::vector<std::string> effects; ///< and of its other clips.

        static Entry of(const Product& product);
    };

    /// Empty when there is none, or it is damaged.
    static Ledger read(const platform::Files& folder);
    void write(platform::Files& folder) const;

    /// Has the file made again by the next run.
    void forget(const std::string& path);

    Keys files() const;
    /// The build list, the lists of samples for the tools and for the menu, the names of the spoken clips (but for
    /// those that some other clip shares, which a trace cannot tell apart), the server's manifest and "stamp".
    FileSet indexFiles(const std::string& platformName) const;

    std::map<std::string, Entry> entries;
};

} // namespace pack
