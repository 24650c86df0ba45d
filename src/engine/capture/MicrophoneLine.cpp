/*
 * Connects the engine to the platform's microphones: free functions pass questions on, and a
 * `MicrophoneLine` owns one open device whose samples `take` hands over.
 */
#include "engine/capture/MicrophoneLine.h"

#include "engine/World.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"
#include "platform/Error.h"
#include "platform/Services.h"

namespace engine {
namespace {

platform::Microphones& microphones() {
    return *World::current().services().microphones;
}

} // namespace

std::vector<std::string> microphone::devices() {
    return microphones().devices();
}

bool microphone::isPermitted(std::string_view permission) {
    return microphones().isPermitted(permission);
}

void microphone::requestPermission(std::string_view permission) {
    microphones().requestPermission(permission);
}

MicrophoneLine::MicrophoneLine(const std::string& device, int sampleRate) {
    try {
        // A failed open leaves `microphone_` null, which `take` turns into an empty result.
        microphone_ = microphones().open(device, sampleRate);
    } catch (const platform::Error& error) {
        logWarning("recording silence: ", error.what());
    }
}

MicrophoneLine::~MicrophoneLine() = default;

std::vector<float> MicrophoneLine::take() {
    std::vector<float> samples = microphone_ ? microphone_->take() : std::vector<float>();
    // The samples are taken from the device even while the clock stands still, so that sound from
    // a pause does not turn up in the first take after it.
    if (!gameClock().isAdvancing()) {
        samples.clear();
    }
    return samples;
}

} // namespace engine
