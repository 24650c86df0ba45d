#pragma once

#include "engine/ui/Polyline.h"
#include "minigames/scenegames/SceneGame.h"

namespace lessons::com::zqk::GameDaoSo {

/// The swinging hook: the child taps the three pictures that fit the question, and the hook pulls each into the bucket.
/// A wave washes in the next level. The hook, its line, the pictures and the bucket have parents that coincide.
class GameDaoSoController final : public LevelGame {
public:
    static void describe(Schema& schema);

    List<Ref<Node>> Ques;      ///< The question boxes. The last one's child 0 is a label.
    List<Ref<Node>> Item;      ///< The pictures, one for each item of a level.
    Ref<Node> _Item;           ///< The area that holds them.
    Ref<Node> LuoiCau;         ///< The hook.
    Ref<Polyline> DayCau;      ///< The line. Its point 1 follows the hook.
    List<Ref<Node>> arrPath;   ///< The points that the hook travels through.
    Ref<Node> vitriKeoVaoXo;   ///< The bucket.
    Ref<Node> ParentNumTrue;   ///< Its three children show the catches.
    Ref<Node> WaveChangeScene; ///< The wave: an animator with the trigger "WaveUp".
    Sound soundCaNhayTrongXo;  ///< The catches jump in the bucket.
    Sound soundTransition;     ///< The wave comes.
    bool isPlaying = false;    ///< Taps on pictures are taken.
    int soCauDung = 0;         ///< Catches in this level.

private:
    void onStart() override;
    void onLateFrame() override;
    void GameOver() override;

    void PlayGame();
    void PathLuoiCau();
    void AppearQues();
    void clearQuestion();
    void onClickItem(int index);
    void pullIn(Ref<Node> picture);
    void landCatch(Node& picture);
    void EnoughNumber();
    Routine TransitionScene();
    void ResetItem();
    Label& questionLabel() const { return *Ques.back()->child(0).get<Label>(); }

    List<Vec3> arrStartPosItem;
    float startAngleZLuoiCau = 0;
    Vec3 startPosLuoiCau;
    List<Vec3> arrPosPath;
};

} // namespace lessons::com::zqk::GameDaoSo
