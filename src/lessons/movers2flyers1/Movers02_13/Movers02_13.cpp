/*
 * Spells a word letter by letter with balloons, beside a clue in a label of its own. The word is
 * cut into letters for the balloons, and the same text serves as the line expected at the end.
 * After the reading, the line and clue are cleared and the turn ends.
 */
#include "lessons/movers2flyers1/Movers02_13/Movers02_13.h"

#include "core/text/splitext.h"
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

namespace lessons::movers02_13 {

ENGINE_COMPONENT(Movers02_13, "Movers02_13");

Movers02_13::Movers02_13()
    : BalloonWordLesson({.beforeNextQuestion = {config::CHANGE / 3},
                         .lateOpening = LessonWait{.timePlays = 0.5F},
                         .landAfter = config::Delay,
                         .readAfter = config::Delay,
                         .comfortAfter = 1,
                         .retryAfter = {.timeDelays = 0.5F},
                         .blank = "_",
                         .between = ""}) {}

List<std::string> Movers02_13::wordsOf(int asked) const {
    // For "cat" the balloons are c, a and t; as between is empty, they join to "cat" again, which
    // is what expectedLine returns.
    return splitext::proccessByChar(content().contents[asked]);
}

void Movers02_13::ask(int asked) {
    showPicture(asked);
    labelOf(itemGame(kClue)).setText(content().wordClip[0].clipOne[asked]);
    if (SOUNDBEIGN) {
        narrate(clips().clipTwo[asked]);
    }
}

// The clue is this lesson's own label, so it is emptied beside clearLine. The board then stays
// bare for CHANGE before the turn ends.
void Movers02_13::afterReading(int /*asked*/) {
    steps()
        .wait(config::Delay)
        .then([this] {
            clearLine();
            labelOf(itemGame(kClue)).setText("");
        })
        .wait(config::CHANGE)
        .then([this] { endTurn(); });
}

void Movers02_13::showResults(const List<int>& ListEnds) {
    handToBoard<StandFinishTVFlyers01_07>(ListEnds);
}

} // namespace lessons::movers02_13
