#pragma once

#include "platform/Display.h"
#include "platform/software/Raster.h"

namespace platform {

/// Draws with the processor, on pixels in memory that keep what was drawn on them: a window's own, or its own
/// offscreen. Its textures are pictures in memory too.
class SoftwareDisplay : public Display {
public:
    std::unique_ptr<Texture> createTexture(const Picture& picture) override;
    std::unique_ptr<Texture> createBlankTexture(PixelSize size) override;
    std::unique_ptr<Texture> createTarget(PixelSize size) override;

    void setTarget(Texture* target) override;
    void setClip(std::optional<PixelRect> clip) override { clip_ = clip; }

    void clear(Rgba color) override;
    void draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
              Blend blend) override;
    void fill(PixelRect area, Rgba color) override;
    void copy(const Texture& target) override;
    void copyArea(const Texture& target, PixelRect area) override;
    Picture readPixels() override;

    bool keepsShownFrame() const override { return true; }
    /// Corners on whole pixels cover whole pixels, so that a move of less than half of one shows nothing.
    bool drawsOnWholePixels() const override { return true; }

protected:
    /// The screen's pixels as they are now: a window's move when it is resized.
    virtual raster::Pixels screen() = 0;
    /// Whether the screen keeps an alpha of its own. A window's does not: every pixel shown is opaque.
    virtual bool screenHasAlpha() const { return true; }

private:
    raster::Pixels pixels();

    raster::Sheet* target_ = nullptr;
    std::optional<PixelRect> clip_;
};

/// Draws in memory alone, at `settings.size`.
std::unique_ptr<Display> openSoftwareOffscreenDisplay(const DisplaySettings& settings);

} // namespace platform
