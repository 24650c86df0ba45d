/*
 * Runs a drag-and-drop game driven by events. onStart deals the items to the slots and subscribes
 * four handlers, which onHide removes again. While a piece moves, onDrag clears the drop flag; a
 * right landing sets it, and onEndDrag reads it to decide whether the piece goes home. For a right
 * piece the event of the landing must therefore arrive before that of the release. The landing
 * also starts the pop-up, whose routine shows the closing scenery once enough pieces are placed.
 */
#include "minigames/scenegames/dragplace/KT1Controller.h"

#include "core/ShuffleArray.h"
#include "core/events/LearnEvent.h"
#include "effects/drag/ItemDragComon.h"

namespace lessons::com::zqk::GameKT1 {

using namespace scenegames;

namespace {

// Local names for shared LearnEvent numbers. onStart and onHide must pair them with the same
// handlers, or a handler stays subscribed after the game is hidden.
constexpr int kPieceMoving = LearnEvent::SOUNDEFFECT;
constexpr int kPieceReleased = LearnEvent::BALLONSBOOM;
constexpr int kRightDrop = LearnEvent::EVENTGAME;
constexpr int kWrongDrop = LearnEvent::LOADVIDEO;

constexpr float kSnapSeconds = 0.35F;
constexpr float kReturnSeconds = 0.45F;
constexpr float kPopUpSeconds = 0.45F;
constexpr float kShrinkSeconds = 0.35F;

} // namespace

ENGINE_COMPONENT(KT1Controller, "com.zqk.GameKT1.KT1Controller");

void KT1Controller::describe(Schema& schema) {
    SceneGame::describe(schema);
    schema.required("DataGame", &KT1Controller::DataGame);
    schema.required("PosPlace", &KT1Controller::PosPlace);
    schema.required("BlurrObj", &KT1Controller::BlurrObj);
}

void KT1Controller::onStart() {
    listen(kRightDrop, &KT1Controller::onDrop);
    listen(kPieceReleased, &KT1Controller::onEndDrag);
    listen(kPieceMoving, &KT1Controller::onDrag);
    listen(kWrongDrop, &KT1Controller::onDropFalse);
    wireMuteButton();
    // Shuffled before the slots are filled, so slot k gets the k-th item of the new order. There
    // must be at least as many items as slots.
    ShuffleArray::ShuffleArrayItem(DataGame.item);
    for (int index = 0; index < PosPlace.count(); ++index) {
        fillSlot(*PosPlace[index], DataGame.item[index]);
    }
    fitToScreen(sceneCanvas());
}

void KT1Controller::onHide() {
    stopListening(kRightDrop, &KT1Controller::onDrop);
    stopListening(kPieceReleased, &KT1Controller::onEndDrag);
    stopListening(kPieceMoving, &KT1Controller::onDrag);
    stopListening(kWrongDrop, &KT1Controller::onDropFalse);
}

void KT1Controller::fillSlot(Node& slot, const common::Item& item) const {
    slot.child(0).get<Image>()->picture = item.sprite;
    slot.child(1).get<ItemDropComon>()->id = item.id;
    // Places are found by id, so their order does not matter. An item without a matching place
    // leaves the slot's place picture as it was.
    for (const lessons::PosPlace& place : DataGame.posPlace) {
        if (place.id == item.id) {
            showPicture(slot.child(1).child(0), place.sprite);
        }
    }
}

void KT1Controller::onDrag(const Payload& payload) {
    if (const auto* drag = payload.as<ObjDrag>()) {
        // Clears the result of the previous piece; otherwise, after one right drop, a piece let go
        // in the wrong spot would stay there.
        drop = false;
        drag->_sceneObject->bringToFront();
    }
}

void KT1Controller::onDrop(const Payload& payload) {
    const auto* landing = payload.as<ObjDrop>();
    if (landing == nullptr) {
        return;
    }
    play(Effect::Right);
    ChangeProgress();
    drop = true;
    ++placed_;

    const Ref<Node> piece = landing->_pointerEventData.dragged;
    tween::moveLocal(piece, landing->_sceneObject->localPosition(), kSnapSeconds);
    // The id on the piece selects what pops up. Ids must be unique among the items, since each
    // match starts its own pop-up and sound.
    for (const common::Item& item : DataGame.item) {
        if (item.id == piece->get<ItemDragComon>()->id) {
            popUp(*BlurrObj, item.sprite, kPopUpSeconds).then(this, [this, clip = item.audioclip] {
                run(BackBlurr(clip));
            });
        }
    }
}

// Keeps the picture up for the length of its clip, or puts it away at once if there is none. The
// count was raised at the landing, but the closing scenery waits until the overlay has gone.
Routine KT1Controller::BackBlurr(Sound clip) {
    if (clip) {
        say(clip);
        co_await waitSeconds(clip.seconds());
    }
    co_await putAway(BlurrObj, kShrinkSeconds);
    if (placed_ >= PosPlace.count()) {
        showWellDone();
    }
}

void KT1Controller::onDropFalse(const Payload& payload) {
    if (payload.as<ObjDrop>() != nullptr) {
        play(Effect::Wrong);
    }
}

void KT1Controller::onEndDrag(const Payload& payload) {
    const auto* drag = payload.as<ObjDrag>();
    if (drag == nullptr) {
        return;
    }
    const Ref<Node> piece = drag->_sceneObject;
    const Ref<CanvasGroup> group = piece->get<CanvasGroup>();
    // Also on its way back: a press there would make that spot its home.
    group->catchesPointer = false;
    // A piece on its place keeps its pointer off and so cannot be dragged away again. Another one
    // travels back to posStart and can be caught again after 0.45 seconds.
    if (!drop) {
        tween::moveLocal(piece, piece->get<ItemDragComon>()->posStart, kReturnSeconds).then(this, [group] {
            group->catchesPointer = true;
        });
    }
}

} // namespace lessons::com::zqk::GameKT1
