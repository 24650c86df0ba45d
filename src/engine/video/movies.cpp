#include "engine/video/movies.h"

#include "platform/Error.h"
#include "platform/media/MediaFile.h"

namespace engine {

bool isBrokenMovie(std::string_view bytes) {
    constexpr std::size_t kSizeBytes = 4;
    if (bytes.size() < kSizeBytes || !bytes.substr(kSizeBytes).starts_with("ftyp")) {
        return false;
    }
    platform::MediaFile file;
    file.append(bytes);
    file.complete();
    try {
        file.seconds();
        return false;
    } catch (const platform::Error&) {
        return true;
    }
}

} // namespace engine
