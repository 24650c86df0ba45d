/*
 * Counts media memory against one shared total, which each new share lowers and its destruction
 * raises again.
 */
#include "engine/assets/MediaRoom.h"

#include <stdexcept>

namespace engine {
namespace {
std::size_t bytesLeft = MediaRoom::kTotalBytes;
}

MediaRoom::MediaRoom(std::size_t bytes) : bytes_(bytes) {
    // Tested before subtracting, since the unsigned count would wrap round.
    if (bytes > bytesLeft) {
        throw std::length_error("pictures and sounds have filled the memory that they may have");
    }
    bytesLeft -= bytes;
}

MediaRoom::~MediaRoom() {
    bytesLeft += bytes_;
}

std::size_t MediaRoom::bytesTaken() {
    return kTotalBytes - bytesLeft;
}

} // namespace engine
