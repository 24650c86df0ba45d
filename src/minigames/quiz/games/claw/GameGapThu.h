#pragma once

#include "engine/input/Collider.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Sprite.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// The claw machine. The answers tumble into its pool and a voice names one of them; the child steers the claw with the
/// lever and sends it down with the button. It lifts the first picture that it touches, and lets any but the named one
/// fall again.
class GameGapThu final : public QuizGame {
public:
    GameGapThu() : QuizGame({.needsRightAnswer = true, .needsRightPictures = true}) {}
    static void describe(Schema& schema);

    void OnClickBtnOK();
    /// Switches the button and the lever together.
    void SetInteractive(bool isInteractive);

    Ref<Polyline> Line;   ///< The cable, in world positions.
    Ref<Node> ThanhTruot; ///< The carriage, with the body that the lever drives.
    Ref<Node> TayGapThu;  ///< The claw, with its animator.
    Ref<Node> NormalBtn;  ///< The button's raised picture.
    Ref<Node> PoolItem;
    List<Ref<Sprite>> ListLed;
    Ref<Label> TextDisplay;
    Sound AudioClipClickBtnOke;
    Ref<BoxCollider> ColiderBtnDown;
    Ref<BoxCollider> ColiderController;
    Ref<Node> PointSetPosBox;             ///< Where the machine stands.
    Ref<Node> PosInstan;                  ///< Where the pictures tumble from.
    List<Ref<Node>> ArrEffectPhaoHoaGiay; ///< Confetti.
    Sound AudioClipFalse;
    Sound AudioClipPhaoHoaGiay;
    Ref<PolygonCollider> Claw1;
    Ref<PolygonCollider> Claw2;
    Ref<BoxCollider> ThanhTruotColider;

private:
    void onCreate() override;
    void onLateFrame() override;
    void setUp() override;

    Routine LoadWave() override;
    void addItem(Picture picture, float sidewaysSpeed);
    void setClawSolid(bool solid);
    void ShowItemByItem();

    void _onClickBtnOK();
    void returnEmpty();
    void ClawHitItem(Ref<Node> obj);
    bool isTarget(const Node& item) const;
    void judge(Ref<Node> item);
    void letFall(Ref<Node> item);
    void finishCatch(Ref<Node> item);

    void DoneShowItem() { CheckCountItemTrue(); }
    void CheckCountItemTrue();
    void CheckWave() { nextRound(); }

    float yStartTayGapThu = 0;
    bool isClawing = false; ///< From the touch until the claw is back at its resting height.
    bool armed_ = false;    ///< The claw was sent down with its fingers alive, and has neither caught nor come back.
    Tween trip_;            ///< The empty claw's way down, and then its way up.
};

} // namespace lessons
