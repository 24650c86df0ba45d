#pragma once

#include "minigames/quiz/games/letters/LetterGame.h"

namespace lessons {

/// Car words. The word's letters and its picture float about the sky, and the child steers the mascot's flying car
/// into the letters in the word's order. Each flies to its place in the row at the top; all else is only pushed away.
class GameOtoLuon final : public LetterGame {
public:
    GameOtoLuon() : LetterGame(2) {}
    static void describe(Schema& schema);

    /// In the world, from `Bot` to `Top`.
    Box playArea() const { return {Bot->position().xy(), Top->position().xy()}; }

    Ref<Node> CanvasSpaceCamera;
    Ref<Node> WallL;
    Ref<Node> WallR;
    Ref<Node> Bot; ///< The floor, placed at the lower left corner.
    Ref<Node> Top; ///< The ceiling, placed at the upper right corner.
    Ref<Node> Word;
    Ref<Node> Pimzo;
    Template Item; ///< A sprite and a body.

private:
    void setUp() override;
    Routine LoadWave() override;
    void clearRound();
    void addToRow(const CharSprite& letter) const;
    void scatter(const CharSprite& letter);
    Node& addBody(Picture picture);

    void HitItemGameGhepChuThanhTu(Ref<Node> body);
    void CheckDoneWord();
    void DoneShowItem() { CanvasManager::Push(GlobalInfo::TransitionPopup); }
    void DoneTransition() override;
    void CheckWave() { nextRound(); }

    List<Ref<Node>> listPos; ///< Where the letters land, in the word's order.
    List<Ref<Node>> cacheGameObjects;
    bool isPlaying = false;
    Vec2 posStartPimzo;
    int countChar = 0;
};

} // namespace lessons
