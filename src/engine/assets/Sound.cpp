#include "engine/assets/Sound.h"

#include "engine/assets/SoundData.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
/// What a frame copies of clips in turn: about a millisecond's work, and the whole of most clips of words.
constexpr std::size_t kJoinedSamplesPerFrame = std::size_t{1} << 18;
} // namespace

SoundData::SoundData(std::string name, std::string bytes)
    : SoundData(std::move(name), std::make_shared<const LazyFile>(std::move(bytes))) {}

SoundData::SoundData(std::string name, std::shared_ptr<const LazyFile> file)
    : name_(std::move(name)), file_(std::move(file)) {
    // Only its length is wanted until it is heard, so the bytes read for it are let go at once.
    if (!file_->isWholeInHead()) {
        probing_.emplace(InBackground<platform::SoundInfo>::aside(
            [file = file_] { return platform::probeSound(file->readAside()); }));
        probingSince_ = gameClock().frame();
    }
}

SoundData::SoundData(std::string name, platform::Sound decoded)
    : name_(std::move(name)), seconds_(decoded.info.seconds()), decoded_(std::move(decoded)) {}

SoundData::SoundData(std::string name, std::vector<Sound> parts)
    : name_(std::move(name)), joins_(true), parts_(std::move(parts)) {
    std::erase_if(parts_, [](const Sound& part) { return !part; });
}

std::optional<double> SoundData::knownSeconds() {
    if (seconds_) {
        return seconds_;
    }
    if (joins_) {
        double seconds = 0;
        for (const Sound& part : parts_) {
            const std::optional<double> known = part.data()->knownSeconds();
            if (!known) {
                return std::nullopt;
            }
            seconds += *known;
        }
        seconds_ = seconds;
        return seconds_;
    }
    // A length found on another thread is taken from the frame after the one that began finding it, however quickly
    // it came: taken in that frame, it would let the clip's scene in a frame sooner on some runs than on others.
    try {
        if (!probing_) {
            take(platform::probeSound(file_->head()));
        } else if (gameClock().frame() != probingSince_ && probing_->isDone()) {
            take(probing_->take());
        }
    } catch (const std::exception& failure) {
        refuse(failure);
    }
    if (seconds_) {
        probing_.reset();
    }
    return seconds_;
}

void SoundData::take(const platform::SoundInfo& info) {
    seconds_ = info.seconds();
    decodedBytes_ = info.frames * info.channels * sizeof(float);
}

const platform::Sound* SoundData::samples() {
    if (!knownSeconds()) {
        return nullptr;
    }
    if (decoded_) {
        return &*decoded_;
    }
    if (joins_) {
        return joinParts();
    }
    // Even a short clip takes long to decode at a high rate: the frame that first asks for it never does so itself, and
    // the pictures that a frame waits for do not wait behind it. A long file is read there too.
    if (!decoding_) {
        room_ = MediaRoom(decodedBytes_);
        decoding_.emplace(
            InBackground<platform::Sound>::aside([file = file_] { return platform::decodeSound(file->whole()); }));
        decodingSince_ = gameClock().frame();
    }
    // The mixer reads a frame's sound in several pieces: a quick decode, done by the last of them, would be heard in
    // the frame that asked, or not, as the threads happen to run.
    if (gameClock().frame() == decodingSince_ || !decoding_->isDone()) {
        return nullptr;
    }
    try {
        decoded_ = decoding_->take();
    } catch (const std::exception& failure) {
        refuse(failure);
    }
    decoding_.reset();
    file_.reset();
    return &*decoded_;
}

const platform::Sound* SoundData::joinParts() {
    if (!joined_) {
        for (const Sound& part : parts_) {
            if (!part.data()->samples()) {
                return nullptr; // Each part asks for its own decoding, and is heard once all are done.
            }
        }
        if (!beginJoining()) {
            return &*decoded_;
        }
    }
    // Parts of minutes would hold a frame for long: each frame copies a share, and the clip is heard once it is whole.
    if (joinedInFrame_ != gameClock().frame()) {
        joinedInFrame_ = gameClock().frame();
        std::size_t share = kJoinedSamplesPerFrame;
        while (share > 0 && !parts_.empty()) {
            const std::vector<float>& from = parts_.front().data()->samples()->samples;
            const std::size_t count = std::min(share, from.size() - copiedOfPart_);
            const auto begin = from.begin() + static_cast<std::ptrdiff_t>(copiedOfPart_);
            joined_->samples.insert(joined_->samples.end(), begin, begin + static_cast<std::ptrdiff_t>(count));
            share -= count;
            copiedOfPart_ += count;
            if (copiedOfPart_ == from.size()) {
                parts_.erase(parts_.begin());
                copiedOfPart_ = 0;
            }
        }
    }
    if (!parts_.empty()) {
        return nullptr;
    }
    decoded_ = std::move(joined_);
    joined_.reset();
    return &*decoded_;
}

bool SoundData::beginJoining() {
    std::vector<Sound> kept;
    platform::SoundInfo info;
    for (const Sound& part : parts_) {
        const platform::SoundInfo& each = part.data()->samples()->info;
        if (each.frames == 0) {
            continue;
        }
        if (kept.empty()) {
            info = each;
            info.frames = 0;
        } else if (each.sampleRate != info.sampleRate || each.channels != info.channels) {
            logError("The sound \"", name_, "\" leaves out a part of another rate or number of channels");
            continue;
        }
        info.frames += each.frames;
        kept.push_back(part);
    }
    parts_ = std::move(kept);
    seconds_ = info.seconds();
    const std::size_t samples = info.frames * static_cast<std::size_t>(info.channels);
    try {
        room_ = MediaRoom(samples * sizeof(float));
    } catch (const std::exception& failure) {
        parts_.clear();
        refuse(failure);
        return false;
    }
    joined_.emplace();
    joined_->info = info;
    joined_->samples.reserve(samples);
    copiedOfPart_ = 0;
    joinedInFrame_ = -1;
    return true;
}

void SoundData::refuse(const std::exception& failure) {
    logError("The sound \"", name_, "\" is left out: ", failure.what());
    seconds_ = 0;
    decoded_.emplace();
    file_.reset();
}

Sound Sound::fromBytes(std::string name, std::string bytes) {
    return Sound(std::make_shared<SoundData>(std::move(name), std::move(bytes)));
}

Sound Sound::fromSamples(std::string name, std::vector<float> samples, int sampleRate, int channels) {
    platform::Sound decoded;
    if (sampleRate > 0 && (channels == 1 || channels == 2)) {
        decoded = {{sampleRate, channels, samples.size() / channels}, std::move(samples)};
    }
    return Sound(std::make_shared<SoundData>(std::move(name), std::move(decoded)));
}

Sound Sound::inTurn(std::string name, std::vector<Sound> parts) {
    return Sound(std::make_shared<SoundData>(std::move(name), std::move(parts)));
}

const std::string& Sound::name() const {
    static const std::string kNone;
    return data_ ? data_->name() : kNone;
}

float Sound::seconds() const {
    return data_ ? static_cast<float>(data_->seconds()) : 0;
}

bool Sound::decodes() const {
    return data_ && data_->knownSeconds().value_or(1) > 0;
}

} // namespace engine
