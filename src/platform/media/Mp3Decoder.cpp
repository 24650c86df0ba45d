#include "platform/media/Mp3Decoder.h"

#include "platform/Error.h"
#include "platform/sdl/Sdl.h"
#include "platform/sound/AudioOutput.h"

#include <mpg123.h>

#include <array>

namespace platform {
namespace {

constexpr std::size_t kReadBytes = 4096;
constexpr int kBytesPerOutputFrame = kOutputChannels * sizeof(float);

class Mp3Decoder final : public TrackDecoder {
public:
    explicit Mp3Decoder(MediaInput input) : input_(std::move(input)) {
        constexpr long kAnyRate = 0;
        if (!mp3_ || mpg123_param(mp3_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
            mpg123_format_none(mp3_.get()) != MPG123_OK ||
            mpg123_format2(mp3_.get(), kAnyRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK ||
            mpg123_open_feed(mp3_.get()) != MPG123_OK) {
            throw Error("cannot start the MP3 decoder");
        }
    }

    std::optional<MediaChunk> next(double /*wantedSeconds*/) override {
        while (!ended_ && bytesReady() == 0) {
            decodeFrame();
        }
        if (!resampler_) {
            throw Error("it does not decode");
        }
        const int bytes = bytesReady();
        if (bytes == 0) {
            return std::nullopt;
        }
        MediaChunk chunk{.seconds = static_cast<double>(framesGiven_) / kOutputSampleRate,
                         .samples = std::vector<float>(bytes / sizeof(float))};
        framesGiven_ += SDL_AudioStreamGet(resampler_.get(), chunk.samples.data(), bytes) / kBytesPerOutputFrame;
        return chunk;
    }

private:
    int bytesReady() const { return resampler_ ? SDL_AudioStreamAvailable(resampler_.get()) : 0; }

    /// Damage that cannot be passed over ends the sound.
    void decodeFrame() {
        unsigned char* samples = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(mp3_.get(), nullptr, &samples, &bytes);
        if (result == MPG123_NEW_FORMAT) {
            startResampler();
        } else if (result == MPG123_OK) {
            SDL_AudioStreamPut(resampler_.get(), samples, static_cast<int>(bytes));
        } else if (result != MPG123_NEED_MORE || !feed()) {
            SDL_AudioStreamFlush(resampler_.get());
            ended_ = true;
        }
    }

    /// False at the end of the file.
    bool feed() {
        std::array<char, kReadBytes> piece{};
        const std::size_t count = input_.read(offset_, piece);
        offset_ += count;
        return count > 0 && mpg123_feed(mp3_.get(), reinterpret_cast<unsigned char*>(piece.data()), count) == MPG123_OK;
    }

    void startResampler() {
        long rate = 0;
        mpg123_getformat(mp3_.get(), &rate, nullptr, nullptr);
        resampler_.reset(SDL_NewAudioStream(AUDIO_F32SYS, kOutputChannels, static_cast<int>(rate), AUDIO_F32SYS,
                                            kOutputChannels, kOutputSampleRate));
        if (!resampler_) {
            sdl::fail("it does not decode");
        }
    }

    MediaInput input_;
    std::uint64_t offset_ = 0;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> mp3_{mpg123_new(nullptr, nullptr), mpg123_delete};
    sdl::Owner<SDL_AudioStream, SDL_FreeAudioStream> resampler_;
    std::int64_t framesGiven_ = 0;
    bool ended_ = false;
};

} // namespace

bool beginsLikeMp3(std::string_view start) {
    constexpr unsigned char kRestOfSync = 0xE0;
    return start.starts_with("ID3") ||
           (start.size() > 1 && start[0] == '\xFF' && (start[1] & kRestOfSync) == kRestOfSync);
}

std::unique_ptr<TrackDecoder> openMp3(MediaInput input) {
    return std::make_unique<Mp3Decoder>(std::move(input));
}

} // namespace platform
