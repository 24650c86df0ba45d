#pragma once

#include "engine/ui/Polyline.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Fishing. A voice names a picture, and bubbles bring up the answers one after another. The hook goes to the bubble
/// that the child taps, and reels it in if it holds the named one.
class GameCauCa final : public QuizGame {
public:
    GameCauCa() : QuizGame({.needsRightAnswer = true}) {}
    static void describe(Schema& schema);

    /// Whether the bubbles that are there now can be tapped, and burst at the surface.
    void ChangeSateItem(bool isState);

    Template BongBong; ///< A bubble.
    Ref<Node> PoolItem;
    List<Ref<Node>> ListFish; ///< They swim from side to side, and face left unless their x scale is negative.
    List<Ref<Node>> ListPosRight;
    List<Ref<Node>> ListPosLeft;
    List<Ref<Node>> ListPointInstan; ///< Where bubbles appear.
    Ref<Node> MocCau;                ///< The hook.
    Ref<Polyline> DayCau;            ///< The line, in world positions, from the rod's tip.
    Sound AuidoClickBongBong;
    Ref<Node> Eff; ///< Sparkles for a catch.

private:
    void setUp() override;
    void onLateFrame() override;
    void MoveFish(Ref<Node> fish);

    Routine LoadWave() override;
    Routine ShowItemByItem();
    Routine InstanItem();
    void addBubble(const ItemInfo& item);

    void HitItemBongBong(Ref<Node> obj);
    void judge(Ref<Node> bubble);
    Tween moveHook(Vec3 to, float seconds);
    Routine land(Ref<Node> bubble);
    void CheckTrueInWave();
    void CheckWave() { nextRoundAfterTransition(); }

    Vec3 posStartMocCau;
    List<ItemInfo> listItem; ///< Every answer, in the order in which the bubbles bring them.
    int indexInListItem = 0;
    RunningRoutine spawner_;
    Ref<Node> hooked_;
};

} // namespace lessons
