/*
 * Takes a picture-choice game from its start cover to its last level. A tap on the start button
 * plays an opening effect, and a delayed step then deals the first level. Each deal rebuilds the
 * answer row from one hidden template button. A wrong pick disables the tapped button, while a
 * right pick locks the row and schedules the move to the next level, where the curtain's sweep and
 * the new deal run on separate timers.
 */
#include "minigames/scenegames/picturechoice/GameClickSelect.h"

#include "core/sound/SoundManagerHalk.h"

namespace lessons::com::zqk::GameClickSelect {

using namespace scenegames;

namespace {

constexpr float kLuloScale = 40;
constexpr float kLuloAboveBox = 28;
constexpr float kFadeSeconds = 0.35F;
constexpr float kOpeningSeconds = 2.167F;
constexpr float kPulseScale = 0.95F;
constexpr float kPulseSeconds = 1;
constexpr float kFeedbackSeconds = 1;
constexpr float kCurtainEndX = -2341;
// Counted from the start of the sweep. With the default timeChangeScene of 2 seconds, the new row
// is dealt about a third of the way through its time, so the two values have to be tuned together.
constexpr float kCurtainCoversAfter = 0.65F;

} // namespace

ENGINE_COMPONENT(GameClickSelect, "com.zqk.GameClickSelect.GameClickSelect");

void GameClickSelect::describe(Schema& schema) {
    LevelGame::describe(schema);
    schema.required("itemTranform", &GameClickSelect::itemTranform);
    schema.required("BG", &GameClickSelect::BG);
    schema.optional("VoiceGuide", &GameClickSelect::VoiceGuide);
    schema.required("ChangeScene", &GameClickSelect::ChangeScene);
    schema.optional("timeChangeScene", &GameClickSelect::timeChangeScene);
    schema.required("btnStart", &GameClickSelect::btnStart);
    schema.required("btnHelp", &GameClickSelect::btnHelp);
    schema.operation("PlayGame", &GameClickSelect::PlayGame);
    schema.operation("NextGame", &GameClickSelect::NextGame);
}

void GameClickSelect::onStart() {
    style4 = packaged::findTemplate("Style 4").instantiate(sceneCanvas().node());
    style4->hide();
    showLives();
    // Taken before the first sweep, because NextGame puts the curtain back here each time.
    startPosChangeScene = ChangeScene->localPosition();
    createLulo();

    // Every clone inherits the Image and the Button that showPicture and whenTapped look up. It
    // also inherits the hidden state, hence the show() in addButton.
    itemPrefab = Node::create("itemPrefab");
    itemPrefab->hide();
    itemPrefab->add<Image>();
    itemPrefab->add<Button>();

    btnHelp->tapped.connect(this, [this] { say(VoiceGuide); });
    btnStart->tapped.connect(this, [this] { open(); });
    wireMuteButton();
}

void GameClickSelect::createLulo() {
    const Node& box = textQues->node().findAbove<Image>()->node();
    Lulo = createMascot("Lulo", sceneCanvas().node());
    Node& figure = Lulo->node();
    figure.setLocalScale(kLuloScale);
    figure.setSiblingIndex(box.siblingIndex());
    Vec3 place = figure.localPosition();
    place.y = box.localPosition().y + kLuloAboveBox;
    figure.setLocalPosition(place);
}

void GameClickSelect::open() {
    // The button is still in view while it fades, and a second tap would queue a second opening on
    // a style4 that the first one destroys.
    btnStart->interactable = false;
    play(Effect::Tap);
    style4->show();
    tween::fadeGroup(btnStart->node(), 0, kFadeSeconds);
    after(kOpeningSeconds, [this] {
        BG->sendToBack();
        style4->destroy();
        say(VoiceGuide);
        PlayGame();
    });
}

void GameClickSelect::PlayGame() {
    Lulo->play("stand");
    say(level().ques.audioclip);
    dealLevel();
    // The row is emptied before the loop because onClickItem finds its button by child index: item
    // 2 has to be child 2.
    itemTranform->destroyChildren();
    for (int index = 0; index < level().item.count(); ++index) {
        addButton(index);
    }
}

void GameClickSelect::addButton(int index) {
    Node& button = itemPrefab->clone(itemTranform);
    button.show();
    tween::scale(button, kPulseScale, kPulseSeconds).pingPong().forever();
    showPicture(button, level().item[index].sprite);
    whenTapped(button, *this, [this, index] { onClickItem(index); });
}

void GameClickSelect::onClickItem(int index) {
    const Ref<Node> tapped = itemTranform->child(index);
    // Done before the pick is judged, so one wrong picture cannot be counted twice.
    enableButton(*tapped, false);
    if (!isRight(level().item[index])) {
        play(Effect::WrongPick);
        Lulo->play("buon", 1);
        SelectWrong();
        return;
    }
    play(Effect::RightPick);
    ChangeProgress();
    // The tapped picture is already disabled and stays in view. With the whole row off, no other
    // pick can schedule a second NextGame during the feedback second.
    for (const Ref<Node>& button : itemTranform->children()) {
        if (button != tapped) {
            enableButton(*button, false);
            tween::fade(button, 0, kFadeSeconds);
        }
    }
    Lulo->play("right_nhaylen", 1);
    performAfter("NextGame", kFeedbackSeconds);
}

void GameClickSelect::NextGame() {
    SoundManagerHalk::instance->StopfxMusic();
    if (!advanceLevel()) {
        GameOver();
        showWellDone();
        return;
    }
    // The last sweep may still be running: a quick right pick just after the deal at 0.65 s brings
    // NextGame at about 1.65 s, before the 2 s are up. The old tween would go on moving the
    // curtain after its reset.
    tween::cancel(ChangeScene);
    ChangeScene->setLocalPosition(startPosChangeScene);
    tween::moveLocalX(ChangeScene, kCurtainEndX, timeChangeScene);
    play(Effect::LevelChange);
    performAfter("PlayGame", kCurtainCoversAfter);
}

void GameClickSelect::GameOver() {
    logInfo("gameOver");
}

} // namespace lessons::com::zqk::GameClickSelect
