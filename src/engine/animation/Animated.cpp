/*
 * Plays one named animation at a time on a node's rig, in game time. `enter` sets up the play and
 * wakes the component, after which the system passes each frame's seconds to `step`: it moves the
 * time on, poses the rig, reaches the events passed and calls `finish` after the last play. Events
 * and signals run other code in the midst of this. `enter` and `halt` therefore raise `entries_`,
 * and a step that finds it changed leaves its remaining events and its ending alone.
 */
#include "engine/animation/Animated.h"

#include "engine/scene/Action.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Lets a sum of frames reach a length that it misses only by rounding.
constexpr double kSlackSeconds = 1e-4;
// Lies below an event at 0 even with the slack taken off, so that event is reached too.
constexpr double kBeforeStart = -1;
constexpr float kTopSpeed = 1e6F;

} // namespace

/// Steps the animators and skeletons that have something to do.
class Animations final : public System {
public:
    void add(Animated& animated) { awake_.emplace_back(animated); }

    void animate() override {
        if (awake_.empty() || !gameClock().isAdvancing()) {
            return;
        }
        const float seconds = gameClock().frameSeconds();
        // The count is taken beforehand, so an animator added during a step waits for the next
        // frame. Access is by index because `add` may move the vector's storage.
        for (std::size_t i = 0, count = awake_.size(); i < count; ++i) {
            Animated* animated = awake_[i].get();
            bool goesOn = animated != nullptr && animated->isLive();
            if (goesOn) {
                guarded(*animated, [&] { goesOn = animated->step(seconds); });
            }
            // The reference may have become null during the step, so it is tested again before
            // `animated` is touched.
            if (!goesOn && awake_[i]) {
                animated->awake_ = false;
                awake_[i] = nullptr;
            }
        }
        std::erase_if(awake_, [](const auto& animated) { return !animated; });
    }

private:
    std::vector<Ref<Animated>> awake_;
};

void Animated::describe(Schema& schema) {
    schema.rank(Rank::Engine);
    schema.optional("states", &Animated::animations_);
    schema.optional("start", &Animated::start_);
    schema.optional("speed", &Animated::speed);
    schema.optional("blend", &Animated::blend);
    schema.optional("restPose", &Animated::rest_);
}

List<std::string> Animated::names() const {
    List<std::string> names;
    for (const auto& entry : animations_) {
        names.push_back(entry.key);
    }
    return names;
}

float Animated::secondsOf(std::string_view name) const {
    const int index = indexOf(name);
    return index >= 0 ? animations_[index].value.seconds() : 0;
}

int Animated::indexOf(std::string_view name) const {
    for (int i = 0; i < animations_.count(); ++i) {
        if (animations_[i].key == name || animations_[i].value.aliases.contains(name)) {
            return i;
        }
    }
    return -1;
}

Rig& Animated::rig() {
    if (!rig_) {
        rig_ = std::make_shared<Rig>(node(), animations_, rest_);
    }
    return *rig_;
}

void Animated::enter(std::string_view name, int plays) {
    const int index = indexOf(name);
    if (index < 0) {
        return;
    }
    const Animation& animation = animations_[index].value;
    const int authoredPlays = animation.loop ? kForever : std::max(animation.plays, 0);
    currentName_ = std::string(name);
    current_ = index;
    playsLeft_ = plays < 0 ? authoredPlays : plays;
    length_ = animation.seconds();
    time_ = 0;
    eventsUpTo_ = kBeforeStart;
    // The first entry does not blend, as `blendsNext_` starts out false. Later ones do, unless
    // `skipNextBlend` came before.
    blendLeft_ = std::exchange(blendsNext_, true) ? blend : 0;
    playing_ = true;
    ++entries_;

    rig().changeTo(index);
    wake();
    pose();
}

void Animated::halt() {
    playing_ = false;
    blendLeft_ = 0;
    ++entries_;
}

