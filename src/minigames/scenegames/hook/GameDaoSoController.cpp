/*
 * Runs a fishing game in which a hook swings until the child taps a picture that fits the
 * question. The hook then goes to the picture, both travel to the bucket, and the catch appears in
 * a slot. After three catches a wave covers the scene while the pictures are reset, and the next
 * level is dealt. isPlaying blocks taps during a pull, and the pictures' own buttons do so between
 * levels. Starting positions are recorded once, before the first level moves anything.
 */
#include "minigames/scenegames/hook/GameDaoSoController.h"

#include "core/nodeLists.h"

namespace lessons::com::zqk::GameDaoSo {

using namespace scenegames;

namespace {

constexpr int kCatches = 3;
constexpr float kSwingDegrees = 80;
constexpr float kSwingSeconds = 3;
constexpr float kBoxFadeSeconds = 0.5F;
constexpr float kBoxStagger = 0.35F;
constexpr float kPullSeconds = 0.65F;
constexpr float kWiggleDegrees = 1;
constexpr float kWiggleSeconds = 0.2F;
constexpr float kJumpHeight = 20;
constexpr float kJumpSeconds = 0.25F;
constexpr int kJumpPlays = 4;
constexpr float kWaveComesAfter = 0.5F;
constexpr float kWaveRiseSeconds = 2.8F;
constexpr float kWaveFallSeconds = 1.85F;

} // namespace

ENGINE_COMPONENT(GameDaoSoController, "com.zqk.GameDaoSo.GameDaoSoController");

void GameDaoSoController::describe(Schema& schema) {
    using Self = GameDaoSoController;
    LevelGame::describe(schema);
    schema.required("Ques", &Self::Ques);
    schema.required("Item", &Self::Item);
    schema.required("_Item", &Self::_Item);
    schema.required("LuoiCau", &Self::LuoiCau);
    schema.required("DayCau", &Self::DayCau);
    schema.required("arrPath", &Self::arrPath);
    schema.required("vitriKeoVaoXo", &Self::vitriKeoVaoXo);
    schema.required("ParentNumTrue", &Self::ParentNumTrue);
    schema.required("WaveChangeScene", &Self::WaveChangeScene);
    schema.optional("soundCaNhayTrongXo", &Self::soundCaNhayTrongXo);
    schema.optional("soundTransition", &Self::soundTransition);
}

void GameDaoSoController::onStart() {
    arrStartPosItem = localPositionsOf(Item);
    WaveChangeScene->hide();
    showLives();
    startAngleZLuoiCau = LuoiCau->localRotation().z;
    startPosLuoiCau = LuoiCau->localPosition();
    arrPosPath = localPositionsOf(arrPath);
    PlayGame();
}

void GameDaoSoController::onLateFrame() {
    const Vec3 hook = LuoiCau->localPosition();
    // Ties the rope's second point to the hook, so the tweens that move the hook need not care
    // about the rope. It takes the hook's local position as it is, so both must use the same
    // coordinates.
    DayCau->points[1] = {hook.x, hook.y, 0};
}

void GameDaoSoController::PlayGame() {
    isPlaying = true;
    _Item->show();
    say(level().ques.audioclip);
    PathLuoiCau();
    AppearQues();
    soCauDung = 0;
    // Shuffles before the loop reads the items, since a picture and its item share an index until
    // the next deal.
    dealLevel();
    for (int index = 0; index < Item.count(); ++index) {
        showPicture(*Item[index], level().item[index].sprite);
        whenTapped(*Item[index], *this, [this, index] { onClickItem(index); });
    }
}

void GameDaoSoController::PathLuoiCau() {
    // The endless tweens are cancelled and the pose restored before new ones start. Otherwise a
    // swing begun at the bucket would run from there and not from the recorded start.
    tween::cancel(LuoiCau);
    LuoiCau->setLocalRotation({0, 0, startAngleZLuoiCau});
    LuoiCau->setLocalPosition(startPosLuoiCau);
    tween::rotateZ(LuoiCau, kSwingDegrees, kSwingSeconds).pingPong().forever();
    tween::path(LuoiCau, arrPosPath, kSwingSeconds, {.local = true}).ease(Ease::Linear).pingPong().forever();
}

void GameDaoSoController::AppearQues() {
    clearQuestion();
    float delay = 0;
    for (int box = 0; box < Ques.count(); ++box) {
        delay = static_cast<float>(box) * kBoxStagger;
        tween::fade(Ques[box], 1, kBoxFadeSeconds).after(delay);
    }
    // The delay is now that of the last box, so the label shows as that box starts to fade in.
    // Three boxes would give 0, 0.35 and 0.7 seconds, with the label at 0.7.
    after(delay, [this] { questionLabel().setAlpha(1); });
}

void GameDaoSoController::clearQuestion() {
    for (const Ref<Node>& box : Ques) {
        box->get<Image>()->setAlpha(0);
    }
    questionLabel().setAlpha(0);
}

void GameDaoSoController::onClickItem(int index) {
    if (!isPlaying) {
        return;
    }
    const Ref<Node> picture = Item[index];
    // A wrong pick leaves isPlaying set, so the child can try again at once, even without lives.
    if (!isRight(level().item[index])) {
        play(Effect::WrongPick);
        wiggle(*picture, picture->localRotation().z + kWiggleDegrees, kWiggleSeconds).ease(Ease::InOutBounce);
        SelectWrong();
        return;
    }
    isPlaying = false;
    enableButton(*picture, false);
    play(Effect::RightPick);
    // The swing repeats forever and would fight the pull over the hook's position.
    tween::cancel(LuoiCau);
    tween::moveLocal(LuoiCau, picture->localPosition(), kPullSeconds).then(this, [this, picture] { pullIn(picture); });
}

void GameDaoSoController::pullIn(Ref<Node> picture) {
    say(level().ques.audioclip);
    const Vec3 bucket = vitriKeoVaoXo->localPosition();
    // Hook and picture start from the same spot with the same target and duration, so the picture
    // seems to hang on the hook.
    tween::moveLocal(LuoiCau, bucket, kPullSeconds);
    tween::moveLocal(picture, bucket, kPullSeconds).then(this, [this, picture] { landCatch(*picture); });
}

void GameDaoSoController::landCatch(Node& picture) {
    isPlaying = true;
    picture.hide();
    // The count before the increase is the slot: the first catch goes to child 0 and the third to
    // child 2.
    Node& slot = ParentNumTrue->child(soCauDung++);
    showPicture(slot, picture.get<Image>()->picture);
    slot.show();
    if (soCauDung < kCatches) {
        PathLuoiCau();
        return;
    }
    // Called once a level, so a level is worth half a segment and six levels fill the bar.
    ChangeProgress();
    run(TransitionScene());
    EnoughNumber();
}

void GameDaoSoController::EnoughNumber() {
    say(soundCaNhayTrongXo);
    for (const Ref<Node>& picture : Item) {
        // isPlaying is true again after the landing, so the buttons are what stops further picks
        // until ResetItem.
        enableButton(*picture, false);
    }
    for (int k = 0; k < ParentNumTrue->childCount(); ++k) {
        Node& slot = ParentNumTrue->child(k);
        const Vec3 rest = slot.localPosition();
        // Four plays make two jumps up and down. The number must stay even for a slot to finish at
        // its resting place.
        tween::moveLocal(slot, {rest.x, rest.y + kJumpHeight, 0}, kJumpSeconds)
            .ease(Ease::InBounce)
            .pingPong()
            .repeat(kJumpPlays)
            .after(static_cast<float>(k) * kJumpSeconds);
    }
}

// The scene is reset 0.5 + 2.8 = 3.3 seconds after the last catch, with the wave up. The next
// level starts 1.85 seconds later, when the wave is hidden.
Routine GameDaoSoController::TransitionScene() {
    co_await waitSeconds(kWaveComesAfter);
    say(soundTransition);
    WaveChangeScene->show();
    WaveChangeScene->get<Animator>()->setTrigger("WaveUp");

    co_await waitSeconds(kWaveRiseSeconds);
    _Item->hide();
    ResetItem();
    clearQuestion();

    co_await waitSeconds(kWaveFallSeconds);
    WaveChangeScene->hide();
    if (advanceLevel()) {
        PlayGame();
    } else {
        // ResetItem has enabled the buttons again and no level is left, so this flag keeps
        // onClickItem from reading past the end. The hook swings on as scenery.
        isPlaying = false;
        PathLuoiCau();
        showWellDone();
    }
}

// Undoes what the catches did: caught pictures were moved to the bucket, hidden and disabled.
// Slots are cleared in the same loop, which needs at least three pictures to reach them all.
void GameDaoSoController::ResetItem() {
    for (int index = 0; index < Item.count(); ++index) {
        if (index < kCatches) {
            ParentNumTrue->child(index).hide();
        }
        enableButton(*Item[index], true);
        Item[index]->show();
        Item[index]->setLocalPosition(arrStartPosItem[index]);
    }
}

void GameDaoSoController::GameOver() {
    // Stops the hook but does not block taps. A later right pick still pulls, and PathLuoiCau then
    // sets the swing going again.
    tween::cancel(LuoiCau);
    LevelGame::GameOver();
}

} // namespace lessons::com::zqk::GameDaoSo
