#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct InputEvent;
struct Services;
} // namespace platform
namespace player {
class Player;
}
namespace server {
class SampleServer;
}

namespace playtest {

/// Thrown when a command cannot be carried out. In a test it ends the test as a failure.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole frames that cover so many seconds.
int framesIn(float seconds);

struct TraceLine {
    /// "sound cat": what searches look at.
    std::string event() const { return kind + " " + detail; }
    /// "3.50 sound cat".
    std::string text() const;

    float seconds = 0;
    std::int64_t frame = 0; ///< Of the frames that the session has run, paused or not.
    std::string kind;       ///< "scene", "sound", "text", "screen", "host" or "error".
    std::string detail;
};

struct Options {
    std::uint64_t seed = 1;
    std::string storage;  ///< A folder; a fresh temporary one by default.
    std::string server;   ///< An address; by default the packed samples are served on loopback.
    std::string packaged; ///< A folder; the packed one by default.
    std::string platformName = "Linux";
    std::map<std::string, std::string, std::less<>> settings; ///< Read by `host::setting`.
    std::function<void(platform::Services&)> adjustServices;  ///< Replaces parts of the machine before the start.
    std::function<void(const TraceLine&)> onLine;
    std::function<void(std::string_view)> onLog;                            ///< Every message of the log, of any level.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame; ///< Runs each frame, to time it.
};

/// The real player with no screen, on a simulated clock that stands still while a request is under way, and the trace
/// of all that it does. There is one at a time.
class Session {
public:
    static constexpr float kPatienceSeconds = 60;

    explicit Session(Options options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Calls an operation as a host does, and runs until the end of the frame that delivers it.
    void call(std::string_view operation, std::string_view text = {});

    void frames(int count = 1);
    void wait(float seconds);
    /// Runs until a trace line holds `text`, such as "sound cat", and returns the seconds waited. It looks at the lines
    /// since the last call or gesture began, but never twice at the line that ended an earlier wait.
    float until(std::string_view text, float timeout = kPatienceSeconds);
    float until(const std::function<bool()>& condition, float timeout = kPatienceSeconds);
    /// Game seconds, as in the trace. They stand still while the game is paused.
    float now() const;
    /// Paused or not.
    std::int64_t framesRun() const;

    const std::vector<TraceLine>& lines() const;
    /// The frames in which the child touched or let go of the screen, or pressed a key, as `TraceLine::frame` counts.
    const std::vector<std::int64_t>& presses() const;
    /// The whole trace, or its last lines, as text.
    std::string trace(std::size_t lastLines = SIZE_MAX) const;
    /// When the latest line that holds `text` was written.
    float timeOf(std::string_view text) const;
    /// How many lines hold `text`.
    int countOf(std::string_view text) const;
    /// The texts of "IDFinish", in order.
    std::vector<std::string> hostCalls() const;
    /// The names of the clips that have started, in order.
    std::vector<std::string> sounds() const { return detailsOf("sound"); }
    bool heard(std::string_view clip) const;
    std::vector<std::string> errors() const { return detailsOf("error"); }
    /// They are not in the trace.
    const std::vector<std::string>& warnings() const;
    /// Empties the trace, the presses, the warnings and the list of requests, which would otherwise grow without end.
    void forgetRecords();

    /// The session's own server, whose answers a test may change. There is none when an address was given.
    server::SampleServer& server();
    /// The paths asked of it, in order.
    std::vector<std::string> requests();
    const std::string& storageFolder() const;
    platform::Services& services();
    player::Player& player();

    /// Saves the stage as a PNG.
    void shot(const std::string& file);

protected:
    /// Destroys the player, so that what it logs on its way out is in the trace.
    void close();
    void send(platform::InputEvent event);
    /// Makes `until` forget what has been traced so far.
    void beginAction();
    /// The first line that the last call or gesture can have caused.
    std::size_t actionLine() const;
    /// False when the time ran out first.
    bool runUntil(const std::function<bool()>& condition, float timeout);

private:
    struct State;

    std::vector<std::string> detailsOf(std::string_view kind) const;

    std::unique_ptr<State> state_;
};

} // namespace playtest
