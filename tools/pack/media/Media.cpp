/*
 * Describes media by a key and a function that makes the bytes, and wraps that function so that a
 * folder of files is asked first. Keys serve as names on disk, so whatever changes the bytes has
 * to change the key.
 */
#include "pack/media/Media.h"

#include "pack/data/Text.h"
#include "project/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace pack {
namespace {

/// Raise it when a maker gives other bytes for the same recipe.
constexpr std::string_view kMakersVersion = "1";
/// Raise it when pictures are written in another way; sounds stay as they were made.
constexpr std::string_view kPicturesVersion = "2";
constexpr size_t kLongestFileName = 200;

} // namespace

Media Media::ofBytes(platform::Bytes bytes, std::string name, std::string format) {
    // Copies of the Media share these bytes through the pointer.
    const auto shared = std::make_shared<const platform::Bytes>(std::move(bytes));
    return {std::move(name), std::move(format), digest(*shared), [shared] { return *shared; }};
}

std::string Media::path(const std::string& folder) const {
    std::string fileName;
    for (const std::string& character : characters(name)) {
        const bool forbidden = character == "/" || character == "\\" || character < " ";
        // The length is checked before a whole character is added, so none is cut in half; a name
        // may pass the limit by the rest of its last character.
        if (fileName.size() < kLongestFileName) {
            fileName += forbidden ? " " : character;
        }
    }
    return folder + "/" + key + "/" + fileName + "." + format;
}

std::string MediaCache::defaultFolder() {
    const char* named = std::getenv("PACK_CACHE");
    // A variable that is set but empty counts as not set.
    return named && *named ? named : project::sourceFolder() + "/.cache/pack";
}

Media MediaCache::keep(Media media) const {
    // The new key must be in place before the lambda below builds its path from it. Only PNGs
    // include the pictures' version, so raising that leaves the keys of other formats alone.
    media.key = digest(media.key + media.format + std::string(kMakersVersion) +
                       std::string(media.format == "png" ? kPicturesVersion : ""));
    media.make = [files = files_, path = media.key + "." + media.format, make = std::move(media.make)] {
        std::optional<platform::Bytes> bytes = files->read(path);
        if (!bytes) {
            bytes = make();
            files->write(path, *bytes);
        }
        return *std::move(bytes);
    };
    return media;
}

std::string stemOf(std::string_view path) {
    return std::filesystem::path(path).stem();
}

std::string extensionOf(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension();
    // substr(1) throws on an empty string, hence the test. "clip.ogg" gives "ogg".
    return extension.empty() ? "" : extension.substr(1);
}

} // namespace pack
