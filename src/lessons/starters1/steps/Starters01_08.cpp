/*
 * Runs a gap-sentence lesson in pairs of questions, 2p and 2p + 1 for pair p. `showAnswer` reads
 * the sentence, and after a pair's second word it also books the win scene and two more readings,
 * while `flightOf` holds the change to the next question back longer. `leaveQuestion` clears the
 * scene away. For the review, `ending` lists cards instead of questions, and `showEnd` turns a
 * card back into its two questions.
 */
#include "lessons/starters1/steps/Starters01_08.h"

#include "core/nodeLists.h"

namespace lessons::starters0108 {

namespace {

constexpr float kFlightSeconds = 0.6F;
constexpr float kLandsAfter = 1 + kFlightSeconds;
constexpr float kWinAfter = 4;        ///< From the landing of a pair's second word.
constexpr float kSecondReadAfter = 2; ///< From the win scene.
constexpr float kPairChangeAfter = 3 * config::CHANGE;
constexpr float kJudgeAfter = 3;
constexpr float kCardInterval = 12;
constexpr float kCardSecondReadAfter = 3;
constexpr float kClosesAfter = 1.5F;

bool isSecondOfPair(int question) {
    return question % 2 == 1;
}

} // namespace

ENGINE_COMPONENT(Starters01_08, "Starters01_08");

Starters01_08::Starters01_08()
    : GapSentenceLesson(
          {.sweepEase = Ease::OutQuad, .retry = kJudgeAfter, .reveal = kJudgeAfter, .nextStep = config::Delay},
          {.deal = {.seconds = 0}, .hasOneEnding = true}) {}

void Starters01_08::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    schema.required("contentWins", &Starters01_08::contentWins);
    schema.optional("WindScene", &Starters01_08::WindScene);
    // The scene's key is `FAILMAX`, while the field it fills is `failLimit`.
    schema.optional("FAILMAX", &Starters01_08::failLimit);
    schema.operation("checkWinScene", &Starters01_08::checkWinScene);
    schema.operation("hideWin", &Starters01_08::hideWin);
}

void Starters01_08::checkWinScene(int pair) {
    showOnly(WindScene, pair);
}

void Starters01_08::hideWin() {
    hideAll(WindScene);
}

void Starters01_08::rewardAnswer(int question) {
    sayWordOf(*clickGame);
    GapSentenceLesson::rewardAnswer(question);
}

void Starters01_08::revealAnswer(int question) {
    // A reveal has no right tap to go by, so the word comes from the question's own button and not
    // from `clickGame`.
    sayWordOf(*btnWords[question]);
    GapSentenceLesson::revealAnswer(question);
}

ButtonFlight Starters01_08::flightOf(int question, bool /*wasFound*/) const {
    // With the landing at 1 + 0.6 = 1.6 s, a pair's first word waits one `CHANGE` more and its
    // second word three.
    return {.seconds = kFlightSeconds,
            .changeAfter = kLandsAfter + (isSecondOfPair(question) ? kPairChangeAfter : config::CHANGE)};
}

void Starters01_08::showAnswer(int question, bool wasFound) {
    if (wasFound) {
        sparkle();
    }
    textPopUp->setText(contentWins[question]);
    _soundManager->SoundContentEnd(question);
    if (isSecondOfPair(question)) {
        after(kWinAfter, [this, question] {
            // For question 3 the pair is (3 - 1) / 2 = 1. Question 2 is read as the scene comes at
            // 4 s, and question 3 follows at 4 + 2 = 6 s.
            checkWinScene((question - 1) / 2);
            _soundManager->playbegin(question - 1);
        });
        after(kWinAfter + kSecondReadAfter, [this, question] { _soundManager->playbegin(question); });
    }
}

void Starters01_08::leaveQuestion(int question) {
    hideWin();
    GapSentenceLesson::leaveQuestion(question);
}

StepEnding Starters01_08::ending(bool isAllRight) const {
    StepEnding end = GapSentenceLesson::ending(isAllRight);
    const int cards = actionFinishs.count();
    // The review runs over cards, so the base's list of questions gives way to the numbers 0 to
    // `cards` - 1.
    end.review.questions.clear();
    for (int card = 0; card < cards; ++card) {
        end.review.questions.push_back(card);
    }
    // With 8 items on 4 cards, `closesAfter` below comes to 12 * (8 - 4) + 1.5 = 49.5 s.
    end.review.interval = kCardInterval;
    // The button comes a card's time after as many cards as there are items, not pairs.
    end.review.closesAfter = kCardInterval * static_cast<float>(ITEMMAX - cards) + kClosesAfter;
    return end;
}

void Starters01_08::slideBoardAway() {
    // Waits one `MOVE` and slides for another, at the height the board already has.
    tween::move(mcBroad, {kBoardAwayX, mcBroad->position().y, 0}, config::MOVE).ease(Ease::OutQuad).after(config::MOVE);
}

void Starters01_08::showEnd(int pair) {
    actionFinishs[pair]->show();
    fadeInTwice(actionFinishs[pair]);
    // Card 2 reads question 4 and, 3 s later, question 5.
    _soundManager->playbegin(2 * pair);
    after(kCardSecondReadAfter, [this, pair] { _soundManager->playbegin(2 * pair + 1); });
}

} // namespace lessons::starters0108
