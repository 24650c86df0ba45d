/*
 * Adds sounds, the mark and the speaker's picture to the course that `PlacedWordLesson` gives a
 * question. Asking, rewarding and reviewing hand on to the base, while `noteMiss` and `showAnswer`
 * do their work without it. The companions `ShowItem` and `showBoySpeak` are looked up on the node
 * when needed, and without them their part is skipped. `showAnswer` has to come before `tellCard`
 * for the same question, since the review shows the picture drawn in play.
 */
#include "lessons/starters1/steps/Starters01_05/Starters01_05.h"

#include "core/feedback/motions.h"
#include "effects/views/itemShows.h"
#include "lessons/starters1/steps/Starters01_05/companions.h"

namespace lessons::starters0105 {

namespace {

constexpr float kMarkSlideSeconds = config::Delay;
constexpr float kSpeakerInReviewAfter = config::CHANGE;

} // namespace

ENGINE_COMPONENT(Starters01_05, "Starters01_05");

Starters01_05::Starters01_05()
    : PlacedWordLesson({.sweepEase = Ease::OutQuad,
                        .retry = config::Delay,
                        .nextStep = config::CHANGE * 0.5F,
                        .cheersReveal = false},
                       {.deal = {.seconds = config::Sleep, .ease = Ease::OutQuad, .showsAfter = config::CHANGE},
                        .found = {.delay = 0, .lingers = ButtonFlight::kStays},
                        .revealed = {.lingers = ButtonFlight::kStays}}) {}

void Starters01_05::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    schema.optional("noneBeginSound", &Starters01_05::noneBeginSound);
}

void Starters01_05::startBegin() {
    const auto show = get<ShowItem>();
    // Chosen before the base begins, so that the first step can wait `CHANGE` behind the
    // presentation instead of `MOVE`.
    habits.firstStep = show ? config::CHANGE : config::MOVE;
    if (show) {
        show->Begin();
    }
    PlacedWordLesson::startBegin();
}

void Starters01_05::askQuestion(int question) {
    PlacedWordLesson::askQuestion(question);
    if (!noneBeginSound) {
        _soundManager->playbegin(question);
    }
}

void Starters01_05::rewardAnswer(int question) {
    _soundManager->SoundContentEnd(question);
    moveOnto(check, clickGame, kMarkSlideSeconds).ease(Ease::Linear);
    PlacedWordLesson::rewardAnswer(question);
}

void Starters01_05::noteMiss(int question) {
    _soundManager->SoundContentEnd(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
}

void Starters01_05::showAnswer(int question, bool wasFound) {
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    }
    // The picture comes for a revealed word as well as a found one; only the flash sound needs
    // `wasFound`.
    if (const auto speaker = get<showBoySpeak>()) {
        speaker->showPlayGame(question);
    }
}

void Starters01_05::tellCard(int question) {
    PlacedWordLesson::tellCard(question);
    if (txtPopup) {
        txtPopup->setText(wordsFulls[question]);
    }
    // The companion is looked up once the wait is over, so nothing holds it in between.
    after(kSpeakerInReviewAfter, [this, question] {
        if (const auto speaker = get<showBoySpeak>()) {
            speaker->showEndGame(question);
        }
    });
}

} // namespace lessons::starters0105
