/*
 * Picks a byte limit by the text after a path's last dot, with the general limit for whatever it
 * does not recognise.
 */
#include "engine/assets/fileLimits.h"

#include "engine/assets/jsonLimits.h"

#include <algorithm>
#include <string>

namespace engine {

std::size_t mostBytesOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    std::string extension(dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1));
    // Taken as `unsigned char`, since `tolower` is undefined for the negative values a plain
    // `char` may hold.
    std::ranges::transform(extension, extension.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (extension == "json") {
        return kMaxJsonBytes;
    }
    if (extension == "png" || extension == "jpg" || extension == "jpeg") {
        return kMostPictureBytes;
    }
    if (extension == "ogg" || extension == "mp3" || extension == "wav") {
        return kMostSoundBytes;
    }
    return kMostOtherBytes;
}

} // namespace engine
