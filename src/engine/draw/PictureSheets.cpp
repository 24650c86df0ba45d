#include "engine/draw/PictureSheets.h"

#include "engine/assets/MediaRoom.h"
#include "engine/assets/PictureData.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <ranges>
#include <utility>

namespace engine {

/// The sizes at which one picture is on the display.
struct Rasters {
    struct Raster {
        std::optional<Decoding> decoding; ///< Until it has become the sheet.
        std::optional<Sheet> sheet;
        Vec2 size;
        Vec2 madeFor; ///< It always serves this size, however far off the decoder's answer was.
        std::int64_t lastUsed;
        MediaRoom room;
    };

    std::list<Raster> sizes;
};

namespace {

constexpr float kMostEnlargement = 1.06F; ///< A sheet is shown this much too large before a sharper one is made.
constexpr float kMostReduction = 2;       ///< Beyond it, smooth scaling skips pixels.
constexpr float kMostStandInStretch = 4;  ///< For the few frames until the right size has been decoded.
constexpr float kLeastSide = 8;
constexpr float kMostSide = 4096;
constexpr std::int64_t kKeptFrames = 120;
constexpr float kLeastBytesLetGoWhole = 1 << 20;
constexpr std::int64_t kFramesBetweenDrops = kKeptFrames / 4;

/// What is worth having of a picture that is shown at that size. It keeps its shape, and never grows beyond its pixels.
Vec2 wantedSize(const Picture& picture, Vec2 shown) {
    const auto held = [](float side) { return side > kLeastSide ? std::min(side, kMostSide) : kLeastSide; };
    const Vec2 size{held(shown.x), held(shown.y)};
    const auto [width, height] = picture.data()->pixelSize();
    const Vec2 natural{static_cast<float>(width), static_cast<float>(height)};
    return natural * std::min(1.0F, std::max(size.x / natural.x, size.y / natural.y));
}

bool serves(const Rasters::Raster& raster, Vec2 wanted) {
    const auto along = [](float side, float madeFor, float wantedSide) {
        return std::max(side * kMostEnlargement, madeFor) >= wantedSide &&
               std::min(side / kMostReduction, madeFor) <= wantedSide;
    };
    return along(raster.size.x, raster.madeFor.x, wanted.x) && along(raster.size.y, raster.madeFor.y, wanted.y);
}

const Sheet* standInAmong(std::list<Rasters::Raster>& sizes, Vec2 wanted, std::int64_t frame) {
    for (Rasters::Raster& raster : sizes | std::views::reverse) {
        if (raster.sheet && raster.size.x * kMostStandInStretch >= wanted.x &&
            raster.size.y * kMostStandInStretch >= wanted.y) {
            raster.lastUsed = frame;
            return &*raster.sheet;
        }
    }
    return nullptr;
}

bool hasInkAtEdge(const platform::Picture& picture) {
    const auto [width, height] = picture.size;
    for (int y = 0; y < height; ++y) {
        const int stride = y == 0 || y == height - 1 ? 1 : std::max(width - 1, 1);
        for (int x = 0; x < width; x += stride) {
            if (picture.at(x, y).a != 0) {
                return true;
            }
        }
    }
    return false;
}

bool isOpaque(const platform::Picture& picture) {
    return std::ranges::all_of(picture.pixels, [](const platform::Rgba& pixel) { return pixel.a == 255; });
}

} // namespace

PictureSheets::~PictureSheets() {
    for (const auto& made : made_) {
        if (const auto rasters = made.lock()) {
            rasters->sizes.clear();
        }
    }
}

void PictureSheets::beginFrame() {
    hasGaps_ = false;
    dropOutgrown();
    if (++frame_ % kFramesBetweenDrops == 0) {
        dropUnused();
    }
}

const Sheet* PictureSheets::find(const Picture& picture, Vec2 shownPixels) {
    if (picture.size().x == 0) {
        return nullptr;
    }
    PictureData& data = *picture.data();
    if (!data.rasters) {
        data.rasters = std::make_shared<Rasters>();
    }
    auto& sizes = data.rasters->sizes;
    const Vec2 wanted = wantedSize(picture, shownPixels);
    auto found = std::ranges::find_if(sizes, [wanted](const auto& raster) { return serves(raster, wanted); });
    if (found == sizes.end()) {
        const platform::PixelSize asked = sizeToDecode(wanted);
        const auto [width, height] = data.decodedSize(asked);
        MediaRoom room(sizeof(platform::Rgba) * width * height);
        if (sizes.empty()) {
            made_.push_back(data.rasters);
        }
        found = sizes.insert(sizes.end(), {.decoding = data.startDecoding(asked),
                                           .size = {static_cast<float>(width), static_cast<float>(height)},
                                           .madeFor = wanted,
                                           .room = std::move(room)});
        awaited_.push_back(picture.data());
    }
    found->lastUsed = frame_;
    const Sheet* sheet = found->sheet ? &*found->sheet : standInAmong(sizes, wanted, frame_);
    hasGaps_ |= sheet == nullptr;
    return sheet;
}

bool PictureSheets::collect(std::optional<Decoding::Deadline> deadline) {
    bool anyCame = false;
    for (const auto& awaited : std::exchange(awaited_, {})) {
        const std::shared_ptr<PictureData> picture = awaited.lock();
        if (!picture) {
            continue;
        }
        bool isLate = false;
        bool anyMade = false;
        for (Rasters::Raster& raster : picture->rasters->sizes) {
            if (raster.decoding && deadline && !raster.decoding->isDone(*deadline)) {
                isLate = true;
            } else if (raster.decoding) {
                Decoding decoding = *std::exchange(raster.decoding, std::nullopt);
                if (const auto pixels = picture->finish(decoding)) {
                    raster.sheet.emplace(display_.createTexture(*pixels), hasInkAtEdge(*pixels), isOpaque(*pixels));
                    anyMade = true;
                }
                anyCame = true;
            }
        }
        if (anyMade) {
            grown_.push_back({picture, frame_});
        }
        if (isLate) {
            awaited_.push_back(picture);
        }
    }
    return anyCame;
}

/// A picture shown at exactly half its pixels comes out a hair wider in floating point, which must not double the
/// pixels decoded along each side.
platform::PixelSize PictureSheets::sizeToDecode(Vec2 wanted) {
    constexpr float kRoundingSlack = 0.01F;
    return {static_cast<int>(std::ceil(wanted.x - kRoundingSlack)),
            static_cast<int>(std::ceil(wanted.y - kRoundingSlack))};
}

/// A picture that grows goes through several sizes in a few frames. Once a larger size has been shown, the smaller
/// ones that the frame did not use go, rather than waiting their turn with those that are off the stage.
void PictureSheets::dropOutgrown() {
    std::erase_if(grown_, [this](const Grown& grown) {
        if (grown.frame >= frame_) {
            return false;
        }
        if (const auto picture = grown.picture.lock()) {
            auto& sizes = picture->rasters->sizes;
            float largestShown = 0;
            for (const Rasters::Raster& raster : sizes) {
                if (raster.sheet && raster.lastUsed == frame_) {
                    largestShown = std::max(largestShown, raster.size.x);
                }
            }
            sizes.remove_if([&](const Rasters::Raster& raster) {
                return raster.sheet && raster.size.x < largestShown && raster.lastUsed < frame_;
            });
        }
        return true;
    });
}

/// A picture that is not on show keeps the size it had last, so that it comes back without a pause. A large one goes
/// altogether once it has been off the stage for a while: it is most often the backdrop of a scene that has ended, and
/// if it comes back, its frame waits the few milliseconds that it takes to decode.
void PictureSheets::dropUnused() {
    std::erase_if(made_, [this](const std::weak_ptr<Rasters>& made) {
        const std::shared_ptr<Rasters> rasters = made.lock();
        if (!rasters || rasters->sizes.empty()) {
            return true;
        }
        auto& sizes = rasters->sizes;
        // Of the sizes last used, the largest: a picture that was shown large and small at once is a large one.
        const Rasters::Raster& last = *std::ranges::max_element(sizes, {}, [](const Rasters::Raster& raster) {
            return std::pair(raster.lastUsed, raster.size.x * raster.size.y);
        });
        const bool isLarge = last.size.x * last.size.y * sizeof(platform::Rgba) >= kLeastBytesLetGoWhole;
        const std::int64_t oldestKept =
            last.lastUsed < frame_ - kKeptFrames && isLarge ? INT64_MAX : std::min(last.lastUsed, frame_ - kKeptFrames);
        sizes.remove_if([oldestKept](const auto& raster) { return raster.lastUsed < oldestKept; });
        return sizes.empty();
    });
}

} // namespace engine
