#pragma once

#include "engine/System.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Services;
}

namespace engine {

struct WorldSettings {
    std::string packagedFolder; ///< Read-only files that ship with the player.
    std::string storageFolder;  ///< Where downloads are kept. Nothing is written outside it.
    std::string platformName = "Linux";
    std::uint64_t seed = 1;
    std::map<std::string, std::string, std::less<>> values;            ///< Read by `host::setting`.
    std::map<std::string, std::string, std::less<>> packagedOverrides; ///< Packaged files replaced, by path.

    std::function<std::string(std::string_view method, std::string_view text)> onHostCall;
    std::function<void()> onQuit;
    std::function<void()> onPortrait;
    std::function<void(std::string_view kind, std::string_view detail)> onTrace;
};

/// One run of the engine: its systems and its frame. There is at most one at a time, and the engine's free functions
/// act on it. Lesson code never sees this class.
class World {
public:
    World(platform::Services& services, WorldSettings settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws when there is none.
    static World& current();
    static bool exists();

    /// Runs 1/60 s. `draw`, if given, is called after layout.
    void runFrame(const std::function<void()>& draw = {});
    /// Blocks until no request or other background work is under way. A simulated clock calls it before each frame.
    void settle();

    platform::Services& services() const { return services_; }
    const WorldSettings& settings() const { return settings_; }

private:
    friend System& detail::findSystem(int index, std::unique_ptr<System> (*make)());

    void callSystems(void (System::*moment)());

    platform::Services& services_;
    WorldSettings settings_;
    std::vector<std::unique_ptr<System>> systems_; ///< In the order they were made.
    std::vector<System*> systemsByIndex_;
};

/// Takes the random source back to the world's seed, so that two runs can be compared from here on.
void restartRandom();

} // namespace engine
