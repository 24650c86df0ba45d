/*
 * Connects a component to the engine's systems, which do the actual work of timers, routines and
 * removal. An operation called by name is looked up in the type's schema only when it is due, so
 * an unknown name fails then and not when it is scheduled. Its job carries the name, by which it
 * is later found and cancelled.
 */
#include "engine/scene/Component.h"

#include "engine/base/NestingLimit.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Routines.h"
#include "engine/tween/Scheduler.h"

namespace engine {
namespace {

void scheduleByName(Component& owner, const std::string& operation, float seconds, float interval) {
    TweenJob& job = systemOf<Scheduler>().add(owner, seconds);
    job.name = operation;
    handleOf(job).then(owner, [&owner, operation, interval] {
        if (interval > 0) {
            // Booked before the call, so that the operation can cancel its own repetition. A first
            // delay of 2 and an interval of 0.5 seconds run it at about 2, 2.5 and 3.
            scheduleByName(owner, operation, interval, interval);
        }
        if (!owner.perform(operation)) {
            throw std::runtime_error(concat("there is no operation \"", operation, "\""));
        }
    });
}

std::vector<TweenJob*> scheduledByName(const Component& owner, std::string_view operation) {
    std::vector<TweenJob*> jobs = systemOf<Scheduler>().jobsOf(&owner);
    // Without a name, jobs that carry none are left alone.
    std::erase_if(jobs,
                  [&](const TweenJob* job) { return operation.empty() ? job->name.empty() : job->name != operation; });
    return jobs;
}

} // namespace

std::string Component::location() const {
    return node_ != nullptr ? node_->location() + ", component " + type_->name() : "";
}

void Component::setEnabled(bool enabled) {
    // A retired component still takes the new value, but `Lifecycle` is not told.
    if (std::exchange(enabled_, enabled) != enabled && !isRetired()) {
        systemOf<Lifecycle>().refresh(*this);
    }
}

void Component::removeFromNode() {
    systemOf<Lifecycle>().destroyLater(*this);
}

bool Component::perform(std::string_view operation, std::string_view argument) {
    const Operation* found = type_->schema().findOperation(operation);
    if (found != nullptr) {
        const NestingLimit limit("operations");
        found->call(*this, argument);
    }
    return found != nullptr;
}

void Component::performAfter(std::string_view operation, float seconds) {
    scheduleByName(*this, std::string(operation), seconds, 0);
}

void Component::performRepeatedly(std::string_view operation, float firstAfter, float interval) {
    scheduleByName(*this, std::string(operation), firstAfter, interval);
}

void Component::cancelPerform(std::string_view operation) {
    for (TweenJob* job : scheduledByName(*this, operation)) {
        job->cancel();
    }
}

bool Component::willPerform(std::string_view operation) const {
    return !scheduledByName(*this, operation).empty();
}

RunningRoutine Component::run(Routine routine) {
    if (!node_->isVisible() || isRetired()) {
        return {};
    }
    // Set before the start, because the routine runs to its first wait at once and may itself call
    // `stopRoutines`.
    hasRoutines_ = true;
    return systemOf<Routines>().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) {
        systemOf<Routines>().stopAll(*this);
    }
}

} // namespace engine
