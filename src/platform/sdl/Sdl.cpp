#include "platform/sdl/Sdl.h"

#include "platform/Error.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace platform::sdl {
namespace {

/// SDL keeps an error text for each thread, and frees it by itself only on the threads that it started.
void tidyUpAtThreadEnd() {
    // Aligned: a thread-local block of two unaligned bytes could be laid out just before the writable segment, on a
    // page that is not mapped, and a program that links it then fails to load.
    alignas(64) thread_local const struct Tidier {
        ~Tidier() { SDL_TLSCleanup(); }
    } tidier;
}

} // namespace

void fail(std::string_view what) {
    tidyUpAtThreadEnd();
    throw Error(std::string(what) + ": " + SDL_GetError());
}

Subsystem::~Subsystem() {
    if (running_) {
        SDL_QuitSubSystem(flag_);
    }
}

SDL_RWops* openStream(std::string_view bytes) {
    tidyUpAtThreadEnd();
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) {
        throw Error("the file is empty or too large");
    }
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

Picture decoded(SDL_Surface* loaded) {
    const Surface surface(loaded);
    if (!surface) {
        fail("the picture does not decode");
    }
    return toPicture(*surface);
}

PixelSize checkedSize(double width, double height) {
    if (!(width > 0 && height > 0)) {
        throw Error("the picture has no size");
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        throw Error("the picture is too large");
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

Picture toPicture(SDL_Surface& surface) {
    const bool isRgba = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isRgba ? &surface : converted.get();
    if (rgba == nullptr) {
        fail("cannot convert the picture");
    }
    Picture picture({rgba->w, rgba->h});
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(&picture.at(0, y), row, pitchOf(picture));
    }
    return picture;
}

} // namespace platform::sdl

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The leak checker cannot tell what a graphics driver keeps for good from a leak once the driver has been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
#endif
