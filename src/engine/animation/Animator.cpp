/*
 * Decides which state plays, either on direct request or through transitions, which are tested
 * against stored integers at the start of each step. Playing, resetting and setting parameters
 * pass through `begin`, which refuses on a hidden node and otherwise makes sure that the first
 * state has been entered since the node was shown. The base class then does the timing and posing.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Animator, "Animator");

void Transition::describe(Schema& schema) {
    schema.optional("from", &Transition::from);
    schema.required("to", &Transition::to);
    schema.optional("trigger", &Transition::trigger);
    schema.optional("when", &Transition::when);
    schema.optional("is", &Transition::is);
    schema.optional("unless", &Transition::unless);
}

void Animator::describe(Schema& schema) {
    Animated::describe(schema);
    schema.optional("transitions", &Animator::transitions_);
    schema.operation("play", &Animator::play);
    schema.operation("reset", &Animator::reset);
    schema.operation("restart", &Animator::restart);
    schema.operation("setTrigger", &Animator::setTrigger);
}

void Animator::play(std::string_view state) {
    if (begin() && indexOf(state) != currentIndex()) {
        enter(state);
    }
}

void Animator::reset() {
    if (begin()) {
        parameters_.clear();
        releasePose();
        enterFirstState();
    }
}

void Animator::restart(std::string_view state) {
    // A copy, because `state` may view the current name, which `reset` overwrites.
    const std::string name(state);
    reset();
    play(name);
}

void Animator::setTrigger(std::string_view name) {
    if (std::ranges::any_of(transitions_, [name](const Transition& way) { return way.trigger == name; })) {
        setBool(name, true);
    } else if (begin()) {
        // Unlike `play`, this starts the state again even if it is the current one.
        enter(name);
    }
}

void Animator::setInteger(std::string_view name, int value) {
    // `begin` has to come before the value is stored, because a new beginning clears the
    // parameters.
    if (!begin()) {
        return;
    }
    std::erase_if(parameters_, [name](const auto& entry) { return entry.key == name; });
    parameters_.push_back({std::string(name), value});
    // Transitions are tested in `step`, which is no longer called once an animation has ended and
    // its blend is over.
    wake();
}

void Animator::useStatesOf(const Animator& other) {
    transitions_ = other.transitions_;
    start_ = other.start_;
    replaceAnimations(other.animations_);
    begun_ = false;
    begin();
}

void Animator::onShow() {
    begin();
    wake();
}

void Animator::onHide() {
    begun_ = begun_ && node().isVisible();
}

bool Animator::begin() {
    if (!node().isVisible()) {
        return false;
    }
    if (!std::exchange(begun_, true)) {
        parameters_.clear();
        skipNextBlend();
        enterFirstState();
    }
    return true;
}

void Animator::enterFirstState() {
    if (!animations_.empty()) {
        enter(start_.empty() ? animations_.front().key : start_);
    }
}

bool Animator::step(float seconds) {
    // The first transition in the list that holds is taken, at most one in a step. The state it
    // enters already advances by this frame's seconds.
    const auto taken = std::ranges::find_if(transitions_, [this](const Transition& way) { return holds(way); });
    if (taken != transitions_.end()) {
        std::erase_if(parameters_, [&](const auto& entry) { return entry.key == taken->trigger; });
        enter(taken->to);
    }
    return Animated::step(seconds);
}

bool Animator::holds(const Transition& way) const {
    // An unset parameter reads as 0, so `is` 0 also holds for a `when` that was not set.
    const bool isSet = way.is == Transition::kAnyButZero ? valueOf(way.when) != 0 : valueOf(way.when) == way.is;
    if ((!way.when.empty() && !isSet) || (!way.unless.empty() && valueOf(way.unless) != 0)) {
        return false;
    }
    if (!way.from.empty() && indexOf(way.from) != currentIndex()) {
        return false;
    }
    // Without a trigger the goal must differ from the current state, or the transition would
    // restart it in every frame. A trigger is used up when taken, so it may lead back to the same
    // state.
    return way.trigger.empty() ? indexOf(way.to) != currentIndex() : valueOf(way.trigger) != 0;
}

int Animator::valueOf(std::string_view parameter) const {
    const int* value = parameters_.find(parameter);
    return value != nullptr ? *value : 0;
}

} // namespace engine
