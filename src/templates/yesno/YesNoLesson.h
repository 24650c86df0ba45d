#pragma once

#include "core/config.h"
#include "core/data/LessonContent.h"
#include "core/feedback/FeedbackPopup.h"
#include "core/sound/SoundMain.h"
#include "templates/LessonWait.h"

namespace lessons {

/// The numbers in which the yes/no lessons differ. A wait's `timePlays` are multiples of `TIMEPlay`.
struct YesNoSettings {
    LessonWait beforeFirstQuestion = {.timeDelays = 0.5F};
    LessonWait beforeReplayStart = {}; ///< From the start of a scene that a replay loaded, until it leaves the intro.
    LessonWait beforeInput = {.timeDelays = 1};       ///< From the start of a question. With no wait it opens at once.
    LessonWait beforeFirstRepeat = {.timeDelays = 3}; ///< Of the prompt, with `loopSound`.
    LessonWait betweenRepeats = {.timeDelays = config::CHANGE};

    LessonWait afterWrongAnswer = {.timeDelays = 1};     ///< Until the retry or the giving up.
    LessonWait afterSilentGiveUp = {.timeDelays = 0.5F}; ///< Until `changeScene`, with `NextWhenFail`.
    LessonWait afterStar = {1.5F};                       ///< Until the closing narration of the answer that landed.

    LessonWait beforeNextQuestion = {config::Delay}; ///< This and the next count from `changeScene`.
    LessonWait beforeFinish = {config::Delay};
};

/// A lesson whose answer buttons judge themselves and say "yes" or "no" on the `EventManager`. It asks its questions in
/// turn, lets the child try again up to a limit, and has a result board replay the right answers.
///
/// A member says how a question is shown, what follows a right answer, how an answer is revealed and which boards it
/// has. Its delayed steps keep the question `q` that they were given. A verdict counts only while a question waits for
/// one, so a turn is decided once and the lesson ends once.
class YesNoLesson : public Component {
public:
    enum Page { kIntroPage, kPlayPage, kEndPage };

    static void describe(Schema& schema);
    /// For a member that moves on only through its popup's steps: a scene without `control` is refused.
    static void describeWithPopup(Schema& schema);

    /// Closes the input and subscribes. A second call leaves one listener for each event.
    virtual void setZQKEvent();
    void callSettings() { setZQKEvent(); }
    virtual void checkScene(int stt);

    List<Ref<Node>> scenesGames; ///< The pages. The last carries the result boards.
    Ref<SoundMain> _soundManager;
    Ref<FeedbackPopup> control;
    words wordLists;
    // A scene may give these three in place of `wordLists`, with `contentAnswer` as the full answer too. They are
    // copied there at creation, so lesson code reads only `wordLists`.
    List<std::string> contents;
    List<std::string> btnWords;
    List<std::string> contentAnswer;

    bool checkRandom = false;  ///< Despite its name, asks in the order of the content.
    float TIMEDELAY = 3;       ///< Seconds; the measure of the pauses between steps.
    float TIMEPlay = 3;        ///< Seconds until the input opens, in the members that time it so.
    int FAILMAX = 2;           ///< The wrong answers that end a question.
    bool loopSound = false;    ///< Repeats the prompt while the question waits.
    bool NextWhenFail = false; ///< Gives a question up without revealing its answer.

protected:
    explicit YesNoLesson(YesNoSettings settings = {}) : settings_(settings) {}

    // What every member supplies.

    /// Fills the popup, starts the narration and readies the member's widgets.
    virtual void showQuestion(int q) = 0;
    /// All that follows the mark and the sound of a right answer. It must lead to `changeScene`.
    virtual void playRightAnswer(int q) = 0;
    /// All that follows the fail limit. It must lead to `changeScene`.
    virtual void revealAnswer(int q) = 0;
    /// Usually `handTo<SomeBoard>(ListEnds, ...)` for each kind of board.
    virtual void showResults(const List<int>& ListEnds) = 0;

    // Steps that a member may change or add to.

