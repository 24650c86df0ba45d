#pragma once

#include "core/config.h"
#include "lessons/prestarters/older/pre04/soundPre04.h"
#include "lessons/prestarters/older/pre05/companions.h"

namespace lessons::pre05 {

/// Six family members stand together. Each turn a popup and the mascot name one, and the child taps that member: a
/// right tap shows the member's own picture, with a greeting from the parents and grandparents; a wrong one makes the
/// whole family sad for a moment. A roll call of the family in the order asked ends the lesson, then fireworks.
class Game_pre05 final : public Component {
public:
    static void describe(Schema& schema);

    static constexpr int NORMAL = 0;
    static constexpr int SAD = 1;
    static constexpr int SMILE = 2;

    void checkSmileNew(int face);
    void familyStatic(int mood);
    void createAdminals();
    void checkAminalResult(std::string_view id);
    void beginGame();
    void createStepGame(int member);
    void clearTxt();
    void choinContentPopup(int member);
    void showText();
    void babyIntroduction();
    void babyStaticNormal();
    /// Judges a tap on a member, by its name. A tap once the turns are over is not judged.
    void checkGame(std::string_view name);
    void checkGood();
    void callEffectChange();
    void showfamilyHello(int member);
    void checkFail();
    void comeBackStaticNormal();
    void changeScene();
    void finishShowEndGame();
    void showPopup(int member);
    void babyIntroductionEnd();
    void showReplay();
    void showFireWorks();

    List<std::string> contents{"brother", "sister", "mom", "dad", "grandpa", "grandma"};
    List<Ref<Node>> aminGuis;
    List<Ref<aminalsFeel>> aminalsFeels;
    List<Ref<Node>> txtList;
    Ref<Node> popupWindow;
    Ref<Node> ObjectManagerSound;
    Ref<Node> baby;
    Ref<aminalsFeel> aminalBaby;
    Ref<Node> maiGame;
    Ref<Node> bgEffect;
    Ref<Node> cavasResult;
    List<Ref<Node>> aminalResults;
    Ref<Node> showHello;
    Ref<Node> hi;
    Ref<Node> hello;
    Ref<Node> face_smile;
    Ref<Node> face_sad;
    Ref<Node> btnReplay;
    Ref<Node> fireWork;
    List<int> listStts{0, 1, 2, 3, 4, 5};
    List<int> randoms;
    int _count = 0;
    bool ILook = true; ///< While true the members take no hover and no tap.

    Ref<older::LessonStartedSound> soundManager; ///< Either lesson's copy.

private:
    static constexpr float kGoodAfter = 2;
    static constexpr float kSpeakFor = config::CHANGE;

    void onStart() override;
    int asked() const { return randoms[_count]; }
    void growPopup();
};

} // namespace lessons::pre05
