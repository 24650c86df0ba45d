/*
 * Asks sentences whose missing word always belongs in one shared gap label, so the label has to be
 * reset to dots for each question. `askQuestion` puts up the sentence and its picture before the
 * base lesson goes on with the asking, and `fillGap` later replaces the dots with the word. The
 * review uses the same two labels again, next to the card of each sentence.
 */
#include "templates/steps/GapSentenceLesson.h"

#include "core/feedback/motions.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {

constexpr const char* kGap = ".......";
constexpr int kBlinks = 4;

} // namespace

void GapSentenceLesson::describe(Schema& schema) {
    WordButtonLesson::describe(schema);
    schema.required("content", &GapSentenceLesson::content);
    schema.optional("contentTwo", &GapSentenceLesson::contentTwo);
    schema.required("textPopUp", &GapSentenceLesson::textPopUp);
    schema.optional("txtResult", &GapSentenceLesson::txtResult);
    schema.optional("mainPopup", &GapSentenceLesson::mainPopup);
    schema.required("Pos", &GapSentenceLesson::Pos);
    schema.optional("actions", &GapSentenceLesson::actions);
    schema.optional("effect", &GapSentenceLesson::effect);
    schema.operation("playGame", &GapSentenceLesson::playGame);
}

// Clears any text left in the scene's labels before the first question is asked.
void GapSentenceLesson::setStaticBegin() {
    showOpen("");
}

void GapSentenceLesson::askQuestion(int question) {
    showOpen(askedSentence(question));
    playGame(question);
    WordButtonLesson::askQuestion(question);
}

void GapSentenceLesson::showOpen(const std::string& sentence) {
    viewContent = sentence;
    textPopUp->setText(sentence);
    if (txtResult) {
        txtResult->setText(kGap);
    }
    hideSparkle();
}

void GapSentenceLesson::playGame(int stt) {
    // A scene may come without pictures; the index `stt` is then not used at all.
    if (!actions.empty()) {
        showOnly(actions, stt);
    }
}

// The word "Apple" with the default ending is written as "apple.".
void GapSentenceLesson::fillGap(int question, bool isRevealed) {
    txtResult->setText(concat(lowerCase(words[question]), gapEnding(isRevealed)));
}

void GapSentenceLesson::sparkle() {
    effect->show();
    _soundManager->SoundEffect(SoundMain::kFlash);
}

void GapSentenceLesson::hideSparkle() {
    if (effect) {
        effect->hide();
    }
}

void GapSentenceLesson::blinkGap() {
    fadeInAfresh(txtResult->node(), config::Delay, config::MOVE).repeat(kBlinks);
}

void GapSentenceLesson::fadeSentence() {
    fadeInTwice(textPopUp->node());
    fadeInTwice(txtResult->node());
}

void GapSentenceLesson::showEnd(int question) {
    hideReviewPictures();
    bringBackSentence(question);
}

void GapSentenceLesson::bringBackSentence(int question) {
    actionFinishs[question]->show();
    fadeInTwice(actionFinishs[question]);
    fadeSentence();
    // The review clips come after the landing clips in the same list: with 5 questions, question 2
    // reads clip 5 + 2 = 7.
    _soundManager->SoundContentEnd(ITEMMAX + question);
    fillGap(question);
    // Takes `content` itself, so a lesson that overrides `askedSentence` still reviews the plain
    // sentence.
    textPopUp->setText(content[question]);
}

} // namespace lessons
