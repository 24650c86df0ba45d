#include "delivery/LoadingScreen.h"

#include "engine/animation/Skeleton.h"
namespace lessons {

ENGINE_COMPONENT(LoadingScreen, "LoadingScreen");

void LoadingScreen::describe(Schema& schema) {
    schema.required("waiting", &LoadingScreen::waiting);
    schema.required("failure", &LoadingScreen::failure);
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
