/*
 * Offers microphones, cameras and speech recognition that are never there: the device lists are
 * empty, no language is known, and each `open` throws `Error` instead of returning null.
 */
#include "platform/Error.h"
#include "platform/capture/Cameras.h"
#include "platform/capture/Microphones.h"
#include "platform/capture/Speech.h"

namespace platform {
namespace {

class SilentMicrophones final : public Microphones {
    std::vector<std::string> devices() override { return {}; }
    // Even the empty name, which asks for the system's choice, ends here.
    std::unique_ptr<Microphone> open(const std::string&, int) override { throw Error("there is no microphone"); }
};

class SilentCameras final : public Cameras {
    std::vector<CameraDevice> devices() override { return {}; }
    // Throws in the call itself, unlike the V4L2 cameras, whose feed reports a failure later
    // through `take`.
    std::unique_ptr<CameraFeed> open(const std::string&, PixelSize) override { throw Error("there is no camera"); }
};

class SilentSpeech final : public Speech {
    bool knows(std::string_view) override { return false; }
    std::unique_ptr<Recogniser> open(std::string_view) override { throw Error("there is no speech recogniser"); }
};

} // namespace

std::unique_ptr<Microphones> silentMicrophones() {
    return std::make_unique<SilentMicrophones>();
}

std::unique_ptr<Cameras> silentCameras() {
    return std::make_unique<SilentCameras>();
}

std::unique_ptr<Speech> silentSpeech() {
    return std::make_unique<SilentSpeech>();
}

} // namespace platform
