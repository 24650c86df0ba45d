/*
 * Runs the rounds of the archery game and judges its shots. LoadWave stands the boards up with the
 * answers' pictures and plays the target's voice; the bow's signals then enlarge the aimed board
 * and start CheckHit. A right hit shows the item, and DoneShowItem goes on to the next target or
 * round; a wrong one drops the board and lets the child try again. endShot closes every shot by
 * resetting IsShotting and acceptsAim_ together.
 */
#include "minigames/quiz/games/archery/GameBanCung.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/Utility.h"
#include "minigames/quiz/games/archery/Bow.h"

namespace lessons {
namespace {

constexpr float kHandFadeSeconds = 0.3F;
constexpr float kPreviewScale = 1.0F / 6;
constexpr float kAimedScale = 1.5F;
constexpr float kResizeSeconds = 0.3F;

constexpr Vec2 kTop{0.5F, 1};
constexpr Vec2 kFoot{0.5F, 0};
constexpr Vec3 kFlat{-90, 0, 0};
constexpr float kFallSeconds = 0.65F;

/// Changes the pivot and leaves the board where it stands.
void hingeAt(Node& board, Vec2 pivot) {
    // Must come before setPivot, as it needs the old pivot. Going from kTop to kFoot on a board
    // 200 high lowers the anchored position by 200, which cancels the shift that the new pivot
    // would cause.
    board.setAnchoredPosition(board.anchoredPosition() + Vec3((pivot - board.pivot()) * board.size()));
    board.setPivot(pivot);
}

Picture& pictureOn(const Node& board) {
    return board.child(0).get<Image>()->picture;
}

} // namespace

ENGINE_COMPONENT(GameBanCung, "GameBanCung");

void GameBanCung::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("btnPreviewQues", &GameBanCung::btnPreviewQues);
    schema.required("PanelShowPreviewQues", &GameBanCung::PanelShowPreviewQues);
    schema.required("ImageQues", &GameBanCung::ImageQues);
    schema.required("btnClose", &GameBanCung::btnClose);
    schema.required("HandGuide", &GameBanCung::HandGuide);
    schema.required("ListBang", &GameBanCung::ListBang);
}

void GameBanCung::setUp() {
    on(HitBang, &GameBanCung::_HitBang);
    on(Up, &GameBanCung::_Up);
    on(GameEvent::DoneShowItem, &GameBanCung::DoneShowItem);
    PanelShowPreviewQues->hide();
    btnPreviewQues->node().hide();
    btnClose->tapped.connect(this, [this] { PanelShowPreviewQues->hide(); });
    btnPreviewQues->tapped.connect(this, [this] { PanelShowPreviewQues->show(); });
}

// acceptsAim_ is still false here, so the bow ignores the finger until the guide has been heard
// and the first round is set.
Routine GameBanCung::opening() {
    if (const Sound guide = GameManager::I->AudioGuide) {
        showHand(true);
        co_await PlaySoundCallback(guide);
        showHand(false);
    }
    co_await LoadWave();
}

void GameBanCung::showHand(bool shown) {
    tween::fadeGroup(HandGuide, shown ? 1 : 0, kHandFadeSeconds).ease(Ease::OutQuad);
    HandGuide->get<Animator>()->setEnabled(shown);
}

Routine GameBanCung::LoadWave() {
    const List<GameManager::Answer>& answers = media().Answers;
    for (int i = 0; i < ListBang.count(); ++i) {
        Node& board = *ListBang[i];
        board.get<CanvasGroup>()->alpha = answers.hasIndex(i) ? 1 : 0;
        // A wrong shot leaves its board hinged at the foot and lying flat; this line and the next
        // undo that for the new round.
        hingeAt(board, kTop);
        board.setLocalRotation({});
        if (answers.hasIndex(i)) {
            pictureOn(board) = answers[i].ImageAns;
            board.child(0).get<Image>()->setEnabled(static_cast<bool>(answers[i].ImageAns));
        }
    }
    if (question().TrueOrFalse) {
        showPreview();
    }
    collectRightItems();
    PlayItemByItem();
    acceptsAim_ = true;
    co_return;
}

void GameBanCung::showPreview() {
    const Picture& picture = media().ImageQues;
    btnPreviewQues->node().setShown(static_cast<bool>(picture));
    if (picture) {
        Utility::showAtOwnSize(*btnPreviewQues->get<Image>(), picture);
        Utility::showAtOwnSize(*ImageQues, picture);
        // The button's picture was just set to its own size, so one 600 wide is shown 100 wide.
        btnPreviewQues->node().setLocalScale(kPreviewScale);
    }
}

void GameBanCung::_HitBang(float angle) {
    // An angle between two lanes changes nothing, so the last board aimed at stays large until the
    // release.
    if (const std::optional<ShootingLane> lane = ShootingLane::at(angle)) {
        enlargeOnly(lane->board);
    }
}

void GameBanCung::_Up(int indexBang) {
    enlargeOnly(kNoBoard);
    if (indexBang == kNoBoard) {
        endShot();
    } else {
        run(CheckHit(indexBang));
    }
}

void GameBanCung::enlargeOnly(int indexBang) {
    for (int i = 0; i < ListBang.count(); ++i) {
        // kNoBoard equals no index, so passing it returns all the boards to normal size.
        tween::scale(ListBang[i], i == indexBang ? kAimedScale : 1, kResizeSeconds).ease(Ease::OutQuad);
    }
}

Routine GameBanCung::CheckHit(int index) {
    IsShotting = true;
    // Stops a second shot while this one is in the air. _Up has already filtered out kNoBoard, so
    // `index` names a board.
    acceptsAim_ = false;
    co_await waitSeconds(CungTenRotate::kFlightSeconds);

    Node& board = *ListBang[index];
    // The pictures are compared, not the positions, so two boards that carry the same picture are
    // both right.
    if (pictureOn(board) == target().SpriteItem) {
        SoundExt::PlaySound(SoundController::I->True);
        // Taps and aiming stay blocked until DoneShowItem releases both.
        blockTaps();
        showItem(target());
    } else {
        SoundExt::PlaySound(SoundController::I->False);
        hingeAt(board, kFoot);
        // The next shot must wait until the board has finished falling.
        tween::rotate(board, kFlat, kFallSeconds).ease(Ease::OutQuad).then(this, [this] { endShot(); });
    }
}

void GameBanCung::endShot() {
    IsShotting = false;
    acceptsAim_ = true;
}

void GameBanCung::DoneShowItem() {
    endShot();
    unblockTaps();
    CountTrueFalse();
}

void GameBanCung::CountTrueFalse() {
    if (countTarget()) {
        CheckWave();
    } else {
        PlayItemByItem();
    }
}

} // namespace lessons
