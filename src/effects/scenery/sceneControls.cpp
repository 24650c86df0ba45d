#include "effects/scenery/sceneControls.h"

#include "engine/Host.h"
#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(RestartScene, "RestartScene");
ENGINE_COMPONENT(Reset, "Reset");
ENGINE_COMPONENT(ModeGameController, "ModeGameController");

void restartActiveScene() {
    const LoadOptions options{.inBackground = true};
    // A scene from a bundle has no place in the list of packaged ones.
    if (const int index = scenes().activeIndex(); index >= 0) {
        scenes().loadByIndex(index, options);
    } else {
        scenes().load(scenes().active().name(), options);
    }
}

void RestartScene::describe(Schema& schema) {
    schema.operation("RestartSceneCurrent", &RestartScene::RestartSceneCurrent);
}

void Reset::onStart() {
    host::quit();
}

} // namespace lessons
