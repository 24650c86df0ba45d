#include "lessons/starters2/steps/Starters02_01/Starters02_01.h"

#include "lessons/starters2/steps/Starters02_01/companions.h"

namespace lessons::starters0201 {

namespace {

constexpr int kCatCue = 4; ///< The effect that calls the cat at each question.
constexpr float kCatTalks = 2;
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

void Starters02_01::describe(Schema& schema) {
    WordTapLesson::describe(schema);
    schema.operation("stopSpeakMove", &Starters02_01::stopSpeakMove);
}

void Starters02_01::askQuestion(int question) {
    WordTapLesson::askQuestion(question);
    if (const auto cat = get<actionMove>()) {
        cat->playGame(question);
        _soundManager->SoundEffect(kCatCue);
        performAfter("stopSpeakMove", kCatTalks);
    }
    if (const auto clock = get<controlClock>()) {
        clock->PlayClock(question);
    }
}

void Starters02_01::stopSpeakMove() {
    if (const auto cat = get<actionMove>()) {
        cat->StopSpeak();
    }
}

void Starters02_01::speakAfterHolding() {
    const auto cat = get<actionMove>();
    if (cat && get<DelayScene>()) {
        cat->Speak();
    }
}

void Starters02_01::rewardAnswer(int question) {
    WordTapLesson::rewardAnswer(question);
    speakAfterHolding();
}

void Starters02_01::leaveQuestion(int question) {
    WordTapLesson::leaveQuestion(question);
    if (const auto held = get<DelayScene>()) {
        held->showGame();
    }
    speakAfterHolding();
}

void Starters02_01::showEnd(int question) {
    WordTapLesson::showEnd(question);
    if (const auto clock = get<controlClock>()) {
        clock->PlayClock(question);
    }
    if (const auto cat = get<actionMove>()) {
        cat->playGame(question);
    }
    if (const auto held = get<DelayScene>()) {
        held->showGame();
    }
}

StepEnding Starters02_01::ending(bool isAllRight) const {
    StepEnding end = WordTapLesson::ending(isAllRight);
    end.review.firstAfter = kReviewInterval;
    end.review.closesAfter = kReviewInterval;
    return end;
}

void Starters02_01::slideBoardAway() {
    BrigeTween::move(mcBroad, {kBoardAwayX, mcBroad->position().y, 0}, config::Delay);
}

} // namespace lessons::starters0201
