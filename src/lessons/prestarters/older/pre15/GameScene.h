#pragma once

#include "core/config.h"
#include "lessons/prestarters/older/pre15/companions.h"

namespace lessons::pre15 {

/// Six people come one at a time, and the child drags the word of each one's job onto them. A right word says the job,
/// a wrong one makes the person sad, and a word let go elsewhere simply goes home. The end page shows the people in the
/// order asked, and the replay button plays again in a new order without leaving the scene.
class GameScene final : public Component {
public:
    static void describe(Schema& schema);

    /// While true no label can be dragged. Shared by the labels, and reset whenever a lesson is made.
    static inline RunVar<bool> iLook{true};
    static inline RunVar<bool> iSceneDrop; ///< The person took a drop during the drag under way.
    static inline RunVar<std::string> sCurrent;

    void goSceneTwo();
    void viewIntro();
    void closeIntro();
    void stepScene();
    void OnDropEvent() { iSceneDrop = true; }
    void checkYesEvent();
    void checkFailEvent();
    void rollOverSound();
    void comBackBegin();
    void changeScene();
    void finishGame();
    void showReplayEnd();
    /// A blink of a label, red and then yellow, back to its own colour.
    void createEffectTxt(Ref<Label> label);

    List<std::string> jobs{"Doctor", "Nurse", "Teacher", "Firefighter", "police officer", "Singer"};
    List<int> lists{0, 1, 2, 3, 4, 5};
    List<int> randoms;
    List<Ref<Node>> viewJobs;
    List<Ref<Node>> viewJobHeads;
    List<Ref<Node>> btns;
    List<Ref<Label>> txtUIs;
    List<Ref<Node>> endJobs;
    List<Vec3> beginPositions;
    List<Vec3> endPosition;
    List<Vec3> scaleSave;
    Ref<Node> sceneOne;
    Ref<Node> sceneTwo;
    Ref<Node> sceneEnd;
    Ref<Node> btnIntro;
    Ref<Node> popupIntro;
    Ref<Node> btnClose;
    Ref<Node> soundRead;
    Ref<Node> checkTick;
    Ref<Node> viewResult;
    Ref<Label> txtResult;
    Ref<Node> btnReplay;

    Ref<SoundManager> soundManager;
    Ref<checkJob> check;
    Ref<BabyStatic> babyStatic;
    int _count = 0;
    int _endCount = 0;
    Vec3 _vectorJob;
    Color _currentColor;

private:
    static constexpr float kLabelScale = 0.8F;
    static constexpr float kBlinkSeconds = 0.8F;
    static constexpr float kEndStep = 2;
    static constexpr float kReplayAfter = config::CHANGE * 7;
    static constexpr int kHelpClip = 0;

    void onCreate() override;
    void onStart() override;
    int asked() const { return randoms[_count]; }
    void showOnly(Ref<Node> scene);
    void savePositions();
};

} // namespace lessons::pre15
