#include "lessons/movers2flyers1/Flyers01_07/Flyers01_07.h"

#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

namespace lessons::flyers01_07 {

namespace {
constexpr int kExample = 6; ///< The answer that the line shows before the first question.
} // namespace

ENGINE_COMPONENT(Flyers01_07, "Flyers01_07");

Flyers01_07::Flyers01_07()
    : BalloonWordLesson({.beforeNextQuestion = {config::CHANGE},
                         .lateOpening = LessonWait{.timePlays = 1},
                         .spareBalloons = 1,
                         .closing = "."}) {}

void Flyers01_07::prepare() {
    // A shorter content has no example, and the line stays empty until the first question.
    if (content().contentAnswer.hasIndex(kExample)) {
        captionOf(itemGame(gapLine())).setText(content().contentAnswer[kExample]);
    }
}

void Flyers01_07::showResults(const List<int>& ListEnds) {
    handToBoard<StandFinishTVFlyers01_07>(ListEnds);
}

} // namespace lessons::flyers01_07
