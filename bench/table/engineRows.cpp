#include "common/Figures.h"
#include "common/Sprites.h"
#include "engine/base/Text.h"
#include "host/Player.h"
#include "platform/Archive.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "playtest/Driver.h"
#include "project/Samples.h"
#include "table/rows.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

namespace bench {
namespace {

using engine::concat;

constexpr float kLoadingSeconds = 2;
constexpr float kPlayingSeconds = 120;
constexpr double kNever = std::numeric_limits<double>::infinity();

double threadSeconds() {
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

/// All that the engine does for a frame, up to handing its triangles to a display that drops them.
double engineSeconds(int nodes) {
    playtest::Session session({.adjustServices = [](platform::Services& services) {
        services.display = platform::silentDisplay(services.display->size());
    }});
    addTweenedSprites(nodes);
    std::vector<double> frameSeconds;
    for (int frame = 0; frame < kSpriteFrames; ++frame) {
        const double start = threadSeconds();
        session.player().runAndDrawFrame();
        frameSeconds.push_back(threadSeconds() - start);
    }
    return median(frameSeconds);
}

/// A sound card that keeps game time, so that mixing and decoding sound are part of the frames.
class SimulatedCard final : public platform::AudioOutput {
public:
    bool audible() const override { return true; }
    void queue(std::span<const float> samples) override {
        queued_ += static_cast<int>(samples.size()) / platform::kOutputChannels;
    }
    int queuedFrames() const override { return queued_; }
    void discardQueued() override { queued_ = 0; }

    void playOneFrame() {
        queued_ = std::max(queued_ - static_cast<int>(platform::kOutputSampleRate * player::Player::kFrameSeconds), 0);
    }

private:
    int queued_ = 0;
};

/// The processor time of each frame of a mashed sample. Those that load and start a scene count as nothing.
std::vector<double> frameSecondsOf(const project::Sample& sample) {
    constexpr std::size_t kFramesToStart = 1;
    const auto card = std::make_shared<SimulatedCard>();
    std::vector<double> frames;
    std::vector<std::size_t> loads;
    const auto timeFrame = [&](const std::function<void()>& runFrame) {
        card->playOneFrame();
        const double start = threadSeconds();
        runFrame();
        frames.push_back(threadSeconds() - start);
    };
    const auto noteLoad = [&](const playtest::TraceLine& line) {
        if (line.kind == "scene") {
            loads.push_back(frames.size());
        }
    };
    playtest::Driver child({.adjustServices = [&](platform::Services& services) { services.audio = card; },
                            .onLine = noteLoad,
                            .aroundFrame = timeFrame});
    child.call(sample.operation, sample.id);
    child.wait(kLoadingSeconds);
    std::fill_n(frames.begin(), loads.back(), 0);
    child.mash(kPlayingSeconds);
    for (const std::size_t load : loads) {
        std::fill_n(frames.begin() + load, std::min(1 + kFramesToStart, frames.size() - load), 0);
    }
    return frames;
}

/// A lesson whose bundle is large, and the storage folder that holds it.
class LargeStoredBundle {
public:
    static constexpr std::string_view kLesson = "gamespre_Animals";
    static constexpr std::size_t kBytes = std::size_t{50} << 20;
    /// Many entries, since the directory is what opening reads.
    static constexpr std::size_t kFillers = 4000;

    LargeStoredBundle() {
        {
            playtest::Session session({.storage = folder_.path()});
            session.call("callGame", kLesson);
            session.until("scene");
            session.until("scene");
        }
        const std::string path = bundlePath();
        const platform::Archive stored = platform::Archive::onDisk(path);
        std::map<std::string, platform::Bytes> files;
        std::size_t bytes = 0;
        for (const std::string& name : stored.names()) {
            bytes += (files[name] = stored.read(name)).size();
        }
        // Bytes that do not shrink, as a bundle's media do not.
        std::minstd_rand dice;
        const std::size_t fillerBytes = (kBytes - std::min(bytes, kBytes)) / kFillers;
        for (std::size_t filler = 0; filler < kFillers; ++filler) {
            platform::Bytes& content = files[concat("filler/", filler, ".png")];
            content.resize(fillerBytes);
            std::ranges::generate(content, [&] { return static_cast<char>(dice()); });
        }
        const platform::Bytes archive = platform::writeArchive(files);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(archive.data(), std::ssize(archive));
        bundleBytes = archive.size();
    }

    const std::string& storage() const { return folder_.path(); }

    std::size_t bundleBytes = 0;

private:
    /// The one stored file that is a bundle.
    std::string bundlePath() const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            try {
                if (entry.is_regular_file() && platform::Archive::onDisk(entry.path()).contains("bundle.json")) {
                    return entry.path();
                }
            } catch (const platform::Error&) {
            }
        }
        throw std::runtime_error("the lesson stored no bundle");
    }

