/*
 * Plays the moods, doors, pictures and speech of the figures beside a lesson. Lessons call in with
 * a question or an outcome, and the figures set their animators and book their own return to rest
 * by operation name. `TalkingCat` and `HeldPicture` work as a pair on one node: the cat chooses
 * the picture, and the holder decides when it is seen.
 */
#include "templates/steps/stepFigures.h"

#include "core/config.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {

constexpr float kWindowOpenSeconds = 3;
constexpr float kCatAfter = config::MOVE;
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
    // Booked by name, so it must match the operation in `describe`. The window shuts 3 seconds
    // after the right answer.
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

void HeldPicture::describe(Schema& schema) {
    schema.optional("gameShow", &HeldPicture::gameShow);
    schema.operation("showGame", &HeldPicture::showGame);
    schema.operation("hideGame", &HeldPicture::hideGame);
}

void HeldPicture::showGame() {
    // Empty until the cat has handed over a picture, unless the scene sets one; until then this
    // does nothing.
    if (gameShow) {
        gameShow->show();
    }
}

void HeldPicture::hideGame() {
    if (gameShow) {
        gameShow->hide();
    }
}

void TalkingCat::describe(Schema& schema) {
    schema.required("catSpeak", &TalkingCat::catSpeak);
    schema.required("popup", &TalkingCat::popup);
    schema.required("actions", &TalkingCat::actions);
    schema.operation("Speak", &TalkingCat::Speak);
    schema.operation("StopSpeak", &TalkingCat::StopSpeak);
}

void TalkingCat::onStart() {
    // The cat starts frozen and, like its bubble, at no size, until `playGame` brings them in.
    catSpeak->get<Animator>()->setEnabled(false);
    catSpeak->setLocalScale(0);
    popup->setLocalScale(0);
}

void TalkingCat::playGame(int stt) {
    // Clears the last question's picture. `stt` is then used as a place in `actions`, which needs
    // a picture for each question.
    hideAll(actions);
    if (const auto held = get<HeldPicture>()) {
        // Handed over but left hidden; `showGame` brings it into sight.
        held->gameShow = actions[stt];
    } else {
        actions[stt]->show();
    }
    // Grows from the present scale: from 0 at the first question, while at later ones the cat is
    // already at 1 and stays put.
    tween::scale(catSpeak, 1, config::MOVE).after(kCatAfter);
    tween::scale(popup, 1, config::MOVE).after(bubbleAfter_);
    if (talksAsItComes_) {
        Speak();
    } else {
        // The animator is not enabled here. After `onStart` or `StopSpeak` it is off, so the cat
        // holds still.
        catSpeak->get<Animator>()->restart("catWhite");
    }
}

void TalkingCat::Speak() {
    const auto cat = catSpeak->get<Animator>();
    // Needed before the restart, because `onStart` and `StopSpeak` both leave the animator off.
    cat->setEnabled(true);
    cat->restart("catWhite");
}

void TalkingCat::StopSpeak() {
    catSpeak->get<Animator>()->setEnabled(false);
}

void SpeakingWindowFigure::describe(Schema& schema) {
    WindowFigure::describe(schema);
    schema.optional("babyEnd", &SpeakingWindowFigure::babyEnd);
    schema.operation("Normal", &SpeakingWindowFigure::Normal);
}

void SpeakingWindowFigure::PlayEndSpeak(int /*question*/) {
    speakAtEnd();
    // Booked even if there is no twin, since `Normal` is for the figure at the window.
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
        // `1 - figure` is the other of the two, 0 for 1 and 1 for 0, so `figure` must be one of
        // these.
        choinFemales[1 - figure]->hide();
    }
}

} // namespace lessons
