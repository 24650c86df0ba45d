/*
 * Runs a drag puzzle from four events. Taking a piece notes where it started and which picture it
 * bears, moving carries it, a drop on a slot with the same picture settles it, and release sends
 * it back if no slot was hit. `objDrag` and `nameSprite` link these steps, so the take must come
 * first. The drop must come before the release, which reads and clears `onDrop`.
 */
#include "minigames/puzzle/GameXepHinhController.h"

#include "core/events/LearnEvent.h"
#include "minigames/addition/ItemDrop.h"
#include "minigames/quiz/Utility.h"
#include "minigames/scenegames/services.h"

#include <algorithm>

namespace lessons {

namespace {

// The ids on which an `InteractiveItem` reports a drag.
constexpr int kPieceTaken = LearnEvent::EVENTITEMSSTEP;
constexpr int kPieceMoved = LearnEvent::SOUNDEFFECT;
constexpr int kPieceReleased = LearnEvent::BALLONSBOOM;
constexpr int kPieceDropped = com::zqk::mathG3::G3U01::ItemDrop::kSlotEvent;

constexpr float kCarriedAlpha = 0.75F;
constexpr float kTrayScale = 0.5F;
constexpr float kSettleSeconds = 0.15F;
constexpr float kFlyBackSeconds = 0.45F;
constexpr float kShrinkBackSeconds = 0.2F;

const std::string& pictureNameOf(const Node& node) {
    return node.get<Image>()->picture.name();
}

bool isPlaced(const Ref<Node>& piece) {
    return piece->get<CheckTrueDrop>()->TrueOnDrop;
}

} // namespace

ENGINE_COMPONENT(GameXepHinhController, "GameXepHinhController");

void GameXepHinhController::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("FramePlace", &GameXepHinhController::FramePlace);
    schema.required("PlaceItem", &GameXepHinhController::PlaceItem);
    schema.required("editor", &GameXepHinhController::editor);
    schema.optional("wellDone", &GameXepHinhController::wellDone);
    schema.optional("placedSound", &GameXepHinhController::placedSound);
}

void GameXepHinhController::onStart() {
    canvas = scenegames::sceneCanvas();
    listen(kPieceTaken, &GameXepHinhController::onPieceTaken);
    listen(kPieceMoved, &GameXepHinhController::onPieceMoved);
    listen(kPieceReleased, &GameXepHinhController::onPieceReleased);
    listen(kPieceDropped, &GameXepHinhController::onPieceDropped);

    for (const Picture& picture : editor->SpriteSource.Lv1) {
        lstObjItem.push_back({.sprite = picture});
    }
    // Shuffling the pictures and not the nodes leaves the tray's layout alone. `PlaceItem` needs
    // at least as many nodes as there are pictures.
    ShuffleListItem(lstObjItem);
    for (int i = 0; i < lstObjItem.count(); ++i) {
        scenegames::showPicture(*PlaceItem[i], lstObjItem[i].sprite);
    }
}

void GameXepHinhController::onHide() {
    stopListening(kPieceTaken, &GameXepHinhController::onPieceTaken);
    stopListening(kPieceMoved, &GameXepHinhController::onPieceMoved);
    stopListening(kPieceReleased, &GameXepHinhController::onPieceReleased);
    stopListening(kPieceDropped, &GameXepHinhController::onPieceDropped);
}

void GameXepHinhController::ShuffleListItem(List<ObjItem>& items) {
    Utility::ShuffleList(items);
}

void GameXepHinhController::OffRaycastTarget(std::string_view nameSprite) {
    for (const Ref<Node>& piece : PlaceItem) {
        // The carried piece lies under the pointer and would otherwise keep the slot beneath from
        // getting the drop.
        piece->get<CanvasGroup>()->catchesPointer = false;
        const std::string& name = pictureNameOf(*piece);
        // Picture names count from 1 and the list from 0, so picture "3" closes `FramePlace[2]`. A
        // numeric name must therefore lie between 1 and the number of slots. A piece whose picture
        // has no number closes nothing.
        if (const auto number = parseInt(name); number && name != nameSprite) {
            FramePlace[*number - 1]->get<Image>()->catchesPointer = false;
        }
    }
}

