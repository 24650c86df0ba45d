#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/capture/Recorder.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// Record and match. The child sees and hears each right item of a wave and is recorded saying it. Then the recordings
/// are played back, and for each the child picks its picture by ear. Without a microphone the recordings are silence.
class GameThuAm final : public QuizGame {
public:
    GameThuAm() : QuizGame({.roundPerWave = true, .needsRightAnswer = true, .needsCount = true}) {}
    static void describe(Schema& schema);

    /// The machine's first microphone; empty when it has none.
    static std::string InputDevice();

    Ref<Image> ImageShowItem;
    Ref<Skeleton> Khi;         ///< Its second animation presents a picture, and its first follows.
    int TimeRecord = 0;        ///< Seconds of each recording.
    Template ItemRecordPrefab; ///< A button whose first child is the picture, which takes the taps.
    Ref<Node> SelectItemPopup;
    Ref<Node> PanelSelectItem; ///< Lays the choices out. They shrink to fit its rectangle.

private:
    void setUp() override;
    Routine LoadWave() override;
    void LoadSpriteInWave();
    Sound wordOf(int item) const { return media().Answers[listIndexSpriteShow[item]].AudioAns; }

    Routine ShowItem();
    Routine recordChild();
    static Routine PlayAnimationCallback(Ref<Skeleton> armature, std::string name, std::function<void()> then);
    void CheckCountItem();

    void SelectItem();
    void InstanItemSelect();
    Node& addChoice(const Picture& picture, void (GameThuAm::*pick)(Image&));
    void pickRight(Image& picture);
    void pickWrong(Image& picture);
    void CheckSelectItem();
    void CheckWave() { nextRound(); }

    List<Picture> listSpriteShow;  ///< The right answers' pictures.
    List<int> listIndexSpriteShow; ///< Their places among the answers.
    List<Picture> listSpriteRD;    ///< The wrong answers' pictures.
    List<Sound> listAudioRecord;
    int countItem = 0;       ///< The item being recorded.
    int countItemSelect = 0; ///< The recording being matched.
    Ref<Recorder> recorder_;
};

} // namespace lessons
