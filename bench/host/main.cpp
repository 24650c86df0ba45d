// A host like the desktop one, which plays one scenario in a window and reports its figures.

#include "common/Figures.h"
#include "common/Sprites.h"
#include "engine/draw/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "host/Player.h"
#include "host/desktop/RealTimeLoop.h"
#include "host/desktop/heap.h"
#include "platform/Services.h"
#include "playtest/Sight.h"
#include "project/Folders.h"

#include <map>
#include <random>

namespace {

using namespace bench;
using Turn = desktop::RealTimeLoop::Turn;

constexpr double kPatienceSeconds = 20;
/// Every launch opens a scene that loads, and then the lesson's or the game's own.
constexpr int kScenesOfALaunch = 2;

struct Arguments {
    std::string id;
    std::string server;
    std::string storage;
};

/// Passes sound on to the card, and counts it.
class CountedAudio final : public platform::AudioOutput {
public:
    explicit CountedAudio(std::shared_ptr<AudioOutput> card) : card_(std::move(card)) {}

    bool audible() const override { return card_->audible(); }
    int queuedFrames() const override { return card_->queuedFrames(); }
    void discardQueued() override { card_->discardQueued(); }
    void queue(std::span<const float> samples) override {
        seconds += static_cast<double>(samples.size()) / (platform::kOutputSampleRate * platform::kOutputChannels);
        card_->queue(samples);
    }

    double seconds = 0;

private:
    std::shared_ptr<AudioOutput> card_;
};

/// Whether the window is drawn in software, for the bare program to do the same.
void reportDrawing(player::Player& player) {
    report("software", player.services().display->drawsOnWholePixels() ? 1 : 0);
}

class Host {
public:
    explicit Host(const Arguments& arguments, bool window = true)
        : player({.packagedFolder = project::contentFolder() + "/packaged",
                  .storageFolder = arguments.storage,
                  .server = arguments.server,
                  .window = window,
                  .fitsScreen = false, // The bare program draws at the stage's size too.
                  .adjustServices =
                      [this](platform::Services& services) {
                          services.audio = audio = std::make_shared<CountedAudio>(services.audio);
                      },
                  .onTrace = [this](std::string_view kind, std::string_view) { note(kind); }}) {
        reportDrawing(player);
    }

    /// Runs in real time. `isOver` is asked after each turn of the loop.
    void runUntil(const std::function<bool(const Turn&)>& isOver) {
        const double deadline = wallSeconds() + kPatienceSeconds;
        desktop::RealTimeLoop loop;
        loop.run(player, [&](const Turn& turn) {
            longestTurnSeconds = std::max(longestTurnSeconds, turn.seconds);
            if (isOver(turn)) {
                loop.stop();
            } else if (wallSeconds() > deadline) {
                throw std::runtime_error("what was waited for did not happen");
            }
        });
    }

    void runFor(double seconds) {
        runUntil([end = wallSeconds() + seconds](const Turn&) { return wallSeconds() >= end; });
    }

    /// Runs until the lesson or the game that was called for is on the screen.
    void awaitLaunch() {
        runUntil([this](const Turn& turn) {
            // A scene comes in after its frame's drawing.
            return turn.drew && scenes_ > kScenesOfALaunch && engine::gameClock().frame() > sceneFrame_;
        });
    }

    /// As the desktop host does.
    void openLesson(std::string_view id, std::string_view operation = "callGame") {
        player.call(operation, id);
        desktop::RealTimeLoop::giveHeadStart(player);
        awaitLaunch();
    }

    void tap(engine::Vec2 point) {
        using Kind = platform::InputEvent::Kind;
        const engine::Vec2 window = engine::renderer().screenToWindow(point);
        for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
            player.handle({.kind = kind, .x = window.x, .y = window.y});
            player.runFrame();
        }
    }

private:
    void note(std::string_view traceKind) {
        if (traceKind == "scene") {
            ++scenes_;
            sceneFrame_ = engine::gameClock().frame();
        }
    }

    int scenes_ = 0; ///< With the one that the player opens by itself.
    std::int64_t sceneFrame_ = 0;

public:
    double longestTurnSeconds = 0;
    std::shared_ptr<CountedAudio> audio;
    player::Player player; ///< Last, since its callbacks use the rest.
};

void start(const Arguments& arguments) {
    Host host(arguments);
    host.openLesson(arguments.id);
    report("shownAt", wallSeconds());
}

