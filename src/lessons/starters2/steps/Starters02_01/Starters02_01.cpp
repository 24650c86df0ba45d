/*
 * Adds a clock, a cat's cue and a cat's picture to the word-tapping lesson by extending its steps.
 * Questions and the end review both go through the base first and then set the clock for the same
 * question number.
 */
#include "lessons/starters2/steps/Starters02_01/Starters02_01.h"

#include "lessons/starters2/steps/Starters02_01/companions.h"

namespace lessons::starters0201 {

namespace {

constexpr int kCatCue = 4; ///< The effect that calls the cat at each question.
constexpr float kMissSeconds = config::CHANGE / 2;

} // namespace

ENGINE_COMPONENT(Starters02_01, "Starters02_01");

Starters02_01::Starters02_01()
    : WordTapLesson(
          {.sweep = config::MOVE, .retry = kMissSeconds, .reveal = kMissSeconds, .ownButtons = "Starters02_01"},
          {.found = {.delay = config::Delay, .seconds = 0.6F, .lingers = config::Delay},
           .revealed = {.delay = config::Delay, .seconds = 0.5F, .lingers = ButtonFlight::kStays},
           .hasOneEnding = true,
           .endsOnPlayPage = true},
          {}) {}

void Starters02_01::askQuestion(int question) {
    WordTapLesson::askQuestion(question);
    // The clock is optional: a scene without one plays the same lesson.
    if (const auto clock = get<controlClock>()) {
        clock->PlayClock(question);
    }
}

void Starters02_01::catAsks(int /*question*/) {
    _soundManager->SoundEffect(kCatCue);
}

// The review shows a question again, so the clock is set back to that question's time and its cat
// picture is shown with it.
void Starters02_01::showEnd(int question) {
    WordTapLesson::showEnd(question);
    if (const auto clock = get<controlClock>()) {
        clock->PlayClock(question);
    }
    showCatPicture(question);
}

// Only the two review waits differ from the base's ending. They are equal, so the review's start
// and its close are held for the same time.
StepEnding Starters02_01::ending(bool isAllRight) const {
    StepEnding end = WordTapLesson::ending(isAllRight);
    end.review.firstAfter = kReviewInterval;
    end.review.closesAfter = kReviewInterval;
    return end;
}

void Starters02_01::slideBoardAway() {
    // Only x changes: the board keeps its present height, and z becomes 0.
    BrigeTween::move(mcBroad, {kBoardAwayX, mcBroad->position().y, 0}, config::Delay);
}

} // namespace lessons::starters0201
