#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// How long a file from a server or a bundle may be, by its kind. Each lies far above what the course needs: its
/// pictures are a few hundred KiB, and a clip of ten minutes is under 16 MiB.
inline constexpr std::size_t kMostPictureBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMostSoundBytes = std::size_t{16} << 20;
/// Any other kind of file, such as a font.
inline constexpr std::size_t kMostOtherBytes = std::size_t{16} << 20;

/// The limit for a file of that path, by its extension in any case: JSON, a picture, a sound or another.
std::size_t mostBytesOf(std::string_view path);

} // namespace engine
