#pragma once

#include "core/config.h"
#include "core/sound/SoundManager.h"
#include "templates/dialogue/companions.h"

namespace lessons {

/// The numbers in which the dialogue lessons differ. Times are seconds.
struct DialogueSettings {
    float beforeTitle = 2; ///< From "startgame" to the title's first word.
    float betweenTitleWords = 1;
    int titleClip = 1;    ///< The line whose narration also reads the title.
    float afterTitle = 4; ///< From its last word to the play page.

    bool bazuSpeaksOnLeft = true;
    bool hidesBubbles = true; ///< At the start, rather than leave them in the scene's first state.
    float betweenDrifts = 2 * config::CHANGE;
    float afterWrongPop = 0.5F;
    float curtainOpening = 1.5F;
};

/// Bazu and Tolmo act out a dialogue. Some lines are simply spoken; the others come apart into balloons, which the
/// child pops in the order of the sentence while a clock runs. Then the whole dialogue is played once more.
///
/// A member says how its two characters move, and changes what it must of the other steps. Steps read the line counter
/// when they run, not when they were scheduled. Those scheduled with `later` end at game over, and none undoes a pause.
class DialogueLesson : public Component {
public:
    enum Page { kTitlePage, kPlayPage, kEndPage };

    static void describe(Schema& schema);

    /// Spells the title out, word by word, and then opens the play page.
    void readOneWord();
    /// Holds the clock and the input until `onCountinue`. The dialogue itself goes on.
    void onPause();
    void onCountinue();
    void onReplayGame();

    List<Ref<Node>> sceneGames; ///< The pages.
    Ref<Node> sound;            ///< Carries the `SoundManager`.
    Ref<Node> showIntroView;    ///< The title card.
    Ref<Node> windBall;         ///< Rises before a balloon line, and sinks as the balloons come out.
    Ref<Node> popupControl;     ///< The bubbles, with the states "none", "left" and "right".
    Ref<Node> faceCheck;        ///< The feedback face, with the states "Normal", "smile" and "sad".
    Ref<Node> gameOver;
    Ref<Node> theEnd;
    Ref<Label> txtFirst; ///< Its authored text is the title.
    Ref<Label> txtPopupLeft;
    Ref<Label> txtPopupRight;

    List<std::string> contents; ///< The lines.
    List<bool> checkSpeaks;     ///< For each: Bazu speaks it, and not Tolmo.
    List<bool> checkGames;      ///< For each: it is a balloon line.

    Ref<Node> ball; ///< The balloons' model, with the states "BallGreen", "BallRed" and "Boom".
    Ref<Node> textFontBall;
    Ref<Node> ballFly; ///< The balloons' parent.
    Ref<Node> ObBazu;
    Ref<Node> ObTolmo;
    Ref<Node> OBclockCount; ///< Carries the `ClockControl`.
    Ref<Node> btnStart;     ///< The end page's button, which has a place for each ending.
    Ref<Node> gamePause;
    Ref<Node> gameCountinue;
    Ref<Node> changScene; ///< The curtain, authored closed.

protected:
    explicit DialogueLesson(DialogueSettings settings = {}) : settings_(settings) {}

    // What every member supplies.

    /// Sets the speaker talking, and the other listening.
    virtual void poseSpeaking(bool checkSpeak) = 0;
    /// Ends a speech.
    virtual void backToNormal() = 0;
    /// The characters' share of a replayed line. It must lead to `NextAction`.
    virtual void actReplayedLine() = 0;

    // Steps that a member may change or add to.

    void onCreate() override;
    void onStart() override;
    virtual void goToGame();
    /// Begins the present line.
    virtual void stepGame();
    /// The characters' share of a spoken line.
    virtual void actSpokenLine();
    /// One drift of the balloons.
    virtual void drift();
    virtual void YesBallBoom();
    /// When the next word is asked for: resumes the clock and begins one more cycle of drifts.
    virtual void resumeAfterPop();
    /// When the last word has been popped and the line is being read. It must lead to `changeGo`.
    virtual void endBalloonLine();
    /// After the last line: stops the clock for good, draws the curtain and starts the replay.
    virtual void endDialogue();
    /// Goes on to the next line of the replay, after a pause.
    virtual void NextAction();

    // What those steps are made of.

    Tween later(float seconds, std::function<void()> step);
    void speakWhenGameNone() { staticAminal(checkSpeaks[_count]); }
    /// `poseSpeaking`, and in a while `backToNormal`.
    void staticAminal(bool checkSpeak);
    /// Starts both characters afresh in those states.
    void pose(std::string_view bazu, std::string_view tolmo);
    /// Begins a cycle of drifts. Cycles add up, and each moves whichever balloons are out. Scenes and `performAfter`
    /// may call it by name too; after the end it does nothing.
    void runBall();
    void changeGo();
    /// Does nothing during a pause, or once the dialogue has ended.
    void clockContinue();

    int _count = 0; ///< The present line.
    Ref<ClockControl> clockControl;
    Ref<Animator> _bazuAnim;
    Ref<Animator> _TolmoAnim;

private:
    enum class Phase { Waiting, Title, Dialogue, Replay, Ended };
    enum Effect { kRightPop = 1, kWrongPop, kWordJoins, kGameOver, kInstructions, kFinish = 7 };

    void subscribe();
    void startBegin();
    void read();
    void openIntro() { _SManager->SoundSub(kInstructions); }

    void makeBall();
    void backToBallFly();
    void CreateBall(const std::string& ballContent);
    void NoBallBoom();
    void backToGame();
    void showTextPopup();
    void soundYes() { _SManager->SoundSub(kWordJoins); }
    void showNextBall();
    void showWhenCompleteBall();

    void closeEffect();
    void showSceneAgain();
    void finishGameComplete();
    void clockComplete();
    void end(bool isComplete);

    /// Closes the input and stops the clock while the face and the sound give their verdict.
    void react(std::string_view mood, Effect effect);
    void awaitPop(bool awaits);
    void offerPause(bool offers);
    void showSpeakersBubble();
    void writeInBubbles(const std::string& text);

    DialogueSettings settings_;
    Phase phase_ = Phase::Waiting;
    bool paused_ = false;
    bool awaitsPop_ = false;
    bool offersPause_ = false;

    Ref<SoundManager> _SManager;
    Ref<Animator> _checkAnim;
    Ref<Animator> _popupAnim;
    std::string _word; ///< The title.
    List<std::string> _ListWords;
    int _countWord = 0; ///< The title's words that are on show.
    List<std::string> wordBalls;
    List<Ref<Node>> _AllBalls;
    int _countYes = 0; ///< The word that is asked for.
    Vec3 PosVector;    ///< The closed curtain's place.
};

} // namespace lessons
