/*
 * Three small components around scene loading. The slider one starts a background load that is
 * held back and polls its progress once a frame. Another only makes a routine. The last one
 * survives scene changes, so its Escape check and its button operation go on working in every
 * scene it switches to.
 */
#include "developer/experiments/sceneExperiments.h"

#include "core/config.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace lessons::developer {
namespace {

constexpr float kAsGoodAsRead = 0.89999F;
constexpr float kDesignedHeightOverWidth = 0.5622189F;

} // namespace

ENGINE_COMPONENT(LoadScenceBySlider, "LoadScenceBySlider");
ENGINE_COMPONENT(Testurl, "Testurl");
ENGINE_COMPONENT(TestGame, "TestGame");

void LoadScenceBySlider::describe(Schema& schema) {
    schema.required("Slider", &LoadScenceBySlider::Slider);
}

Routine LoadScenceBySlider::showLoad() {
    const SceneLoad load = scenes().load("TestMain", {.inBackground = true, .held = true});
    while (load.progress() < kAsGoodAsRead) {
        // Dividing by the bound that ends the loop spreads the slider over its whole length: a
        // progress of 0.45 shows as about 0.5.
        Slider->setValue(load.progress() / kAsGoodAsRead);
        co_await nextFrame();
    }
    co_await nextFrame();
    if (!load.hasFailed()) {
        Slider->setValue(1);
    }
}

void Testurl::onStart() {
    const Routine neverRun = config::loadUrl();
}

void TestGame::describe(Schema& schema) {
    schema.operation("ChangeScene", &TestGame::changeSceneByText);
}

void TestGame::ChangeScene(std::string_view name) {
    scenes().load(name);
}

void TestGame::ChangeScene(int buildIndex) {
    scenes().loadByIndex(buildIndex);
}

void TestGame::changeSceneByText(std::string_view nameOrIndex) {
    // "3" goes to the overload for indexes and "Menu" to the one for names, so a scene whose name
    // is itself a whole number cannot be reached by name from a button.
    if (const std::optional<int> index = parseInt(nameOrIndex)) {
        ChangeScene(*index);
    } else {
        ChangeScene(nameOrIndex);
    }
}

void TestGame::onStart() {
    node().surviveSceneChanges();
    logDebug(kScreenSize.y / kScreenSize.x / kDesignedHeightOverWidth);
}

void TestGame::onFrame() {
    if (input::wasKeyPressed(Key::Escape)) {
        ChangeScene("TestGame");
    }
}

} // namespace lessons::developer
