#pragma once

#include "lessons/prestarters/older/kit/moods.h"
#include "lessons/prestarters/older/kit/relays.h"
#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::instruments {

/// Music, effects, the instruments' names and their concerts, with the farm lesson's buttons.
class SoundManagerPre19 final : public older::VoiceMutingSound {};

/// The help popup, and the start and replay buttons.
class Intro19 final : public older::StartRelay {
public:
    Intro19();
};

/// The tick or the cross over an instrument, out of sight from its creation.
class checkMusic final : public older::AnswerMark {
public:
    checkMusic() : AnswerMark(true) {}
};

/// An instrument: it grows under the pointer and is judged when tapped, while the lesson listens.
class ScaleGameButton final : public older::HoverButton {
public:
    ScaleGameButton() { eases = true; }

    Vec3 beginVector; ///< Its own scale, saved at creation.

private:
    void onCreate() override { beginVector = node().localScale(); }
    bool hovers() const override;
    Vec3 restScale() const override { return beginVector; }
    void onTap(const Pointer& pointer) override;
};

/// Puts the name popup at one of a few places.
class popup final : public Component {
public:
    static void describe(Schema& schema);

    void beginPosition();

    List<Vec3> vectorPopup{{315, 100, 0}, {187, 100, 0}, {50, 100, 0}, {-100, 60, 0}, {-373, 67, 0}};

private:
    void onStart() override { node().hide(); }
};

/// Six instruments stand on a stage; each turn a popup names one and the child taps it. A right tap closes the curtain
/// on a little concert of that instrument, a wrong one marks the instrument tapped, and from the second miss an arrow
/// points at the right one. The players then come back one by one with their names, and a closing tune plays.
class pre19 final : public Component {
public:
    static void describe(Schema& schema);

    /// While true the instruments take hover and taps. Reset whenever a lesson is made.
    static inline RunVar<bool> _ilook;
    static inline RunVar<std::string> currentCheck;
    static inline RunVar<std::string> _NameFail;
    static constexpr const char* STARTGAME = "startGame";
    static constexpr const char* OPENINTRO = "openintro";
    static constexpr const char* CLOSEINTRO = "closeintro";
    static constexpr const char* REPLAYGAME = "replayGame";
    static constexpr const char* CHECKYESEVENT = "checkYesEvent";
    static constexpr const char* CHECKFAILEVENT = "checkFailEvent";

    void savePosition();
    void openIntro();
    void DeActive();
    void closeIntro();
    void beginGame();
    void StartBeginGame();
    void hideAminalPlay(bool shown);
    void showContentStep(int index);
    void checkViewOneConcert(int index);
    void clearHide();
    void randomPositionPopup();
    void randomPositionMusical();
    void hideMusical(bool shown);
    void scalePopup();
    void yesEvent();
    void setPosCheck(int index);
    void failEvent();
    int findNameByMusical() const;
    void backToGame();
    void setPosWhenFail(int index);
    void clearSceneBegin();
    void showConcert();
    void changeScene();
    void getScaleFinish();
    void finishGame();
    void readSoundResult();
    void showAllConcert();
    void showReplayGame();
    void replayGameEvent();

    Ref<Node> btnStart;
    Ref<Node> btnIntro;
    Ref<Node> btnReplay;
    Ref<Node> popup;
    Ref<Node> popupScale;
    Ref<Label> _txtPopup;
    Ref<Node> check;
    Ref<Node> soundOB;
    Ref<Node> arrowhelp;
    Ref<Node> musicNote;
    List<Ref<Node>> musicals;
    List<Ref<Node>> aminalPlays;
    List<Ref<Node>> aminalOneConcerts;
    Ref<Node> window;
    Ref<Node> gamePlay;

    Ref<Animator> _animWindow;
    Ref<checkMusic> checkmusic;
    Ref<SoundManagerPre19> _soundmanager;
    List<std::string> nameMusicals{"Drum", "Piano", "Guitar", "Trumpet", "Flute", "Violin"};
    List<Vec3> vectorPopup{{315, 100, 0}, {187, 100, 0}, {50, 100, 0}, {-100, 60, 0}, {-373, 67, 0}};
    List<Vec3> musicalPositionOne;
    List<Vec3> musicalPositionTwo;
    Vec3 popupBeginPos;
    List<int> randomAll;
    int _count = 0;
    int _countFail = 0;
    int _countReadSound = 0;
    List<Vec3> scaleFinishSave;

private:
    static constexpr int kFirstPair = 2;
    static constexpr Vec3 kMarkAbove{0, 50, 0};
    static constexpr Vec3 kArrowBeside{20, 60, 0};
    static constexpr float kPopupDrop = 20;
    static constexpr float kPopupBelow = 100;
    static constexpr float kStartAfter = 3;
    static constexpr float kPlayerGrowth = 1;

    void onCreate() override;
    void onStart() override;
    int asked() const { return randomAll[_count]; }
    void closeCurtain();
};

} // namespace lessons::instruments
