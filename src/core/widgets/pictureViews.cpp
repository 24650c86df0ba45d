/*
 * Switches between pictures by index and blinks lines drawn on them. sceneView swaps its own
 * pictures at once, while viewScreen works on a list passed with each call and shows the chosen
 * one after `timeDelay`. viewScreen passes line requests on to the controlViewScreen of each
 * picture, and remembers the last list so that stopLine() can reach the same pictures.
 */
#include "core/widgets/pictureViews.h"

#include "core/nodeLists.h"
#include "effects/glows/lines.h"
#include "effects/motion/slides.h"

namespace lessons {

ENGINE_COMPONENT(sceneView, "sceneView");

void sceneView::describe(Schema& schema) {
    schema.required("scenes", &sceneView::scenes);
    schema.optional("ViewBegin", &sceneView::ViewBegin);
}

void sceneView::begin() {
    hideAll(scenes);
}

void sceneView::Play(int stt) {
    showOnly(scenes, stt);
}

ENGINE_COMPONENT(viewScreen, "viewScreen");

void viewScreen::describe(Schema& schema) {
    schema.optional("timeDelay", &viewScreen::timeDelay);
}

void viewScreen::PlayNoneRandom(int stt, const List<Ref<Node>>& scenes) {
    _scenes = scenes;
    hideAll(scenes);
    // The chosen node is captured now, so a later call with another list does not change what this
    // timer shows.
    after(timeDelay, [chosen = scenes[stt]] { chosen->show(); });
}

void viewScreen::PlaySetArrow(int stt, const List<Ref<Node>>& scenes, bool isArrow) {
    PlayNoneRandom(stt, scenes);
    if (const auto arrows = scenes[stt]->get<Effects::SceneMove>()) {
        // Uses the same delay as the picture, so the arrow is not set ahead of it.
        after(timeDelay, [arrows, isArrow] { arrows->setArrow(isArrow); });
    }
}

void viewScreen::Play(int stt, const List<Ref<Node>>& scenes, int randomLine) {
    PlayNoneRandom(stt, scenes);
    for (const Ref<Node>& scene : scenes) {
        // One index serves all the pictures, so it must be valid in the `line` list of each.
        scene->get<controlViewScreen>()->Play(randomLine);
    }
    if (const auto animator = scenes[stt]->get<Animator>()) {
        animator->restart("begin");
    }
}

void viewScreen::PlayEnd(int randomLine) {
    // stopLine() walks `_scenes`, so it stops this line only if this node is among them.
    get<controlViewScreen>()->Play(randomLine);
}

void viewScreen::stopLine() {
    for (const Ref<Node>& scene : _scenes) {
        scene->get<controlViewScreen>()->clear();
    }
}

ENGINE_COMPONENT(controlViewScreen, "controlViewScreen");

void controlViewScreen::describe(Schema& schema) {
    schema.required("line", &controlViewScreen::line);
}

void controlViewScreen::clear() {
    for (const Ref<TweenLine>& each : line) {
        each->Stop();
    }
}

void controlViewScreen::Play(int choin) {
    // Stopping all the lines first keeps a single one blinking.
    clear();
    line[choin]->PlayLine();
}

} // namespace lessons