    void onCreate() override;
    /// A replay starts here and not at creation, so that the widgets have noted their places first.
    void onStart() override;
    /// Leaves the intro. Runs once.
    virtual void startBegin();
    virtual int questionCount() const { return wordLists.contents.count(); }
    /// Whether a question opens with the `EffectChange` of this node: by default, if there is an enabled one.
    virtual bool sweeps() const;
    /// Arranges the next `readSoundLoop`, with `loopSound`.
    virtual void repeatPromptAfter(float seconds);
    /// The clip of a repeated prompt: by default the closing narration.
    virtual Sound promptClip(int q) const { return _soundManager->contentEnds[q]; }
    /// Says the repeated prompt.
    virtual void sayPromptAgain(int q) { _soundManager->audioContent->playClip(promptClip(q)); }
    /// Stills whatever moved while the question waited, when it is answered rightly or given up.
    virtual void closeQuestion() {}
    /// Puts the mark of a `CheckPos` on the right answer, or on the answer that was tapped.
    virtual void markRight(int q) { moveMark(q); }
    virtual void markWrong();
    virtual bool mayRetry() const { return countFail < FAILMAX; }
    /// Lets the child try again.
    virtual void noneBack();
    virtual void onEffectStar();
    /// A "yes" or "no" when no question waits for one, which is otherwise ignored. The tap closed the input flag.
    virtual void onLateVerdict() {}

    // What those steps are made of.

    /// Goes on to the next question or to the finish, after their pause. It acts once for each turn.
    void changeScene();
    /// Has the popup, if there is one, ask with these texts. The question is spoken `seconds` later, unless
    /// `saysQuestion` is off, and with a second character the reply as long after that.
    void ask(const List<std::string>& texts, int clip, float seconds, bool saysQuestion = true);
    /// Sounds the flash and has the popup, if there is one, send that answer to its place.
    void flyAnswer(int index);
    /// Readies the picture widgets of this node for a question: the `sceneView` shows its picture if it shows it from
    /// the start, the `ViewContents` hides its text and the `ControlLineEffect` makes its outline glow.
    void showPicturesOf(int q);
    /// Has the popup, if there is one, show the full answer.
    void showResult(const List<std::string>& texts);
    void moveMark(int slot);
    /// Of the question's answer in `btnWords`: the last, where questions share a button.
    int slotOfAnswer(int q) const { return SoundMain::readSound(wordLists.btnWords[q], wordLists.btnWords); }

    /// Calls the member function on that widget of the lesson's node, if the scene has put one there.
    template <class Widget, class... Parameters, class... Arguments>
    void tell(void (Widget::*operation)(Parameters...), Arguments&&... arguments) {
        if (const Ref<Widget> widget = get<Widget>()) {
            ((*widget).*operation)(std::forward<Arguments>(arguments)...);
        }
    }
    /// Has that board replay the answers, if the last page carries one.
    template <class Board, class... Texts>
    void handTo(const List<int>& ListEnds, const Texts&... texts) {
        if (const Ref<Board> board = scenesGames[scenesGames.count() - 1]->get<Board>()) {
            board->PlayEnd(ListEnds, texts...);
        }
    }
    /// Hears that event, in place of any earlier listener of this lesson.
    void hear(std::string_view eventName, std::function<void()> listener);

    float secondsOf(LessonWait wait) const { return wait.inSeconds(TIMEDELAY, TIMEPlay); }
    /// The present question's index in the content.
    int question() const { return _randoms[_count]; }
    /// Whether a question is on the board: from its start until `changeScene`.
    bool isQuestionOn() const { return phase_ == Phase::Asking || phase_ == Phase::Missed || phase_ == Phase::Decided; }

    List<int> _randoms;      ///< The order of the questions.
    int _count = 0;          ///< The place in it.
    int countFail = 0;       ///< Wrong answers to the present question.
    List<bool> _checkResult; ///< For each decided turn: right, or given up.

private:
    enum class Phase { Intro, BetweenTurns, Asking, Missed, Decided };

    void start();
    void PlayGame();
    /// One round of the prompt loop, and the arranging of the next. A round is not said over the narration.
    void readSoundLoop();
    /// Whether the narration says something other than that clip.
    bool saysOtherThan(std::string_view clip) const;
    void sayPromptNow();
    Routine sayPromptWhenIdle(int q);
    void CheckYes();
    void CheckNo();
    void whenFailMax();
    void finishGame();
    void replayGame();

    void openInputAfter(float seconds);
    /// Closes the input and stops the prompt. False when no question waits for a verdict.
    bool takeVerdict();
    void decideTurn(bool isRight);

    YesNoSettings settings_;
    Phase phase_ = Phase::Intro;
    Tween inputOpening_;
    RunningRoutine waitingRound_; ///< A round of the prompt loop that waits for the narration.
};

} // namespace lessons
