#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An open microphone. It records until it is destroyed.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// The mono samples, from -1 to 1, that have come since the last call.
    virtual std::vector<float> take() = 0;
};

class Microphones {
public:
    virtual ~Microphones() = default;

    /// Their names; none on a machine that cannot record.
    virtual std::vector<std::string> devices() = 0;
    /// An empty name means the system's choice. Throws `Error`.
    virtual std::unique_ptr<Microphone> open(const std::string& device, int sampleRate) = 0;

    /// For systems that ask their user first, by the name that they give the permission. Linux does not ask.
    virtual bool isPermitted(std::string_view /*permission*/) { return true; }
    virtual void requestPermission(std::string_view /*permission*/) {}
};

/// Touches the sound system only when it is first asked something.
std::unique_ptr<Microphones> openMicrophones();

std::unique_ptr<Microphones> silentMicrophones();

} // namespace platform
