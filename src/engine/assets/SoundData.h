#pragma once

#include "engine/assets/Decoding.h"
#include "engine/assets/MediaRoom.h"
#include "platform/sound/Sound.h"

#include <memory>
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
    /// The first call starts decoding it on another thread, whatever its length: null until that is done. A clip that
    /// does not decode has no samples.
    const platform::Sound* samples();

private:
    void refuse(const std::exception& failure);

    std::string name_;
    std::shared_ptr<const std::string> bytes_; ///< Shared with the decoding under way, and let go once it is done.
    std::optional<double> seconds_;
    std::size_t decodedBytes_ = 0;
    MediaRoom room_;
    std::optional<platform::Sound> decoded_;
    std::optional<InBackground<platform::Sound>> decoding_;
};

} // namespace engine
