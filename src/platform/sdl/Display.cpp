#include "platform/Display.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/sdl/Sdl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using TextureOwner = sdl::Owner<SDL_Texture, SDL_DestroyTexture>;

constexpr PixelSize kSmallestWindow{320, 180};

/// A renderer and all it stands on. Textures share it, so it goes with the last of them.
struct Device {
    std::optional<sdl::Subsystem> video;
    sdl::Owner<SDL_Window, SDL_DestroyWindow> window;
    sdl::Surface surface;
    sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

SDL_Renderer* createRenderer(SDL_Window* window, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
}

/// SDL falls back on drivers that show nothing. They count as a screen only if the user asked for one of them.
bool hasScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy" && driver != "evdev") || std::getenv("SDL_VIDEODRIVER");
}

/// Without one OpenGL could only be drawn by the processor, and it is not even loaded: finding that out by opening it
/// costs tens of megabytes and a tenth of a second.
bool hasGraphicsDevice() {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failure)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return std::filesystem::exists("/dev/nvidia0", failure);
}

/// Whether OpenGL is drawn by the processor here. Then SDL's own drawing costs less: it touches only the pixels that
/// a frame changes, and the window shows them without a copy of the whole screen in each frame.
bool drawsGlByProcessor(SDL_Renderer* renderer) {
    constexpr unsigned kGlRenderer = 0x1F01;
    constexpr std::array<std::string_view, 4> kProcessorDrivers{"llvmpipe", "softpipe", "Software Rasterizer",
                                                                "SwiftShader"};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view driver(reinterpret_cast<const char*>(name));
    return std::ranges::any_of(kProcessorDrivers,
                               [&](std::string_view known) { return driver.find(known) != std::string_view::npos; });
}

std::shared_ptr<Device> openWindowDevice(const DisplaySettings& settings) {
    auto device = std::make_shared<Device>();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!device->video.emplace(SDL_INIT_VIDEO).running() || !hasScreen()) {
        throw Error("there is no screen to open a window on");
    }
    // Hidden until it is known how it is drawn, since that may take another window.
    const auto open = [&](Uint32 windowFlags, Uint32 rendererFlags) {
        device->renderer.reset();
        device->window.reset(SDL_CreateWindow(
            settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width,
            settings.size.height, windowFlags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (device->window) {
            const Uint32 refresh = settings.waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0;
            device->renderer.reset(createRenderer(device->window.get(), rendererFlags | refresh));
        }
        return device->renderer != nullptr;
    };
    if (settings.software || !hasGraphicsDevice() || !open(SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED) ||
        drawsGlByProcessor(device->renderer.get())) {
        log::write(log::Level::Info, "drawing in software");
        // The window's own pixels, which keep the last frame, rather than a texture drawn whole at each frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open(0, SDL_RENDERER_SOFTWARE)) {
            // Where the video driver has no pixels of its own to give, a texture stands in for them.
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            if (!open(0, SDL_RENDERER_SOFTWARE)) {
                sdl::fail("cannot open a window");
            }
        }
    }
    SDL_SetWindowMinimumSize(device->window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_ShowWindow(device->window.get());
    return device;
}

/// The window or surface is a single pixel, since an offscreen display draws on a texture.
std::shared_ptr<Device> openOffscreenDevice(const DisplaySettings& settings) {
    auto device = std::make_shared<Device>();
    if (!settings.software) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (device->video.emplace(SDL_INIT_VIDEO).running()) {
            device->window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
    if (device->window) {
        device->renderer.reset(createRenderer(device->window.get(), SDL_RENDERER_ACCELERATED));
    }
    if (!device->renderer) {
        device->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
    }
    if (!device->renderer) {
        sdl::fail("cannot draw offscreen");
    }
    return device;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(std::shared_ptr<Device> device, PixelSize size, SDL_TextureAccess access)
        : device_(std::move(device)), size_(size),
          texture_(
              SDL_CreateTexture(device_->renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height)) {
        if (!texture_) {
            sdl::fail("cannot make a texture");
        }
        SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
    }

    PixelSize size() const override { return size_; }

    void update(const Picture& picture, int x, int y) override {
        const SDL_Rect area{x, y, picture.size.width, picture.size.height};
        if (x < 0 || y < 0 || area.w > size_.width - x || area.h > size_.height - y) {
            throw Error("the picture does not lie inside the texture");
        }
        if (!picture.pixels.empty()) {
            SDL_UpdateTexture(handle(), &area, picture.pixels.data(), sdl::pitchOf(picture));
        }
    }

    SDL_Texture* handle() const { return texture_.get(); }

private:
    std::shared_ptr<Device> device_;
    PixelSize size_;
    TextureOwner texture_;
};

SDL_Texture* handleOf(const Texture* texture) {
    return texture ? static_cast<const SdlTexture*>(texture)->handle() : nullptr;
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// In software a rectangle's corner and its size are each cut to whole pixels, which opens seams between neighbours.
std::vector<Vertex> onWholePixels(std::span<const Vertex> vertices) {
    std::vector<Vertex> rounded(vertices.begin(), vertices.end());
    for (Vertex& vertex : rounded) {
        vertex.x = std::round(vertex.x);
        vertex.y = std::round(vertex.y);
    }
    return rounded;
}

Vertex between(const Vertex& a, const Vertex& b, float share) {
    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    const auto mixByte = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(mix(from, to)));
    };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)},
            mix(a.u, b.u),
            mix(a.v, b.v)};
}

