#pragma once

#include "engine/assets/MediaRoom.h"
#include "platform/sound/Sound.h"

#include <future>
#include <optional>
#include <string>

namespace engine {

/// What lies behind a `Sound`: its file, and as much of it as has been needed so far.
class SoundData {
public:
    SoundData(std::string name, std::string bytes);
    SoundData(std::string name, platform::Sound decoded);

    const std::string& name() const { return name_; }
    /// Reads no more than the file's header. Zero, and logged once, when it is no sound.
    double seconds();
    /// Null while a long clip is being decoded in the background. A clip that does not decode has no samples.
    const platform::Sound* samples();

private:
    void refuse(const std::exception& failure);

    std::string name_;
    std::string bytes_;
    std::optional<double> seconds_;
    std::size_t decodedBytes_ = 0;
    MediaRoom room_;
    std::optional<platform::Sound> decoded_;
    std::future<platform::Sound> decoding_; ///< Reads `bytes_`, so it is declared after them.
};

} // namespace engine