/// A minute and a half of random taps, hurried by drawing only some of the frames. The id is "OPERATION:ID".
void play(const Arguments& arguments) {
    constexpr int kTaps = 90;
    constexpr int kFramesPerDrawing = 10;
    const std::size_t colon = arguments.id.find(':');
    Host host(arguments);
    host.openLesson(arguments.id.substr(colon + 1), arguments.id.substr(0, colon));
    std::minstd_rand dice;
    for (int tap = 0; tap < kTaps; ++tap) {
        for (int frame = 0; frame < engine::kFramesPerSecond; ++frame) {
            frame % kFramesPerDrawing == 0 ? void(host.player.runAndDrawFrame()) : host.player.runFrame();
        }
        if (const std::vector<playtest::Aim> aims = playtest::Sight().tappables(); !aims.empty()) {
            host.tap(aims[dice() % aims.size()].point);
        }
    }
    report("peakMebibytes", peakMebibytes());
}

/// A lesson in play with game time stopped, since its mascot never stands still otherwise.
void still(const Arguments& arguments) {
    constexpr double kSettlingSeconds = 3;
    constexpr double kMeasuredSeconds = 5;
    Host host(arguments);
    host.openLesson(arguments.id);
    host.runFor(1);
    host.tap(playtest::Sight().tappables().at(0).point);
    host.runFor(kSettlingSeconds);
    engine::gameClock().setTimeScale(0);
    host.runFor(1);

    host.audio->seconds = 0;
    const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    host.runFor(kMeasuredSeconds);
    report("cpuShare", (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / kMeasuredSeconds);
    if (host.audio->seconds < kMeasuredSeconds - 1) {
        throw std::runtime_error("no music was playing");
    }
}

/// The first screen of a sample, left alone with its ambient motion. The id is "OPERATION:ID".
void waitForAnswer(const Arguments& arguments, bool window) {
    constexpr double kSettlingSeconds = 2;
    constexpr double kMeasuredSeconds = 2;
    const std::size_t colon = arguments.id.find(':');
    Host host(arguments, window);
    host.openLesson(arguments.id.substr(colon + 1), arguments.id.substr(0, colon));
    host.runFor(kSettlingSeconds);
    const double start = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    host.runFor(kMeasuredSeconds);
    report("cpuShare", (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / kMeasuredSeconds);
}

void waiting(const Arguments& arguments) {
    waitForAnswer(arguments, true);
}

void waitingOffscreen(const Arguments& arguments) {
    waitForAnswer(arguments, false);
}

void sprites(const Arguments& /*arguments*/) {
    const platform::ServiceSettings machine{
        .packagedFolder = project::contentFolder() + "/packaged",
        .display = {.size = {static_cast<int>(engine::kScreenSize.x), static_cast<int>(engine::kScreenSize.y)},
                    .waitForRefresh = false}};
    player::Player player({.window = false, .adjustServices = [&machine](platform::Services& services) {
                               services = platform::desktopServices(machine);
                           }});
    player.runFrame();
    reportDrawing(player);
    addTweenedSprites(kSprites);
    std::vector<double> frameSeconds;
    for (int frame = 0; frame < kSpriteFrames; ++frame) {
        const double start = wallSeconds();
        while (player.services().input->poll()) {
        }
        player.runAndDrawFrame();
        frameSeconds.push_back(wallSeconds() - start);
    }
    report("frameSeconds", median(frameSeconds));
}

void quiz(const Arguments& arguments) {
    Host host(arguments);
    host.runFor(0.5);
    host.longestTurnSeconds = 0;
    const double start = wallSeconds();
    host.player.call("LoadGame", arguments.id);
    host.awaitLaunch();
    report("startSeconds", wallSeconds() - start);
    report("longestSeconds", host.longestTurnSeconds);
}

} // namespace

int main(int argc, char** argv) try {
    desktop::keepHeapSmall();
    const std::map<std::string, void (*)(const Arguments&)> scenarios{{"start", start},
                                                                      {"play", play},
                                                                      {"still", still},
                                                                      {"sprites", sprites},
                                                                      {"quiz", quiz},
                                                                      {"waiting", waiting},
                                                                      {"waitingOffscreen", waitingOffscreen}};
    if (argc != 5 || !scenarios.contains(argv[1])) {
        throw std::runtime_error(
            "usage: measured-host start|play|still|sprites|quiz|waiting|waitingOffscreen ID SERVER STORAGE");
    }
    scenarios.at(argv[1])({.id = argv[2], .server = argv[3], .storage = argv[4]});
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "measured-host: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
