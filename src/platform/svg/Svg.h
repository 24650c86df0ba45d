#pragma once

#include "platform/Picture.h"

#include <string_view>

/// The SVG reader. Only the packer links it: the player shows no SVG, since a crafted one can stall the reader for
/// good. The packer draws every drawing into PNG instead.
namespace platform::svg {

/// Whether the file looks like an SVG document rather than a PNG or a JPEG.
bool isSvg(std::string_view file);

/// Its natural size, from the opening tag. Throws `Error`.
PixelSize naturalSize(std::string_view file);

/// Draws it, stretched to exactly `size`. Text, masks and filters are left out. Throws `Error`.
Picture rasterize(std::string_view file, PixelSize size);

} // namespace platform::svg
