#pragma once

#include "core/data/Results.h"
#include "templates/yesno/ArcadeYesNoLesson.h"

namespace lessons {

class CheckAndPopup;

/// The waits of a balloon member's answer. The first three count from the verdict, the next three from the fail limit.
struct BalloonPace {
    LessonWait toFlight = {.timeDelays = 0.5F + 1.F / 3}; ///< Until the sweep sounds and the answer flies.
    LessonWait toReply = {2};                             ///< From the flight.
    LessonWait toStage = {.timeDelays = 1.5F};            ///< From the flight until the balloons, or the next question.
    LessonWait revealToFlight = {.timeDelays = 1.F / 3};
    LessonWait revealToReply = {config::MOVE}; ///< From the flight.
    LessonWait revealToStage = {.timeDelays = 1.5F};

    LessonWait replyToSentence = {2}; ///< From the reply until the bubble gives it.
    LessonWait replyToLastBubble = {4};
    LessonWait revealedReplyToSentence = {1};
    LessonWait revealedReplyToLastBubble = {1};

    LessonWait afterRightPop = {config::CHANGE}; ///< Until the end of the stage.
    LessonWait afterBurst = {1.5F};
};

/// A yes/no lesson whose statement may be false. After the reply, the child pops the balloon with the word that
/// makes it true, which flies into the bubble, and the full answer is given.
///
/// It notes down, for each turn, what its board replays, and hands over only the right answers' entries.
class BalloonYesNoLesson : public ArcadeYesNoLesson {
public:
    static void describe(Schema& schema);

    void setZQKEvent() override;

    bool soundBegin = false; ///< The statement is spoken as it is asked, and in the prompt's repeats.
    bool soundEnd = false;   ///< The full answer is spoken in the prompt's repeats.

protected:
    BalloonYesNoLesson(YesNoSettings settings, BalloonPace pace) : ArcadeYesNoLesson(settings), pace_(pace) {}

    /// Fills the bubbles, with a popup, and chooses whether the statement is false.
    virtual void askStatement(int /*q*/) {}
    /// By default, the picture of a `sceneView` that shows it with the question.
    virtual void showPicture(int q);
    /// Says the reply, for the answer steps: sets `yesNo` and plays its clip.
    virtual void sayReply(int q) = 0;
    /// Has the bubble give the reply.
    virtual void showReply(int q);
    /// After the right balloon has landed, or the wrong one has burst the right one.
    virtual void endBalloonStage(int q, bool burst);
    /// Opens the balloons for this question.
    virtual void openBalloonStage(int q);
    /// Judges a popped balloon, while the stage is open.
    virtual void CheckBallonBoom(Ref<Node> balloon);
    /// Whether the star's narration is left out: when the lesson has its own clip for each reply.
    virtual bool hasOwnReplies() const = 0;

    void showQuestion(int q) override;
    /// The opening narration when it is said again, else the closing one.
    Sound promptClip(int q) const override {
        return soundBegin ? _soundManager->contentBegins[q] : _soundManager->contentEnds[q];
    }
    void sayPromptAgain(int q) override;
    void playRightAnswer(int q) override;
    void revealAnswer(int q) override;
    void onEffectStar() override;
    void onLateVerdict() override;

    /// Tosses whether the statement is false, and hides the answer's bubble. A false one is about another entry of
    /// `texts`, whose index it returns; a true one, or any when every entry is alike, is about `q`.
    int chooseStatement(int q, const List<std::string>& texts);
    /// For the board: the reply that the statement wants and which statement was spoken, which it also speaks with
    /// `soundBegin`.
    void noteStatement(int spoken);
    /// For the board: what was asked, and the full answer.
    void noteAsked(const std::string& asked, int q);
    /// The third bubble, which holds the answer, shown again.
    void showAnswerBubble();
    Ref<CheckAndPopup> popup() const;
    bool isStageOpen() const { return stageOpen_; }
    void closeStage();

    /// Notes an entry of the present turn.
    template <class T>
    void note(List<T> wordFinish::* entries, T value) {
        List<T>& noted = noted_.*entries;
        while (noted.count() <= _count) {
            noted.push_back({});
        }
        noted[_count] = std::move(value);
    }
    /// What the board reads: an entry of each list for each right answer, in the order they were asked.
    wordFinish rightAnswersNoted() const;
    /// Everything, by turn.
    const wordFinish& noted() const { return noted_; }

    bool _isCheck = false;         ///< The present statement is false.
    std::string yesNo = "......."; ///< The present reply.
    int failBalloon = 0;           ///< Wrong pops since the last right one, however many stages ago.

private:
    void onBalloon(const Payload& payload);
    void answerSteps(int q, LessonWait toSentence, LessonWait toLastBubble);
    void continueAfterAnswer(int q);

    BalloonPace pace_;
    wordFinish noted_;
    bool stageOpen_ = false;
};

} // namespace lessons
