#pragma once

#include "platform/Picture.h"

#include <string>

namespace pack {

/// A picture file at exactly `size`.
platform::Picture drawAtSize(std::string_view file, platform::PixelSize size);

/// The size that a PNG, JPEG or SVG file is laid out at.
platform::PixelSize naturalSize(std::string_view file);

/// The file as a PNG. An SVG drawing is drawn at a few times its natural size, enough for it to stay sharp where it is
/// shown larger or grows, and its file says so, so that the player lays it out at its natural size.
platform::Bytes asPng(std::string_view file);

/// `natural`, scaled to just fit into a box or, with `cover`, to just cover it.
platform::PixelSize fitted(platform::PixelSize natural, double width, double height, bool cover = false);

/// One line of bold text, `emPixels` high or as much smaller as it takes to fit `maxWidth`, with a white outline.
platform::Picture drawText(std::string_view text, int emPixels, int maxWidth, platform::Rgba colour);

/// Paints `picture` over `canvas` with its top left corner at `x`, `y`.
void paintOver(platform::Picture& canvas, const platform::Picture& picture, int x, int y);

/// Turns a picture into its silhouette.
void fillShape(platform::Picture& picture, platform::Rgba colour);

/// Keeps only what `shape`, a picture of the same size, covers.
void cutOut(platform::Picture& picture, const platform::Picture& shape);

} // namespace pack
