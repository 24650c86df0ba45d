#include "engine/assets/PictureData.h"

#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "platform/Error.h"

#include <cmath>

namespace engine {

platform::PixelSize PictureData::pixelSize() {
    if (!info_ && !measuring_) {
        try {
            info_ = platform::probePicture(file_->head());
        } catch (const platform::Error& failure) {
            if (file_->isWholeInHead() || !file_->head().starts_with("\xff\xd8")) {
                giveUp(failure);
            } else {
                // A JPEG whose frame header lies beyond much else, such as a large comment, is read for it on another
                // thread, and what is read is let go until the picture is decoded.
                measuring_.emplace([file = file_] { return platform::probePicture(file->readAside()); });
                measuringSince_ = gameClock().frame();
            }
        }
    }
    // Taken from the frame after the one that began measuring it, however quickly it came: taken in that frame, it
    // would let a scene that names the picture in a frame sooner on some runs than on others.
    if (measuring_ && gameClock().frame() != measuringSince_ && measuring_->isDone()) {
        takeSize();
    }
    return info_ ? info_->size : platform::PixelSize{};
}

void PictureData::takeSize() {
    try {
        info_ = measuring_->take();
    } catch (const platform::Error& failure) {
        giveUp(failure);
    }
    measuring_.reset();
}

bool PictureData::isMeasuring() {
    pixelSize();
    return measuring_.has_value();
}

void PictureData::awaitSize() {
    pixelSize();
    if (measuring_) {
        takeSize();
    }
}

platform::PixelSize PictureData::size() {
    const auto [width, height] = pixelSize();
    const int density = info_ ? info_->density : 1;
    return {std::max(width > 0 ? 1 : 0, width / density), std::max(height > 0 ? 1 : 0, height / density)};
}

bool PictureData::decodes() {
    awaitSize();
    if (!decodedOnce_) {
        decode(trialSize());
    }
    return pixelSize().width > 0;
}

namespace {

/// A picture is decoded at one of a few sizes in each halving, so that one shown smaller takes little more memory
/// than it needs, while one that grows or shrinks is decoded again only now and then.
constexpr int kStepsPerHalving = 4;

struct Step {
    int halvings = 0;
    platform::PixelSize size; ///< What the halvings give, made smaller still when that is too large.
};

/// The smallest step that still covers what is wanted along both sides.
Step stepFor(platform::PixelSize natural, platform::PixelSize wanted) {
    const auto covers = [wanted](platform::PixelSize size) {
        return size.width >= std::max(wanted.width, 1) && size.height >= std::max(wanted.height, 1);
    };
    Step best{.size = natural};
    for (int step = 1;; ++step) {
        const int halvings = step / kStepsPerHalving;
        const platform::PixelSize halved{natural.width >> halvings, natural.height >> halvings};
        const double scale = std::exp2(-static_cast<double>(step % kStepsPerHalving) / kStepsPerHalving);
        const platform::PixelSize size{static_cast<int>(std::lround(halved.width * scale)),
                                       static_cast<int>(std::lround(halved.height * scale))};
        if (!covers(size)) {
            return best;
        }
        best = {halvings, size};
    }
}

} // namespace

platform::PixelSize PictureData::decodedSize(platform::PixelSize wanted) {
    return stepFor(pixelSize(), wanted).size;
}

std::optional<platform::Picture> PictureData::decode(platform::PixelSize wanted) {
    awaitSize();
    if (pixelSize().width == 0) {
        return std::nullopt;
    }
    return attempt(decoder(wanted));
}

Decoding PictureData::startDecoding(platform::PixelSize wanted) {
    constexpr std::size_t kLeastLargeBytes = std::size_t{1} << 20;
    const auto [width, height] = decodedSize(wanted);
    const bool isLarge =
        isMeasuring() || static_cast<std::size_t>(width) * height * sizeof(platform::Rgba) >= kLeastLargeBytes;
    return Decoding(
        [decode = decoder(wanted)] {
            platform::Picture pixels = decode();
            platform::bleedAlpha(pixels);
            return pixels;
        },
        isLarge);
}

std::optional<platform::Picture> PictureData::finish(Decoding& decoding) {
    // A decoding that was started while the size was being measured has its answer, whether or not the size has.
    if (!file_) {
        return std::nullopt;
    }
    return attempt([&decoding] { return decoding.take(); });
}

std::function<platform::Picture()> PictureData::decoder(platform::PixelSize wanted) {
    const std::optional<platform::PixelSize> natural = isMeasuring() ? std::nullopt : std::optional(pixelSize());
    return [file = file_, natural, wanted, warnings = warnings_] {
        const Step step = stepFor(natural ? *natural : platform::probePicture(file->whole()).size, wanted);
        std::vector<std::string> heard;
        platform::Picture halved = platform::decodePicture(file->whole(), step.halvings, &heard);
        if (!heard.empty()) {
            const std::lock_guard turn(warnings->turn);
            warnings->heard = std::move(heard);
        }
        if (halved.size == step.size) {
            return halved;
        }
        return platform::shrunk(halved, step.size);
    };
}

std::optional<platform::Picture> PictureData::attempt(const std::function<platform::Picture()>& decode) {
    decodedOnce_ = true;
    try {
        std::optional<platform::Picture> decoded = decode();
        tellWarnings();
        return decoded;
    } catch (const platform::Error& failure) {
        giveUp(failure);
        return std::nullopt;
    }
}

void PictureData::tellWarnings() {
    const std::lock_guard turn(warnings_->turn);
    if (!warnings_->isTold && !warnings_->heard.empty()) {
        warnings_->isTold = true;
        for (const std::string& warning : warnings_->heard) {
            logWarning("picture \"", name_, "\" is shown, though damaged: ", warning);
        }
    }
}

void PictureData::giveUp(const std::exception& failure) {
    logError("picture \"", name_, "\" is left out: ", failure.what());
    info_ = platform::PictureInfo{};
    measuring_.reset();
    file_ = {};
}

} // namespace engine
