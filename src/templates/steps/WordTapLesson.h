#pragma once

#include "templates/steps/WordButtonLesson.h"
#include "templates/steps/stepFigures.h"

namespace lessons {

/// How a word-tap lesson's popup grows, in seconds, what it reads, and whether it has a talking cat.
struct WordTapHabits {
    bool popupInStep = true;       ///< The popup grows at each question; otherwise it waits for the review.
    float popupWaits = 0;          ///< From the question to the popup's growth.
    float popupGrows = 0.5F;       ///< At each question.
    float reviewPopupGrows = 0.6F; ///< At each question of the review.
    bool saysWords = true;         ///< A wrong tap says the tapped word, and giving up the right one.
    bool readsRightTap = false;    ///< A right tap says its word at once, as a wrong one does.
    bool looksForCat = true;       ///< For a `TalkingCat` and a `HeldPicture` on its node.
    float catTalks = 2;            ///< From the question to "stopSpeakMove".
};

/// A popup with a prompt and an empty slot, which the tapped word fills. Figures of the scene pulse while their word is
/// asked. A wrong tap may say the tapped word, and giving up the right one. A talking cat on the lesson's node, if
/// there is one, shows what each question is about; a `HeldPicture` holds the picture back until the question is done,
/// and the cat talks again then. Every question is reviewed on the play page, in the order it was asked.
class WordTapLesson : public WordButtonLesson {
public:
    static void describe(Schema& schema);

    /// Pauses every pulse.
    void stopAllLearnTween();
    virtual void stopSpeakMove();

    List<std::string> content; ///< Each question's prompt.
    Ref<Label> textPopUp;      ///< The prompt.
    Ref<Label> txtResult;      ///< The slot: dots until the word is in.
    Ref<Node> mainPopup;       ///< What holds the two.
    Ref<Node> Pos;             ///< Where the right word lands.
    List<Ref<Node>> hums;      ///< The figures that pulse. The first two never do.

protected:
    WordTapLesson(StepHabits steps, ButtonHabits buttons, WordTapHabits tap);

    static constexpr float kReviewInterval = 5;

    int questionCount() const override { return content.count(); }
    Ref<Node> placeOf(int /*question*/) const override { return Pos; }
    void callSettings() override;
    void setStaticBegin() override;
    void startBegin() override;
    void askQuestion(int question) override;
    void rewardAnswer(int question) override;
    void noteMiss(int question) override;
    void revealAnswer(int question) override;
    void leaveQuestion(int question) override;
    void showAnswer(int question, bool wasFound) override;
    void showEnd(int question) override;
    StepEnding ending(bool isAllRight) const override;

    /// Resumes the pulses of the figures that go with the word.
    void checkTalk(const std::string& word);
    /// What the cat adds to a question, as it pops in.
    virtual void catAsks(int /*question*/) {}
    /// In the review: the cat and the question's picture, at once.
    void showCatPicture(int question);
    Ref<TalkingCat> cat() const;
    Ref<HeldPicture> heldPicture() const;
    void fillSlot(int question);
    void growPopup(float delay, float seconds);

    WordTapHabits tap_;

private:
    /// The cat talks again, if the picture was held back.
    void speakAfterHolding();

    List<Tween> _learnTween; ///< A pulse for each figure.
};

} // namespace lessons
