#include "core/widgets/placement.h"
#include "effects/boards/card/StandFinish.h"
#include "effects/boards/card/frameBoards.h"
#include "effects/boards/card/popBoards.h"
#include "lessons/prestarters/yesno/PreStarters01_1402/controlLine.h"
#include "templates/yesno/ListenAndTapLesson.h"

namespace lessons::prestarters1402 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeInput = {.timeDelays = 2},
    .afterSilentGiveUp = {config::CHANGE},
    .afterStar = {config::Delay},
    .beforeNextQuestion = {config::CHANGE},
    .beforeFinish = {1.5F * config::CHANGE},
};
constexpr AnswerTimeline kRight{
    .toPicture = {config::Delay},
    .toFlight = {.timeDelays = 1.F / 3},
    .toSentence = {.timeDelays = 1},
    .toChange = {config::CHANGE / 2},
};
constexpr float kRevealSeconds = 1;
constexpr AnswerTimeline kReveal{
    .toPicture = {kRevealSeconds},
    .toSentence = {kRevealSeconds},
    .toChange = {config::CHANGE - 2 * kRevealSeconds},
};

} // namespace

/// Balloons to pop, which fly about or stand at shuffled places, and an outline that blinks on the answered item when
/// its full answer is given.
class Flyers01_08 final : public ListenAndTapLesson {
public:
    static void describe(Schema& schema) {
        describeWithPopup(schema);
        schema.optional("isView", &Flyers01_08::isView);
    }

    Flyers01_08() : ListenAndTapLesson(kSettings, kRight, kReveal) {}

    bool isView = false; ///< The `StandFinish` board shows the full answers.

private:
    List<std::string> promptTexts(int q) const override { return {wordLists.contents[q], wordLists.contentAnswer[q]}; }

    void showQuestion(int q) override {
        ListenAndTapLesson::showQuestion(q);
        tell(&NoneFlay::play);
        tell(&controlLine::Start);
    }

    void showSentence(int q) override {
        tell(&controlLine::PlayLine, q);
        ListenAndTapLesson::showSentence(q);
        if (_checkResult.back()) {
            tell(&NoneFlay::clear); // Once a right answer is told, the still balloons leave.
        }
    }

    void showResults(const List<int>& ListEnds) override {
        const auto& texts = wordLists;
        handTo<SceneEndsPreStarts011402>(ListEnds, texts.contents, texts.contentAnswer);
        handTo<StandFinish>(ListEnds, texts.contents, isView ? texts.fullContentAnswer : texts.contentAnswer);
        handTo<StandFinishTV>(ListEnds, texts.contents, texts.fullContentAnswer);
    }
};

ENGINE_COMPONENT(Flyers01_08, "Flyers01_08");

} // namespace lessons::prestarters1402
