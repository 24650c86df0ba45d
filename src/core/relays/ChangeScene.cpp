/*
 * Listens for commands on `EVENTGAME` and turns each into a change of panel or a reload.
 * `showOnly` hides the other panels, so one is open at a time.
 */
#include "core/relays/ChangeScene.h"

#include "core/config.h"
#include "core/events/LearnEvent.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {

// These values index `scenes`, so their order must match the order of the list in the scene.
enum Panel { kIntroPanel, kPlayPanel, kReplayPanel, kHelpPanel };

} // namespace

ENGINE_COMPONENT(ChangeScene, "ChangeScene");

void ChangeScene::describe(Schema& schema) {
    schema.required("scenes", &ChangeScene::scenes);
}

void ChangeScene::onCreate() {
    listen(LearnEvent::EVENTGAME, &ChangeScene::onCommand);
}

void ChangeScene::onCommand(const Payload& command) {
    // There is no default case: a command of another name changes nothing.
    switch (LearnEvent::GameName(command)) {
    case LearnEvent::INTRO:
        showOnly(scenes, kIntroPanel);
        break;
    case LearnEvent::START:
        showOnly(scenes, kPlayPanel);
        break;
    case LearnEvent::REPLAY:
        showOnly(scenes, kReplayPanel);
        break;
    case LearnEvent::HELP:
        showOnly(scenes, kHelpPanel);
        break;
    case LearnEvent::RESET:
        config::replayGame();
        break;
    }
}

} // namespace lessons
