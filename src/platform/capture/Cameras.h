#pragma once

#include "platform/Picture.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct CameraDevice {
    std::string name;
    bool facesUser = true;
};

/// A running camera. It films until it is destroyed.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    /// The newest picture, if one has come since the last call. A camera that fails gives one last, empty picture.
    virtual std::optional<Picture> take() = 0;
};

class Cameras {
public:
    virtual ~Cameras() = default;

    virtual std::vector<CameraDevice> devices() = 0;
    /// Returns at once. The pictures have the size nearest to `wanted` that the camera offers.
    virtual std::unique_ptr<CameraFeed> open(const std::string& device, PixelSize wanted) = 0;
};

/// The V4L2 cameras that give YUYV pictures, as nearly all webcams do.
std::unique_ptr<Cameras> openCameras();

std::unique_ptr<Cameras> silentCameras();

/// From rows of `stride` bytes, in which two pixels share their colour. Empty when the bytes are too few.
Picture fromYuyv(std::span<const std::uint8_t> bytes, PixelSize size, std::size_t stride);

} // namespace platform
