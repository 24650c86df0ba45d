#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
struct InputEvent;
struct Services;
} // namespace platform

namespace player {

struct Settings {
    std::string packagedFolder; ///< The read-only files that ship with the application.
    std::string storageFolder;  ///< Where downloaded lessons are kept.
    /// The address of the content server and the quiz service. Empty leaves the packaged "db.bytes" in force.
    std::string server;
    std::string platformName = "Linux"; ///< The first folder of a bundle's path, on the server and in storage.
    std::uint64_t seed = 1;             ///< The same seed and the same input give the same run.
    std::map<std::string, std::string, std::less<>> values; ///< Further settings that lessons read by name.

    bool window = true; ///< Opens a window and the sound card; otherwise it draws off the screen and is silent.
    /// The window opens at the largest size of the stage's shape that fits the screen, whole; otherwise at the
    /// stage's own size, in pixels.
    bool fitsScreen = true;
    /// Lets the host put its own display, sound output or files in place before the player starts.
    std::function<void(platform::Services&)> adjustServices;

    /// "IDFinish": a lesson has ended. The lesson stays up until the host calls for something else.
    std::function<void(std::string_view text)> onFinish;
    /// A scene asks to be closed. The player must not be destroyed inside this or any other callback.
    std::function<void()> onQuit;
    /// A game asks for an upright screen. Nothing asks to turn it back, and a host that cannot turn may ignore it.
    std::function<void()> onPortrait;
    std::function<void(std::string_view kind, std::string_view detail)> onTrace;
};

/// The lesson player, as a host application embeds it. There is one at a time, on one thread; each starts afresh.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Throws when a window is wanted and there is no screen.
    explicit Player(Settings settings);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// Calls an operation by name: "callGame" with a content id, "LoadGame" with a quiz number, "ComBackGame", "pause",
    /// "play", or "Load" with a scene's path. Calls are delivered in order, one at the start of each frame, so they are
    /// safe inside a callback too. One that nothing offers is logged as an error.
    void call(std::string_view operation, std::string_view text = {});
    bool hasWaitingCalls() const;

    /// Passes on an event of the window, for the next frame.
    void handle(const platform::InputEvent& event);

    /// Advances everything by `kFrameSeconds`.
    void runFrame();
    /// The same, and draws the frame unless it looks like the last one or its pictures are still being decoded. Tells
    /// whether it drew.
    bool runAndDrawFrame();

    /// Waits, for `mostSeconds` at most, until the work that frames have handed to other threads is done: reading a
    /// stored bundle, decoding pictures. The next frame then finds it there, as it would on a simulated clock. Tells
    /// whether it is done.
    bool awaitBackgroundWork(double mostSeconds);

    platform::Services& services();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace player
