/*
 * Adds to the placed words a figure that reacts to the asking, to right and wrong taps and to the
 * review, and a text that appears at a place once its question is done. The figure is looked up at
 * each use, and a scene without one plays the same steps in silence from it.
 */
#include "templates/steps/SentenceStepLesson.h"

namespace lessons {

void SentenceStepLesson::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    schema.optional("posTexts", &SentenceStepLesson::posTexts);
    schema.optional("txtPopupEnd", &SentenceStepLesson::txtPopupEnd);
}

void SentenceStepLesson::setPosClear() {
    PlacedWordLesson::setPosClear();
    if (const auto baby = figure()) {
        baby->Normal();
    }
}

void SentenceStepLesson::askQuestion(int question) {
    PlacedWordLesson::askQuestion(question);
    if (const auto baby = figure()) {
        baby->PlayGame();
    }
}

void SentenceStepLesson::rewardAnswer(int question) {
    echoTap(question);
    if (const auto baby = figure()) {
        baby->PlayYes();
    }
    markTapped(true);
    PlacedWordLesson::rewardAnswer(question);
}

void SentenceStepLesson::noteMiss(int question) {
    if (const auto baby = figure()) {
        baby->PlayNo();
    }
    echoTap(question);
    markTapped(false);
}

// Ends the sad pose from `noteMiss` when the try is given back.
void SentenceStepLesson::askAgain(int /*question*/) {
    if (const auto baby = figure()) {
        baby->Normal();
    }
}

// Right and wrong move the mark alike, in 0.01 seconds, so it seems to jump. An override can tell
// them apart by the argument.
void SentenceStepLesson::markTapped(bool /*isRight*/) {
    moveMarkOntoTapped(kMarkJumpSeconds);
}

void SentenceStepLesson::showAnswer(int question, bool wasFound) {
    showPlaceText(question);
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    }
    _soundManager->playbegin(question);
}

void SentenceStepLesson::showPlaceText(int question) {
    // The list may be shorter than the questions: with 3 texts, question 3 shows none.
    if (question < posTexts.count()) {
        posTexts[question]->node().show();
    }
}

void SentenceStepLesson::tellCard(int question) {
    PlacedWordLesson::tellCard(question);
    if (txtPopupEnd) {
        txtPopupEnd->setText(wordsFulls[question]);
    }
    if (const auto baby = figure()) {
        baby->PlayEndSpeak(question);
    }
}

} // namespace lessons
