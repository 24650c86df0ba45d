#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace engine {
class Camera;
}

namespace lessons {

class Shooter;
class StatePictures;

/// When a shooting lesson's steps follow one another. Each wait counts from the step before it.
struct ShootingPace {
    bool skipsIntroOnReplay = false;
    LessonWait beforeFirstQuestion = {}; ///< From "start".
    Vec3 aimOffset = {};                 ///< Where the shooter stands above the tapped target.
    bool shooterReactsAtOnce = true;     ///< Cheers or groans with the state picture, before the verdict's steps.
    bool thirdForOtherNames = false;     ///< A target of another name than "Left" and "Right" counts as the third.
    // A right tap.
    LessonWait praise = {.timeDelays = 1.0F / 3};
    float recapAfterPraise = 2;
    float targetsCalmAfterRecap = 1;
    // A wrong tap.
    float retryAfterMiss = 3;
    float revealAfterFailure = 2;
    float recapAfterFailure = config::CHANGE;
    float targetsCalmAfterFailedRecap = 1;
    float stepOnAfterFailedRecap = config::CHANGE - 1;
    float revealFadeIn = 0; ///< The right target comes back this quickly before it blinks.
    float revealFadeInDelay = 0;
};

/// Three targets carry words, and the child taps the one whose word is that of the picture. A shooter fires at it, a
/// state picture tells which target was hit, and the right word flies into the sentence. After the `FAILMAX`-th miss
/// the right target blinks and its word flies there. The board replays the right answers.
///
/// The companions on the lesson's node: a `Shooter`, `StatePictures`, the `viewScreen` and the popup (both required),
/// a `ControlLineEffectGlow`, a `TextDrop` and an `EffectChange`.
class ShootingLesson : public BoardLesson {
public:
    static void describe(Schema& schema);

    std::string current; ///< The present question's word.
    int _failCount = 0;  ///< Misses in the present question.
    Ref<Camera> camera;  ///< Where the child's finger is, for the flying word.

protected:
    static constexpr int kShooter = 0; ///< In `ItemGame`, beside the entries of the base.

    ShootingLesson(ShootingPace pace, EffectTable effects);

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    /// Says the question, once. A member may repeat it.
    virtual void sayQuestion(int asked);
    /// The member's own share of a new question, after the labels are written.
    virtual void freshenTurn() {}
    /// The member's own share of the reveal.
    virtual void revealHints() {}
    /// After the child's answer or the reveal: the popup's text is cleared and the question is said again.
    void recap(int asked);

    void GameYes(Ref<Node> target);
    void GameNo(Ref<Node> target);

    Ref<Shooter> shooter() const;
    const List<Ref<Image>>& targets() const { return content().image; }

private:
    void writeLabels(int asked);
    void fly(Ref<Node> from);
    void noteTurn(int asked);
    void failTurn(int asked);
    void reveal();
    void calmTargetsAfter(float seconds);
    int statePicture(const Node& target, bool isRight) const;

    ShootingPace pace_;
};

} // namespace lessons
