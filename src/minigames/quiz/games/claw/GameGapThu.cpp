/*
 * Runs the claw machine from the tumbling pictures to the judged catch. A round drops the answers
 * into the pool and announces a target; the button then sends the claw down, and a finger's touch
 * arrives as the ClawHitItem event. The first picture touched is lifted and judged on the way up:
 * a right one is shown at the top, and DoneShowItem then leads to the next target or round, while
 * a wrong one is shaken off into the pool. isClawing and armed_ decide whether a touch counts, and
 * colliders are switched to open and close the controls.
 */
#include "minigames/quiz/games/claw/GameGapThu.h"

#include "core/nodeLists.h"
#include "engine/physics/Body.h"

namespace lessons {
namespace {

constexpr float kBlinkSeconds = 0.5F;
constexpr float kBlinkStaggerSeconds = 0.2F;
constexpr float kSettleSeconds = 4;

constexpr float kItemSide = 3.2F; ///< Before scaling. Any picture is fitted into it.
constexpr float kItemScale = 0.5F;
constexpr float kItemDepth = -0.25F;
constexpr int kItemOrder = 9;
constexpr float kItemFriction = 0.15F;
constexpr float kTossSpeed = 8; ///< Between the leftmost picture's and the rightmost's.

constexpr float kButtonDownSeconds = 0.3F;
constexpr float kLowestY = -6;
constexpr float kTravelSeconds = 3;
constexpr Vec3 kGrip{0, -1.5F, 0};
constexpr float kGripSeconds = 0.2F;

constexpr Vec3 kShakeDegrees = Vec3::all(25);
constexpr float kShakeSeconds = 1;
constexpr int kShakeSwings = 40;
constexpr float kSlip = -0.6F;
constexpr float kSlipSeconds = 0.2F;

/// Flat below and pointed above, so that no picture comes to rest on top of another while there is room beside it.
List<Vec2> itemOutline() {
    List<Vec2> corners{{-0.6F, -1}, {0.6F, -1}, {1, -0.2F}, {0, 1}, {-1, -0.2F}};
    for (Vec2& corner : corners) {
        // Corners are written in half sides, so 0.6 becomes 0.96 in a picture 3.2 wide.
        corner = corner * (kItemSide / 2);
    }
    return corners;
}

// A held picture is kinematic, so gravity leaves it to the tweens, and its collider is off, so it
// pushes nothing on the way up. Clearing the velocity keeps an earlier toss or fall from carrying
// on in either state.
void setHeld(const Node& item, bool held) {
    Body& body = *item.get<Body>();
    body.type = held ? Body::Type::Kinematic : Body::Type::Dynamic;
    body.velocity = {};
    item.get<PolygonCollider>()->setEnabled(!held);
}

} // namespace

ENGINE_COMPONENT(GameGapThu, "GameGapThu");

void GameGapThu::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("Line", &GameGapThu::Line);
    schema.required("ThanhTruot", &GameGapThu::ThanhTruot);
    schema.required("TayGapThu", &GameGapThu::TayGapThu);
    schema.required("NormalBtn", &GameGapThu::NormalBtn);
    schema.required("PoolItem", &GameGapThu::PoolItem);
    schema.optional("ListLed", &GameGapThu::ListLed);
    schema.required("TextDisplay", &GameGapThu::TextDisplay);
    schema.optional("AudioClipClickBtnOke", &GameGapThu::AudioClipClickBtnOke);
    schema.required("ColiderBtnDown", &GameGapThu::ColiderBtnDown);
    schema.required("ColiderController", &GameGapThu::ColiderController);
    schema.required("PointSetPosBox", &GameGapThu::PointSetPosBox);
    schema.required("PosInstan", &GameGapThu::PosInstan);
    schema.optional("ArrEffectPhaoHoaGiay", &GameGapThu::ArrEffectPhaoHoaGiay);
    schema.optional("AudioClipFalse", &GameGapThu::AudioClipFalse);
    schema.optional("AudioClipPhaoHoaGiay", &GameGapThu::AudioClipPhaoHoaGiay);
    schema.required("Claw1", &GameGapThu::Claw1);
    schema.required("Claw2", &GameGapThu::Claw2);
    schema.required("ThanhTruotColider", &GameGapThu::ThanhTruotColider);
    schema.operation("OnClickBtnOK", &GameGapThu::OnClickBtnOK);
    schema.operation("_onClickBtnOK", &GameGapThu::_onClickBtnOK);
}

