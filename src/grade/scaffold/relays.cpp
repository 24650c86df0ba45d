/*
 * Carries button presses to the code that answers them. A press may name a node, which argumentOf
 * looks up; the relay then reaches its target through the main camera's node, through goTo, or up
 * the node tree to the sound panel. Play presses go through tellPlay to the virtual handlers of
 * PlayController. The relays keep no state but the embedded flag; the result that a replay clears
 * lives in the lesson's App.
 */
#include "grade/scaffold/relays.h"

#include "core/events/LearnEvent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loading/references.h"
#include "engine/ui/Canvas.h"
#include "grade/scaffold/SoundPanel.h"
#include "grade/scaffold/controllers.h"

namespace lessons::grade {
namespace {

Node& argumentOf(const Component& relay, std::string_view reference) {
    if (reference.empty()) {
        return relay.node();
    }
    // When a reference fits several nodes, the first one found is used. A reference that fits none
    // throws, so callers can use the result without a check.
    const std::vector<Node*> found = resolveReference(relay.node(), reference);
    if (found.empty()) {
        throw std::runtime_error(concat("there is no node \"", reference, "\""));
    }
    return *found.front();
}

Node& mainCamera() {
    return Camera::main()->node();
}

// A call through a member pointer is still virtual, so naming PlayController's handler runs the
// lesson's override. If the camera's node has no such controller, the loop does nothing.
template <class... Argument>
void tellPlay(void (PlayController::*press)(Argument&...), Argument&... argument) {
    for (const Ref<PlayController>& controller : mainCamera().getAll<PlayController>()) {
        ((*controller).*press)(argument...);
    }
}

} // namespace

void TitleRelay::describe(Schema& schema) {
    schema.optional("ischange", &TitleRelay::ischange);
    schema.operation("onclickInstruction", &TitleRelay::onclickInstruction);
    schema.operation("onclickClose", &TitleRelay::onclickClose);
    schema.operation("onclickStart", &TitleRelay::onclickStart);
    schema.operation("onclickLoadIntro", &TitleRelay::onclickLoadIntro);
}

void TitleRelay::onclickInstruction(std::string_view panel) {
    mainCamera().send("playIntruction");
    argumentOf(*this, panel).show();
}

void TitleRelay::onclickClose(std::string_view panel) {
    argumentOf(*this, panel).hide();
    mainCamera().send("stopIntruction");
}

void TitleRelay::onclickStart() {
    goTo(plan().playScene, "start", ischange);
}

void TitleRelay::onclickLoadIntro() {
    // A plan without an intro command has no view to switch to, so even an embedded lesson then
    // loads the intro scene.
    goTo(plan().introScene, plan().introCommand, ischange && !plan().introCommand.empty());
}

void PlayRelay::describe(Schema& schema, const LessonPlan& plan) {
    const auto offer = [&](const char* name, auto relay) {
        // The plan has to spell a relay exactly as it is offered below: "onclickLetter" has a
        // small c where the other names have a capital.
        if (plan.relays.contains(name)) {
            schema.operation(name, relay);
        }
    };
    offer("onclickLetter", &PlayRelay::onclickLetter);
    offer("onClickItem", &PlayRelay::onClickItem);
    offer("onClickVat", &PlayRelay::onClickVat);
    offer("onClickHint", &PlayRelay::onClickHint);
    offer("onClickPrev", &PlayRelay::onClickPrev);
    offer("onClickNext", &PlayRelay::onClickNext);
    offer("onClickNote", &PlayRelay::onClickNote);
    offer("onClickYes", &PlayRelay::onClickYes);
    offer("onClickNo", &PlayRelay::onClickNo);
    offer("onClickNuoc", &PlayRelay::onClickNuoc);
    offer("onClickNguoi", &PlayRelay::onClickNguoi);
}

void PlayRelay::onclickLetter(std::string_view pressed) {
    tellPlay(&PlayController::onClickLetter, argumentOf(*this, pressed));
}

void PlayRelay::onClickItem(std::string_view button) {
    // The named node, or the relay's own when no name is given, has to carry a Button, because the
    // result is dereferenced at once. The same holds for the other relays that pass a Button on.
    tellPlay(&PlayController::onClickItem, *argumentOf(*this, button).get<Button>());
}

void PlayRelay::onClickVat(std::string_view button) {
    tellPlay(&PlayController::onClickVat, *argumentOf(*this, button).get<Button>());
}

void PlayRelay::onClickHint() {
    tellPlay(&PlayController::onClickHint);
}

void PlayRelay::onClickPrev() {
    tellPlay(&PlayController::onClickPrev);
}

void PlayRelay::onClickNext() {
    tellPlay(&PlayController::onClickNext);
}

void PlayRelay::onClickNote() {
    tellPlay(&PlayController::onClickNote);
}

void PlayRelay::onClickYes() {
    tellPlay(&PlayController::onClickYes);
}

void PlayRelay::onClickNo() {
    tellPlay(&PlayController::onClickNo);
}

void PlayRelay::onClickNuoc(std::string_view button) {
    tellPlay(&PlayController::onClickNuoc, *argumentOf(*this, button).get<Button>());
}

void PlayRelay::onClickNguoi(std::string_view button) {
    tellPlay(&PlayController::onClickNguoi, *argumentOf(*this, button).get<Button>());
}

void ReplayRelay::describe(Schema& schema) {
    schema.optional("ischange", &ReplayRelay::ischange);
    schema.operation("onclickReplay", &ReplayRelay::onclickReplay);
}

void ReplayRelay::onclickReplay() {
    goTo(plan().playScene, plan().replayCommand, ischange);
    // COMPLETE is kept in the App, outside the scene, so loading a scene does not by itself clear
    // the last result.
    app().COMPLETE = false;
    // A view runs only once, and the view switch renews them only on "reset".
    if (ischange && LearnEvent::GameName(plan().replayCommand) != LearnEvent::RESET) {
        scenes().load(node().scene().name());
    }
}

void SoundRelay::describe(Schema& schema) {
    schema.operation("onclick", &SoundRelay::onclick);
}

void SoundRelay::onclick(std::string_view button) {
    // The icon's parent is the toggle, whose name tells kiki which switch to flip, and the
    // toggle's parent carries the SoundPanel. An icon under "btnSoundBG" therefore flips the
    // music.
    const Ref<Node> toggle = argumentOf(*this, button).parent();
    toggle->parent()->get<SoundPanel>()->kiki(toggle->name());
}

} // namespace lessons::grade
