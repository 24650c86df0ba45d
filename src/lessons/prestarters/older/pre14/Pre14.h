#pragma once

#include "lessons/prestarters/older/pre14/companions.h"

namespace lessons::pre14 {

/// Ten farm animals stand about. Each turn the mascot names one ("A dog") and the child taps it; a right tap shows the
/// animal's own picture and sound, a wrong one makes the mascot sad, and every third miss on one animal brings an arrow
/// that points at it. The lesson ends on a roll call of the animals in the order asked, and the play-again button.
class Pre14 final : public Component {
public:
    static void describe(Schema& schema);

    /// While true the animals take no hover and no tap. Shared by the animals, and reset whenever a lesson is made.
    static inline RunVar<bool> ilock{true};
    static inline RunVar<std::string> nameAminal; ///< The animal hovered or tapped last.
    static constexpr const char* STARTGAME = "startgame";
    static constexpr const char* CLICKAMINALS = "ClickAminals";
    static constexpr const char* REPLAYGAME = "replayGame";

    void beginStartGamne();
    void startStepGame();
    void OpenSoundHelp();
    void rollOverSound();
    void readsoundOver();
    void readSoundWhenOver(std::string_view id);
    void clickAminals();
    void clickOnAminal(std::string_view id);
    /// The last animal of that id; 0 when there is none.
    int findIDBySound(std::string_view name) const;
    void clearAminalBGs();
    void checkViewBg(int id);
    void arrowPosition(Ref<Node> target);
    void showBabySpeak();
    void babyBackNormal();
    void showAminal();
    void changeScene();
    void checkFail();
    void comeBackGame();
    void finishGame();
    void clearWhenFinish();
    void showIntroAminal(int index);
    void backToReturn();
    void showTheEnd();
    void restartGamne();

    /// The animals' ids, which are also their nodes' names.
    List<std::string> contents{"dog", "cat", "brid", "mouse", "cow", "duck", "chicken", "frog", "fish", "pig"};
    List<Ref<Node>> bgs;     ///< Each animal's own picture, shown after a right answer.
    List<Ref<Node>> Aminals; ///< The animals, in the order of `contents`.
    Ref<Node> mainbg;
    Ref<Node> soundmp3; ///< Carries the sound manager; its first child may carry the music.
    Ref<Node> faceCheck;
    Ref<Node> popUp;
    Ref<Label> txtPopup;
    Ref<Node> babyAction;
    Ref<Node> mcArrow;
    Ref<Node> btnPlayAgain;
    Ref<Node> startGamebg;
    Ref<Node> gameMain;

    Ref<SoundManagerPre14> soundManager;
    Ref<BabyStatic> babyStatic;
    Ref<Animator> checkAnin;
    int _count = 0;
    int _countFail = 0; ///< Misses on this animal since its turn began or its arrow was last shown.
    List<int> lists{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    List<int> randoms; ///< The order in which the animals are asked.
    /// Where the arrow stands over each animal.
    List<Vec3> vectors{{-290.2F, 69.4F, 0}, {-132.2F, 115, 0},    {-55.4F, 149.8F, 0},  {-26.8F, 110.5F, 0},
                       {94.6F, 61.4F, 0},   {-220.6F, -84.1F, 0}, {-233.1F, 136.4F, 0}, {-101.8F, -44.8F, 0},
                       {-121.5F, -160, 0},  {257.1F, 120.4F, 0}};
    List<Vec3> vectorScaleFinishs; ///< The animals' scales as the roll call began.

    /// What the popup calls an animal: its id, but for one whose id is misspelt.
    static std::string wordOf(std::string_view id);

private:
    static constexpr int kBird = 2;
    static constexpr int kMissesBeforeArrow = 2;
    static constexpr float kPopupScale = 0.7F;
    static constexpr float kSpeakAfter = 0.5F;
    static constexpr float kRollCallStep = 2;
    static constexpr float kRollCallGrowth = 0.5F;
    static constexpr float kEndAfterRollCall = 4;

    void onCreate() override;
    void onStart() override;
    Routine startUp();
    int asked() const { return randoms[_count]; }
    void showPopup(std::string_view id, float seconds);
};

} // namespace lessons::pre14
