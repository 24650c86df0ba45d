#pragma once

#include "engine/assets/Decoding.h"
#include "engine/assets/LazyFile.h"
#include "platform/Picture.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Rasters;

/// The file behind a `Picture`. A file that turns out to be broken is logged once, and has no size from then on.
class PictureData {
public:
    PictureData(std::string name, std::string bytes)
        : name_(std::move(name)), file_(std::make_shared<const LazyFile>(std::move(bytes))) {}
    /// A file that is read where it is decoded: only its head is read here.
    PictureData(std::string name, std::shared_ptr<const LazyFile> file)
        : name_(std::move(name)), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    /// Of its file, what it holds now: a picture of a bundle holds only its head until it is first decoded.
    std::size_t heldBytes() const { return file_ ? file_->heldBytes() : 0; }
    /// Reads only the header. What the picture is laid out by: its pixels, unless the file gives a density.
    platform::PixelSize size();
    /// How many pixels it has. None while `isMeasuring`.
    platform::PixelSize pixelSize();
    /// Whether its size is still being found on another thread, for a JPEG whose frame header lies beyond its head, or
    /// was found there in the frame that began it: a simulated clock finds it in the next frame. A scene that names
    /// such a picture waits for it.
    bool isMeasuring();
    /// Decodes it, unless that was tried before.
    bool decodes();

    /// The same on another thread. After `finish`, `decodes` has its answer. It must have a size.
    Decoding startTrial() { return Decoding(decoder(trialSize())); }

    /// The size at which it is decoded to be shown at least that large: its own, or one of a few steps in each
    /// halving below it.
    platform::PixelSize decodedSize(platform::PixelSize wanted);
    std::optional<platform::Picture> decode(platform::PixelSize wanted);
    /// The same on another thread, and with `bleedAlpha` applied. It must have a size, or be measuring.
    Decoding startDecoding(platform::PixelSize wanted);
    std::optional<platform::Picture> finish(Decoding& decoding);

    std::shared_ptr<Rasters> rasters; ///< The renderer's textures of this picture, which go with it.

private:
    /// Small, since the picture is read whole whatever its size; a large one is read in bands up to that size.
    platform::PixelSize trialSize() {
        constexpr unsigned kHalvings = 4;
        const auto [width, height] = pixelSize();
        return {static_cast<int>(static_cast<unsigned>(width) >> kHalvings),
                static_cast<int>(static_cast<unsigned>(height) >> kHalvings)};
    }
    /// Needs nothing of this object once it is made. While the size is being measured, it finds the size itself.
    std::function<platform::Picture()> decoder(platform::PixelSize wanted);
    /// Waits for the size, for work that is done on this thread all the same.
    void awaitSize();
    /// Takes up the size once it has been measured, or gives the picture up.
    void takeSize();
    std::optional<platform::Picture> attempt(const std::function<platform::Picture()>& decode);
    void giveUp(const std::exception& failure);
    /// Logs what the decoding heard that lost no pixels, the first time there is any.
    void tellWarnings();

    /// What decodings on other threads heard.
    struct Warnings {
        std::mutex turn;
        std::vector<std::string> heard;
        bool isTold = false;
    };

    std::string name_;
    std::shared_ptr<const LazyFile> file_; ///< Shared with the decodings under way.
    std::optional<platform::PictureInfo> info_;
    std::optional<InBackground<platform::PictureInfo>> measuring_;
    std::int64_t measuringSince_ = 0; ///< The frame in which the measuring began.
    bool decodedOnce_ = false;
    std::shared_ptr<Warnings> warnings_ = std::make_shared<Warnings>();
};

} // namespace engine
