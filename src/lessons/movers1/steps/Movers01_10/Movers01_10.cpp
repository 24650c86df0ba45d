/*
 * Sets the pace of a question-and-answer lesson and drives its speaking figures, its star and its
 * sounds. askQuestion hands both sentences to controlQuestion, rewardAnswer and noteMiss read the
 * answer clip after a tap, and showAnswer brings out the reply and the star. controlQuestion and
 * StarLight are optional, and without them the lesson still plays its sounds.
 */
#include "lessons/movers1/steps/Movers01_10/Movers01_10.h"

#include "effects/speech/captions.h"
#include "lessons/movers1/steps/Movers01_10/companions.h"

namespace lessons::movers0110 {

namespace {

constexpr float kJudgingSeconds = 3;
constexpr float kShowsAgainAfter = 2;
constexpr ButtonFlight kFlight{.lingers = 2};

} // namespace

ENGINE_COMPONENT(Movers01_10, "Movers01_10");

Movers01_10::Movers01_10()
    : PlacedWordLesson({.firstStep = 1, .retry = kJudgingSeconds, .reveal = kJudgingSeconds, .finish = 3},
                       {.deal = {.showsAfter = kShowsAgainAfter}, .found = kFlight, .revealed = kFlight}) {}

void Movers01_10::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    schema.required("wordsFulls", &Movers01_10::wordsFulls);
    schema.required("Contents", &Movers01_10::Contents);
    schema.required("btnFullClick", &Movers01_10::btnFullClick);
    schema.required("_soundManager", &Movers01_10::_soundManager);
    schema.optional("FAILMAX", &Movers01_10::authoredFailMax);
}

void Movers01_10::callSettings() {
    PlacedWordLesson::callSettings();
    // Comes after the base settings, so the authored value has the last word.
    failLimit = authoredFailMax;
    if (const auto caption = btnReplay->get<Replay>()) {
        txtReplay = caption->txtContent;
    }
}

void Movers01_10::askQuestion(int question) {
    PlacedWordLesson::askQuestion(question);
    if (const auto talk = get<controlQuestion>()) {
        talk->Play(words[question], wordsFulls[question]);
    }
    _soundManager->playbegin(question);
}

void Movers01_10::rewardAnswer(int question) {
    _soundManager->SoundContentEnd(question);
    PlacedWordLesson::rewardAnswer(question);
}

void Movers01_10::noteMiss(int question) {
    _soundManager->SoundContentEnd(question);
}

void Movers01_10::showAnswer(int question, bool wasFound) {
    // An answer that was given away is read and lit like a found one, but without the flash sound.
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    }
    _soundManager->SoundContentEnd(question);
    if (const auto talk = get<controlQuestion>()) {
        talk->showOK();
    }
    if (const auto star = get<StarLight>()) {
        star->MakeEffect(question);
    }
}

StepEnding Movers01_10::ending(bool isAllRight) const {
    StepEnding end = PlacedWordLesson::ending(isAllRight);
    // Replaces the whole review setting, so its other fields fall back to their defaults and not
    // to the base's values.
    end.review = {.firstAfter = 0, .closesAfter = 0};
    end.tellsHost = false;
    end.showsCrying = false;
    return end;
}

} // namespace lessons::movers0110
