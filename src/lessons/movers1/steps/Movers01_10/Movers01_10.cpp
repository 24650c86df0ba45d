#include "lessons/movers1/steps/Movers01_10/Movers01_10.h"

#include "effects/speech/captions.h"
#include "lessons/movers1/steps/Movers01_10/companions.h"

namespace lessons::movers0110 {

namespace {

constexpr float kJudgeAfter = 3;
constexpr float kFinishAfter = 3;
constexpr float kStaysAfterLanding = 2;
constexpr float kThingsBackAfter = 2;
constexpr ButtonFlight kFlight{.lingers = kStaysAfterLanding};

} // namespace

ENGINE_COMPONENT(Movers01_10, "Movers01_10");

Movers01_10::Movers01_10()
    : PlacedWordLesson({.retry = kJudgeAfter, .reveal = kJudgeAfter, .finish = kFinishAfter},
                       {.deal = {.showsAfter = kThingsBackAfter}, .found = kFlight, .revealed = kFlight}) {}

void Movers01_10::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    schema.required("Contents", &Movers01_10::Contents);
    schema.optional("FAILMAX", &Movers01_10::failLimit);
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

void Movers01_10::showAnswer(int question, bool wasFound) {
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
    end.review = {.questions = {}, .firstAfter = 0, .closesAfter = 0};
    end.tellsHost = false;
    end.showsCrying = false;
    return end;
}

void Movers01_10::showCaption(const std::string& caption) {
    btnReplay->get<Replay>()->setcontentText(caption);
}

} // namespace lessons::movers0110
