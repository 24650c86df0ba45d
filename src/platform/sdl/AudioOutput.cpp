/*
 * Plays sound through SDL's audio queue. Opening happens in the constructor of SoundCard, and
 * openAudioOutput turns an Error thrown there into a logged warning and a silent output, so its
 * caller gets an output either way.
 */
#include "platform/sound/AudioOutput.h"

#include "platform/Error.h"
#include "platform/Log.h"
#include "platform/sdl/Sdl.h"

namespace platform {
namespace {

constexpr Uint16 kDeviceBufferFrames = 1024;

class SoundCard final : public AudioOutput {
public:
    SoundCard() {
        const SDL_AudioSpec format{.freq = kOutputSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kOutputChannels,
                                   .samples = kDeviceBufferFrames};
        // Without a callback SDL takes samples from its queue, and without a place for the
        // obtained format it converts from this one.
        device_ = audio_.running() ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
        if (device_ == 0) {
            sdl::fail("playing without sound");
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(device_, 0);
    }

    ~SoundCard() override { SDL_CloseAudioDevice(device_); }

    /// A device that was unplugged counts as stopped.
    bool audible() const override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

    void queue(std::span<const float> samples) override {
        if (audible()) {
            SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
        }
    }

    int queuedFrames() const override {
        // Bytes to frames: with two channels, 8192 bytes are 1024 frames.
        return static_cast<int>(SDL_GetQueuedAudioSize(device_) / (kOutputChannels * sizeof(float)));
    }

    void discardQueued() override { SDL_ClearQueuedAudio(device_); }

private:
    // Declared before the device, so it is running when the constructor's body opens one.
    sdl::Subsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openAudioOutput() {
    try {
        return std::make_unique<SoundCard>();
    } catch (const Error& error) {
        log::write(log::Level::Warning, error.what());
        return silentAudioOutput();
    }
}

} // namespace platform
