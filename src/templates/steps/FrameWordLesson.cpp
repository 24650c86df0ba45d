/*
 * Gives each question a frame of its own, which glows from the asking until the word is found or
 * given, then writes the word and plays its flourish until the question is left. The lesson's
 * overrides drive the frames as the base lesson asks, judges, answers and leaves a question, and
 * pick the frame by the question's index in `_framewords`. `callSettings` fills that list, so it
 * has to run before the first question is asked.
 */
#include "templates/steps/FrameWordLesson.h"

namespace lessons {

ENGINE_COMPONENT(FrameWord, "FrameWord");
ENGINE_COMPONENT(FrameWord, "Flyers01_11.FrameWord");
ENGINE_COMPONENT(FrameWord, "Flyers01_16.FrameWord");

void FrameWord::describe(Schema& schema) {
    schema.required("focus", &FrameWord::focus);
    schema.required("effect", &FrameWord::effect);
    schema.required("txtView", &FrameWord::txtView);
    schema.operation("showEffectBegin", &FrameWord::showEffectBegin);
    schema.operation("StopEffectBegin", &FrameWord::StopEffectBegin);
    schema.operation("showEffectResult", &FrameWord::showEffectResult);
    schema.operation("stopEffectResult", &FrameWord::stopEffectResult);
    schema.operation("showText", &FrameWord::showText);
}

void FrameWord::onStart() {
    _focusAnimator = focus->get<Animator>();
    _focuseffect = effect->get<Animator>();
    _focusAnimator->speed = 0;
    _focuseffect->speed = 0;
    txtView->node().hide();
}

// The reset comes with the stop because a speed of 0 alone would freeze the animation wherever it
// had got to, and the next showing would start from there.
void FrameWord::standStill(const Ref<Animator>& animator) {
    animator->reset();
    animator->speed = 0;
}

FrameWordLesson::FrameWordLesson(ButtonFlight found, ButtonFlight revealed, float rightMarkSeconds,
                                 float wrongMarkSeconds)
    : WordButtonLesson({.firstStep = 1, .retry = config::CHANGE * 0.5F, .reveal = config::CHANGE * 0.5F},
                       {.deal = {.delay = config::MOVE, .seconds = config::MOVE, .showsAfter = 1.5F},
                        .found = found,
                        .revealed = revealed}),
      rightMark_(rightMarkSeconds), wrongMark_(wrongMarkSeconds) {}

void FrameWordLesson::describe(Schema& schema) {
    WordButtonLesson::describe(schema);
    schema.required("framewords", &FrameWordLesson::framewords);
    schema.required("Pos", &FrameWordLesson::Pos);
}

void FrameWordLesson::callSettings() {
    WordButtonLesson::callSettings();
    // Frame `i` takes word `i`, so `words` needs at least as many entries as there are frames.
    for (int i = 0; i < framewords.count(); ++i) {
        _framewords.push_back(framewords[i]->get<FrameWord>());
        _framewords.back()->txtView->setText(words[i]);
    }
}

void FrameWordLesson::askQuestion(int question) {
    _framewords[question]->showEffectBegin();
    WordButtonLesson::askQuestion(question);
}

void FrameWordLesson::rewardAnswer(int question) {
    moveMarkOntoTapped(rightMark_);
    WordButtonLesson::rewardAnswer(question);
}

// The frame is left glowing, since the same question is still open for a retry or for the reveal.
void FrameWordLesson::noteMiss(int /*question*/) {
    moveMarkOntoTapped(wrongMark_);
}

void FrameWordLesson::revealAnswer(int question) {
    _framewords[question]->StopEffectBegin();
    WordButtonLesson::revealAnswer(question);
}

void FrameWordLesson::showAnswer(int question, bool wasFound) {
    FrameWord& frame = *_framewords[question];
    // A given word has had its glow stopped in `revealAnswer`, before its flight. A found word
    // keeps the glow until it lands here, and only it gets the flash sound.
    if (wasFound) {
        _soundManager->SoundEffect(SoundMain::kFlash);
        frame.StopEffectBegin();
    }
    frame.showText();
    frame.showEffectResult();
    readSentence(question, wasFound);
}

void FrameWordLesson::leaveQuestion(int question) {
    _framewords[question]->stopEffectResult();
}

} // namespace lessons
