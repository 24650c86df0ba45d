#include "platform/sound/Sound.h"

#include "platform/Error.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {
namespace {

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 192000;

/// An open sound file in memory, known to be within the limits.
class SoundFile {
public:
    explicit SoundFile(std::string_view file) : file_(file) {
        SF_VIRTUAL_IO access{.get_filelen = length, .seek = seek, .read = read, .tell = tell};
        SF_INFO header{};
        handle_.reset(sf_open_virtual(&access, SFM_READ, &header, this));
        const int format = header.format & SF_FORMAT_TYPEMASK;
        if (!handle_ || (format != SF_FORMAT_MPEG && format != SF_FORMAT_OGG && format != SF_FORMAT_WAV &&
                         format != SF_FORMAT_WAVEX)) {
            throw Error("the file is not an MP3, Ogg or WAV sound");
        }
        if (header.channels < 1 || header.channels > 2 || header.samplerate < kLowestSampleRate ||
            header.samplerate > kHighestSampleRate) {
            throw Error("a sound of " + std::to_string(header.channels) + " channels at " +
                        std::to_string(header.samplerate) + " Hz cannot be played");
        }
        info_ = {header.samplerate, header.channels, static_cast<std::size_t>(header.frames)};
        if (info_.frames > kMaxSoundSamples / header.channels) {
            throw Error("the sound is too long, or has no end");
        }
    }

    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const SoundInfo& info() const { return info_; }

    Sound decode() {
        Sound sound{info_, std::vector<float>(info_.frames * info_.channels)};
        const sf_count_t frames =
            sf_readf_float(handle_.get(), sound.samples.data(), static_cast<sf_count_t>(info_.frames));
        sound.info.frames = std::max<sf_count_t>(frames, 0);
        sound.samples.resize(sound.info.frames * info_.channels);
        for (float& sample : sound.samples) {
            sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
        }
        return sound;
    }

private:
    static SoundFile& from(void* self) { return *static_cast<SoundFile*>(self); }
    static sf_count_t length(void* self) { return static_cast<sf_count_t>(from(self).file_.size()); }
    static sf_count_t tell(void* self) { return from(self).position_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return from(self).position_ = origin + std::clamp(offset, -origin, length(self) - origin);
    }

    static sf_count_t read(void* into, sf_count_t wanted, void* self) {
        const auto count = static_cast<sf_count_t>(from(self).file_.copy(static_cast<char*>(into), wanted, tell(self)));
        from(self).position_ += count;
        return count;
    }

    std::string_view file_;
    sf_count_t position_ = 0;
    SoundInfo info_;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle_{nullptr, sf_close};
};

} // namespace

SoundInfo probeSound(std::string_view file) {
    return SoundFile(file).info();
}

Sound decodeSound(std::string_view file) {
    return SoundFile(file).decode();
}

} // namespace platform
