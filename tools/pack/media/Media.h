#pragma once

#include "platform/Files.h"

#include <functional>

namespace pack {

/// A file that is described now and made only if somebody needs its bytes.
struct Media {
    std::string name;   ///< What the player calls it: the file's name without folder and extension.
    std::string format; ///< The extension, without its dot.
    std::string key;    ///< A digest of all that the bytes depend on.
    std::function<platform::Bytes()> make;
    bool spoken = false; ///< A sound in which somebody speaks: the tests let no such clip go unheard.

    static Media ofBytes(platform::Bytes bytes, std::string name = {}, std::string format = {});

    /// A place below `folder` that no other media has, and that keeps its name.
    std::string path(const std::string& folder = "media") const;
};

/// Keeps costly media between runs. Several threads and processes may share one folder.
class MediaCache {
public:
    explicit MediaCache(const std::string& folder) : files_(platform::openFolder(folder)) {}

    /// The folder named by PACK_CACHE, or else ".cache/pack" in the checkout.
    static std::string defaultFolder();

    /// The same media, made at most once.
    Media keep(Media media) const;

private:
    std::shared_ptr<platform::Files> files_;
};

/// The file name of a path, without its extension.
std::string stemOf(std::string_view path);
/// The extension of a path, without its dot.
std::string extensionOf(std::string_view path);

} // namespace pack
