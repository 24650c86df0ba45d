/*
 * Implements a display by storing what it is asked to draw, with nothing shown. `clear` begins a
 * frame, `draw` adds a batch to it under the clip last set, and `save` writes everything gathered
 * so far. The clip stays in force across frames until it is set again.
 */
#pragma once

#include "common/Recording.h"
#include "platform/Display.h"

namespace bench {

/// A display that keeps the frames which are drawn on it, for the bare program to draw again.
class Recorder final : public platform::Display {
public:
    explicit Recorder(platform::PixelSize size) : size_(size) {}

    void save(const std::string& path) const;

    platform::PixelSize size() const override { return size_; }
    void resize(platform::PixelSize size) override { size_ = size; }
    std::unique_ptr<platform::Texture> createTexture(const platform::Picture& picture) override;
    std::unique_ptr<platform::Texture> createBlankTexture(platform::PixelSize size) override;
    std::unique_ptr<platform::Texture> createTarget(platform::PixelSize size) override;
    void setTarget(platform::Texture* /*target*/) override {}
    void setClip(std::optional<platform::PixelRect> clip) override { clip_ = clip; }
    void clear(platform::Rgba color) override { frames_.push_back({color}); }
    void draw(const platform::Texture* texture, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::Blend blend) override;
    // Gives a new picture of the display's size, without anything that was drawn.
    platform::Picture readPixels() override { return platform::Picture(size_); }
    void present() override {}

private:
    struct Batch {
        recording::Batch settings;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };
    struct Frame {
        platform::Rgba background;
        std::vector<Batch> batches;
    };

    int numberOf(const platform::Texture* texture);

    // `save` puts the size of that moment in the header, so the last `resize` counts for the whole
    // recording.
    platform::PixelSize size_;
    std::optional<platform::PixelRect> clip_;
    // A picture's index is the number that batches refer to, so entries may be appended but not
    // moved or removed.
    std::vector<std::shared_ptr<platform::Picture>> drawnWith_;
    std::vector<Frame> frames_;
};

} // namespace bench
