/*
 * Shows a two-line talk on the bubbles and lets the scene view play along. `showQuestion` puts up
 * the prompt and the reply text and starts their clips one after the other. Each way of answering
 * is a chain of timed steps that flies the answer, fills both bubbles through `replyInBoth` and
 * ends by calling `changeScene`. The results go to a `Finish` board.
 */
#include "core/widgets/pictureViews.h"
#include "effects/boards/card/popBoards.h"
#include "templates/yesno/YesNoLesson.h"

namespace lessons::movers0202 {
namespace {

// The waits before the next question and before the finish are left empty because the step chains
// below already hold their pause before `changeScene`.
constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {},
    .afterWrongAnswer = {.timeDelays = 1},
    .beforeNextQuestion = {},
    .beforeFinish = {},
};

} // namespace

/// Two children talk over a picture, and the child may answer at once, before they have finished. The reply then
/// fills both bubbles, and the board replays it.
class Movers02_02 final : public YesNoLesson {
public:
    static void describe(Schema& schema) { describeWithPopup(schema); }

    Movers02_02() : YesNoLesson(kSettings) {}

private:
    void showQuestion(int q) override {
        control->PlayGame({wordLists.contents[q], wordLists.contentAnswer[q]});
        _soundManager->playbegin(q);
        // The second speaker starts `config::CHANGE` after the first, by the clock; the length of
        // the first clip is not consulted.
        after(config::CHANGE, [this, q] { _soundManager->SoundContentEnd(q); });
        tell(&sceneView::Play, q);
    }

    // The scene changes `config::Delay` + 3 × `config::CHANGE` after the start: one `CHANGE` for
    // the flight, then two for reading the reply.
    void playRightAnswer(int q) override {
        steps()
            .wait(config::Delay)
            .then([this, q] { flyAnswer(q); })
            .wait(config::CHANGE)
            .then([this, q] { replyInBoth(q); })
            .wait(config::CHANGE * 2)
            .then([this] { changeScene(); });
    }

    // Here the reply is shown before the answer flies, and played once more after the flight. The
    // whole takes `TIMEDELAY / 3` + 2 × `config::CHANGE`.
    void revealAnswer(int q) override {
        replyInBoth(q);
        steps()
            .wait(TIMEDELAY / 3)
            .then([this, q] { flyAnswer(slotOfAnswer(q)); })
            .wait(config::CHANGE)
            .then([this, q] { replyInBoth(q); })
            .wait(config::CHANGE)
            .then([this] { changeScene(); });
    }

    // The same list is passed twice, since both bubbles end on the same reply.
    void showResults(const List<int>& ListEnds) override {
        handTo<Finish>(ListEnds, wordLists.contentAnswer, wordLists.contentAnswer);
    }

    void replyInBoth(int q) { control->PlayGame({wordLists.contentAnswer[q], wordLists.contentAnswer[q]}); }
};

ENGINE_COMPONENT(Movers02_02, "Movers02_02");

} // namespace lessons::movers0202
