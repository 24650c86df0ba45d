#include "common/Figures.h"
#include "common/Sprites.h"
#include "engine/base/Text.h"
#include "host/Player.h"
#include "platform/Services.h"
#include "playtest/Driver.h"
#include "project/Samples.h"
#include "table/rows.h"

#include <limits>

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

} // namespace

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
