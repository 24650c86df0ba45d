/*
 * Lays a word out twice, as loose letters and as slots, and counts the letters that reach their
 * slots. Markers in two layout rows work out the places; a frame later they are released into the
 * world, and the real pieces are made where they stand. The letters are scrambled only after each
 * has been tied to its slot. Every good drop is reported by an event, and the last one ends the
 * round.
 */
#include "minigames/quiz/games/spelling/GameDanhVan.h"

#include "engine/physics/Body.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace lessons {
namespace {

constexpr float kSnapReach = 0.5F; ///< In units, along each axis.
constexpr float kLetterDepth = -5;
constexpr float kSlotDepth = 0;
constexpr float kWidestRow = 0.94F; ///< Of the stage.

} // namespace

ENGINE_COMPONENT(DragDropGameDanhVan, "DragDropGameDanhVan");
ENGINE_COMPONENT(GameDanhVan, "GameDanhVan");

void DragDropGameDanhVan::onColliderDown(const Pointer& pointer) {
    takeHold(pointer);
    // In the hand, nothing pushes it off the finger.
    Body& body = *get<Body>();
    body.type = Body::Type::Kinematic;
    body.velocity = {};
}

void DragDropGameDanhVan::onColliderDrag(const Pointer& pointer) {
    node().setPosition(wantedPosition(pointer));
}

void DragDropGameDanhVan::onColliderUp(const Pointer& pointer) {
    // Moves the letter once more, so that it is judged where the finger let go and not where the
    // last drag left it.
    onColliderDrag(pointer);
    const Vec3 miss = node().position() - Place->position();
    // The reach is a square: a miss of 0.4 by 0.5 snaps, while 0.6 by 0 does not.
    if (std::abs(miss.x) > kSnapReach || std::abs(miss.y) > kSnapReach) {
        SoundExt::PlaySound(SoundController::I->False);
        // Physics takes over again from here, and the letter can be picked up for another try.
        get<Body>()->type = Body::Type::Dynamic;
        return;
    }
    SoundExt::PlaySound(SoundController::I->True);
    GameEvent::DropGameDanhVan.emit();
    get<Body>()->type = Body::Type::Static;
    node().setPosition(Place->position());
    // It is out of play, and must never hide a loose letter from the eye or the finger.
    setEnabled(false);
    node().sendToBack();
}

void GameDanhVan::describe(Schema& schema) {
    LetterGame::describe(schema);
    schema.optional("Wall", &GameDanhVan::Wall);
    schema.required("ImageItem", &GameDanhVan::ImageItem);
    schema.required("Letter", &GameDanhVan::Letter);
    schema.required("Slot", &GameDanhVan::Slot);
    schema.required("Marker", &GameDanhVan::Marker);
    schema.required("Pool", &GameDanhVan::Pool);
    schema.required("ParentWordBongBong", &GameDanhVan::ParentWordBongBong);
    schema.required("ParentWordPlace", &GameDanhVan::ParentWordPlace);
    schema.required("Canvas", &GameDanhVan::Canvas);
}

void GameDanhVan::setUp() {
    on(GameEvent::DropGameDanhVan, &GameDanhVan::DropGameDanhVan);
    for (const Ref<Node>& wall : Wall) {
        wall->setParent(node());
    }
}

Routine GameDanhVan::LoadWave() {
    // A count left over from the last word would make this round end too early or not at all.
    countCharDrop = 0;
    playOnce(media().AudioQues);
    Utility::showAtOwnSize(*ImageItem, media().ImageQues);
    arrChar = lettersOfWord();
    _listBongBong.clear();
    // This also removes the old markers, which releaseRow had handed to the pool.
    Pool->destroyChildren();
    listPosBongBong = fillRow(ParentWordBongBong);
    listPosPlace = fillRow(ParentWordPlace);

    // The layouts need the frame to place the new markers; the row's width and the positions are
    // read after it.
    co_await endOfFrame();
    // On a stage 1000 wide a row may take 940, so a row of 1880 is shrunk to 0.5, and one of 800
    // keeps its size.
    zoom_ = std::min(1.0F, kWidestRow * Canvas->rect().size().x / ParentWordPlace->size().x);
    releaseRow(ParentWordBongBong, listPosBongBong, kLetterDepth);
    releaseRow(ParentWordPlace, listPosPlace, kSlotDepth);
    for (int i = 0; i < arrChar.count(); ++i) {
        listPosPlace[i]->setLocalScale(1);
        addLetter(i);
    }
    // Up to here index i means the same letter in every list. Only the starting places are
    // shuffled, after addLetter has paired letter and slot, so the pairs survive.
    Utility::ShuffleList(listPosBongBong);
    for (int i = 0; i < arrChar.count(); ++i) {
        _listBongBong[i]->setPosition(listPosBongBong[i]->position());
    }
}

List<Ref<Node>> GameDanhVan::fillRow(Ref<Node> row) const {
    Utility::setArranging(row, true);
    List<Ref<Node>> markers;
    while (markers.count() < arrChar.count()) {
        markers.push_back(Marker.instantiate(row));
    }
    return markers;
}

void GameDanhVan::releaseRow(Ref<Node> row, const List<Ref<Node>>& markers, float depth) const {
    // The layout is switched off before the row is scaled and emptied, or it could rearrange the
    // markers that remain.
    Utility::setArranging(row, false);
    row->setLocalScale(zoom_);
    for (const Ref<Node>& marker : markers) {
        bringIntoWorld(marker, Canvas, Pool);
        marker->setPosition({marker->position().x, marker->position().y, depth});
    }
}

void GameDanhVan::addLetter(int index) {
    Node& letter = addPiece(Letter, listPosBongBong[index]);
    letter.get<DragDropGameDanhVan>()->Place = addPiece(Slot, listPosPlace[index]);
    letter.child(0).get<Sprite>()->picture = entryFor(arrChar[index]).Sprite;
    _listBongBong.push_back(letter);
}

Node& GameDanhVan::addPiece(const Template& piece, Ref<Node> marker) const {
    Node& copy = piece.instantiate(Pool);
    copy.setPosition(marker->position());
    // Multiplying keeps the template's own scale: 0.8 at a zoom of 0.5 gives 0.4.
    copy.setLocalScale(copy.localScale() * zoom_);
    return copy;
}

void GameDanhVan::DropGameDanhVan() {
    // Each letter counts once, because it is disabled as soon as it has snapped on.
    if (++countCharDrop == arrChar.count()) {
        CheckWave();
    }
}

} // namespace lessons
