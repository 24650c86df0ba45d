/*
 * Hands each drawing call to the raster functions, on whichever pixels are current. Those belong
 * to the texture given to `setTarget`, or to the screen when there is none, and `pixels` makes
 * that choice anew for each call. The target and the clip carry over between calls: `draw` obeys
 * the clip, `clear` ignores it but leaves it set, and `setTarget`, `fill` and both copies drop it.
 */
#include "platform/software/SoftwareDisplay.h"

#include "platform/Error.h"

namespace platform {
namespace {

class SoftwareTexture final : public Texture {
public:
    SoftwareTexture(PixelSize size, Rgba fill) : sheet_(size, fill) {}

    PixelSize size() const override { return sheet_.size(); }

    void update(const Picture& picture, int x, int y) override {
        const PixelSize size = sheet_.size();
        // The room left is found by subtraction, which cannot overflow once x and y are known not
        // to be negative. At x = 6 in a texture 8 wide, a picture 4 wide is refused, since 4 > 2.
        if (x < 0 || y < 0 || picture.size.width > size.width - x || picture.size.height > size.height - y) {
            throw Error("the picture does not lie inside the texture");
        }
        sheet_.put(picture, x, y);
    }

    raster::Sheet& sheet() { return sheet_; }
    const raster::Sheet& sheet() const { return sheet_; }

private:
    raster::Sheet sheet_;
};

// The cast is unchecked, so a texture must come from one of the create methods here. Null stays
// null, for triangles drawn without a texture.
const raster::Sheet* sheetOf(const Texture* texture) {
    return texture != nullptr ? &static_cast<const SoftwareTexture*>(texture)->sheet() : nullptr;
}

PixelRect whole(PixelSize size) {
    return {0, 0, size.width, size.height};
}

class SoftwareOffscreen final : public SoftwareDisplay {
public:
    explicit SoftwareOffscreen(PixelSize size) : screen_(size) {}

    PixelSize size() const override { return screen_.size(); }

    void resize(PixelSize size) override {
        // The same size keeps what was drawn. Another size starts a new sheet, and pixels fetched
        // before then must no longer be used.
        if (size != screen_.size()) {
            screen_ = raster::Sheet(size);
        }
    }

    void present() override {}

private:
    raster::Pixels screen() override { return screen_.pixels(); }

    raster::Sheet screen_;
};

} // namespace

std::unique_ptr<Texture> SoftwareDisplay::createTexture(const Picture& picture) {
    auto texture = std::make_unique<SoftwareTexture>(picture.size, Rgba{});
    texture->update(picture, 0, 0);
    return texture;
}

std::unique_ptr<Texture> SoftwareDisplay::createBlankTexture(PixelSize size) {
    return std::make_unique<SoftwareTexture>(size, Rgba{255, 255, 255, 0});
}

std::unique_ptr<Texture> SoftwareDisplay::createTarget(PixelSize size) {
    return std::make_unique<SoftwareTexture>(size, Rgba{});
}

void SoftwareDisplay::setTarget(Texture* target) {
    // Only a pointer to the sheet is kept, so the texture must outlive its use as the target.
    target_ = target != nullptr ? &static_cast<SoftwareTexture*>(target)->sheet() : nullptr;
    clip_.reset();
}

raster::Pixels SoftwareDisplay::pixels() {
    return target_ != nullptr ? target_->pixels() : screen();
}

void SoftwareDisplay::clear(Rgba color) {
    const raster::Pixels on = pixels();
    raster::fill(on, whole(on.size), raster::wordOf(color));
}

void SoftwareDisplay::draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           Blend blend) {
    const raster::Pixels on = pixels();
    raster::drawTriangles(on, clip_.value_or(whole(on.size)), sheetOf(texture), vertices, indices, blend);
}

void SoftwareDisplay::fill(PixelRect area, Rgba color) {
    clip_.reset();
    color.a = 255;
    raster::fill(pixels(), area, raster::wordOf(color));
}

void SoftwareDisplay::copy(const Texture& target) {
    copyArea(target, whole(target.size()));
}

void SoftwareDisplay::copyArea(const Texture& target, PixelRect area) {
    clip_.reset();
    raster::copy(pixels(), *sheetOf(&target), area);
}

Picture SoftwareDisplay::readPixels() {
    const raster::Pixels from = pixels();
    // A target keeps its own alpha, but on a screen without one those bits mean nothing:
    // 0x00112233 is read as 0xFF112233.
    const bool opaque = target_ == nullptr && !screenHasAlpha();
    Picture picture(from.size);
    for (int y = 0; y < from.size.height; ++y) {
        const raster::Word* row = from.row(y);
        for (int x = 0; x < from.size.width; ++x) {
            picture.at(x, y) = raster::rgbaOf(opaque ? row[x] | 0xFF000000U : row[x]);
        }
    }
    return picture;
}

std::unique_ptr<Display> openSoftwareOffscreenDisplay(const DisplaySettings& settings) {
    return std::make_unique<SoftwareOffscreen>(settings.size);
}

} // namespace platform
