#pragma once

#include "engine/animation/Skeleton.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Treasure hunt. Each answer hides in a chest; the child peeks with the magnifying glass and digs with the shovel. A
/// wrong chest saddens the turtle. The pirate runs to the right one and digs it out, and its word is shown.
class GameTimKhoBau final : public QuizGame {
public:
    GameTimKhoBau() : QuizGame({.needsRightAnswer = true, .ownVoices = true}) {}
    static void describe(Schema& schema);

    /// The chests, left to right. Each has a sprite and an animator, and its first child's sprite shows the answer.
    List<Ref<Node>> ArrRuong;
    Ref<Skeleton> Pimzo; ///< The pirate.
    Ref<Skeleton> Rua;   ///< The turtle.
    Ref<Node> Eff;       ///< The treasure's sparkle.

private:
    void setUp() override;
    int roomForAnswers() const override { return ArrRuong.count(); }
    Routine LoadWave() override;
    void onLateFrame() override;

    void HitXeng(Ref<Node> chest, bool right);
    void DoneShowItem() { CanvasManager::Push(GlobalInfo::TransitionPopup); }
    void DoneTransition() override { CheckWave(); }
    void CheckWave() { nextRound(); }

    // The steps of raising the treasure. Each starts the next.
    void runToTreasure();
    void stepUp();
    void dig();
    void liftTreasure();
    void presentTreasure();

    int indexTrue = 0; ///< Of several right answers, the last.
    Vec3 posStartPimzo;
    List<Vec3> listPosStartRuong;
    Ref<Node> treasure_; ///< The right chest that was dug in this round.
};

} // namespace lessons
