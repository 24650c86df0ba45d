#include "engine/assets/Sound.h"

#include "engine/assets/SoundData.h"
#include "engine/base/Log.h"

namespace engine {

SoundData::SoundData(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

SoundData::SoundData(std::string name, platform::Sound decoded)
    : name_(std::move(name)), seconds_(decoded.info.seconds()), decoded_(std::move(decoded)) {}

double SoundData::seconds() {
    if (!seconds_) {
        try {
            const platform::SoundInfo info = platform::probeSound(*bytes_);
            seconds_ = info.seconds();
            decodedBytes_ = info.frames * info.channels * sizeof(float);
        } catch (const std::exception& failure) {
            refuse(failure);
        }
    }
    return *seconds_;
}

const platform::Sound* SoundData::samples() {
    seconds();
    if (decoded_) {
        return &*decoded_;
    }
    // Even a short clip takes long to decode at a high rate: the frame that first asks for it never does so itself, and
    // the pictures that a frame waits for do not wait behind it.
    if (!decoding_) {
        room_ = MediaRoom(decodedBytes_);
        decoding_.emplace(
            InBackground<platform::Sound>::aside([file = bytes_] { return platform::decodeSound(*file); }));
    }
    if (!decoding_->isDone()) {
        return nullptr;
    }
    try {
        decoded_ = decoding_->take();
    } catch (const std::exception& failure) {
        refuse(failure);
    }
    decoding_.reset();
    bytes_.reset();
    return &*decoded_;
}

void SoundData::refuse(const std::exception& failure) {
    logError("The sound \"", name_, "\" is left out: ", failure.what());
    seconds_ = 0;
    decoded_.emplace();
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

const std::string& Sound::name() const {
    static const std::string kNone;
    return data_ ? data_->name() : kNone;
}

float Sound::seconds() const {
    return data_ ? static_cast<float>(data_->seconds()) : 0;
}

bool Sound::decodes() const {
    return seconds() > 0;
}

} // namespace engine
