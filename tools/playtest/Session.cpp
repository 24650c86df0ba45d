/*
 * Runs a player frame by frame and keeps a trace of what it reports. Its callbacks and the
 * captured log both end in `State::record`, which stamps each line with the game time and the
 * frame. The waits share `runUntil`, which tests a condition between frames; a wait for text reads
 * the trace from a cursor that each call or gesture moves to the end. The other queries search the
 * stored lines. Once the session is closed, the records can still be read, but nothing may run the
 * player.
 */
#include "playtest/Session.h"

#include "engine/World.h"
#include "engine/base/Text.h"
#include "engine/draw/Renderer.h"
#include "engine/time/Clock.h"
#include "host/Player.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "project/Folders.h"
#include "server/SampleServer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace playtest {

using engine::concat;
using platform::log::Level;

namespace {

// Written by `onFinish` and cut off again by `hostCalls`, which tells these lines from other
// "host" lines such as "quit" by it.
constexpr std::string_view kFinishPrefix = "IDFinish ";

// Matches any part of "kind detail", so "sound cat" is also found in "sound catch".
bool holds(const TraceLine& line, std::string_view text) {
    return line.event().find(text) != std::string::npos;
}

/// Hands the log to a sink for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(platform::log::Sink sink) : previous_(platform::log::setSink(std::move(sink))) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Puts back the sink that was there before. A copy would do so a second time, hence no
    // copying.
    ~LogCapture() { platform::log::setSink(std::move(previous_)); }

private:
    platform::log::Sink previous_;
};

} // namespace

// Rounds up, so that even a single tick takes a whole frame. If a frame had 10 ticks, 21 ticks
// would give (21 + 9) / 10 = 3 frames.
int framesIn(float seconds) {
    return static_cast<int>((engine::toTicks(seconds) + engine::kTicksPerFrame - 1) / engine::kTicksPerFrame);
}

std::string TraceLine::text() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f ", seconds);
    // Line breaks become blanks, so that each entry stays on one line of the printed trace.
    return time + engine::replaceAll(event(), "\n", " ");
}

struct Session::State {
    explicit State(Options given);

    player::Settings playerSettings();
    void record(std::string_view kind, std::string_view detail);
    void log(Level level, std::string_view message);

    Options options;
    std::vector<TraceLine> lines;
    std::vector<std::int64_t> presses;
    std::vector<std::string> warnings;
    // Both are indexes into `lines`. A successful wait for text moves `unreadLine` on, while
    // `actionLine` stays where the action began.
    std::size_t actionLine = 0;
    std::size_t unreadLine = 0;
    std::int64_t framesRun = 0;
    // The last game time that was read; it stands in when the clock cannot be asked.
    float seconds = 0;
    bool running = false; ///< The clock can be asked.

    // The order of the members matters, as they are destroyed from the bottom up. The player goes
    // first, while its server, its folder and the log sink still exist. The sink writes to the
    // records above, so they must be made before it and outlive it.
    LogCapture capture{[this](Level level, std::string_view message) { log(level, message); }};
    std::optional<platform::TemporaryFolder> temporaryStorage;
    std::optional<server::SampleServer> server;
    std::optional<player::Player> player;
};

Session::State::State(Options given) : options(std::move(given)) {
    if (options.storage.empty()) {
        options.storage = temporaryStorage.emplace().path();
    }
    if (options.server.empty()) {
        options.server = server.emplace(project::contentFolder() + "/server").url();
    }
    if (options.packaged.empty()) {
        options.packaged = project::contentFolder() + "/packaged";
    }
    // The settings are read from `options`, so the gaps there must be filled by now. `running`
    // follows only once the player exists; lines recorded while it is being made carry 0 seconds.
    player.emplace(playerSettings());
    running = true;
}

// The callbacks hold `this`, so the state must stay at one address; the session keeps it behind a
// pointer.
player::Settings Session::State::playerSettings() {
    return {.packagedFolder = options.packaged,
            .storageFolder = options.storage,
            .server = options.server,
            .platformName = options.platformName,
            .seed = options.seed,
            .values = options.settings,
            .window = false,
            .adjustServices = options.adjustServices,
            .onFinish = [this](std::string_view text) { record("host", concat(kFinishPrefix, text)); },
            .onQuit = [this] { record("host", "quit"); },
            .onPortrait = [this] { record("screen", "portrait"); },
            .onTrace = [this](std::string_view kind, std::string_view detail) { record(kind, detail); }};
}

void Session::State::record(std::string_view kind, std::string_view detail) {
    if (running) {
        seconds = engine::gameClock().gameSeconds();
    }
    // `framesRun` goes up after a frame, so a line from within the very first frame has the number
    // 0.
    lines.push_back({seconds, framesRun, std::string(kind), std::string(detail)});
    if (options.onLine) {
        // The reference points into `lines` and holds only until another line is added.
        options.onLine(lines.back());
    }
}

void Session::State::log(Level level, std::string_view message) {
    if (level == Level::Error) {
        record("error", message);
    } else if (level == Level::Warning) {
        record("warning", message);
    }
    if (options.onLog) {
        options.onLog(message);
    }
    if (level == Level::Warning) {
        warnings.emplace_back(message);
    }
}

// Runs frames until the calls waiting at the start are delivered, and throws `Failure` if that
// takes longer than the default patience.
Session::Session(Options options) : state_(std::make_unique<State>(std::move(options))) {
    until([this] { return !state_->player->hasWaitingCalls(); });
}

Session::~Session() {
    close();
}

void Session::close() {
    // Must come before the player goes: whatever is recorded during its destruction then takes the
    // last known time and does not ask the clock. A second close does no harm, as resetting an
    // empty optional does nothing.
    state_->running = false;
    state_->player.reset();
}

