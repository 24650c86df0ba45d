#pragma once

#include <cstdint>

// The file in which the player's frames reach the bare program: a `Header`, each texture as a `Texture` with its RGBA
// pixels, and each frame as a `Frame` with its batches. A `Batch` is followed by its vertices and its indices.
namespace bench::recording {

struct Header {
    int width;
    int height;
    int textures;
    int frames;
};

struct Texture {
    int width;
    int height;
};

struct Frame {
    std::uint8_t background[4];
    int batches;
};

struct Batch {
    static constexpr int kUntextured = -1;

    int texture;
    bool additive;
    int clip[4]; ///< Left, top, width and height.
    int vertices;
    int indices;
};

} // namespace bench::recording
