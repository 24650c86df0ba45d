#include "templates/steps/stepFigures.h"

namespace lessons {

namespace {

constexpr float kWindowOpenSeconds = 3;
constexpr float kEndSpeechSeconds = 3;

} // namespace

ENGINE_COMPONENT(checkView, "Movers02_20.checkView");
ENGINE_COMPONENT(checkView, "Starters02_20.checkView");
ENGINE_COMPONENT(checkView, "Flyers01_11.checkView");
ENGINE_COMPONENT(checkView, "Flyers01_15.checkView");

void WindowFigure::describe(Schema& schema) {
    schema.optional("baby", &WindowFigure::baby);
    schema.optional("window", &WindowFigure::window);
    schema.operation("closeDoor", &WindowFigure::closeDoor);
}

void WindowFigure::PlayGame() {
    act("speak");
    swing("DoorOpen");
}

void WindowFigure::PlayYes() {
    act("smile");
    performAfter("closeDoor", kWindowOpenSeconds);
}

void WindowFigure::act(std::string_view mood) {
    if (baby) {
        baby->play(mood);
    }
}

void WindowFigure::swing(std::string_view state) {
    if (window) {
        window->restart(state);
    }
}

void SpeakingWindowFigure::describe(Schema& schema) {
    WindowFigure::describe(schema);
    schema.optional("babyEnd", &SpeakingWindowFigure::babyEnd);
    schema.operation("Normal", &SpeakingWindowFigure::Normal);
}

void SpeakingWindowFigure::PlayEndSpeak(int /*question*/) {
    speakAtEnd();
    performAfter("Normal", kEndSpeechSeconds);
}

void SpeakingWindowFigure::speakAtEnd() {
    if (babyEnd) {
        babyEnd->play("speak");
    }
}

void checkView::describe(Schema& schema) {
    schema.optional("choinFemales", &checkView::choinFemales);
    schema.operation("ShowMale", &checkView::ShowMale);
    schema.operation("ShowFemale", &checkView::ShowFemale);
}

void checkView::choose(int figure) {
    if (choinFemales.count() == 2) {
        choinFemales[figure]->show();
        choinFemales[1 - figure]->hide();
    }
}

} // namespace lessons
