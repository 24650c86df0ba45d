/*
 * Sets the pace of a frame lesson and adds two labels for the review. During the questions this
 * code only delays the sentence clip; the labels are emptied in `callSettings` and get their texts
 * in `showEnd`.
 */
#include "lessons/movers2flyers1/steps/Flyers01_11.h"

namespace lessons::flyers0111 {

namespace {

constexpr float kRightFlight = 0.3F;
constexpr float kRightReadsAfter = config::Delay;
constexpr float kRevealFlight = 0.5F;
constexpr float kRevealReadsAfter = 1;
constexpr float kMarkJump = 0.01F;

} // namespace

ENGINE_COMPONENT(Flyers01_11, "Flyers01_11");

// `changeAfter` adds up flight, reading delay and `config::CHANGE`, so a revealed word moves on
// after 0.5 + 1 + `config::CHANGE` seconds. The reading delays are the constants `readSentence`
// waits for; changing one there by hand would shift the sentence against the change of question.
Flyers01_11::Flyers01_11()
    : FrameWordLesson(
          {.delay = 0, .seconds = kRightFlight, .changeAfter = kRightFlight + kRightReadsAfter + config::CHANGE},
          {.delay = 0, .seconds = kRevealFlight, .changeAfter = kRevealFlight + kRevealReadsAfter + config::CHANGE},
          kRightFlight, kMarkJump) {}

void Flyers01_11::describe(Schema& schema) {
    FrameWordLesson::describe(schema);
    schema.required("txtQuestion", &Flyers01_11::txtQuestion);
    schema.required("txtAnswer", &Flyers01_11::txtAnswer);
    schema.required("Questions", &Flyers01_11::Questions);
    schema.required("Answers", &Flyers01_11::Answers);
}

void Flyers01_11::callSettings() {
    FrameWordLesson::callSettings();
    txtAnswer->setText("");
    txtQuestion->setText("");
}

void Flyers01_11::readSentence(int question, bool wasFound) {
    after(wasFound ? kRightReadsAfter : kRevealReadsAfter, [this, question] { _soundManager->playbegin(question); });
}

// The earlier pictures are hidden before this question's own is shown, so they do not pile up.
// Review clips lie `ITEMMAX` places behind the sentences: question 2 plays clip `ITEMMAX + 2`.
void Flyers01_11::showEnd(int question) {
    hideReviewPictures();
    fadeInTwice(txtQuestion->node());
    fadeInTwice(txtAnswer->node());
    actionFinishs[question]->show();
    fadeInTwice(actionFinishs[question]);
    _soundManager->SoundContentEnd(ITEMMAX + question);
    txtQuestion->setText(Questions[question]);
    txtAnswer->setText(Answers[question]);
}

} // namespace lessons::flyers0111
