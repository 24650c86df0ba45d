#include "effects/boards/card/popBoards.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons::starters0221 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {config::CHANGE},
    .afterWrongAnswer = {config::Delay},
    .beforeNextQuestion = {config::CHANGE * 0.5F},
    .beforeFinish = {config::CHANGE},
};

} // namespace

/// Two children talk: the first asks, the second replies, and the child taps the picture that their talk is about. It
/// flies to its place with a star, and so does the right one after a second miss.
class Starters02_21 final : public YesNoLesson {
public:
    Starters02_21() : YesNoLesson(kSettings) {}

private:
    void showQuestion(int q) override { ask({wordLists.contents[q], wordLists.contentAnswer[q]}, q, config::CHANGE); }

    void playRightAnswer(int q) override {
        steps()
            .wait(config::CHANGE * 0.5F + config::CHANGE / 3)
            .then([this, q] { flyAnswer(q); })
            .wait(config::CHANGE)
            .then([this] { changeScene(); });
    }

    void revealAnswer(int q) override {
        flyAnswer(slotOfAnswer(q));
        after(config::CHANGE, [this] { changeScene(); });
    }

    void showResults(const List<int>& ListEnds) override {
        handTo<SceneEnds>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    }
};

ENGINE_COMPONENT(Starters02_21, "Starters02_21");

} // namespace lessons::starters0221
