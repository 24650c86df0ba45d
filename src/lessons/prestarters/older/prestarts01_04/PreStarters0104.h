#pragma once

#include "core/Prelude.h"
#include "engine/animation/Particles.h"

namespace lessons {
class SoundMain;
}

namespace lessons::prestarts01_04 {

class ClockFruit;

/// Thirty fruits swim about. Each turn names one kind of fruit, and the child taps five of that kind before the clock
/// runs out; each catch rides into the shopping car. A popup ends the turn, and a button brings the next kind. After
/// one turn for each kind, a board lists each kind's catch out of five, with up to three stars.
class PreStarters0104 final : public Component {
public:
    static void describe(Schema& schema);

    void setZQKEvent();
    void onOpenintro();
    void startBegin();
    void onStartBegin();
    void calSettingOnPlayGame();
    void createFruit();
    void stepGamescene();
    void checkYes();
    void completeOnGame();
    void resetFLy();
    void readSoundComplete();
    void onStepGame();
    void checkNo();
    void comBackGame();
    void clockComplete();
    void onPause();
    void onCountinue();
    void finishGame();
    void replayGame();

    Ref<Node> mainGame; ///< The fruits swim in it.
    Ref<Node> shopCar;  ///< Catches ride into it.
    Ref<Particles> effect;
    Ref<Node> sound;
    Ref<Node> check; ///< The mark: "none" or "No".
    Ref<Node> baby;  ///< The shopper: "manNormal", "manSmile" or "manSad".
    Ref<Node> broadGame;
    Ref<Node> broadResult;
    Ref<Node> btnStart;
    Ref<Node> btnIntro;
    Ref<Node> btnReplay; ///< Only ever hidden.
    Ref<Node> popupintro;
    Ref<Node> popup; ///< Ends a turn, with `alert`.
    Ref<Label> alert;
    Ref<Node> btnPause;
    Ref<Node> btnContinue;
    Ref<Node> OBclockCount;
    List<Ref<Image>> fruits;    ///< A picture of each kind.
    List<std::string> contents; ///< The name of each kind, in the same order. A turn for each.
    int MAX = 30;               ///< Fruits made.
    int MAXFRUIT = 5;           ///< Catches that win a turn.
    Vec3 scaleVector{0.4F, 0.4F, 0.4F};
    List<Ref<Node>> items;             ///< The fruits that were made.
    Vec3 _carPos;                      ///< Where the car stands.
    Tween tweenShop;                   ///< The car's shake, which each landing resumes.
    List<Ref<Label>> txtShow;          ///< The target line and the count of catches.
    List<Ref<Label>> txtResultContent; ///< A line of the board for each kind.
    List<Ref<Node>> saos;              ///< The board's three stars.
    List<int> IntScore;                ///< Each kind's catches.
    List<int> _randoms;                ///< The kinds in the order of the turns.
    int _count = 0;                    ///< The turn.
    int countFruit = 0;                ///< Catches in this turn.
    int MaxLength = 0;                 ///< The last turn.

    static inline RunVar<int> currentType;       ///< The kind that the turn wants.
    static inline RunVar<Ref<Node>> currentGame; ///< The fruit being caught.

private:
    void onStart() override;
    void onDestroy() override;

    int kind() const { return _randoms[_count]; }
    /// Ends the turn for good: nothing may be caught, and there is nothing to pause, until the next one begins.
    void closeTurn();
    void showStars(int fullScores);

    Ref<SoundMain> _soundManager;
    Ref<ClockFruit> clockControl;
    bool isTurnOpen_ = false;     ///< From the start of a turn until it is won or its time is up.
    bool awaitsNextTurn_ = false; ///< A popup that ends a turn other than the last is up.
    bool wasOpenAtPause_ = false;
    bool isPaused_ = false;
};

} // namespace lessons::prestarts01_04
