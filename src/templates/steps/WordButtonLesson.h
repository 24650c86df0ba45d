#pragma once

#include "templates/steps/StepLesson.h"

namespace lessons {

/// How the word buttons return to their slots for each question.
struct ButtonDeal {
    float delay = 0;
    float seconds = 0.01F; ///< With no delay, 0 puts them back at once.
    Ease ease = BrigeTween::ProTween;
    float showsAfter = 0; ///< From the question to the return of a button that was hidden.
};

/// How the right button travels to its place. Times count from the right tap, or from the reveal.
struct ButtonFlight {
    static constexpr float kStays = -1;

    float delay = 1;
    float seconds = config::MOVE;
    Ease ease = Ease::OutQuad;
    float lingers = 0;    ///< How long it stays in sight after landing, or `kStays`.
    bool shrinks = false; ///< Then it is left where it landed at no size, rather than hidden.
    float changeAfter = config::CHANGE;
};

struct ButtonHabits {
    ButtonDeal deal{};
    ButtonDeal threeDeal{}; ///< For the three buttons of a lesson that offers only three.
    ButtonFlight found{};
    ButtonFlight revealed{};
    bool hasOneEnding = false; ///< It ends as if all were right, whatever happened.
    bool endsOnPlayPage = false;
};

/// One of a lesson's two endings.
struct StepEnding {
    StepReview review;
    std::string caption; ///< None leaves the replay button's own.
    bool tellsHost = false;
    bool showsCrying = false;
};

/// A step lesson with a button for each word. The right one flies to its place, by itself after the second miss. If the
/// child found them all, all are reviewed and the host is told; otherwise only those that were found, and a figure
/// cries.
class WordButtonLesson : public StepLesson {
public:
    /// Fades out in a blink and, after `delay` seconds, in again over `seconds`, twice.
    static Tween fadeInTwice(Ref<Node> node, float delay = config::MOVE, float seconds = kFadeInSeconds);
    static constexpr float kFadeInSeconds = 1.5F;
    static void describe(Schema& schema);

    /// Shows the buttons again.
    virtual void setPosClear();

    List<std::string> words;       ///< The name of each question's button.
    List<Ref<Node>> btnWords;      ///< Each question's button.
    List<Ref<Node>> btnFullClick;  ///< The buttons that are dealt, where they are not `btnWords`.
    bool lockPosRandom = false;    ///< The buttons are never dealt.
    List<Ref<Node>> actionFinishs; ///< Each question's picture in the review.
    Ref<Node> mcBroad;             ///< Slides away at the end.
    Ref<Node> babycry;

protected:
    WordButtonLesson(StepHabits steps, ButtonHabits buttons) : StepLesson(steps), buttons_(buttons) {}

    virtual Ref<Node> placeOf(int question) const = 0;
    /// The right button has landed.
    virtual void showAnswer(int question, bool wasFound) = 0;
    virtual void showEnd(int question) = 0;
    virtual void showEndTryAgain(int question) { showEnd(question); }

    int questionCount() const override { return words.count(); }
    std::string answerTo(int question) const override { return words[question]; }
    void callSettings() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override { fly(clickGame, question, true); }
    void revealAnswer(int question) override { fly(btnWords[question], question, false); }

    /// Deals the buttons. The order of the questions is also that of the slots, so each always gets the same one.
    virtual void setPosBegin();
    /// For a lesson that offers only three buttons for the question, the three, in their slots' order. Empty otherwise.
    virtual List<Ref<Node>> threeFor(int /*question*/) const { return {}; }
    /// Where those three go: the first three slots. A button that has no place stays out of sight.
    virtual List<Vec3> threeSlots() const;
    virtual ButtonFlight flightOf(int /*question*/, bool wasFound) const {
        return wasFound ? buttons_.found : buttons_.revealed;
    }
    virtual StepEnding ending(bool isAllRight) const;
    virtual void openEndPage();
    virtual void slideBoardAway();
    virtual void hideReviewPictures();

    /// Sends the button to the question's place, shows the answer there and leads on to the next question.
    void fly(Ref<Node> button, int question, bool wasFound);
    /// Wherever the two hang in the scene.
    void moveMarkOntoTapped(float seconds);
    void sayWordOf(const Node& button) { _soundManager->playbegin(SoundMain::readSound(button.name(), words)); }

    static constexpr float kBoardAwayX = 900;

    List<Vec3> _PosBtn; ///< The slots: where the buttons were authored.
    List<int> _process; ///< At the end: the questions that the child answered.

private:
    /// Parks every button out of sight, and deals the three to the first three slots.
    void dealThree(const List<Ref<Node>>& three);
    void showEnding() final;
    void finishReplay();
    void finishTryagain();
    void finish(const StepEnding& end, const std::function<void(int question)>& show);

    ButtonHabits buttons_;
};

} // namespace lessons
