/*
 * Lets two speakers say the sentences of a placed-word lesson, first with the gap and then whole,
 * and changes their faces as the play goes. `say` picks the speaker by the question's number and
 * serves both `askQuestion` and `showAnswer`. Right and wrong taps change the face, the sound and
 * the mark, and `ending` strips the review. Without `ShowPopUp` on the node, the sounds and the
 * mark go on alone.
 */
#include "lessons/starters1/steps/Starters01_09.h"

#include "effects/marks/marks.h"
#include "effects/speech/dialogue.h"

namespace lessons::starters0109 {

namespace {

constexpr float kLandsAfter = 1 + config::MOVE;

} // namespace

ENGINE_COMPONENT(Starters01_09, "Starters01_09");

Starters01_09::Starters01_09()
    : PlacedWordLesson({.sweepEase = Ease::OutQuad}, {.deal = {.ease = Ease::OutQuad, .showsAfter = config::CHANGE},
                                                      .found = {.changeAfter = kLandsAfter + config::CHANGE},
                                                      .revealed = {.changeAfter = kLandsAfter + config::CHANGE}}) {}

void Starters01_09::describe(Schema& schema) {
    PlacedWordLesson::describe(schema);
    // This list and the next are read by the question's index, so both need an entry for every
    // question.
    schema.required("contents", &Starters01_09::contents);
    schema.required("contentFulls", &Starters01_09::contentFulls);
    schema.optional("TickRandom", &Starters01_09::TickRandom);
}

void Starters01_09::say(int question, const std::string& text) {
    if (const auto speakers = get<ShowPopUp>()) {
        // Questions 0, 2 and 4 go to speaker 0, and 1, 3 and 5 to speaker 1. The item's number
        // decides, so a shuffled lesson may give one speaker two turns running.
        speakers->PlayGame(question % 2, text, text);
    }
}

void Starters01_09::askQuestion(int question) {
    PlacedWordLesson::askQuestion(question);
    // The whole sentence is heard while its text still shows the gap.
    _soundManager->SoundContentEnd(question);
    say(question, contents[question]);
}

void Starters01_09::rewardAnswer(int question) {
    if (const auto speakers = get<ShowPopUp>()) {
        speakers->Smile();
    }
    _soundManager->playbegin(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
    PlacedWordLesson::rewardAnswer(question);
}

void Starters01_09::noteMiss(int question) {
    // The word said is the one asked for, not the one tapped.
    _soundManager->playbegin(question);
    moveMarkOntoTapped(kMarkJumpSeconds);
    if (const auto speakers = get<ShowPopUp>()) {
        speakers->Sad();
    }
}

void Starters01_09::revealAnswer(int question) {
    if (const auto speakers = get<ShowPopUp>()) {
        speakers->Normal();
    }
    PlacedWordLesson::revealAnswer(question);
}

void Starters01_09::showAnswer(int question, bool wasFound) {
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
    }
    _soundManager->SoundContentEnd(question);
    // A revealed word gets the whole sentence too, but no smile and no marker.
    if (!wasFound) {
        say(question, contentFulls[question]);
        return;
    }
    if (const auto speakers = get<ShowPopUp>()) {
        speakers->Smile();
    }
    say(question, contentFulls[question]);
    if (const auto marker = get<ControlViewEffect>()) {
        marker->PlayToPos(question);
    }
}

StepEnding Starters01_09::ending(bool isAllRight) const {
    StepEnding end = PlacedWordLesson::ending(isAllRight);
    end.review = {.questions = {}, .firstAfter = 0, .closesAfter = 0};
    if (!isAllRight) {
        end.caption = config::PlAYAGAIN;
        end.showsCrying = false;
    }
    return end;
}

} // namespace lessons::starters0109
