#pragma once

#include "engine/assets/Decoding.h"
#include "engine/assets/LazyFile.h"
#include "engine/assets/MediaRoom.h"
#include "engine/assets/Sound.h"
#include "platform/sound/Sound.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What lies behind a `Sound`: its file, and as much of it as has been needed so far.
class SoundData {
public:
    SoundData(std::string name, std::string bytes);
    /// A file that is not whole in its head, such as a long clip of a bundle, is read on another thread from the start
    /// to find its length, and let go again until it is heard: the frame that names it reads only its head.
    SoundData(std::string name, std::shared_ptr<const LazyFile> file);
    SoundData(std::string name, platform::Sound decoded);
    /// The clips one after the other: as long as they are together, and copied into one, a share in each frame, once
    /// each of them is decoded.
    SoundData(std::string name, std::vector<Sound> parts);

    const std::string& name() const { return name_; }
    /// Of its file, what it holds now.
    std::size_t heldBytes() const { return file_ ? file_->heldBytes() : 0; }
    /// Reads no more than the file's header here. Zero, and logged once, when it is no sound; zero too while the
    /// length of a file that is read on another thread is not known yet, which the scene that names it waits for.
    double seconds() { return knownSeconds().value_or(0); }
    /// Empty while its file is being read on another thread for its length, and in the frame that began that however
    /// quickly it is done.
    std::optional<double> knownSeconds();
    /// Whether its length is being found on another thread and was not yet asked for since that was done. Does no work.
    bool isBeingMeasured() const { return probing_.has_value(); }
    /// The first call starts decoding it on another thread, whatever its length: null until that is done, and while
    /// its length is not known. A clip that does not decode has no samples.
    const platform::Sound* samples();

private:
    void refuse(const std::exception& failure);
    const platform::Sound* joinParts();
    /// Leaves out the parts that cannot be joined, and takes room for the rest. False, and logged, when there is none.
    bool beginJoining();
    void take(const platform::SoundInfo& info);

    std::string name_;
    std::shared_ptr<const LazyFile> file_; ///< Shared with the reading under way, and let go once it is decoded.
    std::optional<double> seconds_;
    std::size_t decodedBytes_ = 0;
    MediaRoom room_;
    std::optional<platform::Sound> decoded_;
    std::optional<InBackground<platform::SoundInfo>> probing_;
    std::optional<InBackground<platform::Sound>> decoding_;
    std::int64_t probingSince_ = 0;         ///< The frame in which the finding of its length began.
    std::int64_t decodingSince_ = 0;        ///< The frame in which the decoding began.
    bool joins_ = false;                    ///< It is other clips in turn.
    std::vector<Sound> parts_;              ///< Those not yet copied whole into `joined_`.
    std::optional<platform::Sound> joined_; ///< Their samples so far.
    std::size_t copiedOfPart_ = 0;          ///< Of the first part left.
    std::int64_t joinedInFrame_ = -1;       ///< The frame that copied a share last.
};

} // namespace engine
