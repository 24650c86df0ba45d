#pragma once

#include "minigames/quiz/Carried.h"
#include "minigames/quiz/games/letters/LetterGame.h"

namespace lessons {

/// A letter bubble of `GameDanhVan`. Let go near its own slot, it snaps on for good; anywhere else it stays.
class DragDropGameDanhVan final : public Carried {
public:
    Ref<Node> Place; ///< Its slot. Another copy of the same letter has a slot of its own.

private:
    void onColliderDown(const Pointer& pointer) override;
    void onColliderDrag(const Pointer& pointer) override;
    void onColliderUp(const Pointer& pointer) override;
};

/// Spelling. Under the word's picture its letters float in bubbles, scrambled, and the child drags each to its slot.
class GameDanhVan final : public LetterGame {
public:
    GameDanhVan() : LetterGame(3) {}
    static void describe(Schema& schema);

    List<Ref<Node>> Wall;
    Ref<Image> ImageItem;
    Template Letter; ///< A body with a collider and a `DragDropGameDanhVan`. Its first child shows the letter.
    Template Slot;
    Template Marker;              ///< Takes a letter's room in a row.
    Ref<Node> Pool;               ///< Holds all that belongs to the round.
    Ref<Node> ParentWordBongBong; ///< The row in which the letters start.
    Ref<Node> ParentWordPlace;    ///< The row of slots.
    Ref<Node> Canvas;

private:
    void setUp() override;
    Routine LoadWave() override;
    List<Ref<Node>> fillRow(Ref<Node> row) const;
    void releaseRow(Ref<Node> row, const List<Ref<Node>>& markers, float depth) const;
    void addLetter(int index);
    Node& addPiece(const Template& piece, Ref<Node> marker) const;

    void DropGameDanhVan();
    void CheckWave() { nextRoundAfterTransition(); }

    int countCharDrop = 0;
    List<Ref<Node>> listPosBongBong;
    List<Ref<Node>> listPosPlace;
    List<Ref<Node>> _listBongBong; ///< The letters, in the word's order.
    float zoom_ = 1;               ///< Below 1 for a word that would not fit across the stage.
};

} // namespace lessons
