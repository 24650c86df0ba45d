// The yardstick: SDL alone opens the player's window and draws a recording of its frames, from ready pixels.

#include "common/Figures.h"
#include "common/Recording.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

namespace recording = bench::recording;

// The counts in `settings` are the lengths of the two lists, since `readFrame` reads exactly that
// many of each.
struct Batch {
    recording::Batch settings;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct Frame {
    recording::Frame settings;
    std::vector<Batch> batches;
};

// Fills the values with raw bytes, so `T` must be trivially copyable and laid out just as in the
// program that wrote the file. A file that ends too early throws; a count of zero gives an empty
// list.
template <class T>
std::vector<T> readMany(std::istream& file, int count) {
    std::vector<T> values(count);
    if (!file.read(reinterpret_cast<char*>(values.data()), count * sizeof(T))) {
        throw std::runtime_error("cannot read the recording");
    }
    return values;
}

template <class T>
T read(std::istream& file) {
    return readMany<T>(file, 1).front();
}

/// In software where the player draws so, as it does where OpenGL is drawn by the processor.
SDL_Renderer* openWindow(int width, int height, bool waitForRefresh, bool software) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (software) {
        // Keeps SDL from passing the window's surface through a 3D texture. It has to be set
        // before the window gets a surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         (software ? 0 : SDL_WINDOW_OPENGL) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1,
                                                (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) |
                                                    (waitForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (renderer == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return renderer;
}

// Takes the size and then the pixels, which leaves the stream at whatever follows them. A texture
// of 48 by 48 has 4 * 48 * 48 = 9216 bytes, in rows of 192.
SDL_Texture* readTexture(std::istream& file, SDL_Renderer* renderer) {
    const auto [width, height] = read<recording::Texture>(file);
    const std::unique_ptr<char[]> pixels(new char[sizeof(SDL_Color) * width * height]);
    file.read(pixels.get(), sizeof(SDL_Color) * width * height);
    // This format means red, green, blue, alpha in byte order on any machine, which is how the
    // recording holds them.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture, nullptr, pixels.get(), sizeof(SDL_Color) * width);
    return texture;
}

Frame readFrame(std::istream& file) {
    Frame frame{read<recording::Frame>(file)};
    for (int i = 0; i < frame.settings.batches; ++i) {
        const auto batch = read<recording::Batch>(file);
        // Braces evaluate from left to right, so the vertices are read before the indices, as they
        // lie in the file. With 4 vertices and 6 indices that is 4 * 20 + 6 * 4 = 104 bytes.
        frame.batches.push_back(
            {batch, readMany<SDL_Vertex>(file, batch.vertices), readMany<int>(file, batch.indices)});
    }
    return frame;
}

void draw(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures, const Frame& frame) {
    const auto [red, green, blue, alpha] = frame.settings.background;
    SDL_SetRenderDrawColor(renderer, red, green, blue, alpha);
    // Clearing ignores the clip rectangle, so the one left by the last batch of the previous frame
    // does not matter.
    SDL_RenderClear(renderer);
    for (const auto& [batch, vertices, indices] : frame.batches) {
        const SDL_Rect clip{batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]};
        const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // The number is the texture's place in the file, counted from 0. One beyond the list
        // throws.
        SDL_Texture* texture = batch.texture == recording::Batch::kUntextured ? nullptr : textures.at(batch.texture);
        SDL_RenderSetClipRect(renderer, &clip);
        // SDL blends by the texture's mode if there is a texture, and by the renderer's otherwise.
        // It is set anew for each batch, since one texture may be drawn in both modes.
        texture != nullptr ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, vertices.data(), batch.vertices, indices.data(), batch.indices);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::runtime_error("./measure runs this program");
    }
    std::ifstream file(argv[1], std::ios::binary);
    const auto header = read<recording::Header>(file);
    // Only a recording of a single frame waits for the refresh. With more, the wait would go into
    // their times.
    SDL_Renderer* renderer =
        openWindow(header.width, header.height, header.frames == 1, std::string_view(argv[2]) == "software");
    std::vector<SDL_Texture*> textures(header.textures);
    std::ranges::generate(textures, [&] { return readTexture(file, renderer); });

    std::vector<double> frameSeconds;
    for (int i = 0; i < header.frames; ++i) {
        // Read before the clock starts, so that the file's reading is not timed.
        const Frame frame = readFrame(file);
        const double start = bench::wallSeconds();
        SDL_PumpEvents();
        draw(renderer, textures, frame);
        frameSeconds.push_back(bench::wallSeconds() - start);
    }
    bench::report("shownAt", bench::wallSeconds());
    // The median of no frames throws, so an empty recording ends in failure.
    bench::report("frameSeconds", bench::median(frameSeconds));
    bench::report("peakMebibytes", bench::peakMebibytes());
    SDL_Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "measured-bare: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
