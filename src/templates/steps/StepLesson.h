#pragma once

#include "core/BrigeTween.h"
#include "core/Prelude.h"
#include "core/config.h"
#include "core/sound/SoundMain.h"

namespace lessons {

/// The pace of a step lesson, in seconds, and its two habits.
struct StepHabits {
    float firstStep = config::MOVE; ///< From the start button.
    float sweep = 3;
    Ease sweepEase = BrigeTween::ProTween;
    float retry = config::CHANGE;    ///< From a wrong tap to the next try.
    float reveal = config::CHANGE;   ///< From the last wrong tap to giving the question up.
    float nextStep = config::CHANGE; ///< From `changeScene` to the next question.
    float finish = config::CHANGE;   ///< From the last `changeScene` to the end.
    bool cheersReveal = true;        ///< Giving up sounds like a right answer.
    /// For a lesson on `StartersClick` and `StartersEventClick`: the name that its replay flag is kept under. Without
    /// one, the lesson is served by `onClick` and `Event::EventClick`.
    const char* ownButtons = nullptr;
};

/// The end of a step lesson: its questions once more, one by one, and then the replay button.
struct StepReview {
    List<int> questions;
    float interval = 8;
    float firstAfter = config::MOVE;
    float closesAfter = 2 + config::MOVE; ///< Added to one interval for each question.
};

/// The skeleton of the lessons that hear named events and ask one question a step. The child has two tries; then the
/// answer is given away. Each question is decided once and the lesson ends once, whatever the bus says meanwhile.
class StepLesson : public Component {
public:
    enum Page { kIntroPage, kPlayPage, kEndPage };
    static constexpr int FAILMAX = 2;

    static void describe(Schema& schema);

    void checkScene(int stt);
    /// Takes a tap on one of the lesson's own answer buttons, if it is the child's turn. True for the right answer.
    bool judge(Node& answer);
    /// From now on, lessons that share this one's replay flag skip their intro.
    void rememberReplay();
    /// What a replay button does: "replaygame" on the bus, and then `rememberReplay`.
    void pressReplay();

    List<Ref<Node>> scenesGames;  ///< The pages.
    Ref<Node> check;              ///< The mark. Its animator has the states "none", "yes" and "No".
    Ref<Node> sound;              ///< Carries the `SoundMain`.
    Ref<SoundMain> _soundManager; ///< Set by scenes that give no `sound`.
    Ref<Node> effectMask;         ///< Sweeps across the stage before each question.
    Ref<Node> btnReplay;
    Ref<Label> txtReplay; ///< The caption of the end. Some lessons declare it under another name.

protected:
    explicit StepLesson(StepHabits own) : habits(own) {}

    // What a lesson says for itself. `question` is an index into its content.
    virtual int questionCount() const = 0;
    /// The name of the node that answers the question.
    virtual std::string answerTo(int question) const = 0;
    virtual void askQuestion(int question) = 0;
    /// This and `revealAnswer` must lead to `changeSceneAfter`.
    virtual void rewardAnswer(int question) = 0;
    virtual void revealAnswer(int question) = 0;
    virtual void showEnding() = 0;

    // What it may add to or replace.
    virtual void callSettings();
    virtual void setZQKEvent();
    virtual void setStaticBegin() {}
    virtual void startBegin();
    virtual void startMusic();
    virtual bool isShuffled() const { return true; }
    /// Without a limit no answer is given away, and misses add up over the whole lesson.
    virtual bool hasFailLimit() const { return true; }
    virtual void soundRightAnswer() { _soundManager->SoundEffect(SoundMain::kRight); }
    virtual void noteMiss(int /*question*/) {}
    virtual void askAgain(int /*question*/) {}
    virtual void leaveQuestion(int /*question*/) {}

    /// Three swells to 0.9 for each figure, each from the figure's own scale. They start paused, and go on from where
    /// they were paused when they are resumed.
    static List<Tween> pausedPulses(const List<Ref<Node>>& figures);

    /// Leaves the intro, the first time.
    void start();
    void effectScene();
    void clearMark();
    void changeSceneAfter(float seconds) { performAfter("changeScene", seconds); }
    void replayGame();
    /// Counts `_count` up again while it shows the questions. The timeline that it returns stands at the moment when
    /// the replay button appears.
    Steps review(const StepReview& plan, const std::function<void(int question)>& show);

    int question() const { return _randoms[_count]; }
    /// The questions that the child answered, in the order they were asked.
    List<int> foundQuestions() const;

    StepHabits habits;  ///< A lesson whose scene sets a wait changes it here.
    int ITEMMAX = 0;    ///< The number of questions.
    List<int> _randoms; ///< Their order.
    int _count = 0;     ///< The place in it, and then in the review.
    int countFail = 0;
    int failLimit = FAILMAX;
    List<bool> _checkResult; ///< For each finished step, whether the child found the answer.
    std::string currentName; ///< The name of the answer that is wanted.
    Ref<Node> clickGame;     ///< The answer tapped last.

private:
    enum class Phase { Intro, BetweenSteps, Asking, Missed, Decided, Ended };

    void onCreate() override;
    /// A replay starts here and not at creation, so that the widgets have noted their places first.
    void onStart() override;

    void stepGamescene();
    void checkYes();
    void checkNo();
    void noneBack();
    void whenFailMax();
    void changeScene();
    void finishscene();

    /// Moves on only from that phase, and tells whether it did. The input is open while asking, and at no other time.
    bool advance(Phase from, Phase to);
    bool takeAnswer(Phase verdict, std::string_view mark);
    bool isReplay() const;

    static inline RunVar<List<std::string>> ownReplayFlags_;

    Phase phase_ = Phase::Intro;
    Vec3 _PosEffect; ///< Where the sweep sets out, in the world.
};

} // namespace lessons
