/*
 * Follows a sentence completed with balloons by a second one, shown in the bubble and read aloud.
 * The turn is noted as right only with that second sentence, and the final board receives the
 * questions asked instead of the list of results.
 */
#include "lessons/movers2flyers1/Movers02_15/Movers02_15.h"

#include "effects/boards/scene/sentenceBoards.h"

namespace lessons::movers02_15 {

ENGINE_COMPONENT(Movers02_15, "Movers02_15");

Movers02_15::Movers02_15()
    : BalloonWordLesson({.beforeNextQuestion = {config::Delay},
                         .beforeFinish = {config::Delay},
                         .lateOpening = LessonWait{.timePlays = 1},
                         .dropAfter = 1,
                         .landAfter = 1.5F,
                         .readAfter = config::Delay,
                         .notesAtStart = false,
                         .closing = "."}) {}

void Movers02_15::afterReading(int asked) {
    // These steps run after the method has returned, so asked is captured by value. The note comes
    // before endTurn, with CHANGE between them for the voice.
    steps()
        .wait(TIMEDELAY * 2)
        .then([this, asked] {
            readInBubble({content().wordClip[0].clipOne[asked], "", ""}, 0);
            narrate(clips().clipTwo[asked]);
            decideTurn(true);
        })
        .wait(config::CHANGE)
        .then([this] { endTurn(); });
}

void Movers02_15::showResults(const List<int>& /*ListEnds*/) {
    handToBoard<StandFinishTVMovers02_15>(askedQuestions());
}

} // namespace lessons::movers02_15
