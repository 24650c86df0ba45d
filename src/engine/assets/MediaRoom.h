#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// A share of the memory that decoded pictures, sounds and paint may fill together. A small file can decode to a great
/// deal, so limits on each file alone would not bound it. Main thread only.
class MediaRoom {
public:
    static constexpr std::size_t kTotalBytes = std::size_t{1} << 30;

    MediaRoom() = default;
    /// Throws when so much is not left.
    explicit MediaRoom(std::size_t bytes);
    MediaRoom(MediaRoom&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
    MediaRoom& operator=(MediaRoom other) noexcept {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~MediaRoom();

    /// What all the shares hold together now.
    static std::size_t bytesTaken();

private:
    std::size_t bytes_ = 0;
};

} // namespace engine
