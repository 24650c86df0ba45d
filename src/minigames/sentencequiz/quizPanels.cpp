/*
 * Connects the quiz's start screen and its lesson panels to PlayPanel, with a lesson's showing and
 * hiding marking the start and end of each question.
 */
#include "minigames/sentencequiz/quizPanels.h"

#include "minigames/sentencequiz/PlayPanel.h"
#include "minigames/sentencequiz/SoundManagerVorn.h"

namespace lessons {

ENGINE_COMPONENT(StartPanel, "StartPanel");
// One class is registered under eight names because PlayPanel pushes "Lesson" plus the answer
// index plus 1: index 7 opens "Lesson8", and a ninth answer would need a further name.
ENGINE_COMPONENT(SentencePanel, "Lesson1");
ENGINE_COMPONENT(SentencePanel, "Lesson2");
ENGINE_COMPONENT(SentencePanel, "Lesson3");
ENGINE_COMPONENT(SentencePanel, "Lesson4");
ENGINE_COMPONENT(SentencePanel, "Lesson5");
ENGINE_COMPONENT(SentencePanel, "Lesson6");
ENGINE_COMPONENT(SentencePanel, "Lesson7");
ENGINE_COMPONENT(SentencePanel, "Lesson8");

void StartPanel::describe(Schema& schema) {
    AnimatedPanel::describe(schema);
    schema.required("instructionPanel", &StartPanel::instructionPanel);
    schema.operation("onStartClick", &StartPanel::onStartClick);
    schema.operation("onShowInstruction", &StartPanel::onShowInstruction);
    schema.operation("onBack", &StartPanel::onBack);
}

void StartPanel::onStartClick() {
    SoundManagerVorn::instance->PlayEffectSound("click");
    PlayPanel::instance->startGame();
}

void StartPanel::onShowInstruction() {
    SoundManagerVorn::instance->PlayEffectSound("instruction");
    instructionPanel->show();
}

void StartPanel::onBack() {
    SoundManagerVorn::instance->PlayEffectSound("click");
    instructionPanel->hide();
}

void SentencePanel::panelDidShow() {
    // Asks for the word that randomLesson drew before this panel was pushed, so the draw must come
    // first.
    PlayPanel::instance->showContoller();
}

void SentencePanel::panelDidHide() {
    // Gives the word buttons back to their column layout, which showContoller had switched off for
    // the slide.
    PlayPanel::instance->resetController();
}

} // namespace lessons
