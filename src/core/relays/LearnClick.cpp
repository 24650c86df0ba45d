/*
 * Turns buttons and sprites into commands whose text is the name of their own node. Renaming a
 * node in the scene therefore changes what it commands.
 */
#include "core/relays/LearnClick.h"

#include "core/events/LearnEvent.h"

namespace lessons {

namespace {

constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 1.5F;
constexpr float kPulseDelaySeconds = 1;
constexpr int kPulses = 3;

} // namespace

ENGINE_COMPONENT(LearnClick, "LearnClick");
ENGINE_COMPONENT(LearnClickSound, "LearnClickSound");
ENGINE_COMPONENT(ClickSpirte, "ClickSpirte");

void LearnClick::describe(Schema& schema) {
    schema.optional("isLost", &LearnClick::isLost);
}

void LearnClick::onStart() {
    // Sets the scale from which the pulse to 1.2 starts, whatever the scene had.
    node().setLocalScale(1);
    tween::scale(node(), kPulseScale, kPulseSeconds).ease(Ease::InSine).after(kPulseDelaySeconds).repeat(kPulses);
}

void LearnClick::onTap(const Pointer& /*pointer*/) {
    // A node named "Replay" sends "replay", so the case of a button's name does not matter.
    dispatch(LearnEvent::EVENTGAME, lowerCase(node().name()));
    node().setShown(isLost);
    dispatch(LearnEvent::SOUNDEFFECT, "click");
}

void LearnClickSound::onTap(const Pointer& /*pointer*/) {
    dispatch(LearnEvent::EVENTSOUND, lowerCase(node().name()));
}

void ClickSpirte::onColliderDown(const Pointer& /*pointer*/) {
    // Not lowered, so the node's name must match the command letter for letter.
    dispatch(LearnEvent::EVENTGAME, node().name());
}

} // namespace lessons
