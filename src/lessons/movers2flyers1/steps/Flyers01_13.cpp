/*
 * Adds a spoken question that repeats itself to a gap sentence lesson. `readSoundLoop` plays the
 * clip and books its own next call by name, so one `cancelPerform` with that name ends the chain.
 * Asking a question and asking it again start the loop; a right answer and a miss stop it.
 */
#include "lessons/movers2flyers1/steps/Flyers01_13.h"

namespace lessons::flyers0113 {

namespace {

constexpr float kRepeatSeconds = 6;
constexpr float kMissSeconds = config::CHANGE / 2;
constexpr float kReadingSeconds = 2 * config::CHANGE;
constexpr float kFlightSeconds = 0.5F;
constexpr ButtonDeal kDeal{.seconds = config::MOVE, .showsAfter = config::Delay};
constexpr ButtonFlight kFound{.delay = 0, .seconds = kFlightSeconds, .changeAfter = kFlightSeconds + config::CHANGE};
constexpr ButtonFlight kRevealed{.seconds = 0.6F};

} // namespace

ENGINE_COMPONENT(Flyers01_13, "Flyers01_13");

Flyers01_13::Flyers01_13()
    : GapSentenceLesson(
          {.retry = kMissSeconds, .reveal = kMissSeconds, .nextStep = kReadingSeconds, .finish = kReadingSeconds},
          {.deal = kDeal, .found = kFound, .revealed = kRevealed}) {}

void Flyers01_13::describe(Schema& schema) {
    GapSentenceLesson::describe(schema);
    // The scene's key differs from the member: `txtResetgame` fills the inherited `txtReplay`.
    schema.required("txtResetgame", &Flyers01_13::txtReplay);
    // The name must match the one given to `performAfter` and `cancelPerform`.
    schema.operation("readSoundLoop", &Flyers01_13::readSoundLoop);
}

// `question()` is read afresh on each round, so a repeat follows the current question and not the
// one that started the loop.
void Flyers01_13::readSoundLoop() {
    _soundManager->playbegin(question());
    performAfter("readSoundLoop", kRepeatSeconds);
}

void Flyers01_13::askQuestion(int question) {
    GapSentenceLesson::askQuestion(question);
    readSoundLoop();
}

// The loop is cancelled before the base rewards the answer; otherwise a repeat could sound over
// the finished sentence.
void Flyers01_13::rewardAnswer(int question) {
    stopAsking();
    GapSentenceLesson::rewardAnswer(question);
}

void Flyers01_13::noteMiss(int /*question*/) {
    stopAsking();
}

void Flyers01_13::askAgain(int /*question*/) {
    readSoundLoop();
}

// The sentence is filled in, read and faded in both cases; the sparkle and the blink are kept for
// a word the child found.
void Flyers01_13::showAnswer(int question, bool wasFound) {
    fillGap(question);
    if (wasFound) {
        sparkle();
        blinkGap();
    }
    _soundManager->SoundContentEnd(question);
    fadeSentence();
}

} // namespace lessons::flyers0113
