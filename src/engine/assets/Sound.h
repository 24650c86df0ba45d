#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundData;

/// A shared sound clip: MP3, Ogg or WAV, decoded when it is first heard. Clips compare by identity.
class Sound {
public:
    Sound() = default;
    /// Always a new clip.
    static Sound fromBytes(std::string name, std::string bytes);
    /// From samples between -1 and 1, such as a recording. Two channels come in turn.
    static Sound fromSamples(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    /// One clip that is these, one after the other with no pause, such as the words of a number. They are to have one
    /// rate and as many channels: one that differs is left out, and logged.
    static Sound inTurn(std::string name, std::vector<Sound> parts);

    explicit operator bool() const { return data_ != nullptr; }
    friend bool operator==(const Sound&, const Sound&) = default;

    /// Its file's name without folder or extension; empty for no clip.
    const std::string& name() const;
    /// Zero when there is none or it does not decode, and while the length of a long clip of a bundle is being found
    /// on another thread. A scene that names such a clip is let in only once it is known, so its components never
    /// read zero for it; a clip that something else names alone may, for a few frames.
    float seconds() const;
    /// Whether it decodes, or may yet: a long clip of a bundle is not known not to until its length is found.
    bool decodes() const;

    /// For the mixer and for caches.
    const std::shared_ptr<SoundData>& data() const { return data_; }
    explicit Sound(std::shared_ptr<SoundData> data) : data_(std::move(data)) {}

private:
    std::shared_ptr<SoundData> data_;
};

} // namespace engine
