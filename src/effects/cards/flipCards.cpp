/*
 * Turns two-faced cards over by rotating the visible face until it is edge-on and then swapping
 * which face is shown. Both components share showFace for the swap and turnAway for the timed
 * turn. Card can open, close and reset; FlipFlopCard turns once and goes back to the rotations it
 * recorded at the start.
 */
#include "effects/cards/flipCards.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr int kFront = 0;
constexpr int kBack = 1;
constexpr float kEdgeOn = 90;
constexpr float kHalfTurn = 180;

void showFace(const List<Ref<Node>>& faces, int face) {
    faces[kFront]->setShown(face == kFront);
    faces[kBack]->setShown(face == kBack);
}

List<Vec3> rotationsOf(const List<Ref<Node>>& faces) {
    return {faces[kFront]->localRotation(), faces[kBack]->localRotation()};
}

// One constant is both the wait and the length of the turn, so what follows it runs after twice
// config::Delay.
Tween turnAway(Ref<Node> face, float degrees) {
    return tween::rotateY(face, degrees, config::Delay).after(config::Delay);
}
} // namespace

ENGINE_COMPONENT(Card, "Card");

void Card::describe(Schema& schema) {
    schema.optional("stt", &Card::stt);
}

void Card::onCreate() {
    // With fewer than two children the list stays empty, which is what makes the other methods do
    // nothing.
    if (node().childCount() > kBack) {
        cards = {node().child(kFront), node().child(kBack)};
        _beginRotion = rotationsOf(cards);
    }
}

void Card::onStart() {
    close(true);
}

void Card::Open() {
    const Ref<Node> front = close(true);
    if (!front) {
        return;
    }
    // Set after the check for a front, so that a card without faces isn't marked as open, and
    // before the turn, so it holds during the animation.
    IsLock = true;
    turnAway(front, kEdgeOn).then(this, [this, front] {
        front->setLocalRotation({0, kEdgeOn});
        // The half turn is an absolute rotation, so opening again doesn't add to it. The back
        // needs at least one child here.
        close(false)->child(0).setLocalRotation({0, kHalfTurn});
    });
}

void Card::Close() {
    // The lock goes at once, not when the back has finished turning.
    IsLock = false;
    if (const Ref<Node> back = close(false)) {
        turnAway(back, -kEdgeOn).then(this, [this] { Reset(); });
    }
}

void Card::Reset() {
    IsLock = false;
    close(true);
    for (const Ref<Node>& face : cards) {
        face->setLocalRotation({});
    }
}

// Callers use the returned face as their check: it is null when the card has no faces.
Ref<Node> Card::close(bool isClose) {
    if (cards.empty()) {
        return {};
    }
    const int face = isClose ? kFront : kBack;
    showFace(cards, face);
    return cards[face];
}

ENGINE_COMPONENT(FlipFlopCard, "FlipFlopCard");

void FlipFlopCard::describe(Schema& schema) {
    schema.required("cards", &FlipFlopCard::cards);
    schema.optional("stt", &FlipFlopCard::stt);
    schema.optional("sttSound", &FlipFlopCard::sttSound);
    schema.optional("IsAbove", &FlipFlopCard::IsAbove);
}

void FlipFlopCard::onStart() {
    showFace(cards, kFront);
    _beginRotion = rotationsOf(cards);
}

void FlipFlopCard::FLipflop() {
    showFace(cards, kFront);
    turnAway(cards[kFront], kEdgeOn).then(this, [this] {
        showFace(cards, kBack);
        // The front is hidden by now, so it can jump back to its starting rotation unseen, ready
        // for the next flip.
        cards[kFront]->setLocalRotation(_beginRotion[kFront]);
    });
}

void FlipFlopCard::conback() {
    // Only the rotation changes; whichever face is showing stays.
    tween::rotate(cards[kFront], _beginRotion[kFront], config::Delay);
}

void FlipFlopCard::reset() {
    // Before onStart the recorded list is empty, so no face is turned, but the front is still
    // shown.
    for (int face = 0; face < _beginRotion.count(); ++face) {
        cards[face]->setLocalRotation(_beginRotion[face]);
    }
    showFace(cards, kFront);
}

} // namespace lessons
