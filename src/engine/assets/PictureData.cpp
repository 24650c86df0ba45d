#include "engine/assets/PictureData.h"

#include "engine/base/Log.h"
#include "platform/Error.h"

namespace engine {

platform::PixelSize PictureData::pixelSize() {
    if (!info_) {
        try {
            info_ = platform::probePicture(*bytes_);
        } catch (const platform::Error& failure) {
            giveUp(failure);
        }
    }
    return info_->size;
}

platform::PixelSize PictureData::size() {
    const auto [width, height] = pixelSize();
    const int density = info_->density;
    return {std::max(width > 0 ? 1 : 0, width / density), std::max(height > 0 ? 1 : 0, height / density)};
}

bool PictureData::decodes() {
    if (!decodedOnce_) {
        decode(trialSize());
    }
    return pixelSize().width > 0;
}

platform::PixelSize PictureData::decodedSize(platform::PixelSize wanted) {
    platform::PixelSize decoded = pixelSize();
    while (decoded.width / 2 >= std::max(wanted.width, 1) && decoded.height / 2 >= std::max(wanted.height, 1)) {
        decoded = {decoded.width / 2, decoded.height / 2};
    }
    return decoded;
}

std::optional<platform::Picture> PictureData::decode(platform::PixelSize wanted) {
    return attempt(decoder(wanted));
}

Decoding PictureData::startDecoding(platform::PixelSize wanted) {
    return Decoding([decode = decoder(wanted)] {
        platform::Picture pixels = decode();
        platform::bleedAlpha(pixels);
        return pixels;
    });
}

std::optional<platform::Picture> PictureData::finish(Decoding& decoding) {
    return attempt([&decoding] { return decoding.take(); });
}

std::function<platform::Picture()> PictureData::decoder(platform::PixelSize wanted) {
    int halvings = 0;
    for (int width = pixelSize().width; width > decodedSize(wanted).width; width /= 2) {
        ++halvings;
    }
    return [file = bytes_, halvings] { return platform::decodePicture(*file, halvings); };
}

std::optional<platform::Picture> PictureData::attempt(const std::function<platform::Picture()>& decode) {
    if (pixelSize().width == 0) {
        return std::nullopt;
    }
    decodedOnce_ = true;
    try {
        return decode();
    } catch (const platform::Error& failure) {
        giveUp(failure);
        return std::nullopt;
    }
}

void PictureData::giveUp(const std::exception& failure) {
    logError("picture \"", name_, "\" is left out: ", failure.what());
    info_ = platform::PictureInfo{};
    bytes_ = {};
}

} // namespace engine
