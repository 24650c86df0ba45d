#pragma once

#include "effects/drawing/LocalPathUI.h"
#include "engine/animation/Skeleton.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Shake the tree. The mascot shakes the answers out of a tree, and they drift slowly away. The child taps those that
/// the voice has named, which turn into butterflies; a wrong one drops. The round ends when all the right ones are
/// found, or when one of them has drifted to the end of its path.
class GameRungCayRungLa final : public QuizGame {
public:
    GameRungCayRungLa() : QuizGame({.needsRightAnswer = true}) {}
    static void describe(Schema& schema);

    /// For authoring: appends the place of `PointAddPos` to that path.
    void AddLocalPathUI(int indexInList);

    Template Item; ///< An image and a button. Every drift sets out from its position.
    Ref<Node> PoolItem;
    Ref<Skeleton> Lulo;
    Ref<Skeleton> Tree;
    List<_ListLocalPathUI> ListLocalPathUI; ///< In the space of `PoolItem`, as the two effects are.
    Ref<Node> EffBuomBuom;                  ///< Its first child holds the butterflies.
    Ref<Node> EffFalse;                     ///< Falls with a wrong picture.
    Ref<Node> PointAddPos;

private:
    void setUp() override;
    Routine LoadWave() override;
    void clearRound();
    void addPicture(bool isRight, const GameManager::Answer& files);

    void tapRight(Ref<Node> picture, Sound word);
    void tapWrong(Ref<Node> picture, Sound word);
    void driftedAway();
    void CheckTrueFalse();
    void CheckDoneGame();

    int totalTrue = 0;
    int countTrue = 0;
    Sound _audioClipInWave; ///< The last right answer's word.

    // Noted at the start, since a puppet goes back to idling after its move.
    std::string luloMove_;
    std::string treeMove_;
    RunningRoutine rightWord_;
    bool roundOver_ = false;
};

} // namespace lessons
