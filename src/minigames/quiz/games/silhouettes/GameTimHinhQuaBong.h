#pragma once

#include "engine/widgets/Button.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Silhouettes. The answers stand as black shapes where the document puts them. A voice names the right ones in turn,
/// and each takes its colours when the child taps it. Any other only shakes.
class GameTimHinhQuaBong final : public QuizGame {
public:
    GameTimHinhQuaBong() : QuizGame({.needsRightAnswer = true, .ownVoices = true}) {}
    static void describe(Schema& schema);

    Template Item;       ///< An image and a button, anchored to the top left.
    Ref<Button> btnHelp; ///< Repeats the word that is asked.
    Ref<Node> PoolItem;

private:
    void setUp() override { on(btnHelp->tapped, &GameTimHinhQuaBong::sayTarget); }
    std::string ownObstacle() const override;
    Routine LoadWave() override;
    void addSilhouette(const Answer& answer, const GameManager::Answer& files);

    Routine ShowItemByItem();
    void sayTarget();
    void judge(Ref<Node> silhouette);
    /// Plays over the right sound, and rests a little before `then`.
    static Routine PlaySoundCallback(Sound clip, std::function<void()> then);
    void CheckDoneAllItemInWave();
    void CheckDoneWave() { nextRoundAfterTransition(); }
};

} // namespace lessons
