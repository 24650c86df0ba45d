/*
 * Changes the pace of the sentence lesson and what its popup and mark do. `askQuestion` may hide
 * the word in the sentence, and `showAnswer` writes the full sentence back. The mark follows the
 * tapped thing unless a `checkNoMove` on the same node holds it in place.
 */
#include "lessons/starters2/steps/Starters02_11/Starters02_11.h"

#include "lessons/starters2/steps/Starters02_11/companions.h"

namespace lessons::starters0211 {

namespace {

constexpr float kShortWait = 0.5F * config::CHANGE;
constexpr float kMarkGlideSeconds = 0.5F;
constexpr const char* kGap = " ...... ";

} // namespace

ENGINE_COMPONENT(Starters02_11, "Starters02_11");

Starters02_11::Starters02_11()
    : SentenceStepLesson(
          {.retry = kShortWait, .reveal = kShortWait, .nextStep = kShortWait, .cheersReveal = false},
          {.deal = {.showsAfter = config::Delay},
           .found = {.delay = 0, .seconds = 0.5F, .shrinks = true},
           .revealed = {.delay = 0, .lingers = config::MOVE, .shrinks = true, .changeAfter = kShortWait}}) {}

void Starters02_11::describe(Schema& schema) {
    SentenceStepLesson::describe(schema);
    schema.optional("TickNoneRandom", &Starters02_11::TickNoneRandom);
    schema.optional("IsReplace", &Starters02_11::IsReplace);
}

// The flights of this lesson shrink the things, so without this they would still be small when
// they are dealt again.
void Starters02_11::setPosClear() {
    for (int i = 0; i < ITEMMAX; ++i) {
        btnFullClick[i]->setLocalScale(1);
    }
    SentenceStepLesson::setPosClear();
}

void Starters02_11::askQuestion(int question) {
    SentenceStepLesson::askQuestion(question);
    if (IsReplace && txtPopup) {
        // The gap is written after the base has set up the question, so it has the last word on
        // the popup's text. In "The cat sat" with the word "cat", the dots take the place of
        // "cat".
        txtPopup->setText(replaceAll(wordsFulls[question], words[question], kGap));
    }
}

void Starters02_11::markTapped(bool isRight) {
    moveMarkOntoTapped(isRight ? kMarkGlideSeconds : kMarkJumpSeconds);
    // The holder comes after the glide has been started, since its own move has to override that
    // one.
    if (const auto holder = get<checkNoMove>()) {
        holder->check(check);
    }
}

void Starters02_11::showAnswer(int question, bool wasFound) {
    // The whole sentence is written whether or not `IsReplace` hid the word, and also when the
    // answer was revealed rather than found.
    if (txtPopup) {
        txtPopup->setText(wordsFulls[question]);
    }
    SentenceStepLesson::showAnswer(question, wasFound);
}

StepEnding Starters02_11::ending(bool isAllRight) const {
    StepEnding end = SentenceStepLesson::ending(isAllRight);
    // Both ends are reported: a child who found every thing has finished the lesson as surely as one who did not.
    end.tellsHost = true;
    return end;
}

} // namespace lessons::starters0211
