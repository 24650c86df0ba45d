#include "effects/boards/card/SceneEndsPreStarters010.h"
#include "effects/views/contentViews.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons {

/// The counting lesson: one bubble asks, another holds the answer with a gap, and the child taps the button that fills
/// it. The right answers come back as cards full of little animals.
class PreStarters01_02 final : public YesNoLesson {
public:
    PreStarters01_02() : YesNoLesson({.beforeInput = {.timeDelays = 0.5F}, .afterStar = {config::Delay}}) {}

private:
    void showQuestion(int q) override {
        ask({wordLists.contents[q], wordLists.contentAnswer[q]}, q, TIMEDELAY);
        tell(&ViewContents::clear);
    }

    void playRightAnswer(int q) override {
        steps()
            .wait(config::Delay)
            .then([this, q] { flyAnswer(q); })
            .wait(config::CHANGE)
            .then([this, q] { showSentence(q); })
            .wait(2 * config::CHANGE)
            .then([this] { changeScene(); });
    }

    void revealAnswer(int q) override {
        // At once, since the next question takes the bubbles over so soon.
        showSentence(q);
        after(TIMEDELAY / 3, [this, q] { flyAnswer(slotOfAnswer(q)); });
        after(config::CHANGE, [this] { changeScene(); });
    }

    void showResults(const List<int>& ListEnds) override {
        handTo<SceneEndsPreStarters010>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    }

    void showSentence(int q) { showResult({wordLists.contents[q], wordLists.fullContentAnswer[q]}); }
};

ENGINE_COMPONENT(PreStarters01_02, "PreStarters01_02");

} // namespace lessons