void Animated::replaceAnimations(Table<Animation> animations) {
    if (const auto old = std::exchange(rig_, nullptr)) {
        old->changeTo(-1);
        old->pose(0, 1);
    }
    animations_ = std::move(animations);
    rig_ = nullptr;
    rest_ = {};
    current_ = -1;
    currentName_.clear();
    halt();
}

void Animated::wake() {
    if (!std::exchange(awake_, true)) {
        systemOf<Animations>().add(*this);
    }
}

void Animated::pose() {
    // With `blend` 0.5 and 0.2 s left, the share to be eased is 1 - 0.4 = 0.6. `step` caps
    // `blendLeft_` at `blend` beforehand, or lowering `blend` midway would make the share
    // negative.
    const float weight = blendLeft_ > 0 ? eased(Ease::InOutSine, 1 - blendLeft_ / blend) : 1;
    const std::shared_ptr<Rig> kept = rig_;
    kept->pose(static_cast<float>(std::min(time_, length_)), weight);
}

bool Animated::step(float seconds) {
    if (!playing_ && blendLeft_ <= 0) {
        return false;
    }
    const unsigned entry = entries_;
    blendLeft_ = std::min(blendLeft_, blend) - seconds;
    if (!playing_) {
        pose();
        return true;
    }

    time_ += speed > 0 ? seconds * std::min(speed, kTopSpeed) : 0;
    const double from = eventsUpTo_;
    const bool playEnds = time_ + kSlackSeconds >= length_;
    bool lastPlayEnds = false;
    if (playEnds) {
        // With length 0.5, time 1.2 and three plays left, two plays are over, one remains and the
        // time becomes 0.2. With two left, the last has ended and the time is held at 0.5. Without
        // a length, a finite number of plays is used up at once.
        const double plays = length_ > 0 ? std::floor((time_ + kSlackSeconds) / length_) : playsLeft_;
        lastPlayEnds = playsLeft_ != kForever && plays >= playsLeft_;
        playsLeft_ -= lastPlayEnds || playsLeft_ == kForever ? 0 : static_cast<int>(plays);
        time_ = lastPlayEnds ? length_ : std::max(time_ - plays * length_, 0.0);
    }
    eventsUpTo_ = time_;
    pose();

    // However many plays fit into this frame, an event is reached at most twice.
    const bool wraps = playEnds && !lastPlayEnds && length_ > 0;
    // After a wrap the old play's events come before the new one's: going from 0.4 to 0.6 at
    // length 0.5 covers 0.4 to 0.5, then the start to 0.1.
    const bool undisturbed = entry == entries_ && reachEvents(from, playEnds ? length_ : time_) &&
                             (!wraps || reachEvents(kBeforeStart, time_));
    if (undisturbed && lastPlayEnds) {
        finish();
    }
    return true;
}

bool Animated::reachEvents(double from, double to) {
    const unsigned entry = entries_;
    for (int i = 0; entry == entries_ && i < animations_[current_].value.events.count(); ++i) {
        const double at = animations_[current_].value.events[i].at - kSlackSeconds;
        if (at <= from || at > to) {
            continue;
        }
        // A copy, since the call may replace the table that holds the event.
        const KeyEvent event = animations_[current_].value.events[i];
        if (!event.call.empty()) {
            guarded(*this, [&] { Action{event.target, event.call, event.with}.perform(node()); });
        }
        if (!event.name.empty()) {
            eventReached.emit(event.name);
        }
        if (isRetired()) {
            return false;
        }
    }
    return entry == entries_;
}

// Both names are copied because `enter` and listeners can change their sources. The next animation
// starts before `completed` is sent, so a listener that starts another one has the last word.
void Animated::finish() {
    const std::string name = currentName_;
    const std::string next = animations_[current_].value.next;
    playing_ = false;
    if (!next.empty()) {
        enter(next);
    }
    completed.emit(name);
}

} // namespace engine
