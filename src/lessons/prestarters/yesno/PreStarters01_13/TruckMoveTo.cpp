/*
 * Keeps one endless tween on the truck, which is started in onStart and from then on only paused
 * or resumed. While it drives, the tween sets the truck's x; while it is stopped, the truck stands
 * at _PosBeginMove, so onStart must have run before Pause.
 */
#include "lessons/prestarters/yesno/PreStarters01_13/TruckMoveTo.h"

#include "core/nodeLists.h"

namespace lessons::prestarters13 {
namespace {
constexpr float kLeftEdge = -1000; ///< Local x, out of sight on either side.
constexpr float kRightEdge = 1000;
constexpr float kCrossingSeconds = 5;
} // namespace

ENGINE_COMPONENT(TruckMoveTo, "TruckMoveTo");

void TruckMoveTo::describe(Schema& schema) {
    schema.required("TruckMove", &TruckMoveTo::TruckMove);
    schema.optional("Items", &TruckMoveTo::Items);
    schema.operation("playMove", &TruckMoveTo::playMove);
    schema.operation("Pause", &TruckMoveTo::Pause);
    schema.operation("Resume", &TruckMoveTo::Resume);
    schema.operation("ViewItem", &TruckMoveTo::ViewItem);
}

void TruckMoveTo::onStart() {
    setAllShown(Items, false);
    // Saved before the truck is sent to the left edge; afterwards, Pause would put it at x -1000,
    // out of sight.
    _PosBeginMove = TruckMove->localPosition();
    TruckMove->setLocalPosition({kLeftEdge, _PosBeginMove.y, 0});
    playMove();
}

void TruckMoveTo::playMove() {
    tween::moveLocalX(TruckMove, kRightEdge, kCrossingSeconds).ease(Ease::OutQuad).forever();
}

void TruckMoveTo::Pause() {
    // Paused first, since a running tween would write its own x over the placed position.
    tween::pause(TruckMove);
    TruckMove->setLocalPosition(_PosBeginMove);
}

void TruckMoveTo::Resume() {
    tween::resume(TruckMove);
}

void TruckMoveTo::ViewItem(int stt) {
    // Nothing here hides a load again, so loads add up from item to item.
    Items[stt]->show();
    Pause();
}

} // namespace lessons::prestarters13
