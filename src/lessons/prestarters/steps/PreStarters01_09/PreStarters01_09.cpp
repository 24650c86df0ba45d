/*
 * Fills in the steps of `PlacedWordLesson` with this lesson's sounds, mark and companions. The
 * base class drives the order of the steps, and most overrides add to its version and still call
 * it. Each companion is looked up on the node when it is needed and skipped if absent. With
 * `isLoopSound`, a timer of its own says the sentence in place of the single calls.
 */
#include "lessons/prestarters/steps/PreStarters01_09/PreStarters01_09.h"

#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/feedback/motions.h"
#include "lessons/prestarters/steps/PreStarters01_09/companions.h"

namespace lessons {

namespace {

constexpr float kLoopSeconds = 1.5F * config::CHANGE;
constexpr float kChangeAfter = 2 * config::MOVE + config::CHANGE;
constexpr float kAllRightClosesAfter = 2;
constexpr PopOptions kRevealPulse{.swellSeconds = 0.6F, .fromNothing = false, .bounces = 5};

} // namespace

ENGINE_COMPONENT(PreStarters01_09, "PreStarters01_09");

PreStarters01_09::PreStarters01_09()
    : PlacedWordLesson({.retry = config::Delay, .reveal = config::Delay, .cheersReveal = false},
                       {.deal = {.showsAfter = config::CHANGE},
                        .found = {.lingers = ButtonFlight::kStays, .changeAfter = kChangeAfter},
                        .revealed = {.changeAfter = kChangeAfter}}) {}

void PreStarters01_09::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    schema.optional("isGamepre15", &PreStarters01_09::isGamepre15);
    schema.optional("DelayEnd", &PreStarters01_09::DelayEnd);
    schema.optional("scaleEnd", &PreStarters01_09::scaleEnd);
    schema.optional("isRandom", &PreStarters01_09::isRandom);
    schema.optional("isLoopSound", &PreStarters01_09::isLoopSound);
}

// `SOUNDREPEAT` goes straight to `soundRepeat`, so a repeat on request does not depend on
// `Gamelock` as the loop does.
void PreStarters01_09::setZQKEvent() {
    PlacedWordLesson::setZQKEvent();
    EventManager::StartListening(this, ZQKEvent::SOUNDREPEAT, &PreStarters01_09::soundRepeat);
}

void PreStarters01_09::startBegin() {
    // Scheduled before the first step, so that the loop's first round finds the input closed and is silent.
    if (isLoopSound) {
        after(habits.firstStep, [this] { LoopSound(); });
    }
    PlacedWordLesson::startBegin();
}

// Schedules its next round even when it stays silent, so the sentence comes back by itself once
// the input is open again.
void PreStarters01_09::LoopSound() {
    if (ZQKEvent::Gamelock) {
        soundRepeat();
    }
    after(kLoopSeconds, [this] { LoopSound(); });
}

void PreStarters01_09::soundRepeat() {
    // After the last question there is none left to say, though the loop and the event can still
    // arrive.
    if (_count < ITEMMAX) {
        _soundManager->playbegin(question());
    }
}

// Keeps the loop the only voice of the sentence; otherwise it would be heard twice when a question
// is asked.
void PreStarters01_09::sayOnce(int question) {
    if (!isLoopSound) {
        _soundManager->playbegin(question);
    }
}

void PreStarters01_09::askQuestion(int question) {
    PlacedWordLesson::askQuestion(question);
    sayOnce(question);
    if (const auto box = get<controlBox>()) {
        box->PlayGame();
    }
}

void PreStarters01_09::setPosClear() {
    if (const auto box = get<controlBox>()) {
        box->Normal();
    }
    PlacedWordLesson::setPosClear();
}

// Holds the base class's sound back by `config::MOVE`.
void PreStarters01_09::soundRightAnswer() {
    after(config::MOVE, [this] { PlacedWordLesson::soundRightAnswer(); });
}

void PreStarters01_09::rewardAnswer(int question) {
    if (const auto box = get<controlBox>()) {
        box->PlayYes();
    }
    _soundManager->SoundContentEnd(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
    PlacedWordLesson::rewardAnswer(question);
}

// A miss plays the end sound of the question that was asked, not of the word that was tapped, so
// the child hears the right one.
void PreStarters01_09::noteMiss(int question) {
    if (const auto box = get<controlBox>()) {
        box->PlayNo();
    }
    _soundManager->SoundContentEnd(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
}

// Shared by both outcomes: a found word gets the flash, while a revealed one gets the pulse, and
// that only with `isGamepre15`. The sentence, the pictures and the star follow in either case.
void PreStarters01_09::showAnswer(int question, bool wasFound) {
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    } else if (isGamepre15) {
        btnWords[question]->show();
        pop(btnWords[question], kRevealPulse);
    }
    sayOnce(question);
    // Asks for the base class, so both kinds of picture companion are found, however many the node
    // has.
    for (const Ref<DonePictures>& pictures : node().getAll<DonePictures>()) {
        pictures->showYesDone(question);
    }
    if (const auto star = get<controlEffectStar>()) {
        star->callPos(question);
    }
}

// Starts from the base class's ending and changes only the review's pace and, by the result,
// either its closing time or its caption.
StepEnding PreStarters01_09::ending(bool isAllRight) const {
    StepEnding end = PlacedWordLesson::ending(isAllRight);
    end.review.interval = DelayEnd;
    if (isAllRight) {
        end.review.closesAfter = kAllRightClosesAfter;
    } else {
        end.caption = config::PlAYAGAIN;
    }
    return end;
}

void PreStarters01_09::tellCard(int question) {
    PlacedWordLesson::tellCard(question);
    if (const auto popup = get<PopUpFinish>()) {
        popup->readContent(wordsFulls[question]);
    }
}

} // namespace lessons
