#include "engine/draw/DrawnWorld.h"
#include "platform/Picture.h"

namespace engine {
namespace {

/// Draws on another display, and keeps the size of each picture made into a texture.
class TextureSizes final : public platform::ForwardingDisplay {
public:
    using ForwardingDisplay::ForwardingDisplay;

    std::unique_ptr<platform::Texture> createTexture(const platform::Picture& picture) override {
        made.push_back(picture.size);
        return inner().createTexture(picture);
    }

    std::vector<platform::PixelSize> made;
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