/// The part of a polygon on the inner side of one edge of an area, where `side` tells how far inside a corner lies.
template <class Side>
std::vector<Vertex> cutAlong(const std::vector<Vertex>& polygon, const Side& side) {
    std::vector<Vertex> kept;
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Vertex& from = polygon[at];
        const Vertex& to = polygon[(at + 1) % polygon.size()];
        const float fromSide = side(from);
        const float toSide = side(to);
        if (fromSide >= 0) {
            kept.push_back(from);
        }
        if ((fromSide >= 0) != (toSide >= 0)) {
            kept.push_back(between(from, to, fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

/// A triangle, split in halves across its longest side until no side is longer than SDL's software triangles draw
/// safely: with sides of many hundred pixels they can read far outside their texture.
void addInPieces(const std::array<Vertex, 3>& triangle, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    constexpr float kLongestSide = 128;
    const auto lengthOf = [&](int side) {
        const Vertex& from = triangle[side];
        const Vertex& to = triangle[(side + 1) % 3];
        return std::hypot(to.x - from.x, to.y - from.y);
    };
    int longest = 0;
    for (int side = 1; side < 3; ++side) {
        if (lengthOf(side) > lengthOf(longest)) {
            longest = side;
        }
    }
    if (!(lengthOf(longest) > kLongestSide)) {
        const auto first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), triangle.begin(), triangle.end());
        indices.insert(indices.end(), {first, first + 1, first + 2});
        return;
    }
    const Vertex& from = triangle[longest];
    const Vertex& to = triangle[(longest + 1) % 3];
    const Vertex& opposite = triangle[(longest + 2) % 3];
    const Vertex middle = between(from, to, 0.5F);
    addInPieces({from, middle, opposite}, vertices, indices);
    addInPieces({middle, to, opposite}, vertices, indices);
}

/// SDL's software triangles can crash where one reaches past the target's edges, or where a turned one is large or
/// meets the far edge of its texture, where SDL reads a texel beyond the last. Such a triangle is cut to the target
/// and drawn in pieces, a turned one held half a texel inside the far edges of its texture, where the nearest texel is
/// the same. One whose corners are not all numbers is left out. An upright triangle inside the target is left for SDL
/// to copy as a rectangle with its neighbour. Gives whether any triangle was changed, and then the mesh to draw in
/// place of the one given.
bool keepInside(std::span<const Vertex> vertices, std::span<const int> indices, PixelSize target, PixelSize texture,
                std::vector<Vertex>& keptVertices, std::vector<int>& keptIndices) {
    const auto right = static_cast<float>(target.width);
    const auto bottom = static_cast<float>(target.height);
    const float lastU = texture.width > 0 ? 1 - 0.5F / static_cast<float>(texture.width) : 1;
    const float lastV = texture.height > 0 ? 1 - 0.5F / static_cast<float>(texture.height) : 1;
    const auto corners = [&](std::size_t at) {
        return std::array{&vertices[indices[at]], &vertices[indices[at + 1]], &vertices[indices[at + 2]]};
    };
    const auto isTurned = [](const std::array<const Vertex*, 3>& triangle) {
        const auto& [a, b, c] = triangle;
        return !((a->x == b->x || b->x == c->x || c->x == a->x) && (a->y == b->y || b->y == c->y || c->y == a->y));
    };
    const auto isInside = [&](const std::array<const Vertex*, 3>& triangle) {
        return std::ranges::all_of(triangle, [&](const Vertex* corner) {
            return corner->x >= 0 && corner->x <= right && corner->y >= 0 && corner->y <= bottom;
        });
    };
    const auto needsChanging = [&](const std::array<const Vertex*, 3>& triangle) {
        return isTurned(triangle) || !isInside(triangle);
    };
    bool anyChanged = false;
    for (std::size_t at = 0; at + 3 <= indices.size() && !anyChanged; at += 3) {
        anyChanged = needsChanging(corners(at));
    }
    if (!anyChanged) {
        return false;
    }
    keptVertices.assign(vertices.begin(), vertices.end());
    keptIndices.clear();
    for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
        const auto triangle = corners(at);
        if (!needsChanging(triangle)) {
            keptIndices.insert(keptIndices.end(), {indices[at], indices[at + 1], indices[at + 2]});
            continue;
        }
        if (!std::ranges::all_of(
                triangle, [](const Vertex* corner) { return std::isfinite(corner->x) && std::isfinite(corner->y); })) {
            continue;
        }
        const bool turned = isTurned(triangle);
        std::vector<Vertex> polygon{*triangle[0], *triangle[1], *triangle[2]};
        polygon = cutAlong(polygon, [](const Vertex& corner) { return corner.x; });
        polygon = cutAlong(polygon, [&](const Vertex& corner) { return right - corner.x; });
        polygon = cutAlong(polygon, [](const Vertex& corner) { return corner.y; });
        polygon = cutAlong(polygon, [&](const Vertex& corner) { return bottom - corner.y; });
        for (Vertex& corner : polygon) {
            if (turned) {
                corner.u = std::min(corner.u, lastU);
                corner.v = std::min(corner.v, lastV);
            }
        }
        for (std::size_t corner = 2; corner < polygon.size(); ++corner) {
            addInPieces({polygon[0], polygon[corner - 1], polygon[corner]}, keptVertices, keptIndices);
        }
    }
    return true;
}

/// The drawing that windows and offscreen displays share.
class SdlDisplay : public Display {
public:
    std::unique_ptr<Texture> createTexture(const Picture& picture) override {
        auto texture = std::make_unique<SdlTexture>(device(), picture.size, SDL_TEXTUREACCESS_STATIC);
        texture->update(picture, 0, 0);
        return texture;
    }

    std::unique_ptr<Texture> createBlankTexture(PixelSize size) override {
        return filledTexture(size, {255, 255, 255, 0}, SDL_TEXTUREACCESS_STATIC);
    }

    std::unique_ptr<Texture> createTarget(PixelSize size) override {
        return filledTexture(size, {}, SDL_TEXTUREACCESS_TARGET);
    }

    void setTarget(Texture* target) override {
        SDL_SetRenderTarget(renderer(), handleOf(target ? target : screen()));
        setClip(std::nullopt);
    }

    void setClip(std::optional<PixelRect> clip) override {
        const PixelRect area = clip.value_or(PixelRect{});
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        allClipped_ = clip && SDL_RectEmpty(&rect);
        SDL_RenderSetClipRect(renderer(), clip && !allClipped_ ? &rect : nullptr);
    }

    void clear(Rgba color) override {
        SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer());
    }

    void draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend) override {
        if (allClipped_ || vertices.empty() || indices.empty()) {
            return;
        }
        const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(handleOf(texture), mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer(), mode);
        }
        std::vector<Vertex> rounded;
        std::vector<Vertex> cutVertices;
        std::vector<int> cutIndices;
        if (drawsInSoftware(renderer())) {
            vertices = rounded = onWholePixels(vertices);
            if (keepInside(vertices, indices, targetSize(), texture != nullptr ? texture->size() : PixelSize{},
                           cutVertices, cutIndices)) {
                vertices = cutVertices;
                indices = cutIndices;
            }
        }
        if (indices.empty()) {
            return;
        }
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = vertices.front();
        if (SDL_RenderGeometryRaw(renderer(), handleOf(texture), &first.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                                  static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                                  sizeof(int)) != 0) {
            log::write(log::Level::Error, std::string("cannot draw: ") + SDL_GetError());
        }
    }

    void fill(PixelRect area, Rgba color) override {
        setClip(std::nullopt);
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, 255);
        SDL_RenderFillRect(renderer(), &rect);
    }

    void copy(const Texture& target) override {
        setClip(std::nullopt);
        SDL_SetTextureBlendMode(handleOf(&target), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer(), handleOf(&target), nullptr, nullptr);
    }

    void copyArea(const Texture& target, PixelRect area) override {
        setClip(std::nullopt);
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetTextureBlendMode(handleOf(&target), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer(), handleOf(&target), &rect, &rect);
    }

    Picture readPixels() override {
        PixelSize size;
        SDL_GetRendererOutputSize(renderer(), &size.width, &size.height);
        Picture picture(size);
        const SDL_Rect area{0, 0, size.width, size.height};
        if (SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                 sdl::pitchOf(picture)) != 0) {
            sdl::fail("cannot read the display");
        }
        return picture;
    }

