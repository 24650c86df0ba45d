#include "platform/Display.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/sdl/Sdl.h"
#include "platform/software/SoftwareDisplay.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using TextureOwner = sdl::Owner<SDL_Texture, SDL_DestroyTexture>;

/// Known only once the window is shown, and then only where a window manager draws one.
WindowFrame frameOf(SDL_Window* window) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
        return {};
    }
    return frame;
}

/// Fits a window again whenever news of it comes, should its frame have come or changed since. A window's news is
/// sent on the thread that pumps the events, which is the one that opened it; news sent on another is not looked at.
class FrameWatch {
public:
    FrameWatch(SDL_Window* window, const WindowFitting& fitting)
        : window_(window), id_(SDL_GetWindowID(window)), thread_(SDL_ThreadID()), fitting_(fitting) {
        SDL_AddEventWatch(&FrameWatch::onEvent, this);
    }
    ~FrameWatch() { SDL_DelEventWatch(&FrameWatch::onEvent, this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    void look() {
        // Moving the window sends news of its own, which may arrive while it moves.
        if (looking_) {
            return;
        }
        looking_ = true;
        PixelRect inside;
        SDL_GetWindowPosition(window_, &inside.x, &inside.y);
        SDL_GetWindowSize(window_, &inside.width, &inside.height);
        constexpr Uint32 kNotOwnSize = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
        const bool ownSize = (SDL_GetWindowFlags(window_) & kNotOwnSize) == 0;
        if (const std::optional<PixelRect> place = fitting_.refit(frameOf(window_), inside, ownSize)) {
            SDL_SetWindowSize(window_, place->width, place->height);
            SDL_SetWindowPosition(window_, place->x, place->y);
        }
        looking_ = false;
    }

private:
    static int onEvent(void* self, SDL_Event* event) {
        auto& watch = *static_cast<FrameWatch*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.windowID == watch.id_ && SDL_ThreadID() == watch.thread_) {
            watch.look();
        }
        return 0;
    }

    SDL_Window* window_;
    Uint32 id_;
    SDL_threadID thread_;
    WindowFitting fitting_;
    bool looking_ = false;
};

/// A renderer and all it stands on. Textures share it, so it goes with the last of them.
struct Device {
    std::optional<sdl::Subsystem> video;
    sdl::Owner<SDL_Window, SDL_DestroyWindow> window;
    sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::unique_ptr<FrameWatch> frameWatch; ///< Null for a window that was not fitted to its screen.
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

PixelSize windowSize(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
}

void setWindowFullScreen(SDL_Window* window, bool fullScreen) {
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

/// The part of the screen that a window opens on which panels and docks leave to windows, in the units of window
/// sizes. Null where the video driver cannot tell.
std::optional<PixelRect> usableArea() {
    constexpr int kScreen = 0; // Where a window opens by default.
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(kScreen, &area) != 0 || SDL_RectEmpty(&area)) {
        return std::nullopt;
    }
    return PixelRect{area.x, area.y, area.w, area.h};
}

/// Where a window first opens, before its frame is known.
PixelRect placeOfWindow(const DisplaySettings& settings, const std::optional<PixelRect>& usable) {
    if (settings.fitsScreen && usable) {
        return fitWindow(settings.size, *usable);
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width, settings.size.height};
}

/// A window with an OpenGL renderer, or one without a renderer, to be drawn in software on its own pixels.
std::shared_ptr<Device> openWindowDevice(const DisplaySettings& settings) {
    auto device = std::make_shared<Device>();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!device->video.emplace(SDL_INIT_VIDEO).running() || !hasScreen()) {
        throw Error("there is no screen to open a window on");
    }
    const std::optional<PixelRect> usable = settings.fitsScreen ? usableArea() : std::nullopt;
    const PixelRect place = placeOfWindow(settings, usable);
    // Hidden until it is known how it is drawn, since that may take another window.
    const auto open = [&](Uint32 windowFlags) {
        device->renderer.reset();
        device->window.reset(
            SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height,
                             windowFlags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        return device->window != nullptr;
    };
    const auto openWithOpenGl = [&] {
        if (!open(SDL_WINDOW_OPENGL)) {
            return false;
        }
        const Uint32 refresh = settings.waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0;
        device->renderer.reset(createRenderer(device->window.get(), SDL_RENDERER_ACCELERATED | refresh));
        return device->renderer != nullptr;
    };
    if (settings.software || !hasGraphicsDevice() || !openWithOpenGl() || drawsGlByProcessor(device->renderer.get())) {
        log::write(log::Level::Info, "drawing in software");
        // The window's own pixels, which keep the last frame, rather than a texture drawn whole at each frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open(0) || SDL_GetWindowSurface(device->window.get()) == nullptr) {
            // Where the video driver has no pixels of its own to give, a texture stands in for them.
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            if (!open(0) || SDL_GetWindowSurface(device->window.get()) == nullptr) {
                sdl::fail("cannot open a window");
            }
        }
    }
    // Never larger than the size that was fitted to a small screen.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(device->window.get(), &width, &height);
    SDL_SetWindowMinimumSize(device->window.get(), std::min(kLeastWindow.width, std::max(width, 1)),
                             std::min(kLeastWindow.height, std::max(height, 1)));
    SDL_ShowWindow(device->window.get());
    if (usable) {
        // Where the frame would reach past the usable area, the window shrinks to leave room for it. Many a window
        // manager gives the window its frame before it shows it, and the news of that is waiting by now; others do
        // later, and the watch sees to those.
        device->frameWatch =
            std::make_unique<FrameWatch>(device->window.get(), WindowFitting(settings.size, *usable, place));
        SDL_PumpEvents();
        device->frameWatch->look();
    }
    return device;
}

/// OpenGL without a screen, or null where there is none. The window is a single pixel, since an offscreen display
/// draws on a texture.
std::shared_ptr<Device> openOffscreenDevice() {
    auto device = std::make_shared<Device>();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (device->video.emplace(SDL_INIT_VIDEO).running()) {
        device->window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (device->window) {
        device->renderer.reset(createRenderer(device->window.get(), SDL_RENDERER_ACCELERATED));
    }
    return device->renderer ? device : nullptr;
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

    bool allClipped_ = false;
};

/// A window drawn with OpenGL.
class WindowDisplay final : public SdlDisplay {
public:
    explicit WindowDisplay(std::shared_ptr<Device> device) : device_(std::move(device)) {}

    PixelSize size() const override { return windowSize(device_->window.get()); }
    void resize(PixelSize size) override { SDL_SetWindowSize(device_->window.get(), size.width, size.height); }
    void setFullScreen(bool fullScreen) override { setWindowFullScreen(device_->window.get(), fullScreen); }
    void present() override { SDL_RenderPresent(renderer()); }

private:
    const std::shared_ptr<Device>& device() override { return device_; }
    Texture* screen() override { return nullptr; }

    std::shared_ptr<Device> device_;
};

/// A window drawn in software, on its own pixels, which keep the last frame: only what changes is drawn and shown.
/// Where the window's pixels are not kept in the order drawn, they are drawn in memory and changed on their way.
class SoftwareWindow final : public SoftwareDisplay {
public:
    explicit SoftwareWindow(std::shared_ptr<Device> device) : device_(std::move(device)) {}

    PixelSize size() const override { return windowSize(device_->window.get()); }
    void resize(PixelSize size) override { SDL_SetWindowSize(device_->window.get(), size.width, size.height); }
    void setFullScreen(bool fullScreen) override { setWindowFullScreen(device_->window.get(), fullScreen); }

    void present() override {
        if (SDL_Surface* surface = windowSurface()) {
            presentAreas(std::array{PixelRect{0, 0, surface->w, surface->h}});
        }
    }

    void presentAreas(std::span<const PixelRect> areas) override {
        SDL_Surface* surface = windowSurface();
        if (surface == nullptr) {
            return;
        }
        std::vector<SDL_Rect> rects;
        const bool converted = !drawsStraight(*surface);
        for (const PixelRect& area : areas) {
            PixelRect shown = raster::inside(area, {surface->w, surface->h});
            if (converted) {
                // A window resized since its last frame was drawn has more pixels than that frame.
                shown = raster::inside(shown, drawn_.size());
            }
            if (shown.width > 0 && shown.height > 0) {
                rects.push_back({shown.x, shown.y, shown.width, shown.height});
                if (converted) {
                    SDL_ConvertPixels(shown.width, shown.height, SDL_PIXELFORMAT_ARGB8888,
                                      drawn_.row(shown.y) + shown.x, drawn_.size().width * 4, surface->format->format,
                                      static_cast<Uint8*>(surface->pixels) + shown.y * surface->pitch +
                                          shown.x * surface->format->BytesPerPixel,
                                      surface->pitch);
                }
            }
        }
        if (!rects.empty() &&
            SDL_UpdateWindowSurfaceRects(device_->window.get(), rects.data(), static_cast<int>(rects.size())) != 0) {
            SDL_UpdateWindowSurface(device_->window.get());
        }
    }

private:
    /// Whether the window's pixels are words in the order drawn, so that a frame is drawn on them.
    static bool drawsStraight(const SDL_Surface& surface) {
        return (surface.format->format == SDL_PIXELFORMAT_ARGB8888 ||
                surface.format->format == SDL_PIXELFORMAT_RGB888) &&
               surface.pitch % 4 == 0 && !SDL_MUSTLOCK(&surface);
    }

    SDL_Surface* windowSurface() { return SDL_GetWindowSurface(device_->window.get()); }

    raster::Pixels screen() override {
        SDL_Surface* surface = windowSurface();
        if (surface == nullptr) {
            sdl::fail("cannot draw on the window");
        }
        if (drawsStraight(*surface)) {
            return {static_cast<raster::Word*>(surface->pixels), surface->pitch / 4, {surface->w, surface->h}};
        }
        if (drawn_.size() != PixelSize{surface->w, surface->h}) {
            drawn_ = raster::Sheet({surface->w, surface->h});
        }
        return drawn_.pixels();
    }

    bool screenHasAlpha() const override { return false; }

    std::shared_ptr<Device> device_;
    raster::Sheet drawn_;
};

/// Drawn with OpenGL on a texture.
class OffscreenDisplay final : public SdlDisplay {
public:
    OffscreenDisplay(std::shared_ptr<Device> device, PixelSize size) : device_(std::move(device)), size_(size) {
        makeScreen();
    }

    PixelSize size() const override { return size_; }

    void resize(PixelSize size) override {
        if (size != size_) {
            size_ = size;
            makeScreen();
        }
    }

    void present() override { SDL_RenderFlush(renderer()); }

    /// Its screen is a texture, which keeps what was drawn on it.
    bool keepsShownFrame() const override { return true; }

private:
    const std::shared_ptr<Device>& device() override { return device_; }
    Texture* screen() override { return screen_.get(); }

    void makeScreen() {
        screen_ = createTarget(size_);
        setTarget(nullptr);
    }

    std::shared_ptr<Device> device_;
    PixelSize size_;
    std::unique_ptr<Texture> screen_;
};

/// Opens at first use, since opening OpenGL takes time and memory: with OpenGL where it can, else in software.
class OffscreenOnFirstUse final : public ForwardingDisplay {
public:
    explicit OffscreenOnFirstUse(DisplaySettings settings) : settings_(std::move(settings)) {}

    PixelSize size() const override { return opened_ ? opened_->size() : settings_.size; }

    void resize(PixelSize size) override {
        settings_.size = size;
        if (opened_) {
            opened_->resize(size);
        }
    }

    void present() override {
        if (opened_) {
            opened_->present();
        }
    }

    bool keepsShownFrame() const override { return true; }
    bool drawsOnWholePixels() const override { return opened_ && opened_->drawsOnWholePixels(); }

protected:
    Display& inner() const override {
        if (!opened_) {
            std::shared_ptr<Device> device = openOffscreenDevice();
            opened_ = device ? std::unique_ptr<Display>(std::make_unique<OffscreenDisplay>(device, settings_.size))
                             : openSoftwareOffscreenDisplay(settings_);
        }
        return *opened_;
    }

private:
    DisplaySettings settings_;
    mutable std::unique_ptr<Display> opened_;
};

} // namespace

std::unique_ptr<Display> openWindow(const DisplaySettings& settings) {
    std::shared_ptr<Device> device = openWindowDevice(settings);
    if (device->renderer) {
        return std::make_unique<WindowDisplay>(std::move(device));
    }
    return std::make_unique<SoftwareWindow>(std::move(device));
}

std::unique_ptr<Display> openOffscreenDisplay(const DisplaySettings& settings) {
    if (settings.software) {
        return openSoftwareOffscreenDisplay(settings);
    }
    return std::make_unique<OffscreenOnFirstUse>(settings);
}

} // namespace platform
