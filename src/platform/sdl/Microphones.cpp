/*
 * Records from SDL's capture devices without a callback: SDL queues the samples as they arrive,
 * and each take empties what has gathered since the last. Samples are mono floats at the rate
 * asked for. Every microphone keeps the audio subsystem running for itself, so it does not depend
 * on the list that opened it.
 */
#include "platform/capture/Microphones.h"

#include "platform/sdl/Sdl.h"

#include <optional>

namespace platform {
namespace {

// At 48000 samples a second, about 11 ms of sound at a time.
constexpr Uint16 kCaptureBufferFrames = 512;

class SdlMicrophone final : public Microphone {
public:
    SdlMicrophone(const std::string& name, int sampleRate) {
        const SDL_AudioSpec format{
            .freq = sampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kCaptureBufferFrames};
        if (audio_.running()) {
            // An empty name means the default device. With no changes allowed, SDL converts
            // whatever the device records to this format.
            device_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &format, nullptr, 0);
        }
        if (device_ == 0) {
            sdl::fail("cannot open the microphone");
        }
        // Devices open paused; recording starts here.
        SDL_PauseAudioDevice(device_, 0);
    }

    // The device closes before audio_, a member, lets go of the subsystem.
    ~SdlMicrophone() override { SDL_CloseAudioDevice(device_); }

    std::vector<float> take() override {
        std::vector<float> samples(SDL_GetQueuedAudioSize(device_) / sizeof(float));
        const auto room = static_cast<Uint32>(samples.size() * sizeof(float));
        // Cut to what was really handed over, which may be less than was asked for.
        samples.resize(SDL_DequeueAudio(device_, samples.data(), room) / sizeof(float));
        return samples;
    }

private:
    sdl::Subsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
};

class SdlMicrophones final : public Microphones {
    std::vector<std::string> devices() override {
        // Started at the first listing, then kept for later ones.
        if (!audio_) {
            audio_.emplace(SDL_INIT_AUDIO);
        }
        std::vector<std::string> names;
        const int count = audio_->running() ? SDL_GetNumAudioDevices(1) : 0;
        for (int index = 0; index < count; ++index) {
            if (const char* name = SDL_GetAudioDeviceName(index, 1)) {
                names.emplace_back(name);
            }
        }
        return names;
    }

    std::unique_ptr<Microphone> open(const std::string& device, int sampleRate) override {
        return std::make_unique<SdlMicrophone>(device, sampleRate);
    }

    std::optional<sdl::Subsystem> audio_;
};

} // namespace

std::unique_ptr<Microphones> openMicrophones() {
    return std::make_unique<SdlMicrophones>();
}

} // namespace platform
