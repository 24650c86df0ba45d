/*
 * Walks a customer between a place off stage and the counter, and sets its mood through one
 * integer parameter of the animator. `onStart` must come first: it records both places and picks
 * the character that the other methods address.
 */
#include "effects/shop/Buy.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"
#include "core/config.h"

namespace lessons {

ENGINE_COMPONENT(Buy, "Buy");

void Buy::describe(Schema& schema) {
    schema.required("animator", &Buy::animator);
    schema.optional("Buyer", &Buy::Buyer);
}

void Buy::onStart() {
    constexpr float kOffStageX = -3.5F;
    OldPos = node().position();
    rd = ShuffleArray::randomBoolean();
    outPos = {kOffStageX, OldPos.y, OldPos.z};
    node().setPosition(outPos);
    // True takes entry 0 and false entry 1, so the list needs both.
    _current = animator[rd ? 0 : 1];
    _current->node().show();
    // A parameter that was never set counts as 0, and the customer would cheer before being served.
    none();
}

void Buy::Play() {
    BrigeTween::move(node(), OldPos, config::CHANGE);
}

void Buy::smile() {
    setMood(Mood::Pleased);
    after(config::CHANGE, [this] { setMood(Mood::Leaving); });
    BrigeTween::move(node(), outPos, config::CHANGE).after(config::MOVE).then(this, [this] { none(); });
}

void Buy::no() {
    setMood(Mood::Disappointed);
    after(config::CHANGE, [this] { none(); });
}

void Buy::none() {
    setMood(Mood::Resting);
}

void Buy::setMood(Mood mood) {
    // The animator receives the enum's number itself, so renumbering `Mood` changes what it is
    // told.
    _current->setInteger(Buyer, static_cast<int>(mood));
}

} // namespace lessons
