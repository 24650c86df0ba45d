/*
 * Fills a loading bar by a timer and starts a game typed in by a tester. The bar knows nothing of
 * the load, and nothing here closes the loading menu.
 */
#include "minigames/quiz/menus/StartMenus.h"

#include "minigames/quiz/GameManager.h"
#include "minigames/quiz/GlobalInfo.h"
#include "minigames/quiz/menus/CanvasManager.h"

namespace lessons {
namespace {

constexpr float kFullestShare = 0.99F;
constexpr int kShortestFillSeconds = 15;
constexpr int kLongestFillSeconds = 19;

} // namespace

ENGINE_COMPONENT(LoadingMenu, "LoadingMenu");
ENGINE_COMPONENT(TestGameMenu, "TestGameMenu");

void LoadingMenu::describe(Schema& schema) {
    BaseUIMenu::describe(schema);
    schema.required("Fill", &LoadingMenu::Fill);
    schema.required("PhanTram", &LoadingMenu::PhanTram);
}

void LoadingMenu::Init(const MenuParameters& /*parameters*/) {
    filling_.cancel();
    showProgress(0);
    // The upper bound is exclusive, so this gives 15 to 19 whole seconds.
    const auto seconds = static_cast<float>(randomInt(kShortestFillSeconds, kLongestFillSeconds + 1));
    filling_ = tween::value(this, 0, kFullestShare, seconds, [this](float share) { showProgress(share); });
    filling_.ease(Ease::OutQuad);
}

void LoadingMenu::showProgress(float share) {
    Fill->fillAmount = share;
    // The cast cuts the fraction off: halfway through the time OutQuad has reached 0.75 of 0.99,
    // or 0.7425, shown as 74%.
    PhanTram->setText(concat(static_cast<int>(share * 100), "%"));
}

void TestGameMenu::describe(Schema& schema) {
    BaseUIMenu::describe(schema);
    schema.required("InputField", &TestGameMenu::InputField);
    schema.required("btnPlay", &TestGameMenu::btnPlay);
}

void TestGameMenu::onStart() {
    btnPlay->tapped.connect(this, [this] {
        // The loading menu is pushed before the load begins. The text is read after Pop, so
        // closing must not clear it.
        Pop();
        CanvasManager::Push(GlobalInfo::LoadingMenu);
        GameManager::I->LoadGame(InputField->text());
    });
}

} // namespace lessons
