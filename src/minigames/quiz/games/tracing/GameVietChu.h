#pragma once

#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Letter tracing. Each round shows the packaged template of the question's letter or word, whose `WordController` has
/// the child trace it and then scratch a picture free. The first answer brings the picture of the guide points and the
/// letter's sound, the second the hidden picture and its word.
class GameVietChu final : public QuizGame {
public:
    GameVietChu() : QuizGame({.needsText = true}) {}
    static void describe(Schema& schema);

    void NextWave() { nextRound(); }

    List<Ref<Node>> EffPhaoHoaGiay; ///< Confetti.
    Sound AudioClipPhaoHoaGiay;
    Sound AudioClipTwinkle;    ///< The picture is uncovered.
    Sound AudioClipWhatIsThis; ///< Asks for the hidden picture.

private:
    void setUp() override;
    std::string ownObstacle() const override;
    Routine LoadWave() override { return LoadWordFromResources(); }
    /// Here the page turns within a round, from the letter to the card.
    void DoneTransition() override {}

    Template wordTemplate() const;
    Routine LoadWordFromResources();

    void ShowEffectDoneChar(bool shown);
    void DoneScratch() { playOnce(AudioClipTwinkle); }
    void PlaySoundWhatIsThis();

    List<Ref<Node>> listCharCache; ///< What was made for this round.
};

} // namespace lessons
