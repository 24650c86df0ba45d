#include "engine/video/movies.h"

#include "engine/World.h"
#include "engine/net/storage.h"
#include "platform/Error.h"
#include "platform/Services.h"
#include "platform/media/MediaFile.h"

namespace engine {

namespace {

constexpr std::size_t kSizeBytes = 4;

bool beginsAsMovie(std::string_view bytes) {
    return bytes.size() >= kSizeBytes && bytes.substr(kSizeBytes).starts_with("ftyp");
}

bool isBroken(platform::MediaFile& file) {
    try {
        file.seconds();
        return false;
    } catch (const platform::Error&) {
        return true;
    }
}

} // namespace

bool isBrokenStoredMovie(std::string_view path) {
    const std::optional<std::string> relative = storage::relativePath(path);
    if (!relative) {
        return false;
    }
    try {
        platform::MediaFile file(*World::current().services().storage, *relative);
        std::string head(2 * kSizeBytes, '\0');
        head.resize(file.read(0, head));
        return beginsAsMovie(head) && isBroken(file);
    } catch (const platform::Error&) {
        return false;
    }
}

bool isBrokenMovie(std::string_view bytes) {
    if (!beginsAsMovie(bytes)) {
        return false;
    }
    platform::MediaFile file;
    file.append(bytes);
    file.complete();
    return isBroken(file);
}

} // namespace engine