protected:
    SDL_Renderer* renderer() { return device()->renderer.get(); }

private:
    virtual const std::shared_ptr<Device>& device() = 0;
    /// The texture that stands for the screen, or null for a window.
    virtual Texture* screen() = 0;

    /// Strip by strip: megabytes of fresh memory for a whole picture take longer than the filling.
    std::unique_ptr<Texture> filledTexture(PixelSize size, Rgba fill, SDL_TextureAccess access) {
        constexpr int kStripRows = 32;
        auto texture = std::make_unique<SdlTexture>(device(), size, access);
        const Picture strip({size.width, std::min(size.height, kStripRows)}, fill);
        for (int top = 0; top < size.height; top += kStripRows) {
            texture->update(strip, 0, std::min(top, size.height - strip.size.height));
        }
        return texture;
    }

    /// Of the target drawn on, or the screen.
    PixelSize targetSize() {
        PixelSize size;
        if (SDL_Texture* target = SDL_GetRenderTarget(renderer())) {
            SDL_QueryTexture(target, nullptr, nullptr, &size.width, &size.height);
        } else {
            SDL_GetRendererOutputSize(renderer(), &size.width, &size.height);
        }
        return size;
    }

    bool allClipped_ = false;
};

class WindowDisplay final : public SdlDisplay {
public:
    explicit WindowDisplay(const DisplaySettings& settings) : device_(openWindowDevice(settings)) {}

