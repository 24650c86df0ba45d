/*
 * Shows a question with its pictures and balloons, stills them once the turn is decided, then runs
 * one chain of timed steps for both a right answer and a revealed one. Widgets are reached through
 * `tell`, so a scene that lacks one skips that step and the chain goes on.
 */
#include "templates/yesno/ListenAndTapLesson.h"

#include "effects/balls/BalloonFly.h"
#include "effects/boards/card/StandFinish.h"
#include "effects/boards/card/frameBoards.h"
#include "effects/boards/card/popBoards.h"
#include "effects/glows/lines.h"
#include "effects/views/contentViews.h"

namespace lessons {

void ListenAndTapLesson::showQuestion(int q) {
    ask(promptTexts(q), q, TIMEDELAY);
    showPicturesOf(q);
    releaseBalloons();
    tell(&StaticScene::begin);
}

void ListenAndTapLesson::closeQuestion() {
    tell(&ControlLineEffect::clear);
    tell(&BalloonFly::StopFly);
}

// Picture and sentence follow the question `q`, while the flight follows `slot`, which may differ
// in a reveal where questions share a button. The closing `changeScene` is what ends the turn.
void ListenAndTapLesson::showAnswer(int q, int slot, const AnswerTimeline& timeline) {
    tell(&ViewContents::ViewToContent, q);
    steps()
        .wait(secondsOf(timeline.toPicture))
        .then([this, q] { tell(&StaticScene::Play, q); })
        .wait(secondsOf(timeline.toFlight))
        .then([this, slot] { flyAnswer(slot); })
        .wait(secondsOf(timeline.toSentence))
        .then([this, q] { showSentence(q); })
        .wait(secondsOf(timeline.toChange))
        .then([this] { changeScene(); });
}

void ListenAndTapLesson::showSentence(int q) {
    showResult({wordLists.fullContentAnswer[q], wordLists.fullContentAnswer[q]});
}

void ListenAndTapLesson::showResults(const List<int>& ListEnds) {
    handTo<SceneEndsPreStarts011402>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    handTo<StandFinish>(ListEnds, wordLists.contents, wordLists.contentAnswer);
    handTo<StandFinishTV>(ListEnds, wordLists.contents, wordLists.fullContentAnswer);
}

} // namespace lessons