void Session::call(std::string_view operation, std::string_view text) {
    // Comes before the call, so that lines written during the call itself can still satisfy a
    // later `until`.
    beginAction();
    state_->player->call(operation, text);
    until([this] { return !state_->player->hasWaitingCalls(); });
}

void Session::send(platform::InputEvent event) {
    using Kind = platform::InputEvent::Kind;
    if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp || event.kind == Kind::KeyDown ||
        event.kind == Kind::Text) {
        // Noted before the player handles the event, with the same count that `record` uses: a
        // press and the lines it causes at once share a frame number. Moves and key releases are
        // not noted.
        state_->presses.push_back(framesRun());
    }
    state_->player->handle(event);
}

void Session::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine::World::current().settle();
        const auto runFrame = [this] { state_->player->runFrame(); };
        // The wrapper has to call the function that it is given, or the frame is counted without
        // having run.
        state_->options.aroundFrame ? state_->options.aroundFrame(runFrame) : runFrame();
        ++state_->framesRun;
    }
}

void Session::wait(float seconds) {
    frames(framesIn(seconds));
}

bool Session::runUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame and again after the last: two frames allow
    // three tests, and a timeout of 0 allows one. The timeout must not be negative, since the
    // count down ends only at exactly 0.
    for (int left = framesIn(timeout); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        frames();
    }
    return true;
}

float Session::until(const std::function<bool()>& condition, float timeout) {
    const std::int64_t start = framesRun();
    if (!runUntil(condition, timeout)) {
        throw Failure(concat("what was waited for did not happen within ", timeout, " s"));
    }
    // Counted in frames and not read from the clock, so time spent paused is included.
    return engine::toSeconds((framesRun() - start) * engine::kTicksPerFrame);
}

float Session::until(std::string_view text, float timeout) {
    const std::int64_t start = framesRun();
    std::size_t next = state_->unreadLine;
    const auto found = [&] {
        while (next < lines().size()) {
            if (holds(lines()[next++], text)) {
                return true;
            }
        }
        return false;
    };
    if (!runUntil(found, timeout)) {
        throw Failure(concat("no trace line held \"", text, "\" within ", timeout, " s"));
    }
    state_->unreadLine = next;
    return engine::toSeconds((framesRun() - start) * engine::kTicksPerFrame);
}

float Session::now() const {
    return state_->running ? engine::gameClock().gameSeconds() : state_->seconds;
}

std::int64_t Session::framesRun() const {
    return state_->framesRun;
}

void Session::beginAction() {
    state_->actionLine = state_->unreadLine = lines().size();
}

std::size_t Session::actionLine() const {
    return state_->actionLine;
}

const std::vector<TraceLine>& Session::lines() const {
    return state_->lines;
}

const std::vector<std::int64_t>& Session::presses() const {
    return state_->presses;
}

std::string Session::trace(std::size_t lastLines) const {
    std::string text;
    // The smaller of the two counts keeps the unsigned subtraction from wrapping: 10 lines asked
    // of 3 start at 0.
    for (std::size_t i = lines().size() - std::min(lastLines, lines().size()); i < lines().size(); ++i) {
        text += lines()[i].text() + "\n";
    }
    return text;
}

float Session::timeOf(std::string_view text) const {
    const auto line =
        std::find_if(lines().rbegin(), lines().rend(), [text](const TraceLine& each) { return holds(each, text); });
    if (line == lines().rend()) {
        throw Failure(concat("no trace line holds \"", text, "\""));
    }
    return line->seconds;
}

int Session::countOf(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines(), [text](const TraceLine& each) { return holds(each, text); }));
}

std::vector<std::string> Session::detailsOf(std::string_view kind) const {
    std::vector<std::string> details;
    for (const TraceLine& line : lines()) {
        if (line.kind == kind) {
            details.push_back(line.detail);
        }
    }
    return details;
}

std::vector<std::string> Session::hostCalls() const {
    std::vector<std::string> texts;
    for (const std::string& detail : detailsOf("host")) {
        if (detail.starts_with(kFinishPrefix)) {
            texts.push_back(detail.substr(kFinishPrefix.size()));
        }
    }
    return texts;
}

// Compares the whole name, unlike the text searches: "cat" does not match "catch".
bool Session::heard(std::string_view clip) const {
    return std::ranges::any_of(lines(),
                               [clip](const TraceLine& line) { return line.kind == "sound" && line.detail == clip; });
}

const std::vector<std::string>& Session::warnings() const {
    return state_->warnings;
}

void Session::forgetRecords() {
    // A fresh vector also gives the memory back, which `clear` would not. References into the old
    // records are invalid from here on.
    state_->lines = std::vector<TraceLine>();
    state_->presses = std::vector<std::int64_t>();
    state_->warnings = std::vector<std::string>();
    // Needed after the lines are gone, as the cursors would otherwise point past the end and skip
    // what comes next. The count of frames runs on.
    beginAction();
    if (state_->server) {
        state_->server->clearRequests();
    }
}

server::SampleServer& Session::server() {
    if (!state_->server) {
        throw Failure("the session was given a server's address and has none of its own");
    }
    return *state_->server;
}

std::vector<std::string> Session::requests() {
    return server().requests();
}

const std::string& Session::storageFolder() const {
    return state_->options.storage;
}

platform::Services& Session::services() {
    return state_->player->services();
}

player::Player& Session::player() {
    return *state_->player;
}

void Session::shot(const std::string& file) {
    std::error_code ignored;
    // An error here is ignored because a folder that is really missing makes the write below fail.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    // The flush brings out a write error while it can still be checked; the destructor would
    // swallow it.
    if (!(out << engine::renderer().screenshot() << std::flush)) {
        throw Failure(concat("cannot write ", file));
    }
}

} // namespace playtest
