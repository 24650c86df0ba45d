/*
 * Decodes MP3 sound by feeding mpg123 small pieces of the input whenever it asks for more. Each
 * decoded frame passes through the change of rate, and `next` hands on whatever that gives. The
 * input is read strictly forwards.
 */
#include "platform/media/Mp3Decoder.h"

#include "platform/Error.h"
#include "platform/sound/AudioOutput.h"
#include "platform/sound/interpolation.h"

#include <mpg123.h>

#include <array>

namespace platform {
namespace {

constexpr std::size_t kReadBytes = 4096;

class Mp3Decoder final : public TrackDecoder {
public:
    explicit Mp3Decoder(MediaInput input) : input_(std::move(input)) {
        constexpr long kAnyRate = 0;
        // Clearing all formats before allowing one makes mpg123 give stereo floats whatever the
        // file holds; the cast in `decodeFrame` relies on it.
        if (!mp3_ || mpg123_param(mp3_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
            mpg123_format_none(mp3_.get()) != MPG123_OK ||
            mpg123_format2(mp3_.get(), kAnyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK ||
            mpg123_open_feed(mp3_.get()) != MPG123_OK) {
            throw Error("cannot start the MP3 decoder");
        }
    }

    std::optional<MediaChunk> next(double /*wantedSeconds*/) override {
        // The count takes in both channels, so it is divided by both rate and channels. It is read
        // before this chunk is added, which gives the chunk's beginning.
        MediaChunk chunk{.seconds = static_cast<double>(samplesGiven_) / (kOutputSampleRate * kOutputChannels)};
        // A step may yield no samples, as when only the format was found, so this goes on until
        // some come or decoding ends.
        while (chunk.samples.empty() && decodeFrame()) {
            chunk.samples = toOutputRate_.take();
        }
        // The rate stays 0 until a format is found. Input that ends without one is refused, not
        // taken for an empty track.
        if (fileRate_ == 0) {
            throw Refusal("it does not decode");
        }
        samplesGiven_ += chunk.samples.size();
        return chunk.samples.empty() ? std::nullopt : std::optional(std::move(chunk));
    }

private:
    /// Adds to `decoded_`, or makes progress towards it. False at the end, and at damage that cannot be passed over.
    bool decodeFrame() {
        unsigned char* bytes = nullptr;
        std::size_t count = 0;
        const int result = mpg123_decode_frame(mp3_.get(), nullptr, &bytes, &count);
        // Announced ahead of the samples it applies to, so the rate is set before any are added.
        if (result == MPG123_NEW_FORMAT) {
            const bool known = mpg123_getformat(mp3_.get(), &fileRate_, nullptr, nullptr) == MPG123_OK;
            toOutputRate_.setRate(fileRate_);
            return known;
        }
        if (result != MPG123_OK) {
            return result == MPG123_NEED_MORE && feed();
        }
        toOutputRate_.add({reinterpret_cast<const float*>(bytes), count / sizeof(float)});
        return true;
    }

    /// False at the end of the file.
    bool feed() {
        std::array<char, kReadBytes> piece{};
        const std::size_t count = input_.read(offset_, piece);
        offset_ += count;
        return count > 0 && mpg123_feed(mp3_.get(), reinterpret_cast<unsigned char*>(piece.data()), count) == MPG123_OK;
    }

    MediaInput input_;
    std::uint64_t offset_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mp3_{mpg123_new(nullptr, nullptr), mpg123_delete};
    long fileRate_ = 0;
    RateChange toOutputRate_;
    std::size_t samplesGiven_ = 0;
};

} // namespace

// The size is tested before the second byte is read. After FF, a byte of FB passes, as FB & E0 is
// E0; 7B gives 60 and fails.
bool beginsLikeMp3(std::string_view start) {
    constexpr unsigned char kRestOfSync = 0xE0;
    return start.starts_with("ID3") ||
           (start.size() > 1 && start[0] == '\xFF' && (start[1] & kRestOfSync) == kRestOfSync);
}

std::unique_ptr<TrackDecoder> openMp3(MediaInput input) {
    return std::make_unique<Mp3Decoder>(std::move(input));
}

} // namespace platform
