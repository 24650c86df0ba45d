#pragma once

#include "engine/capture/CameraView.h"
#include "engine/capture/SpeechListener.h"
#include "engine/ui/ScrollingPicture.h"
#include "engine/widgets/Button.h"
#include "minigames/quiz/QuizGame.h"
#include "minigames/quiz/games/runner/PimzoGameThuAmMatHocSinh.h"
#include "minigames/quiz/games/runner/obstacles.h"
#include "minigames/quiz/menus/starFxController.h"

namespace lessons {

/// The speaking runner. The child, who sees their own face beside the track, taps to make the mascot jump over
/// obstacles and into eggs, each of which gives the next letter of a word or sentence. Once it is complete they say it
/// into the microphone, for one to three stars that change nothing else.
class GameThuAmMatHocSinh final : public QuizGame, public ObstacleSource {
public:
    GameThuAmMatHocSinh() : QuizGame({.needsAnswers = false, .needsText = true}) {}
    static void describe(Schema& schema);

    // Running
    Ref<ScrollingPicture> BG; ///< In place of the other games' still one.
    float SpeedLoopBg = 0;    ///< Seconds for one width to pass.
    Ref<CameraView> FaceUser;
    Ref<PimzoGameThuAmMatHocSinh> Pimzo;
    Ref<Node> CanvasSpaceCamera; ///< Holds the flying letters and their targets.
    Ref<Node> ParentWord;        ///< The row of slots. It shrinks to the width of its parent.
    Template CharWordPrefab;     ///< A slot, whose first child marks where its letter lands.
    Template WordFly;
    Ref<lessons::GameThuAmMatHocSinhOutCanvas> GameThuAmMatHocSinhOutCanvas;
    Sound AudioClipTing; ///< An egg breaks.
    Sound AudioClipHit;
    Sound AudioClipDoneWord;

    // Speaking
    Ref<Node> PanelSpeechPopup;
    Ref<Node> Khung; ///< The panel's frame.
    Ref<Node> Eff;   ///< Shown once the frame has grown.
    Ref<Image> ImageItem;
    Ref<Image> FillRobot; ///< Drains while the question's voice plays.
    Ref<Button> btnSpeaker;
    Ref<Button> btnMic;
    Ref<Node> deafNotice; ///< Shown on a machine that cannot recognise speech.
    Sound OneStarAudio;
    Sound TwoStarAudio;
    Sound ThreeStarAudio;
    Ref<starFxController> _starFxController;

private:
    void SetDefautComponent() override;
    void setUp() override;
    void onFrame() override;
    Routine startMusicNextFrame();
    void prepareRecogniser();

    Routine LoadWave() override;
    bool isRunning() const { return countCharWord < listCharCurrent.count(); }
    void HitChuongNgaiVat(bool stumbling);
    void HitTrung(Ref<Node> egg);
    void OnGround() { isJump = false; }
    void sendObstacle();

    void ShowPanelThuAm();
    void sayQuestion();
    Routine recordAndScore();
    void onPartialResults(const std::string& text) { stringFinal = text; }
    void OnFinalResult(const std::string& text);
    int TinhSao() const;
    void PlayStarSound(int stars) const;
    void CheckWave() { nextRound(); }

    List<std::string> listCharCurrent;
    List<Ref<Node>> listCharWord;     ///< The slots.
    List<Ref<Node>> listPosOutCanvas; ///< Where each letter lands.
    List<Ref<Node>> _listWordFly;
    int countCharWord = 0;
    bool isJump = false;
    std::string stringFinal; ///< What the recogniser made of this recording. It may be rude: never show or log it.
    Tween scroll_;
    RunningRoutine obstacleStep_;
    Ref<SpeechListener> listener_;
};

} // namespace lessons
