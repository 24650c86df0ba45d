#pragma once

#include "platform/Picture.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Rasters;

/// The file behind a `Picture`. A file that turns out to be broken is logged once, and has no size from then on.
class PictureData {
public:
    PictureData(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& name() const { return name_; }
    /// Reads only the header.
    platform::PixelSize size();
    /// Whether it can be drawn at any size without loss.
    bool isScalable() { return size().width > 0 && info_->format == platform::PictureFormat::Svg; }
    /// Decodes it, unless that was tried before.
    bool decodes();

    /// An SVG comes at exactly `wanted`. Any other picture is halved as long as it stays that large.
    std::optional<platform::Picture> decode(platform::PixelSize wanted);

    std::shared_ptr<Rasters> rasters; ///< The renderer's textures of this picture, which go with it.

private:
    void giveUp(const std::exception& failure);

    std::string name_;
    std::string bytes_;
    std::optional<platform::PictureInfo> info_;
    bool decodedOnce_ = false;
};

} // namespace engine
