#pragma once

#include "core/sound/ThreeSourceSound.h"
#include "lessons/prestarters/older/kit/relays.h"
#include "lessons/prestarters/older/pre23/items.h"

namespace lessons::transport {

/// Music, effects and the vehicle words. Its "all" button silences everything and its music button the music.
class SoundManagerPre23 final : public ThreeSourceSound {
public:
    SoundManagerPre23() : ThreeSourceSound({.setsUpAtCreation = true}) {}
    static void describe(Schema& schema);
};

/// The help popup, and the start and replay buttons. Once a replay has been asked for, every later start of the lesson
/// skips its start page.
class Intro final : public older::IntroRelay {
public:
    static void describe(Schema& schema);

    static inline RunVar<bool> iReplay;

    void openIntro();
    void closeExit();
    void startGame();
    void replayGame();
};

/// Each turn names a vehicle, which the child drags onto its own street or into the sky; a placed vehicle stays, and
/// the things that are no vehicle of the lesson are always a miss. From the second miss an arrow points at the vehicle.
/// After the sixth, every vehicle drives along its street, and the replay button comes.
class pre23 final : public Component {
public:
    static void describe(Schema& schema);

    static inline const List<std::string> contents{"Bus", "Bike", "Motorbike", "Car", "Truck", "Plane"};
    static inline const List<std::string> NameStreets{"MSOne", "MSTwo", "MSFive", "MSFour", "MSThree", "Sky"};
    static inline RunVar<std::string> CheckSCurrent; ///< The street wanted in this turn.
    static inline RunVar<std::string> checkName;     ///< The vehicle wanted in this turn.
    static inline RunVar<Vec3> Pos;                  ///< Where the wanted vehicle's line is, in world space.
    static inline RunVar<bool> AllLook;              ///< True while a vehicle may be dragged.
    static inline RunVar<bool> isDropNone{true};     ///< False while a thing that is no vehicle is dragged.
    static inline RunVar<int> randomDir;             ///< Which way the three ground streets drive, drawn for each game.

    static constexpr const char* OPENINTRO = "openintro";
    static constexpr const char* CLOSEINTRO = "closeintro";
    static constexpr const char* STARTGAME = "startgame";
    static constexpr const char* REPLAYGAME = "replaygame";
    static constexpr const char* STEPSCENE = "stepscene";
    static constexpr const char* CHECKFAIl = "checkfail";
    static constexpr const char* BEGINDRAG = "begindrag";
    static constexpr const char* BEGINNONEDRAG = "beginnoneDrag";
    static constexpr const char* ENDNONEDRAG = "endnoneDrag";

    void beginGame();
    void openIntro();
    void scaleContent();
    void createLine();
    void stepScene();
    void changeScene();
    void checkFailScene();
    void showFail();
    void beginDrag();
    void checkNoneDrag() { isDropNone = false; }
    void checkNoneEndDrag() { isDropNone = true; }
    void finishGame();
    void showReplay();
    void replayGame();

    List<Ref<Node>> transports;
    List<Ref<Node>> lines;
    List<Ref<Node>> txtlines;
    Ref<Node> check;
    Ref<Drag::checkMusic> checkMS;
    Ref<Node> arrow;
    Ref<Node> btnStart;
    Ref<Node> btnIntro;
    Ref<Node> btnReplay;
    Ref<Node> soundAll;
    Ref<SoundManagerPre23> _soundmanager;
    Ref<Node> Broad;
    Ref<Node> BroadTran;
    List<Vec3> _StartPos;
    List<int> _randomAlls;
    int _count = 0;
    int _countfail = 0;

private:
    static constexpr Vec3 kMarkBeside{80, 0, 0};
    static constexpr Vec3 kArrowBeside{-80, 0, 0};
    static constexpr int kMissesBeforeArrow = 1;

    void onCreate() override;
    void onStart() override;
    int asked() const { return _randomAlls[_count]; }
};

} // namespace lessons::transport
