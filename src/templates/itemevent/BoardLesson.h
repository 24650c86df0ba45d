#pragma once

#include "core/data/Results.h"
#include "templates/LessonWait.h"
#include "templates/itemevent/ItemEventLesson.h"
#include "templates/itemevent/effectBank.h"

namespace engine {
class Camera;
}

namespace lessons {

/// How a `BoardLesson` starts, moves on and ends.
struct BoardLessonSettings {
    CommandHabits habits = {};
    EffectTable effects = ShuffleArray::dict();
    bool logsUnknownNames = false; ///< Notes in the log each command and effect that it ignores.
    /// There is a question for each entry of this list.
    List<std::string> FullData::* questions = &FullData::contents;

    bool startShowsSweep = true;
    bool startCalmsPopup = true;
    bool playsMusic = true;

    LessonWait beforeFirstQuestion = {.timeDelays = 0.5F};
    LessonWait beforeNextQuestion = {config::Delay}; ///< This and the next count from `changeScene`.
    LessonWait beforeFinish = {config::Delay};

    bool playsFinishSound = true;
    bool boardOnLastPage = true; ///< Otherwise it is on the end page, however many pages follow.
    int endPage = ItemEventLesson::kEndPage;
};

/// A lesson that asks its questions one after another, notes which were answered rightly and has a result board replay
/// those. A member asks in `PlayGame`, judges in `CheckOnItemGame`, and calls `changeScene` when a turn is over.
class BoardLesson : public ItemEventLesson {
public:
    static void describe(Schema& schema);
    /// For a member whose questions move on only through the popup's verdicts and a `viewScreen`: a scene without
    /// them is refused, for the lesson would stand still.
    static void needPopupAndView(Schema& schema);
    /// For a member that cannot start or judge without its popup.
    static void needPopup(Schema& schema);

    float TIMEDELAY = 3; ///< Seconds; the measure of the pauses between steps.
    float TIMEPPLAY = 3; ///< Seconds from a question to the opening of the input, in most members.
    int FAILMAX = 2;     ///< The wrong answers that end a question, in members that have a limit.
    Ref<Image> findRect; ///< Fades in with each question, in members that call `fadeInFindRect`.
    // Scenes carry these four; no lesson reads them.
    bool LOOPSOUND = false;
    bool NEXTWHENFAIL = false;
    bool SOUNDBEIGN = false;
    bool SOUNDEND = false;

protected:
    /// The entries of `ItemGame` that this base reads, for members whose words fly into a sentence.
    enum Item { kFlyingWord = 1, kSentenceSlot = 2, kReplayButton = 4 };
    /// The popup's third line while a question is asked: the answer is still to come.
    static constexpr const char* kQuestionDots = ".......";

    explicit BoardLesson(BoardLessonSettings settings = {});

    void startBegin() override;
    void CheckOnEventGame(int code) override;
    void OnEventEffect(const std::string& name) override;
    int questionCount() const override { return (content().*settings_.questions).count(); }

    /// The member's own share of the start, once the play page is shown.
    virtual void prepare() {}
    /// Asks the present question.
    virtual void PlayGame() = 0;
    /// Goes on to the next question or to the finish, after their pause. It acts once for each turn.
    virtual void changeScene();
    /// The same, after other pauses: for a second round of the questions that has its own pace.
    void changeSceneAfter(LessonWait beforeNext, LessonWait beforeEnd);
    /// Shows the end page and hands `rightAnswers` to `showResults`. It runs once.
    virtual void finishGame();
    /// Usually one call of `handTo` or `handToOrCaption`.
    virtual void showResults(const List<int>& ListEnds) = 0;

    /// Opens a turn and calls `PlayGame`.
    void beginTurn();
    /// Notes the turn's result. False, with nothing noted, when the turn already has one.
    bool decideTurn(bool isRight);
    bool isTurnDecided() const { return turnDecided_; }

    /// The content indexes of the questions that were answered rightly, in the order they were asked.
    List<int> rightAnswers() const;
    /// The same for every question that has a result.
    List<int> askedQuestions() const;
    /// The turns, counted from 0, that were answered rightly.
    List<int> rightTurns() const;
    /// The record of the right turns alone, for a board that reads it by its step: each right answer keeps its own
    /// entries, whatever the failed turns noted.
    wordFinish rightTurnsNoted() const { return rightTurnsOf(_checkResult, _checkResult.checks); }

    Node& boardPage() const;
    /// Has that board replay the answers, and tells whether the page carries one.
    template <class Board, class... Extras>
    bool handTo(const List<int>& ListEnds, const Extras&... extras) {
        const Ref<Board> board = boardPage().get<Board>();
        if (board) {
            board->PlayEnd(ListEnds, _checkResult, dataEditor, extras...);
        }
        return static_cast<bool>(board);
    }
    /// The same, but without a board the replay button tells whether any answer was wrong.
    template <class Board, class... Extras>
    void handToOrCaption(const List<int>& ListEnds, const Extras&... extras) {
        if (!handTo<Board>(ListEnds, extras...)) {
            captionReplay(_countFail > 0);
        }
    }
    /// Writes "Play Again" or "replay" on the replay button.
    void captionReplay(bool missedSome) const;
    /// For an end page without a board: writes `missedCaption` on that replay button after a miss, and otherwise
    /// "replay", and then tells the host.
    void captionOrReport(bool missedSome, const char* missedCaption = config::PlAYAGAIN, int button = kReplayButton);
    /// The record with its entries in the order of the content, for a board that takes each step for the question of
    /// that number: the entry of question k is that of the turn that asked it.
    wordFinish notedByQuestion() const;

    /// Sends the `EffectChange` of this node across the screen, if there is one.
    void sweep();
    void fadeInFindRect(float seconds = config::Delay);
    /// Has the `viewScreen` of this node, if there is one, show that entry of the content's `scenes`.
    void showPicture(int index);
    /// For a question that its picture asks while its clip is read: the popup's lines are emptied but for the dots of
    /// the third, the picture comes up and its `ControlLineEffectGlow` line, if this node has one, lights.
    void showPictureQuestion(int asked);
    /// The word of `card` flies into the sentence, by the `TextDrop` of this node if there is one: from where the
    /// finger is, as `fingerSeenBy` sees it, or from the card without a camera. `ItemGame` 1 is the flying word and 2
    /// where it lands.
    void flyIntoSentence(Ref<Node> card, Ref<Camera> fingerSeenBy = {});
    /// Counts a wrong answer, and breaks its heart if this node has a `heartDie`.
    void loseHeart();
    /// Plays that clip of the effect bank.
    void playEffect(int clip);

    float secondsOf(LessonWait wait) const { return wait.inSeconds(TIMEDELAY, TIMEPPLAY); }
    /// The label of an item, or of an item's first child.
    static Label& labelOf(const Node& item) { return *item.get<Label>(); }
    static Label& captionOf(const Node& item) { return labelOf(item.child(0)); }

    wordFinish _checkResult;
    EffectTable listSounds;

private:
    BoardLessonSettings settings_;
    bool turnDecided_ = false;
    bool turnOpen_ = false;
};

} // namespace lessons
