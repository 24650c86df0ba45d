#include "templates/yesno/ListenAndTapLesson.h"

namespace lessons::movers0201 {
namespace {

constexpr YesNoSettings kSettings{
    .beforeFirstQuestion = {.timeDelays = 0.5F},
    .beforeInput = {.timePlays = 1},
    .afterWrongAnswer = {config::CHANGE},
    .afterSilentGiveUp = {config::CHANGE},
    .beforeNextQuestion = {config::CHANGE * 1.4F},
    .beforeFinish = {config::CHANGE},
};
constexpr AnswerTimeline kRight{
    .toPicture = {.timeDelays = 0.5F},
    .toFlight = {.timeDelays = 1.F / 3},
    .toSentence = {config::MOVE},
    .toChange = {config::CHANGE},
};
constexpr AnswerTimeline kReveal{
    .toPicture = {.timeDelays = 1.F / 3},
    .toSentence = {config::MOVE},
    .toChange = {config::CHANGE},
};

} // namespace

/// Listen and tap, at an easy pace. Both bubbles hold the reply with its gap until the answer fills it, and the input
/// opens on a clock of its own.
class Movers02_01 final : public ListenAndTapLesson {
public:
    static void describe(Schema& schema) { describeWithPopup(schema); }

    Movers02_01() : ListenAndTapLesson(kSettings, kRight, kReveal) {}

private:
    List<std::string> promptTexts(int q) const override {
        return {wordLists.contentAnswer[q], wordLists.contentAnswer[q]};
    }
};

ENGINE_COMPONENT(Movers02_01, "Movers02_01");

} // namespace lessons::movers0201
