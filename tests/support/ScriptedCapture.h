/*
 * Puts scripted fakes behind the player's microphone, speech and camera services. The installed
 * services hold a reference to one script object and pass it to what they open, so the test and
 * the player meet in its public fields. What the test puts in `sound` and `results` is used up as
 * the player takes it, while `openMicrophones` and `runningCamera` are written by the fakes for
 * the test to read.
 */
#pragma once

#include "platform/Services.h"

#include <algorithm>
#include <utility>

namespace lessons {

/// A microphone, a recogniser and two cameras that a test operates. It must outlive the player.
class ScriptedCapture {
public:
    static constexpr platform::Rgba kFilmedLeft{255, 0, 0, 255};
    static constexpr platform::Rgba kFilmedRight{0, 0, 255, 255};

    void installMicrophone(platform::Services& services) {
        services.microphones = std::make_shared<Microphones>(*this);
    }
    void installAll(platform::Services& services) {
        installMicrophone(services);
        services.speech = std::make_shared<Speech>(*this);
        services.cameras = std::make_shared<Cameras>(*this);
    }

    std::vector<float> sound;                    ///< What the microphone is yet to hear, a frame's worth at a time.
    std::vector<platform::SpeechResult> results; ///< What the recogniser reports next.
    int openMicrophones = 0;
    std::string runningCamera;

private:
    // Keeps a reference, not a copy, so a script that is copied or moved after installing leaves
    // its fakes tied to the old object.
    template <class Interface>
    struct Part : Interface {
        explicit Part(ScriptedCapture& script) : script(script) {}
        ScriptedCapture& script;
    };

    struct Microphone final : Part<platform::Microphone> {
        // Whole samples for a sixtieth of a second: a rate of 16000 gives 266. A rate below 60
        // would give 0, and `sound` would never drain.
        Microphone(ScriptedCapture& script, int rate) : Part(script), perFrame(rate / 60) { ++script.openMicrophones; }
        ~Microphone() override { --script.openMicrophones; }

        std::vector<float> take() override {
            // The smaller of the two keeps the end inside the vector. At 266 a frame, 500 samples
            // come out as 266, then 234, then none.
            const auto end = script.sound.begin() + std::min(perFrame, std::ssize(script.sound));
            std::vector<float> samples(script.sound.begin(), end);
            script.sound.erase(script.sound.begin(), end);
            return samples;
        }

        std::ptrdiff_t perFrame;
    };

    struct Microphones final : Part<platform::Microphones> {
        using Part::Part;
        std::vector<std::string> devices() override { return {"scripted"}; }
        std::unique_ptr<platform::Microphone> open(const std::string&, int rate) override {
            return std::make_unique<Microphone>(script, rate);
        }
    };

    struct Recogniser final : Part<platform::Recogniser> {
        using Part::Part;
        void begin(const std::string&) override {}
        void hear(std::span<const float>) override {}
        void end() override {}
        // Hands each result over once, whatever was heard and whether or not `begin` was called.
        std::vector<platform::SpeechResult> takeResults() override { return std::exchange(script.results, {}); }
        void waitUntilIdle() override {}
    };

    struct Speech final : Part<platform::Speech> {
        using Part::Part;
        bool knows(std::string_view language) override { return language == "en-US"; }
        std::unique_ptr<platform::Recogniser> open(std::string_view) override {
            return std::make_unique<Recogniser>(script);
        }
    };

    struct Feed final : Part<platform::CameraFeed> {
        using Part::Part;
        // One name serves all feeds, so close a feed before opening the next, or its end blanks
        // the newer name.
        ~Feed() override { script.runningCamera.clear(); }

        std::optional<platform::Picture> take() override {
            platform::Picture picture({16, 8}, kFilmedLeft);
            for (int y = 0; y < 8; ++y) {
                // Columns 8 to 15 of each row turn blue and 0 to 7 stay red, so a mirrored picture
                // can be told from a plain one.
                std::fill_n(&picture.at(8, y), 8, kFilmedRight);
            }
            return picture;
        }
    };

    struct Cameras final : Part<platform::Cameras> {
        using Part::Part;
        std::vector<platform::CameraDevice> devices() override { return {{"front", true}, {"back", false}}; }
        std::unique_ptr<platform::CameraFeed> open(const std::string& device, platform::PixelSize) override {
            script.runningCamera = device;
            return std::make_unique<Feed>(script);
        }
    };
};

} // namespace lessons