    PixelSize size() const override {
        PixelSize size;
        SDL_GetWindowSizeInPixels(device_->window.get(), &size.width, &size.height);
        return size;
    }

    void resize(PixelSize size) override { SDL_SetWindowSize(device_->window.get(), size.width, size.height); }
    void setFullScreen(bool fullScreen) override {
        SDL_SetWindowFullscreen(device_->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    void present() override { SDL_RenderPresent(renderer()); }

    void presentAreas(std::span<const PixelRect> areas) override {
        if (!keepsShownFrame()) {
            present();
            return;
        }
        SDL_RenderFlush(renderer());
        std::vector<SDL_Rect> rects;
        for (const PixelRect& area : areas) {
            rects.push_back({area.x, area.y, area.width, area.height});
        }
        if (SDL_UpdateWindowSurfaceRects(device_->window.get(), rects.data(), static_cast<int>(rects.size())) != 0) {
            present();
        }
    }

    /// Drawn in software, on the window's own pixels.
    bool keepsShownFrame() const override { return drawsInSoftware(device_->renderer.get()); }
    bool drawsOnWholePixels() const override { return drawsInSoftware(device_->renderer.get()); }

private:
    const std::shared_ptr<Device>& device() override { return device_; }
    Texture* screen() override { return nullptr; }

    std::shared_ptr<Device> device_;
};

class OffscreenDisplay final : public SdlDisplay {
public:
    explicit OffscreenDisplay(DisplaySettings settings) : settings_(std::move(settings)) {}

    PixelSize size() const override { return settings_.size; }

    void resize(PixelSize size) override {
        if (size == settings_.size) {
            return;
        }
        settings_.size = size;
        if (device_) {
            makeScreen();
        }
    }

    void present() override {
        if (device_) {
            SDL_RenderFlush(renderer());
        }
    }

    /// Its screen is a texture, which keeps what was drawn on it.
    bool keepsShownFrame() const override { return true; }
    bool drawsOnWholePixels() const override { return device_ && drawsInSoftware(device_->renderer.get()); }

private:
    const std::shared_ptr<Device>& device() override {
        if (!device_) {
            device_ = openOffscreenDevice(settings_);
            makeScreen();
        }
        return device_;
    }

    Texture* screen() override {
        device();
        return screen_.get();
    }

    void makeScreen() {
        screen_ = createTarget(settings_.size);
        setTarget(nullptr);
    }

    DisplaySettings settings_;
    std::shared_ptr<Device> device_;
    std::unique_ptr<Texture> screen_;
};

} // namespace

std::unique_ptr<Display> openWindow(const DisplaySettings& settings) {
    return std::make_unique<WindowDisplay>(settings);
}

std::unique_ptr<Display> openOffscreenDisplay(const DisplaySettings& settings) {
    return std::make_unique<OffscreenDisplay>(settings);
}

} // namespace platform
