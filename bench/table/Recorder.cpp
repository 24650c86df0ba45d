/*
 * Turns drawing calls into lists in memory and then into the file that the bare program reads.
 * Textures are plain pictures held in shared ownership, and a texture gets its number when it is
 * first drawn with. `draw` adds to the newest frame, so a `clear` must have come before it. `save`
 * writes the pictures in the order of their numbers, and then the frames.
 */
#include "table/Recorder.h"

#include <algorithm>
#include <fstream>

namespace bench {
namespace {

using namespace platform;

// The pixels are shared with the recorder, so they outlive a texture that is destroyed before
// `save`. They are written as they stand at that time, with any updates made since the drawing.
struct KeptTexture final : Texture {
    explicit KeptTexture(Picture picture) : kept(std::make_shared<Picture>(std::move(picture))) {}

    PixelSize size() const override { return kept->size; }
    // The picture must fit within the texture at that place. One of 2 by 3 at (5, 7) covers
    // columns 5 to 6 and rows 7 to 9.
    void update(const Picture& picture, int x, int y) override {
        for (int row = 0; row < picture.size.height; ++row) {
            std::copy_n(&picture.at(0, row), picture.size.width, &kept->at(x, y + row));
        }
    }

    std::shared_ptr<Picture> kept;
};

// Writes the values as they lie in memory, padding included, so the reader must use the same
// layout. No count is written here; it has to stand in a struct written earlier.
template <class T>
void writeAll(std::ostream& file, const std::vector<T>& values) {
    file.write(reinterpret_cast<const char*>(values.data()), std::ssize(values) * sizeof(T));
}

template <class T>
void write(std::ostream& file, const T& value) {
    writeAll(file, std::vector{value});
}

int countOf(const auto& values) {
    return static_cast<int>(values.size());
}

} // namespace

std::unique_ptr<Texture> Recorder::createTexture(const Picture& picture) {
    return std::make_unique<KeptTexture>(picture);
}

std::unique_ptr<Texture> Recorder::createBlankTexture(PixelSize size) {
    return createTexture(Picture(size));
}

std::unique_ptr<Texture> Recorder::createTarget(PixelSize size) {
    return createTexture(Picture(size));
}

void Recorder::draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                    Blend blend) {
    // Without a clip the batch gets the whole display, so the reader can set a rectangle every
    // time.
    const PixelRect clip = clip_.value_or(PixelRect{0, 0, size_.width, size_.height});
    const recording::Batch settings{.texture = numberOf(texture),
                                    .additive = blend == Blend::Additive,
                                    .clip = {clip.x, clip.y, clip.width, clip.height},
                                    .vertices = countOf(vertices),
                                    .indices = countOf(indices)};
    // The spans only borrow their data, so it is copied to last until `save`.
    frames_.back().batches.push_back({settings, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

// Compares pointers and not pixels, so two textures that look alike get two numbers. Drawing with
// A, B and A again gives 0, 1 and 0. The texture must be one that this recorder created.
int Recorder::numberOf(const Texture* texture) {
    if (texture == nullptr) {
        return recording::Batch::kUntextured;
    }
    const std::shared_ptr<Picture>& pixels = static_cast<const KeptTexture*>(texture)->kept;
    const auto number = static_cast<int>(std::ranges::find(drawnWith_, pixels) - drawnWith_.begin());
    // Not found means that the number equals the length, which is the place where the picture is
    // now appended.
    if (number == countOf(drawnWith_)) {
        drawnWith_.push_back(pixels);
    }
    return number;
}

void Recorder::save(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    write(file, recording::Header{size_.width, size_.height, countOf(drawnWith_), countOf(frames_)});
    for (const auto& picture : drawnWith_) {
        write(file, recording::Texture{picture->size.width, picture->size.height});
        writeAll(file, picture->pixels);
    }
    for (const auto& [color, batches] : frames_) {
        write(file, recording::Frame{{color.r, color.g, color.b, color.a}, countOf(batches)});
        for (const Batch& batch : batches) {
            write(file, batch.settings);
            writeAll(file, batch.vertices);
            writeAll(file, batch.indices);
        }
    }
}

} // namespace bench
