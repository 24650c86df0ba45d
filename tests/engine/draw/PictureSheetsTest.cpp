#include "engine/draw/DrawnWorld.h"
#include "platform/Picture.h"

namespace engine {
namespace {

/// Draws on another display, and keeps the size of each picture made into a texture.
class TextureSizes final : public platform::Display {
public:
    explicit TextureSizes(std::shared_ptr<Display> display) : display_(std::move(display)) {}

    platform::PixelSize size() const override { return display_->size(); }
    void resize(platform::PixelSize size) override { display_->resize(size); }
    std::unique_ptr<platform::Texture> createTexture(const platform::Picture& picture) override {
        made.push_back(picture.size);
        return display_->createTexture(picture);
    }
    std::unique_ptr<platform::Texture> createBlankTexture(platform::PixelSize size) override {
        return display_->createBlankTexture(size);
    }
    std::unique_ptr<platform::Texture> createTarget(platform::PixelSize size) override {
        return display_->createTarget(size);
    }
    void setTarget(platform::Texture* target) override { display_->setTarget(target); }
    void setClip(std::optional<platform::PixelRect> clip) override { display_->setClip(clip); }
    void clear(platform::Rgba color) override { display_->clear(color); }
    void draw(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::Blend blend) override {
        display_->draw(texture, vertices, indices, blend);
    }
    void fill(platform::PixelRect area, platform::Rgba color) override { display_->fill(area, color); }
    void copy(const platform::Texture& target) override { display_->copy(target); }
    platform::Picture readPixels() override { return display_->readPixels(); }
    void present() override { display_->present(); }

    std::vector<platform::PixelSize> made;

private:
    std::shared_ptr<Display> display_;
};

platform::Services withTextureSizes() {
    platform::Services services = platform::headlessServices({.display = {.size = {1334, 750}}});
    services.display = std::make_shared<TextureSizes>(services.display);
    return services;
}

class PictureSheets : public DrawnWorld {
protected:
    PictureSheets() : DrawnWorld(withTextureSizes()) {}

    TextureSizes& sizes = static_cast<TextureSizes&>(*services.display);
};

TEST_F(PictureSheets, APictureShownAtHalfItsPixelsIsDecodedAtHalf) {
    // As a backdrop's size comes out of its node's transforms: a hair over 200 screen pixels.
    const platform::Picture pixels({400, 200}, {255, 0, 0, 255});
    Node& node = place(canvas, "Backdrop", {}, {200.0004F, 100.0002F});
    node.add<Image>().picture = Picture::fromBytes("backdrop", platform::encodePng(pixels));
    runFrames(2);
    renderer().draw();
    EXPECT_THAT(sizes.made, testing::Contains(platform::PixelSize{200, 100}));
    EXPECT_THAT(sizes.made, testing::Not(testing::Contains(pixels.size)));
}

} // namespace
} // namespace engine