    platform::TemporaryFolder folder_;
};

/// The processor time of each frame from the call until the lesson's scene loads, the frames that load a scene left
/// out: all that opening the bundle does on the main thread.
std::vector<double> framesUntilLessonLoads(const LargeStoredBundle& bundle) {
    constexpr int kScenesOfALaunch = 2; // The loading screen's, then the lesson's.
    std::vector<double> frames;
    std::optional<int> scenes;
    const auto timeFrame = [&](const std::function<void()>& runFrame) {
        const std::optional<int> before = scenes;
        const double start = threadSeconds();
        runFrame();
        if (before && *before < kScenesOfALaunch) {
            frames.push_back(*scenes > *before ? 0 : threadSeconds() - start);
        }
    };
    const auto noteLoad = [&](const playtest::TraceLine& line) {
        if (line.kind == "scene" && scenes) {
            ++*scenes;
        }
    };
    playtest::Driver child({.storage = bundle.storage(), .onLine = noteLoad, .aroundFrame = timeFrame});
    scenes = 0;
    child.call("callGame", LargeStoredBundle::kLesson);
    child.until("scene");
    child.until("scene");
    return frames;
}

} // namespace

Outcome bundleOpening() {
    const LargeStoredBundle bundle;
    // As for the longest frame, each frame counts with the quicker of two runs.
    std::vector<double> frames = framesUntilLessonLoads(bundle);
    const std::vector<double> again = framesUntilLessonLoads(bundle);
    frames.resize(std::min(frames.size(), again.size()));
    std::ranges::transform(frames, again, frames.begin(), std::ranges::min);
    const auto slowest = std::ranges::max_element(frames);
    return {concat(milliseconds(*slowest, 1), " (frame ", slowest - frames.begin(), " of ", frames.size(), ", ",
                   fixed(static_cast<double>(bundle.bundleBytes) / (1 << 20)), " MiB)"),
            *slowest < 0.008};
}

Outcome growthWithNodes() {
    constexpr int kRounds = 9;
    constexpr int kFactor = 10;
    double few = kNever;
    double many = kNever;
    for (int round = 0; round < kRounds; ++round) {
        few = std::min(few, engineSeconds(kSprites));
        many = std::min(many, engineSeconds(kSprites * kFactor));
    }
    return {concat(fixed(many / few, 1), " times (", milliseconds(many, 3), " to ", milliseconds(few, 3), ")"),
            many / few <= kFactor};
}

Outcome longestFrame() {
    double longest = 0;
    std::string where;
    for (const project::Sample& sample : project::samples()) {
        // A run repeats exactly, so a frame that is slow only once was disturbed from outside.
        std::vector<double> frames = frameSecondsOf(sample);
        const std::vector<double> again = frameSecondsOf(sample);
        frames.resize(std::min(frames.size(), again.size()));
        std::ranges::transform(frames, again, frames.begin(), std::ranges::min);
        if (const auto slowest = std::ranges::max_element(frames); *slowest > longest) {
            longest = *slowest;
            where = concat(sample.id, ", frame ", slowest - frames.begin());
        }
    }
    return {concat(milliseconds(longest, 1), " (", where, ")"), longest < 0.008};
}

Outcome simulationSpeed() {
    std::vector<double> speeds;
    for (const project::Sample& sample : project::samples()) {
        playtest::Driver child;
        child.call(sample.operation, sample.id);
        child.wait(kLoadingSeconds);
        const double start = wallSeconds();
        child.mash(kPlayingSeconds);
        speeds.push_back(kPlayingSeconds / (wallSeconds() - start));
    }
    return {concat(fixed(median(speeds)), " times (slowest ", fixed(std::ranges::min(speeds)), ")"),
            median(speeds) >= 1000};
}

} // namespace bench
