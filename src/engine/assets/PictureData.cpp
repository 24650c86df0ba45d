#include "engine/assets/PictureData.h"

#include "engine/base/Log.h"
#include "platform/Error.h"

namespace engine {
namespace {

/// Each pixel's colour counts by its alpha, so that clear pixels do not darken their neighbours.
platform::Picture halved(const platform::Picture& source) {
    platform::Picture half({source.size.width / 2, source.size.height / 2});
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            int alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const platform::Rgba pixel = source.at(2 * x + corner % 2, 2 * y + corner / 2);
                red += pixel.r * pixel.a;
                green += pixel.g * pixel.a;
                blue += pixel.b * pixel.a;
                alpha += pixel.a;
            }
            if (alpha > 0) {
                half.at(x, y) = {static_cast<std::uint8_t>(red / alpha), static_cast<std::uint8_t>(green / alpha),
                                 static_cast<std::uint8_t>(blue / alpha), static_cast<std::uint8_t>(alpha / 4)};
            }
        }
    }
    return half;
}

} // namespace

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
    return [file = bytes_, size = decodedSize(wanted)] {
        platform::Picture pixels = platform::decodePicture(*file);
        while (pixels.size.width > size.width) {
            pixels = halved(pixels);
        }
        return pixels;
    };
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