void GameXepHinhController::onPieceTaken(const Payload& pointer) {
    // A payload of another kind is ignored.
    const auto* drag = pointer.as<Pointer>();
    if (drag == nullptr) {
        return;
    }
    // The noted start is kept for a piece caught on its way back. If it set out from x = 100 and
    // is caught at x = 260, it still returns to 100, not to 260.
    if (drag->dragged == objDrag && flightBack_.isActive()) {
        tween::cancel(objDrag); // Caught in the air, it still belongs where it was going.
    } else {
        objDrag = drag->dragged;
        posStartDrag = objDrag->localPosition();
        zStartDrag = objDrag->localRotation().z;
        // Forgets the former piece's flight, which could otherwise be taken for this piece's own
        // the next time it is picked up.
        flightBack_ = {};
    }
    nameSprite = pictureNameOf(*objDrag);
    OffRaycastTarget(nameSprite);
}

void GameXepHinhController::onPieceMoved(const Payload& pointer) {
    if (const auto* drag = pointer.as<Pointer>()) {
        objDrag->get<CanvasGroup>()->alpha = kCarriedAlpha;
        // The pointer moves in screen pixels and the anchored position is in canvas units: at a
        // scale factor of 1.5, a move of 30 pixels shifts the piece by 20.
        objDrag->setAnchoredPosition(objDrag->anchoredPosition() + drag->delta / canvas->scaleFactor());
        // Undoes the small size and tilt of the tray while the piece is carried.
        objDrag->setLocalScale(1);
        objDrag->setLocalRotation({});
        objDrag->get<Image>()->sizeToPicture();
    }
}

void GameXepHinhController::onPieceDropped(const Payload& slot) {
    const Ref<Node> place = slot.node();
    if (!place) {
        return;
    }
    logDebug("On drop");
    onDrop = true;
    if (pictureNameOf(*place) == nameSprite) {
        // The check for the end waits until the piece has settled, so the closing scenery does not
        // appear while it is still sliding.
        tween::moveLocal(objDrag, place->localPosition(), kSettleSeconds).ease(Ease::OutQuad).then(this, [this] {
            showIfFinished();
        });
        // Set at the drop and not after the slide, because the release handler already asks which
        // pieces are placed.
        objDrag->get<CheckTrueDrop>()->TrueOnDrop = true;
        if (placedSound) {
            placedSound->play();
        }
    }
}

void GameXepHinhController::onPieceReleased(const Payload& pointer) {
    if (pointer.as<Pointer>() == nullptr) {
        return;
    }
    // Reads the flag and clears it in one step, so that the next drag starts without a landing.
    const bool landed = std::exchange(onDrop, false);
    for (const Ref<Node>& slot : FramePlace) {
        // Opens the slots again that `OffRaycastTarget` closed for this drag.
        slot->get<Image>()->catchesPointer = true;
    }
    for (const Ref<Node>& piece : PlaceItem) {
        piece->get<CanvasGroup>()->catchesPointer = !landed || !isPlaced(piece);
    }
    if (!landed) {
        sendPieceBack();
    }
}

void GameXepHinhController::sendPieceBack() {
    objDrag->get<CanvasGroup>()->alpha = 1;
    // Only the move is remembered. At 0.45 s it outlasts the turn and the shrinking, which take
    // 0.2 s, so it covers the whole way back.
    flightBack_ = tween::moveLocal(objDrag, posStartDrag, kFlyBackSeconds).ease(Ease::OutQuad);
    tween::rotate(objDrag, {0, 0, zStartDrag}, kShrinkBackSeconds).ease(Ease::OutQuad);
    tween::scale(objDrag, kTrayScale, kShrinkBackSeconds).ease(Ease::OutQuad);
}

void GameXepHinhController::showIfFinished() const {
    // Compares with the pictures dealt, not with the tray's nodes, so spare nodes do not hold up
    // the end. With four pictures, the third placed piece gives 3 and nothing happens; the fourth
    // shows the scenery.
    if (wellDone && std::ranges::count_if(PlaceItem, isPlaced) == lstObjItem.count()) {
        wellDone->show();
    }
}

} // namespace lessons
