#pragma once

#include "platform/Picture.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

/// A picture that a display can draw, smoothly scaled. It may outlive its display.
class Texture {
public:
    virtual ~Texture() = default;

    virtual PixelSize size() const = 0;

    /// Replaces the pixels that `picture` covers with its top left corner at x, y. Throws `Error` if the picture
    /// does not lie inside the texture.
    virtual void update(const Picture& picture, int x = 0, int y = 0) = 0;
};

struct Vertex {
    float x = 0;                    ///< Pixels from the target's left edge.
    float y = 0;                    ///< Pixels down from the target's top edge.
    Rgba color{255, 255, 255, 255}; ///< Multiplies the texture.
    float u = 0;                    ///< 0 to 1, from the left.
    float v = 0;                    ///< 0 to 1, from the top.
};

enum class Blend { Normal, Additive };

/// Something to draw triangles on. All measures are real pixels, also on a high-density screen.
class Display {
public:
    virtual ~Display() = default;

    /// The screen's present size, whatever the target.
    virtual PixelSize size() const = 0;
    virtual void resize(PixelSize size) = 0;
    /// Fills the whole screen with a window, or gives it back its frame. Where there is no window it does nothing.
    virtual void setFullScreen(bool /*fullScreen*/) {}

    /// A picture with clear pixels needs `bleedAlpha` first. Throws `Error`, as do the next two.
    virtual std::unique_ptr<Texture> createTexture(const Picture& picture) = 0;
    /// Clear white, to be filled by `Texture::update`: a video frame, a sheet of glyphs.
    virtual std::unique_ptr<Texture> createBlankTexture(PixelSize size) = 0;
    /// A clear texture that can be drawn on.
    virtual std::unique_ptr<Texture> createTarget(PixelSize size) = 0;

    /// Draws on a texture from `createTarget` from now on, or with null on the screen. Removes the clip.
    virtual void setTarget(Texture* target) = 0;
    virtual void setClip(std::optional<PixelRect> clip) = 0;

    /// Fills the whole target, whatever the clip.
    virtual void clear(Rgba color) = 0;
    /// Three indices make a triangle, of either winding. Without a texture the vertex colours are drawn alone.
    virtual void draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      Blend blend = Blend::Normal) = 0;

    /// Fills an area of the target with a colour, in place of what was there, whatever the clip. Removes the clip.
    virtual void fill(PixelRect area, Rgba color);
    /// Puts a texture from `createTarget` of the target's size on the whole target, pixel for pixel, in place of what
    /// was there. Removes the clip.
    virtual void copy(const Texture& target);
    /// The same over one area only. Removes the clip.
    virtual void copyArea(const Texture& target, PixelRect area);
    /// What has been drawn on the target. For the screen, call it before `present`.
    virtual Picture readPixels() = 0;
    virtual void present() = 0;
    /// Presents the screen, of which only these areas changed since it was last presented. It may show more.
    virtual void presentAreas(std::span<const PixelRect> /*areas*/) { present(); }

    /// Whether the screen still holds the last frame presented, so that the next can be drawn over it only where it
    /// changes. A window drawn with OpenGL does not: it shows one buffer while the next frame is drawn on another.
    virtual bool keepsShownFrame() const { return false; }
    /// Whether triangles are drawn with their corners moved to whole pixels, as in software, so that a move of less
    /// than half a pixel may show nothing.
    virtual bool drawsOnWholePixels() const { return false; }
};

/// Passes every call on to another display. A display that changes some of what another does derives from it and
/// overrides only that.
class ForwardingDisplay : public Display {
public:
    explicit ForwardingDisplay(std::shared_ptr<Display> inner) : inner_(std::move(inner)) {}

