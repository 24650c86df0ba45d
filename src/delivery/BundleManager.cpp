#include "delivery/BundleManager.h"

#include "core/config.h"
#include "core/leaving.h"
#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(BundleManager, "BundleManager");

void BundleManager::describe(Schema& schema) {
    schema.rank(Rank::Service);
    schema.operation("callGame", &BundleManager::callGame);
    schema.operation("Load", &BundleManager::Load);
    schema.operation("pause", &BundleManager::pause);
    schema.operation("play", &BundleManager::play);
    schema.operation("ComBackGame", &BundleManager::ComBackGame);
}

void BundleManager::callGame(std::string_view nameGame) {
    launch(node(), nameGame);
}

void BundleManager::launch(Node& caller, std::string_view nameGame) {
    caller.surviveSceneChanges();
    if (const auto loaderScene = config::handingString(nameGame)) {
        leaveLesson();
        scenes().load(*loaderScene);
    } else {
        logWarning("the content id \"", nameGame, "\" has an unknown key");
    }
}

void BundleManager::Load(std::string_view scene) {
    scenes().load(scene);
}

void BundleManager::pause() {
    beginHostPause();
}

void BundleManager::play() {
    endHostPause();
}

void BundleManager::ComBackGame() {
    node().surviveSceneChanges();
    leaveLesson();
    Load(config::pathNone);
}

} // namespace lessons
