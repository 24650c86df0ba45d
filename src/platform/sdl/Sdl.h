#pragma once

#include "platform/Picture.h"

#include <SDL.h>

#include <memory>
#include <string_view>

/// What the services that stand on SDL share. Nothing outside the platform layer includes this.
namespace platform::sdl {

template <auto destroy>
struct Deleter {
    void operator()(auto* object) const { destroy(object); }
};

template <typename T, auto destroy>
using Owner = std::unique_ptr<T, Deleter<destroy>>;

using Surface = Owner<SDL_Surface, SDL_FreeSurface>;

/// Throws `Error` with `what` and SDL's own reason.
[[noreturn]] void fail(std::string_view what);

/// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

/// A stream over `bytes`, which must outlive it. Whoever is given it closes it.
SDL_RWops* openStream(std::string_view bytes);

Picture toPicture(SDL_Surface& surface);
/// Takes over a surface that a loader gave. Throws `Error` if it gave none.
Picture decoded(SDL_Surface* loaded);
/// Rounded up. Throws `Error` for a size of nothing or beyond the limits.
PixelSize checkedSize(double width, double height);

inline int pitchOf(const Picture& picture) {
    return picture.size.width * static_cast<int>(sizeof(Rgba));
}

} // namespace platform::sdl
