/*
 * Turns the bytes of a sound file into samples through libsndfile, which reads them from memory by
 * callbacks. Opening a `SoundFile` checks format, channels, rate and length, so both public
 * functions refuse the same files; `probeSound` stops there, while `decodeSound` goes on to read
 * the samples. The length of an MP3 is also counted from its frames, and the smaller count holds.
 */
#include "platform/sound/Sound.h"

#include "platform/Error.h"
#include "platform/Stopping.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {
namespace {

constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 192000;

/// Decoding goes this many frames at a time, so that memory follows what decodes rather than what a header claims.
constexpr std::size_t kFramesPerRead = std::size_t{1} << 16;

/// The samples in each channel of the MP3 frames that the file holds, found by walking their headers. A file that was
/// cut short keeps the length that its first frame states, but only the frames that are there decode.
std::size_t mp3Samples(std::string_view file) {
    constexpr std::size_t kTagHeader = 10;
    constexpr std::array<int, 16> kMpeg1Kbps{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> kMpeg2Kbps{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
    std::size_t at = 0;
    if (file.starts_with("ID3") && file.size() >= kTagHeader) {
        // Its size is given in seven bits to the byte.
        std::size_t size = 0;
        for (std::size_t i = 6; i < kTagHeader; ++i) {
            // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the walk starts at 267.
            size = size << 7U | (static_cast<std::uint8_t>(file[i]) & 0x7fU);
        }
        at = kTagHeader + size;
    }
    constexpr std::size_t kMostSkipped = 4096;
    std::size_t samples = 0;
    // Counts bytes in a row that begin no frame, as each frame found sets it back to 0.
    std::size_t skipped = 0;
    while (at + 4 <= file.size() && skipped < kMostSkipped) {
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(file[at + i]); };
        const unsigned version = byte(1) >> 3U & 3U; // 3 is MPEG 1, 2 MPEG 2, 0 MPEG 2.5.
        const unsigned layer = byte(1) >> 1U & 3U;   // 1 is layer III, 2 layer II.
        const unsigned bitrate = byte(2) >> 4U;
        const unsigned rate = byte(2) >> 2U & 3U;
        // Besides looking for the sync bits, this guards what follows: rate 3 would index past the
        // three rates, and a bitrate of 0 could give a frame of no bytes, on which the walk would
        // never advance.
        if (byte(0) != 0xff || (byte(1) & 0xe0U) != 0xe0U || version == 1 || layer == 0 || layer == 3 || rate == 3 ||
            bitrate == 0 || bitrate == 15) {
            ++at; // A little damage is passed over, as the decoder does.
            ++skipped;
            continue;
        }
        const bool isMpeg1 = version == 3;
        const int kbps = (isMpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrate];
        const int sampleRate = kMpeg1Rates[rate] >> (isMpeg1 ? 0 : version == 2 ? 1 : 2);
        const std::size_t perFrame = layer == 1 && !isMpeg1 ? 576 : 1152;
        // An MPEG 1 layer III frame at 128 kbps and 44100 Hz takes 144 * 128000 / 44100 = 417
        // bytes, rounded down, and one more if the padding bit is set.
        const std::size_t bytes = perFrame / 8 * kbps * 1000 / sampleRate + (byte(2) >> 1U & 1U);
        if (at + bytes > file.size()) {
            break;
        }
        samples += perFrame;
        at += bytes;
        skipped = 0;
    }
    return samples;
}

/// An open sound file in memory, known to be within the limits.
class SoundFile {
public:
    // The view is kept, not a copy of the bytes, so they must outlive this object.
    explicit SoundFile(std::string_view file) : file_(file) {
        SF_VIRTUAL_IO access{.get_filelen = length, .seek = seek, .read = read, .tell = tell};
        SF_INFO header{};
        handle_.reset(sf_open_virtual(&access, SFM_READ, &header, this));
        const int format = header.format & SF_FORMAT_TYPEMASK;
        if (!handle_ || (format != SF_FORMAT_MPEG && format != SF_FORMAT_OGG && format != SF_FORMAT_WAV &&
                         format != SF_FORMAT_WAVEX)) {
            throw Refusal("the file is not an MP3, Ogg or WAV sound");
        }
        if (header.channels < 1 || header.channels > 2 || header.samplerate < kLowestSampleRate ||
            header.samplerate > kHighestSampleRate) {
            throw Refusal("a sound of " + std::to_string(header.channels) + " channels at " +
                          std::to_string(header.samplerate) + " Hz cannot be played");
        }
        info_ = {header.samplerate, header.channels, static_cast<std::size_t>(std::max<sf_count_t>(header.frames, 0))};
        if (format == SF_FORMAT_MPEG) {
            info_.frames = std::min(info_.frames, mp3Samples(file));
        }
        // Dividing the limit, rather than multiplying the frames, keeps an enormous count in a
        // header from overflowing. Stereo may have 57,600,000 / 2 = 28,800,000 frames.
        if (info_.frames > kMaxSoundSamples / header.channels) {
            throw Refusal("the sound is too long, or has no end");
        }
    }

    // libsndfile holds the address of this object for its callbacks, so the object must stay where
    // it is.
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const SoundInfo& info() const { return info_; }

    // Reads on from where the handle stands, so it gives the whole sound only once.
    Sound decode() {
        Sound sound{info_, {}};
        std::size_t frames = 0;
        while (frames < info_.frames) {
            stopIfAsked();
            const std::size_t wanted = std::min(kFramesPerRead, info_.frames - frames);
            sound.samples.resize((frames + wanted) * info_.channels);
            const sf_count_t read = sf_readf_float(handle_.get(), sound.samples.data() + frames * info_.channels,
                                                   static_cast<sf_count_t>(wanted));
            frames += static_cast<std::size_t>(std::max<sf_count_t>(read, 0));
            // A short read ends the sound, and the count below is then set to the frames that
            // came.
            if (read < static_cast<sf_count_t>(wanted)) {
                break;
            }
        }
        sound.info.frames = frames;
        sound.samples.resize(frames * info_.channels);
        sound.samples.shrink_to_fit();
        for (float& sample : sound.samples) {
            // NaN is caught first, because `clamp` would let it through.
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
        // Clamping the offset holds the position between 0 and the length: from 90 of 100, a move
        // of 50 ends at 100. `read` relies on this, since `string_view::copy` throws when it
        // starts past the end.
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
    // Declared last so that it is closed first, while the view and the position that its callbacks
    // use still exist.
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
