/*
 * Asks each question about one of two figures, drawn at random, in a popup that grows in anew each
 * time. `askedSentence` makes the draw and returns the matching sentence, but the draw itself is
 * not stored: `readAnswer` later works it out from `viewContent` to pick the voice. The same popup
 * then serves the review, where `showEnd` brings the pictures back.
 */
#include "lessons/starters2/steps/Starters02_20.h"

#include "templates/steps/stepFigures.h"

namespace lessons::starters0220 {

namespace {

constexpr float kPopupSeconds = 0.6F;
constexpr float kMissSeconds = config::CHANGE - 2;
constexpr float kLingerSeconds = 2 * config::CHANGE;
/// One question in three is asked of the first figure.
constexpr int kChances = 3;
constexpr int kFirstFigureDraw = 2;

constexpr ButtonFlight kFound{.seconds = 0.6F, .changeAfter = kLingerSeconds};
// The first two terms repeat the delay and the flight, so a change to either belongs in
// `changeAfter` too.
constexpr ButtonFlight kRevealed{.delay = 0.5F, .seconds = 0.5F, .changeAfter = 0.5F + 0.5F + kLingerSeconds};

} // namespace

ENGINE_COMPONENT(Starters02_20, "Starters02_20");

Starters02_20::Starters02_20()
    : GapSentenceLesson({.sweep = config::CHANGE,
                         .retry = kMissSeconds,
                         .reveal = kMissSeconds,
                         .nextStep = kLingerSeconds,
                         .finish = kLingerSeconds + config::CHANGE},
                        {.deal = {.seconds = 0}, .found = kFound, .revealed = kRevealed, .hasOneEnding = true}) {}

void Starters02_20::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    schema.required("contentTwo", &Starters02_20::contentTwo);
    schema.required("mainPopup", &Starters02_20::mainPopup);
    schema.optional("isWindow", &Starters02_20::isWindow);
    schema.optional("delayEnd", &Starters02_20::delayEnd);
}

void Starters02_20::startBegin() {
    // Shrunk before the base class begins, so the popup isn't seen ahead of the first question.
    mainPopup->setLocalScale(0);
    GapSentenceLesson::startBegin();
}

std::string Starters02_20::askedSentence(int question) {
    // The upper bound is left out of the draw, so this gives 1, 2 or 3.
    const bool isFirst = randomInt(1, kChances + 1) == kFirstFigureDraw;
    // A picture without a `checkView` stays as it is, and only the sentence follows the draw.
    if (const auto view = actions[question]->get<checkView>()) {
        isFirst ? view->ShowMale() : view->ShowFemale();
    }
    return isFirst ? content[question] : contentTwo[question];
}

void Starters02_20::askQuestion(int question) {
    GapSentenceLesson::askQuestion(question);
    // Back to nothing first, since after an earlier question the popup is already at full size and
    // would not grow.
    mainPopup->setLocalScale(0);
    BrigeTween::scale(mainPopup, 1, kPopupSeconds);
}

void Starters02_20::noteMiss(int /*question*/) {
    sayWordOf(*clickGame);
}

void Starters02_20::revealAnswer(int question) {
    sayWordOf(*btnWords[question]);
    GapSentenceLesson::revealAnswer(question);
}

void Starters02_20::showAnswer(int question, bool wasFound) {
    fillGap(question);
    if (wasFound) {
        sparkle();
        blinkGap();
    }
    readAnswer(question);
}

void Starters02_20::readAnswer(int question) {
    // Relies on the two lists having different sentences for a question. If they were equal, the
    // first figure's answer would be read for both.
    if (viewContent == content[question]) {
        _soundManager->SoundContentEnd(question);
    } else {
        _soundManager->playbegin(question);
    }
}

StepEnding Starters02_20::ending(bool isAllRight) const {
    StepEnding end = GapSentenceLesson::ending(isAllRight);
    end.review.interval = delayEnd;
    end.review.closesAfter = 3 + config::MOVE;
    end.caption.clear();
    return end;
}

void Starters02_20::showEnd(int question) {
    mainPopup->setLocalScale(0);
    tween::scale(mainPopup, 1, kPopupSeconds).ease(Ease::OutBack);
    // With a window the earlier pictures go before the next one shows; without it they stay and
    // the new one fades in among them.
    if (isWindow) {
        hideReviewPictures();
    }
    actionFinishs[question]->show();
    // The review's clips follow the `ITEMMAX` answer clips, so question 2 plays clip `ITEMMAX` +
    // 2.
    _soundManager->SoundContentEnd(ITEMMAX + question);
    if (!isWindow) {
        fadeInTwice(actionFinishs[question]);
    }
}

} // namespace lessons::starters0220
