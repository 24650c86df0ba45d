/*
 * Owns the engine's systems and runs each frame as a fixed sequence of hooks, timers, drawing and
 * cleanup. One world at a time is reachable through `running`, and `systemOf` and the host
 * functions work on that one. Systems are made on first request and kept twice: owned in order of
 * creation, and listed by type index for lookup. The host functions pass requests to listeners in
 * the settings, and a listener that is not set is skipped.
 */
#include "engine/World.h"

#include "engine/Host.h"
#include "engine/base/RunVar.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/time/Routines.h"
#include "engine/tween/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
World* running = nullptr;
}

World::World(platform::Services& services, WorldSettings settings)
    : services_(services), settings_(std::move(settings)) {
    // Checked before `running` is assigned, so a refused second world leaves the first one
    // current.
    if (running != nullptr) {
        throw std::logic_error("only one player can exist at a time");
    }
    // Must precede any use of a system, because `findSystem` goes through `current()`.
    running = this;
    detail::Resettable::resetAll();
    scenes();
}

World::~World() {
    // Scenes close while all systems still exist and `running` is still set, so components can use
    // both as they end.
    scenes().closeAll();
    systemOf<Routines>().discardStopped();
    systemOf<Lifecycle>().freeDestroyed();
    detail::Resettable::resetAll();
    // The newest system goes first. If a destructor requests a system that is already gone, a new
    // one is appended, and the loop removes that too.
    while (!systems_.empty()) {
        const std::unique_ptr<System> last = std::move(systems_.back());
        systems_.pop_back();
        std::ranges::replace(systemsByIndex_, last.get(), nullptr);
    }
    running = nullptr;
}

World& World::current() {
    if (running == nullptr) {
        throw std::logic_error("no player is running");
    }
    return *running;
}

bool World::exists() {
    return running != nullptr;
}

void World::runFrame(const std::function<void()>& draw) {
    auto& clock = gameClock();
    auto& lifecycle = systemOf<Lifecycle>();
    auto& routines = systemOf<Routines>();

    scenes().applyHostChanges();
    clock.advance();
    callSystems(&System::beginFrame);
    // While game time stands still, fixed steps and physics are left out, but the rest of the
    // frame runs.
    if (clock.isAdvancing()) {
        lifecycle.callEach(Hook::FixedStep, &Component::onFixedStep);
        callSystems(&System::stepPhysics);
    }
    lifecycle.startPending();
    lifecycle.callEach(Hook::Frame, &Component::onFrame);
    routines.resumeDue();

    // What was shown so far starts before its first zero-delay step, and before it is drawn.
    lifecycle.startPending();
    systemOf<Scheduler>().runPass();
    // Timers and tweens may have shown more components, which start before `onLateFrame`.
    lifecycle.startPending();
    callSystems(&System::animate);
    lifecycle.callEach(Hook::LateFrame, &Component::onLateFrame);

    callSystems(&System::layOut);
    if (draw) {
        draw();
    }

    routines.resumeAtEndOfFrame();
    lifecycle.destroyPending();
    scenes().applyChanges();
    // As in the destructor, stopped routines are discarded before destroyed objects are freed.
    routines.discardStopped();
    lifecycle.freeDestroyed();
    callSystems(&System::endFrame);
}

void World::settle() {
    for (bool settled = false; !settled;) {
        settled = true;
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            // The call stands left of `&&` so that it is made even after another system has
            // answered false. One false means another round for all.
            settled = systems_[i]->settle() && settled;
        }
    }
}

void World::callSystems(void (System::*moment)()) {
    // By index: a system may make another.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        (*systems_[i].*moment)();
    }
}

int detail::nextSystemIndex() {
    static int count = 0;
    return count++;
}

System& detail::findSystem(int index, std::unique_ptr<System> (*make)()) {
    World& world = World::current();
    const auto place = static_cast<std::size_t>(index);
    // Indices belong to types and outlast a world. If a new world is first asked for index 5, the
    // table grows to six places, five of them null.
    if (place >= world.systemsByIndex_.size()) {
        world.systemsByIndex_.resize(place + 1);
    }
    if (world.systemsByIndex_[place] == nullptr) {
        // The constructor may request other systems and so resize the table, which is why the
        // place is looked up again by index. Those others enter `systems_` earlier and are
        // therefore destroyed later than this one.
        std::unique_ptr<System> system = make();
        world.systemsByIndex_[place] = system.get();
        world.systems_.push_back(std::move(system));
    }
    return *world.systemsByIndex_[place];
}

std::string host::call(std::string_view method, std::string_view text) {
    const auto& listener = World::current().settings().onHostCall;
    return listener ? listener(method, text) : std::string();
}

const std::string& host::platformName() {
    return World::current().settings().platformName;
}

std::string host::setting(std::string_view name, std::string_view fallback) {
    const auto& values = World::current().settings().values;
    const auto found = values.find(name);
    // A value configured as empty is returned as it is; the fallback serves names that are absent.
    return found != values.end() ? found->second : std::string(fallback);
}

void host::turnToPortrait() {
    if (const auto& listener = World::current().settings().onPortrait) {
        listener();
    }
}

void host::quit() {
    if (const auto& listener = World::current().settings().onQuit) {
        listener();
    }
}

} // namespace engine
