/*
 * Runs a colouring round for one level after another. A tap on a swatch merely stores its item's
 * id, and a tap on the picture compares that id with the question's. A match starts a chain of
 * tweens that ends in nextGame, which deals the next level or loads the following scene. A
 * mismatch costs a life and leaves the round open.
 */
#include "minigames/scenegames/colourchoice/CS3Controller.h"

#include "engine/scene/Scenes.h"

namespace lessons {

using namespace scenegames;

namespace {

constexpr float kColourSeconds = 0.65F;
constexpr float kPulseScale = 1.1F;
constexpr float kPulseSeconds = 0.35F;
constexpr float kAdmireSeconds = 1;
constexpr float kWiggleDegrees = 4;
constexpr float kWiggleSeconds = 0.15F;

} // namespace

ENGINE_COMPONENT(CS3Controller, "CS3Controller");

void CS3Controller::describe(Schema& schema) {
    LevelGame::describe(schema);
    schema.required("item", &CS3Controller::item);
    schema.required("Ques", &CS3Controller::Ques);
    schema.required("viTriPimzo", &CS3Controller::viTriPimzo);
    schema.operation("nextGame", &CS3Controller::nextGame);
}

void CS3Controller::onStart() {
    wireMuteButton();
    showLives();
    Pimzo = createMascot("Pimzo", sceneCanvas().node());
    Pimzo->node().setLocalPosition(viTriPimzo->localPosition());
    whenTapped(*Ques, *this, [this] { onClickQues(); });
    fitToScreen(sceneCanvas());
    PlayGame();
}

void CS3Controller::PlayGame() {
    // Forgets the last level's choice, so a tap on the picture before a swatch is chosen counts as
    // wrong.
    idMau = kNoColour;
    enableButton(*Ques, true);
    Ques->get<Image>()->setEnabled(true);
    Image& coloured = *Ques->child(0).get<Image>();
    coloured.setEnabled(false);
    coloured.setAlpha(0);
    Pimzo->play("pim_fly");

    // Must come before the loop, which pairs swatch and item by index: a later shuffle would leave
    // the shown colours at odds with the ids that onClickItem reads.
    dealLevel();
    for (int index = 0; index < item.count(); ++index) {
        const common::Item& swatch = level().item[index];
        item[index]->get<Image>()->color = swatch.color;
        if (isRight(swatch)) {
            textQues->color = swatch.color;
        }
        whenTapped(*item[index], *this, [this, index] { onClickItem(index); });
    }
    showPicture(*Ques, level().ques.sprite);
}

void CS3Controller::onClickItem(int index) {
    play(Effect::Tap);
    idMau = level().item[index].id;
}

void CS3Controller::onClickQues() {
    if (idMau == level().ques.id) {
        colourPicture();
        return;
    }
    checkMangSong();
    Pimzo->play("buon");
    play(Effect::Wrong);
    wiggle(*Ques, kWiggleDegrees, kWiggleSeconds);
}

void CS3Controller::colourPicture() {
    // Stays off until PlayGame, so a second tap cannot start the chain again and skip a level.
    enableButton(*Ques, false);
    play(Effect::Right);
    Pimzo->play("lon_vong");
    ChangeProgress();

    Ques->get<Image>()->setEnabled(false);
    Node& coloured = Ques->child(0);
    showPicture(coloured, level().posPlace[0].sprite);
    coloured.get<Image>()->setEnabled(true);
    tween::fade(coloured, 1, kColourSeconds);
    // Two plays, out and back, return the picture to its own scale, so it does not grow from level
    // to level. The next level comes after 0.65 + 2 * 0.35 + 1 = 2.35 seconds.
    tween::scale(Ques, Ques->localScale() * kPulseScale, kPulseSeconds)
        .after(kColourSeconds)
        .pingPong()
        .repeat(2)
        .then(this, [this] { performAfter("nextGame", kAdmireSeconds); });
}

void CS3Controller::nextGame() {
    if (advanceLevel()) {
        PlayGame();
        return;
    }
    // The level index is now past the end, and a tap on a swatch would read a level that does not
    // exist while the next scene loads. The picture is already disabled.
    for (const Ref<Node>& swatch : item) {
        enableButton(*swatch, false);
    }
    GameOver();
    scenes().load("CS4", {.inBackground = true});
}

} // namespace lessons
