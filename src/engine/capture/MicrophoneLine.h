#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Microphone;
}

namespace engine {

namespace microphone {
/// Their names; none on a machine that cannot record.
std::vector<std::string> devices();
/// By the name that the operating system gives the permission.
bool isPermitted(std::string_view permission);
void requestPermission(std::string_view permission);
} // namespace microphone

/// Holds a microphone open for as long as it lives. One that does not open is logged as a warning and gives no samples.
class MicrophoneLine {
public:
    /// An empty name means the system's choice.
    MicrophoneLine(const std::string& device, int sampleRate);
    ~MicrophoneLine();

    /// What has come since the last call. What is said while the game is paused is thrown away.
    std::vector<float> take();

private:
    std::unique_ptr<platform::Microphone> microphone_;
};

} // namespace engine
