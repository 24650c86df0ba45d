/*
 * Keeps one worm at a time popping by a loop of events. `random` rests all the worms and, after a
 * pause, pops the first in the order; the end of the pop sends BALLONSBOOM, which the field
 * answers with `random` again. A hit comes in as EVENTITEMSSTEP with the worm's index and plays
 * over the pop, so that worm must then send the message instead. Showing the field starts the loop
 * and hiding it stops it.
 */
#include "lessons/movers2flyers1/Flyers01_12/WormController.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

namespace lessons::flyers01_12 {

namespace {
constexpr const char* kRest = "none";
constexpr const char* kPop = "Down";
constexpr const char* kHit = "yes";
constexpr const char* kFieldName = "WormController";
constexpr float kFirstIdle = 2;
} // namespace

ENGINE_COMPONENT(Worm, "Worm");
ENGINE_COMPONENT(WormController, "WormController");
ENGINE_COMPONENT(sau, "sau");

void Worm::onCreate() {
    armature = node().child(0).child(0).get<Skeleton>();
}

void Worm::onStart() {
    Play(kRest, -1);
}

void Worm::onShow() {
    if (armature) {
        armature->completed.connect(this, [this](const std::string& animation) { complete(animation); });
    }
}

void Worm::onHide() {
    if (armature) {
        armature->completed.disconnect(this);
    }
}

void Worm::Play(std::string_view animation, int times) {
    if (!armature) {
        return;
    }
    // A hit that interrupts a pop must go on with the field, or the worms would stop.
    hitInPop_ = animation == kHit && armature->animation() == kPop && armature->isPlaying();
    // Comes after the flag is set, because the flag is read from the animation that this call
    // replaces.
    armature->play(animation, times < 0 ? Skeleton::kForever : times);
}

void Worm::complete(const std::string& animation) {
    // A hit on a worm that was not popping sends nothing: the loop is already going on elsewhere,
    // and a second message would call `random` twice.
    if (animation == kPop || (animation == kHit && std::exchange(hitInPop_, false))) {
        Play(kRest, -1);
        dispatch(LearnEvent::BALLONSBOOM, kFieldName);
    }
}

void WormController::onCreate() {
    for (const Ref<Node>& child : node().children()) {
        if (const auto worm = child->get<Worm>()) {
            worms.push_back(worm);
        }
    }
    List<int> order = ShuffleArray::createList(worms.count());
    rd = ShuffleArray::Shuffle(order);
}

void WormController::onShow() {
    // Every time it is shown: a field that was hidden and shown again goes on popping.
    listen(LearnEvent::BALLONSBOOM, &WormController::hearPopEnded);
    listen(LearnEvent::EVENTITEMSSTEP, &WormController::hearHit);
    const unsigned round = ++round_;
    after(config::MOVE, [this, round] {
        if (round == round_) {
            random();
        }
    });
}

void WormController::onHide() {
    // Makes the waits begun in `onShow` and `random` stale. Shown as round 1, hidden as 2 and
    // shown again as 3, a wait from round 1 finds 3 and does nothing, so two loops never run
    // together.
    ++round_;
    stopListening(LearnEvent::BALLONSBOOM, &WormController::hearPopEnded);
    stopListening(LearnEvent::EVENTITEMSSTEP, &WormController::hearHit);
}

void WormController::random() {
    // Without worms the order has no first entry for the delayed pop to read.
    if (worms.empty()) {
        return;
    }
    ShuffleArray::Shuffle(rd);
    for (const Ref<Worm>& worm : worms) {
        worm->Play(kRest, -1);
    }
    const unsigned round = round_;
    after(config::MOVE, [this, round] {
        if (round == round_) {
            worms[rd[0]]->Play(kPop, 1);
        }
    });
}

void WormController::hearPopEnded(const Payload& payload) {
    if (payload.isText() && payload.text() == kFieldName) {
        random();
    }
}

void WormController::hearHit(const Payload& payload) {
    const std::optional<int> index = payload.number();
    // The number is a place in `worms`; a payload without one, or with one out of range, is
    // ignored.
    if (index && worms.hasIndex(*index)) {
        worms[*index]->Play(kHit, 1);
    }
}

void sau::onStart() {
    again(kFirstIdle);
}

void sau::again(float seconds) {
    after(seconds, [this] {
        if (const auto animator = get<Animator>()) {
            animator->restart("normal");
        }
        // After the first wait of 2 seconds, each further one is 3 to 12.
        again(kFirstIdle + randomFloat(1, 10));
    });
}

} // namespace lessons::flyers01_12
