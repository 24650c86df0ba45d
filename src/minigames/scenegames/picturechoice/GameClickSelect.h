#pragma once

#include "minigames/scenegames/SceneGame.h"

namespace lessons::com::zqk::GameClickSelect {

/// Picture choice: the child hears a question and taps the picture that answers it. A curtain sweeps in the next level.
class GameClickSelect final : public LevelGame {
public:
    static void describe(Schema& schema);

    Ref<Node> itemTranform; ///< The row of answer buttons.
    Ref<Node> BG;           ///< The start cover.
    Sound VoiceGuide;
    Ref<Node> ChangeScene;     ///< The curtain.
    float timeChangeScene = 2; ///< Seconds of its sweep.
    Ref<Button> btnStart;
    Ref<Button> btnHelp;

private:
    void onStart() override;
    void GameOver() override;

    void createLulo();
    void open();
    void PlayGame();
    void addButton(int index);
    void onClickItem(int index);
    void NextGame();

    Vec3 startPosChangeScene;
    Ref<Node> itemPrefab;
    Ref<Skeleton> Lulo;
    Ref<Node> style4; ///< The opening effect.
};

} // namespace lessons::com::zqk::GameClickSelect