    PixelSize size() const override { return inner().size(); }
    void resize(PixelSize size) override { inner().resize(size); }
    void setFullScreen(bool fullScreen) override { inner().setFullScreen(fullScreen); }
    std::unique_ptr<Texture> createTexture(const Picture& picture) override { return inner().createTexture(picture); }
    std::unique_ptr<Texture> createBlankTexture(PixelSize size) override { return inner().createBlankTexture(size); }
    std::unique_ptr<Texture> createTarget(PixelSize size) override { return inner().createTarget(size); }
    void setTarget(Texture* target) override { inner().setTarget(target); }
    void setClip(std::optional<PixelRect> clip) override { inner().setClip(clip); }
    void clear(Rgba color) override { inner().clear(color); }
    void draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend) override {
        inner().draw(texture, vertices, indices, blend);
    }
    void fill(PixelRect area, Rgba color) override { inner().fill(area, color); }
    void copy(const Texture& target) override { inner().copy(target); }
    void copyArea(const Texture& target, PixelRect area) override { inner().copyArea(target, area); }
    Picture readPixels() override { return inner().readPixels(); }
    void present() override { inner().present(); }
    void presentAreas(std::span<const PixelRect> areas) override { inner().presentAreas(areas); }
    bool keepsShownFrame() const override { return inner().keepsShownFrame(); }
    bool drawsOnWholePixels() const override { return inner().drawsOnWholePixels(); }

protected:
    /// For a display that makes the other when it is first needed.
    ForwardingDisplay() = default;

    virtual Display& inner() const { return *inner_; }

private:
    std::shared_ptr<Display> inner_;
};

struct DisplaySettings {
    std::string title = "Lesson Player";
    PixelSize size{1280, 720};
    /// A window then opens at the largest size of `size`'s shape that lies whole, with its frame, in the usable area of
    /// the screen that it opens on (less the panels and docks there), in the middle of that area.
    bool fitsScreen = false;
    bool waitForRefresh = true; ///< Whether a window's `present` keeps to the screen's refresh rate.
    bool software = false;      ///< Draws without OpenGL, as happens anyway where there is none.
};

/// How wide the window manager's frame is on each side of a window, its title bar included.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowFrame&) const = default;
};

/// The least inside of a window fitted to a screen, where the screen has room for it: the stage can hardly be read in
/// less.
constexpr PixelSize kLeastWindow{320, 180};

/// The inside of the largest window of `shape`'s proportions whose frame lies whole in `usable`, in the middle of it:
/// where `DisplaySettings::fitsScreen` opens one. A side is rounded to the nearest pixel where there is room for that.
/// Where the frame leaves less room than `kLeastWindow`, the window has that least size instead, in `shape`'s
/// proportions and never larger than `usable`, at least a pixel each way: its frame then reaches past the area, but the
/// inside lies whole in it.
PixelRect fitWindow(PixelSize shape, PixelRect usable, WindowFrame frame = {});

/// Keeps a window that `DisplaySettings::fitsScreen` placed whole in the usable area when the window manager gives it a
/// frame, or another one, after it is shown, as many do when they like. Only a new frame moves the window, and only
/// where the framed window then reaches past the area: a user who moves or resizes a window changes no frame, and a
/// window that is no longer of the size it was given, or not shown at a size of its own, is left as it is. A frame
/// seen meanwhile is looked at only once the window is back at its own size and the one it was given, so that the
/// other frame of a maximized window does not move it from where the user left it.
class WindowFitting {
public:
    /// `placed` is the window's inside, as it was placed for `frame`.
    WindowFitting(PixelSize shape, PixelRect usable, PixelRect placed, WindowFrame frame = {})
        : shape_(shape), usable_(usable), placed_(placed), frame_(frame) {}

    /// Where the window's inside goes, now that its frame and inside are these, or null where it stays. `ownSize`:
    /// whether the window is shown at a size of its own, not full screen, maximized or minimized.
    std::optional<PixelRect> refit(WindowFrame frame, PixelRect inside, bool ownSize = true);

private:
    PixelSize shape_;
    PixelRect usable_;
    PixelRect placed_;
    WindowFrame frame_;
};

/// A resizable window. Throws `Error` where there is no screen.
std::unique_ptr<Display> openWindow(const DisplaySettings& settings = {});

/// Draws without a screen. It costs nothing until something is drawn or a texture is made.
std::unique_ptr<Display> openOffscreenDisplay(const DisplaySettings& settings = {});

/// Has a size and draws nothing.
std::unique_ptr<Display> silentDisplay(PixelSize size = DisplaySettings{}.size);

} // namespace platform
