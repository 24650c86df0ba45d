/*
 * Runs the title, play and ending screens that lessons share, and moves between them. The title
 * swaps its buttons for the spoken instructions, the play scene shows marks and leaves for the
 * ending, and the ending tells the host. The result travels in the lesson's App as COMPLETE, so it
 * has to be settled before sence3 leads on. Flags in each controller let the result, the way out
 * and the report happen once.
 */
#include "grade/scaffold/controllers.h"

#include "core/Brige.h"
#include "core/events/LearnEvent.h"
#include "engine/scene/Scenes.h"

namespace lessons::grade {

void SceneController::describe(Schema& schema) {
    schema.rank(Rank::Controller);
    schema.required("soundManager", &SceneController::soundManager);
    schema.operation("playEff", &SceneController::playEff);
}

void TitleController::describe(Schema& schema) {
    SceneController::describe(schema);
    schema.required("btnStart", &TitleController::btnStart);
    schema.required("btnInstruction", &TitleController::btnInstruction);
    schema.optional("Osound", &TitleController::Osound);
    schema.required("frmInstruction", &TitleController::frmInstruction);
    // TitleRelay sends these two names as text to the main camera's node, so both places need the
    // same spelling.
    schema.operation("playIntruction", &TitleController::playIntruction);
    schema.operation("stopIntruction", &TitleController::stopIntruction);
}

void TitleController::playIntruction() {
    showButtons(false);
    soundManager->playEff(S_INSTRUCTION);
}

void TitleController::stopIntruction() {
    showButtons(true);
    soundManager->stopEff();
}

void TitleController::showButtons(bool shown) {
    btnStart->node().setShown(shown);
    btnInstruction->node().setShown(shown);
}

void PlayController::describe(Schema& schema, const char* markField) {
    SceneController::describe(schema);
    schema.required(markField, &PlayController::missTake);
    schema.optional("ischange", &PlayController::ischange);
    schema.operation("hideTick", &PlayController::hideTick);
    schema.operation("sence3", &PlayController::sence3);
}

void PlayController::showTick(bool right) {
    // Drops the hide left over from an earlier mark. With the default times, a wrong mark at 0 s
    // would otherwise end a right mark shown at 1 s after only 0.2 s, though it is due to stay
    // until 4 s.
    cancelPerform("hideTick");
    soundManager->playEff(right ? S_TRUE : S_FAIL);
    missTake->show();
    missTake->get<Animator>()->restart(right ? "yes" : "No");
    performAfter("hideTick", right ? markTimes_.right : markTimes_.wrong);
}

void PlayController::hideTick() {
    // The node itself stays shown; only its animator changes state.
    missTake->get<Animator>()->play("none");
}

void PlayController::sence3() {
    if (!std::exchange(hasEnded_, true)) {
        goTo(plan().endingScene, "replay", ischange);
    }
}

bool PlayController::decide(bool won) {
    // After decide(false), a later decide(true) returns false here and COMPLETE stays false.
    if (std::exchange(hasDecided_, true)) {
        return false;
    }
    app().COMPLETE = won;
    return true;
}

void EndingController::describe(Schema& schema) {
    SceneController::describe(schema);
    schema.required("btnReplay", &EndingController::btnReplay);
}

void EndingController::report() {
    if (!std::exchange(hasReported_, true)) {
        tellHost(*this, plan().reportDelay);
    }
}

void goTo(const std::string& scene, const std::string& command, bool embedded) {
    if (embedded) {
        dispatch(LearnEvent::EVENTGAME, command);
    } else {
        scenes().load(scene);
    }
}

} // namespace lessons::grade
