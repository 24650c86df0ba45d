/*
 * Asks questions with a gap that the child fills by shooting a target, on top of the shared
 * shooting lesson. ask() puts up the line, its voice, its picture and the right word, and
 * showAnswer() completes the line and notes it for the results.
 */
#include "lessons/movers2flyers1/Flyers01_10/Flyers01_10.h"

#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/answerBoards.h"
#include "effects/glows/lines.h"

namespace lessons::flyers01_10 {

ENGINE_COMPONENT(Flyers01_10, "Flyers01_10");

Flyers01_10::Flyers01_10() : GunShotLesson(pace()) {}

// It is static because the constructor needs its result for the base class, before this object's
// own members exist.
GunShotPace Flyers01_10::pace() {
    GunShotPace pace = steadyTargetsPace();
    pace.retry = config::CHANGE;
    pace.revealFlight = 1;
    pace.revealAnswer = config::CHANGE;
    pace.revealCalm = config::Delay;
    pace.heartsReplaceLimit = true;
    return pace;
}

void Flyers01_10::describe(Schema& schema) {
    GunShotLesson::describe(schema);
    schema.optional("IsshowChoin", &Flyers01_10::IsshowChoin);
}

void Flyers01_10::ask(int asked) {
    const wordManagers& lines = content().Words[asked];
    popup()->PlayGame({lines.wordLeft, lines.wordBetween, kQuestionDots});
    narrate(clips().clipOne[asked]);
    showPicture(asked);
    // The right word is stored before the view below is narrowed, since that view is chosen by it.
    current = content().btnWords[asked];
    if (const auto glow = get<ControlLineEffectGlow>()) {
        glow->Play(asked);
    }
    if (IsshowChoin) {
        dataEditor->view(current);
    }
}

void Flyers01_10::showAnswer(int asked) {
    const wordManagers& lines = content().Words[asked];
    popup()->PlayWhenYes({lines.wordLeft, lines.wordRight, kQuestionDots});
    narrate(clips().clipTwo[asked]);
    noteAnswer(lines.wordLeft, lines.wordRight, asked, clips().clipTwo[asked]);
}

void Flyers01_10::showResults(const List<int>& ListEnds) {
    // Without this board on the page, no results are shown.
    if (const auto board = boardPage().get<StandFinishTVArrowTwoContent>()) {
        board->PlayEnd(ListEnds, rightTurnsNoted(), dataEditor);
    }
}

} // namespace lessons::flyers01_10