void GameGapThu::onCreate() {
    // onLateFrame writes both ends by index, so the two points must exist before the first frame.
    Line->points.resize(2);
}

void GameGapThu::onLateFrame() {
    Line->points[0] = ThanhTruot->position();
    Line->points[1] = TayGapThu->position();
}

void GameGapThu::setUp() {
    on(GameEvent::ClawHitItem, &GameGapThu::ClawHitItem);
    on(GameEvent::DoneShowItem, &GameGapThu::DoneShowItem);
    PointSetPosBox->setParent(node());
    node().setPosition(PointSetPosBox->position());
    // Read after the machine has been put in its place, because both ways up return the claw to
    // this world height.
    yStartTayGapThu = TayGapThu->position().y;

    float delay = 0;
    for (const Ref<Sprite>& light : ListLed) {
        tween::fade(light->node(), 0, kBlinkSeconds).pingPong().forever().after(delay);
        delay += kBlinkStaggerSeconds;
    }
}

Routine GameGapThu::LoadWave() {
    // The fingers and the carriage stay out of the way while the pictures tumble, and come back
    // once these have had four seconds to settle.
    setClawSolid(false);
    co_await endOfFrame();
    SetInteractive(false);
    Utility::DeleteAllChilds(PoolItem);
    const List<ItemInfo> all = items();
    for (int i = 0; i < all.count(); ++i) {
        // Spreads the tosses evenly about the middle. Four answers get places 0.125, 0.375, 0.625
        // and 0.875, and so sideways speeds of -3, -1, 1 and 3.
        const float place = (static_cast<float>(i) + 0.5F) / static_cast<float>(all.count());
        addItem(all[i].SpriteItem, kTossSpeed * (place - 0.5F));
    }
    collectRightItems();
    ShowItemByItem();

    co_await waitSeconds(kSettleSeconds);
    SetInteractive(true);
    setClawSolid(true);
}

void GameGapThu::addItem(Picture picture, float sidewaysSpeed) {
    Node& item = Node::create("Item", PoolItem);
    const Vec3 spout = PosInstan->position();
    item.setPosition({spout.x, spout.y, kItemDepth});
    item.setSize({kItemSide, kItemSide});
    item.setLocalScale(kItemScale);

    auto& sprite = item.add<Sprite>();
    sprite.picture = std::move(picture);
    sprite.order = kItemOrder;
    item.add<PolygonCollider>().points = itemOutline();

    auto& body = item.add<Body>();
    body.continuous = true;
    // Without turning, the outline keeps its flat side down and its point up, which is what makes
    // pictures slide off one another.
    body.fixedRotation = true;
    body.friction = kItemFriction;
    body.velocity = {sidewaysSpeed, 0};
}

void GameGapThu::setClawSolid(bool solid) {
    ThanhTruotColider->setEnabled(solid);
    Claw1->setEnabled(solid);
    Claw2->setEnabled(solid);
}

void GameGapThu::SetInteractive(bool isInteractive) {
    ColiderBtnDown->setEnabled(isInteractive);
    ColiderController->setEnabled(isInteractive);
}

void GameGapThu::ShowItemByItem() {
    hideAll(ArrEffectPhaoHoaGiay);
    SetInteractive(true);
    playOnce(target().AudioItem);
    TextDisplay->setText(target().TextItem);
}

void GameGapThu::OnClickBtnOK() {
    SetInteractive(false);
    playOnce(AudioClipClickBtnOke);
    // The lever's speed stays on the body until it is cleared, so the carriage would drift on
    // while the claw goes down.
    ThanhTruot->get<Body>()->velocity = {};
    NormalBtn->hide();
    // The call goes by name, which must match the operation registered in describe. ClawHitItem
    // uses the same name to call it off.
    performAfter("_onClickBtnOK", kButtonDownSeconds);
}

