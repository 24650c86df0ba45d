/*
 * Ends a game in two steps. Init silences and unloads the game, and celebrate plays a cheer and
 * starts the stars. A beat after the last star the star controller raises
 * GameEvent::PlaySoundGameOver, and only then is the praise spoken, in the game's language.
 */
#include "minigames/quiz/menus/GameOverMenu.h"

#include "engine/Host.h"
#include "minigames/quiz/GameEvent.h"
#include "minigames/quiz/GameManager.h"
#include "minigames/quiz/SoundController.h"

namespace lessons {
namespace {

constexpr float kStarsDelaySeconds = 0.3F;

} // namespace

ENGINE_COMPONENT(GameOverMenu, "GameOverMenu");

void GameOverMenu::describe(Schema& schema) {
    BaseUIMenu::describe(schema);
    schema.required("_starFxController", &GameOverMenu::_starFxController);
    schema.optional("CheerAudio", &GameOverMenu::CheerAudio);
    schema.optional("OneStarAudio", &GameOverMenu::OneStarAudio);
    schema.optional("TwoStarAudio", &GameOverMenu::TwoStarAudio);
    schema.optional("ThreeStarAudio", &GameOverMenu::ThreeStarAudio);
    schema.optional("AudioKeepTrying", &GameOverMenu::AudioKeepTrying);
    schema.optional("AudioGoodJob", &GameOverMenu::AudioGoodJob);
    schema.optional("AudioExcellent", &GameOverMenu::AudioExcellent);
    schema.optional("CoLenNao", &GameOverMenu::CoLenNao);
    schema.optional("BeLamTotLam", &GameOverMenu::BeLamTotLam);
    schema.optional("BeThatXuatSac", &GameOverMenu::BeThatXuatSac);
    schema.required("btnKetThuc", &GameOverMenu::btnKetThuc);
}

void GameOverMenu::onStart() {
    GameEvent::PlaySoundGameOver.connect(this, [this](int stars) { PlaySoundGameOver(stars); });
    btnKetThuc->tapped.connect(this, [this] { leave(); });
}

void GameOverMenu::Init(const MenuParameters& parameters) {
    // The count may come as text or as a number: "2" is parsed to 2, and what can't be parsed is
    // read as an int instead.
    const int stars = parseInt(parameter<std::string>(parameters, 0)).value_or(parameter<int>(parameters, 0));
    // This comes before celebrate, whose cheer would otherwise be cut off too.
    SoundController::I->stopAll();
    GameManager::I->unloadGameScene();
    GameManager::I->NameSceneCurrent.clear();
    // A kept menu may still have its button disabled from the last leave.
    btnKetThuc->interactable = true;
    run(celebrate(stars));
}

Routine GameOverMenu::celebrate(int stars) {
    // Hidden until the 0.3 s are over, so that stars from an earlier game don't show during the
    // cheer.
    _starFxController->node().hide();
    SoundController::I->PlaySound(CheerAudio);
    co_await waitSeconds(kStarsDelaySeconds);
    _starFxController->show(stars);
    playForStars(stars, OneStarAudio, TwoStarAudio, ThreeStarAudio);
}

void GameOverMenu::PlaySoundGameOver(int stars) const {
    if (GameManager::I->JsonGameThenParse.IsEnglish) {
        playForStars(stars, AudioKeepTrying, AudioGoodJob, AudioExcellent);
    } else {
        playForStars(stars, CoLenNao, BeLamTotLam, BeThatXuatSac);
    }
}

void GameOverMenu::leave() {
    if (GameManager::I->IsTest) {
        GameManager::I->BackToTestGame();
    } else {
        host::quit();
        btnKetThuc->interactable = false;
    }
}

} // namespace lessons
