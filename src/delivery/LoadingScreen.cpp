#include "delivery/LoadingScreen.h"

#include "core/BrigeTween.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scenes.h"

namespace lessons {

ENGINE_COMPONENT(LoadingScreen, "LoadingScreen");

void LoadingScreen::describe(Schema& schema) {
    schema.required("waiting", &LoadingScreen::waiting);
    schema.required("failure", &LoadingScreen::failure);
}

Ref<Loading> LoadingScreen::putUp(Node& loader) {
    const auto earlier = scenes().find<Loading>();
    BrigeTween::createPrefab(loader, "Load/LoadScene/Canvas");
    if (earlier) {
        earlier->node().destroy();
    }
    return earlier;
}

void LoadingScreen::reportFailure(Ref<Node> loading, std::string_view reason) {
    logError("the lesson cannot be loaded: ", reason);
    if (const auto screen = loading ? loading->findBelow<LoadingScreen>() : nullptr) {
        screen->waiting->hide();
        screen->failure->show();
        if (const auto mascot = screen->node().findBelow<Skeleton>()) {
            mascot->play("sad");
        }
    }
}

} // namespace lessons
