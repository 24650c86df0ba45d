/*
 * Tells damaged MP4 files from whole ones, in memory or in storage. Data that does not begin as a
 * movie is passed over, and the rest goes to a MediaFile, whose thrown error becomes the reason.
 * For stored files this runs in the background while a routine waits frame by frame.
 */
#include "engine/video/movies.h"

#include "engine/World.h"
#include "engine/assets/Decoding.h"
#include "engine/net/storage.h"
#include "platform/Error.h"
#include "platform/Services.h"
#include "platform/media/MediaFile.h"

namespace engine {

namespace {

constexpr std::size_t kSizeBytes = 4;

bool beginsAsMovie(std::string_view bytes) {
    // The type follows the four size bytes. The length is tested first, as `substr` throws when it
    // starts past the end.
    return bytes.size() >= kSizeBytes && bytes.substr(kSizeBytes).starts_with("ftyp");
}

/// Why it is not a whole MP4 file, or nothing.
std::string failureOf(platform::MediaFile& file) {
    try {
        file.seconds();
        return {};
    } catch (const platform::Error& failure) {
        return failure.what();
    }
}

std::string failureOfStored(const platform::Files& storage, const std::string& path) {
    try {
        platform::MediaFile file(storage, path);
        std::string head(2 * kSizeBytes, '\0');
        // Cut to what was really read, so a file of five bytes gives a head of five.
        head.resize(file.read(0, head));
        return beginsAsMovie(head) ? failureOf(file) : std::string();
    } catch (const platform::Error&) {
        // A file that cannot be opened or read gives no reason, just as a whole one does.
        return {};
    }
}

} // namespace

Routine checkStoredMovie(std::string_view path, std::string& broken) {
    const std::optional<std::string> relative = storage::relativePath(path);
    if (!relative) {
        co_return;
    }
    InBackground<std::string> checking([storage = World::current().services().storage, relative = *relative] {
        return failureOfStored(*storage, relative);
    });
    // However quick the work, a simulated clock finds it done only in the next frame.
    do {
        co_await nextFrame();
    } while (!checking.isDone());
    broken = checking.take();
}

bool isBrokenMovie(std::string_view bytes) {
    if (!beginsAsMovie(bytes)) {
        return false;
    }
    platform::MediaFile file;
    file.append(bytes);
    file.complete();
    return !failureOf(file).empty();
}

} // namespace engine