void GameGapThu::_onClickBtnOK() {
    NormalBtn->show();
    TayGapThu->get<Animator>()->play("PlayGapThu");
    // A claw sent down while LoadWave still has the fingers off stays unarmed for the whole trip,
    // even if they come on halfway.
    armed_ = Claw1->isEnabled();
    // The button can come alive while the claw is still out, so the way back is to the top, not to where it set off.
    trip_.cancel();
    trip_ = tween::moveY(TayGapThu, kLowestY, kTravelSeconds).then(this, [this] { returnEmpty(); });
}

// Reached when the way down ends without a catch. armed_ stays set until the top, so a picture can
// still be caught on the way up.
void GameGapThu::returnEmpty() {
    trip_ = tween::moveY(TayGapThu, yStartTayGapThu, kTravelSeconds).then(this, [this] {
        TayGapThu->get<Animator>()->play("GapThuNormal");
        isClawing = armed_ = false;
        SetInteractive(true);
    });
}

void GameGapThu::ClawHitItem(Ref<Node> obj) {
    // The fingers also touch the floor and the controls.
    if (isClawing || !armed_ || obj->parent() != PoolItem) {
        return;
    }
    // Both fingers can report the same picture, or two different ones. Setting these flags first
    // makes the guard above turn down the second report.
    isClawing = true;
    armed_ = false;
    SetInteractive(false);
    // A press made up to 0.3 seconds ago may still be waiting, and would send the claw down again
    // with the picture in it. That call would also have raised the button, so it is raised here
    // instead.
    cancelPerform("_onClickBtnOK");
    NormalBtn->show();

    setHeld(*obj, true);
    obj->setParent(TayGapThu);
    // Ends the empty trip, down or up, before the loaded one begins. Otherwise two tweens would
    // pull at the claw's height.
    tween::cancel(TayGapThu);
    tween::move(obj, TayGapThu->position() + kGrip, kGripSeconds).ease(Ease::OutQuad).then(this, [this, obj] {
        judge(obj);
    });
    TayGapThu->get<Animator>()->play("GapThu");
    tween::moveY(TayGapThu, yStartTayGapThu, kTravelSeconds).then(this, [this, obj] { finishCatch(obj); });
}

bool GameGapThu::isTarget(const Node& item) const {
    // Compares pictures, not nodes, so whichever item carries the target's picture is right.
    return item.get<Sprite>()->picture == target().SpriteItem;
}

// Comes 0.2 seconds after the touch, while the claw is still rising. A right picture stays in the
// claw until finishCatch; a wrong one shakes for a second and is let go before the claw's
// three-second rise is over.
void GameGapThu::judge(Ref<Node> item) {
    if (isTarget(*item)) {
        logDebug("True");
        run(PlaySoundPhaoHoaGiay(AudioClipPhaoHoaGiay));
        showAll(ArrEffectPhaoHoaGiay);
    } else {
        logDebug("False");
        tween::shakeRotation(item, kShakeDegrees, kShakeSeconds, kShakeSwings).then(this, [this, item] {
            letFall(item);
        });
    }
}

void GameGapThu::letFall(Ref<Node> item) {
    playOnce(AudioClipFalse);
    // Back under the pool, the picture passes the parent check in ClawHitItem and can be caught
    // again.
    item->setParent(PoolItem);
    tween::moveY(item, kSlip, kSlipSeconds).relative().ease(Ease::OutQuad).then(this, [this, item] {
        SetInteractive(true);
        // The body becomes dynamic after the slip, since gravity would otherwise fight the tween.
        setHeld(*item, false);
    });
}

// Runs at the top for right and wrong pictures alike. A wrong one has been let go by then, so
// clearing isClawing is all that is left to do.
void GameGapThu::finishCatch(Ref<Node> item) {
    isClawing = false;
    if (isTarget(*item)) {
        item->destroy();
        showItem(target());
    }
}

void GameGapThu::CheckCountItemTrue() {
    if (countTarget()) {
        CheckWave();
    } else {
        ShowItemByItem();
    }
}

} // namespace lessons
