/*
 * Shows the asked sentence in a popup, if the scene has one, and gives each button a place by the
 * question's index. The review runs through `popCard` for both kinds of ending, which differ only
 * in how long a card takes to swell.
 */
#include "templates/steps/PlacedWordLesson.h"

#include "core/feedback/motions.h"

namespace lessons {

namespace {

constexpr float kQuickSwellSeconds = 0.6F;
constexpr float kSlowSwellSeconds = 1.6F;

} // namespace

void PlacedWordLesson::describe(Schema& schema) {
    WordButtonLesson::describe(schema);
    schema.optional("wordsFulls", &PlacedWordLesson::wordsFulls);
    schema.required("Pos", &PlacedWordLesson::Pos);
    schema.optional("txtPopup", &PlacedWordLesson::txtPopup);
}

void PlacedWordLesson::askQuestion(int question) {
    if (txtPopup) {
        // With a popup in the scene, `wordsFulls` needs an entry for each question.
        txtPopup->setText(wordsFulls[question]);
    }
    WordButtonLesson::askQuestion(question);
}

// Scales the cards to nothing instead of hiding their nodes; `popCard` brings one back by swelling
// it to `scaleEnd`.
void PlacedWordLesson::hideReviewPictures() {
    for (const Ref<Node>& card : actionFinishs) {
        card->setLocalScale(0);
    }
}

void PlacedWordLesson::showEnd(int question) {
    popCard(question, kQuickSwellSeconds);
}

void PlacedWordLesson::showEndTryAgain(int question) {
    popCard(question, kSlowSwellSeconds);
}

void PlacedWordLesson::popCard(int question, float swellSeconds) {
    actionFinishs[question]->show();
    pop(actionFinishs[question], {.swellSeconds = swellSeconds, .swell = scaleEnd});
    tellCard(question);
}

} // namespace lessons
