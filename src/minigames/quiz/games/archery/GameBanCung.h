#pragma once

#include "engine/widgets/Button.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Archery. Up to four targets show the answers, a voice names one, and the child aims the bow and lets go. The named
/// picture is shown large; any other target falls flat.
class GameBanCung final : public QuizGame {
public:
    static constexpr int kNoBoard = -1;

    GameBanCung() : QuizGame({.needsRightAnswer = true, .needsRightPictures = true, .ownVoices = true}) {}
    static void describe(Schema& schema);

    /// Not before the first round, nor while a shot is being judged.
    bool acceptsAim() const { return acceptsAim_; }

    static inline Signal<float> HitBang; ///< While aiming, with the angle.
    static inline Signal<int> Up;        ///< At each release, with the board shot or `kNoBoard`.

    Ref<Button> btnPreviewQues; ///< A small copy of the question's picture, which opens the panel.
    Ref<Node> PanelShowPreviewQues;
    Ref<Image> ImageQues;
    Ref<Button> btnClose;
    Ref<Node> HandGuide;      ///< Has a canvas group, and a disabled animator with its gesture.
    List<Ref<Node>> ListBang; ///< The four boards, from the left. Each has a canvas group, and its picture as child 0.
    bool IsShotting = false;  ///< From the press until the shot has been judged.

private:
    void setUp() override;
    int roomForAnswers() const override { return ListBang.count(); }
    Routine opening() override;
    void showHand(bool shown);

    Routine LoadWave() override;
    void showPreview();
    void PlayItemByItem() { playOnce(target().AudioItem); }

    void _HitBang(float angle);
    void _Up(int indexBang);
    void enlargeOnly(int indexBang);
    Routine CheckHit(int index);
    void endShot();

    void DoneShowItem();
    void CountTrueFalse();
    void CheckWave() { nextRound(); }

    bool acceptsAim_ = false;
};

} // namespace lessons
