/*
 * Runs the pond, where a spawner routine sends up bubbles with the answers in turn and the hook
 * fetches the tapped one. A round announces its target and then starts the spawner. A tap arrives
 * as the HitItemBongBong event, which stops the spawner, switches off the waiting bubbles and
 * casts the hook; the bubble is judged when the hook gets there. A right one is reeled in and
 * counted, and a wrong one is destroyed and the spawner started again.
 */
#include "minigames/quiz/games/fishing/GameCauCa.h"

#include "engine/animation/Particles.h"
#include "engine/input/Collider.h"
#include "minigames/quiz/games/fishing/PondLife.h"

namespace lessons {
namespace {

constexpr float kFastestCrossingSeconds = 10;
constexpr float kSlowestCrossingSeconds = 15;

constexpr float kBubbleIntervalSeconds = 3;
constexpr float kPictureScale = 0.3F;
constexpr float kBubbleScale = 1.4F;
constexpr float kSwellSeconds = 4;
constexpr float kHighestY = 5;
constexpr float kRiseSeconds = 16;

constexpr float kCastSeconds = 0.65F;
constexpr float kReelSeconds = 0.45F;
constexpr float kEmptyReelSeconds = 0.35F;

} // namespace

ENGINE_COMPONENT(GameCauCa, "GameCauCa");

void GameCauCa::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("BongBong", &GameCauCa::BongBong);
    schema.required("PoolItem", &GameCauCa::PoolItem);
    schema.optional("ListFish", &GameCauCa::ListFish);
    schema.optional("ListPosRight", &GameCauCa::ListPosRight);
    schema.optional("ListPosLeft", &GameCauCa::ListPosLeft);
    schema.required("ListPointInstan", &GameCauCa::ListPointInstan);
    schema.required("MocCau", &GameCauCa::MocCau);
    schema.required("DayCau", &GameCauCa::DayCau);
    schema.optional("AuidoClickBongBong", &GameCauCa::AuidoClickBongBong);
    schema.required("Eff", &GameCauCa::Eff);
}

void GameCauCa::setUp() {
    on(GameEvent::HitItemBongBong, &GameCauCa::HitItemBongBong);
    posStartMocCau = MocCau->position();
    for (const Ref<Node>& fish : ListFish) {
        MoveFish(fish);
    }
}

void GameCauCa::onLateFrame() {
    // Only the hook's end is written here; the first point stays at the rod's tip. The line must
    // already have two points.
    DayCau->points[1] = MocCau->position();
    if (hooked_) {
        hooked_->setPosition(MocCau->position());
    }
}

// Each crossing starts the next one from its own end. A fish with x scale -1 swims to a point on
// the right, is turned to 1 there, and then heads for one on the left.
void GameCauCa::MoveFish(Ref<Node> fish) {
    const float facing = fish->localScale().x;
    const Vec3 destination = randomOf(facing < 0 ? ListPosRight : ListPosLeft)->position();
    const float seconds = randomFloat(kFastestCrossingSeconds, kSlowestCrossingSeconds);
    tween::move(fish, destination, seconds).ease(Ease::OutQuad).then(this, [this, fish, facing] {
        fish->setLocalScale({-facing, 1, 1});
        MoveFish(fish);
    });
}

Routine GameCauCa::LoadWave() {
    PoolItem->destroyChildren();
    // The old spawner reads listItem and indexInListItem, so it is stopped before both are set
    // anew.
    spawner_.stop();
    collectRightItems();
    listItem = items();
    Utility::ShuffleList(listItem);
    indexInListItem = 0;
    return ShowItemByItem();
}

Routine GameCauCa::ShowItemByItem() {
    // Taps stay blocked until the voice has finished, and the bubbles start only then.
    blockTaps();
    co_await PlaySoundCallback(target().AudioItem);
    spawner_ = run(InstanItem());
    unblockTaps();
}

Routine GameCauCa::InstanItem() {
    while (true) {
        addBubble(listItem[indexInListItem]);
        // Starts over after the last answer, as 0, 1, 2, 0 with three, so a bubble that was missed
        // or burst comes round again. The index outlives a stopped spawner, and the next one
        // carries on from there.
        indexInListItem = (indexInListItem + 1) % listItem.count();
        co_await waitSeconds(kBubbleIntervalSeconds);
    }
}

void GameCauCa::addBubble(const ItemInfo& item) {
    Node& bubble = BongBong.instantiate(PoolItem);
    bubble.setLocalScale(0);
    bubble.setPosition(randomOf(ListPointInstan)->position());

    BongBongController& load = *bubble.get<BongBongController>();
    load.ItemSprite->picture = item.SpriteItem;
    load.ItemSprite->node().setLocalScale(kPictureScale);
    load.AudioClip = item.AudioItem;
    load.holdsRightItem = item.Value;

    tween::scale(bubble, kBubbleScale, kSwellSeconds).ease(Ease::OutQuad);
    tween::moveY(bubble, kHighestY, kRiseSeconds).ease(Ease::OutQuad);
}

void GameCauCa::ChangeSateItem(bool isState) {
    for (const Ref<Node>& bubble : PoolItem->children()) {
        bubble->get<CircleCollider>()->setEnabled(isState);
    }
}

void GameCauCa::HitItemBongBong(Ref<Node> obj) {
    // Keeps the other bubbles from being tapped while the hook is out with this one.
    ChangeSateItem(false);
    playOnce(AuidoClickBongBong);
    spawner_.stop();
    // The bubble stopped rising when it was tapped, so the position taken now is still right when
    // the hook arrives.
    moveHook(obj->position(), kCastSeconds).then(this, [this, obj] { judge(obj); });
}

Tween GameCauCa::moveHook(Vec3 to, float seconds) {
    // An empty return that ended during the next cast would let a second bubble be tapped.
    tween::cancel(MocCau);
    return tween::move(MocCau, to, seconds).ease(Ease::OutQuad);
}

void GameCauCa::judge(Ref<Node> bubble) {
    // Under `TrueOrFalse` the wrong answers have the target's voice too.
    const BongBongController& load = *bubble->get<BongBongController>();
    // Both parts are needed: a right answer that is not the one being asked for now is turned down
    // too.
    if (load.holdsRightItem && load.AudioClip == target().AudioItem) {
        // From here onLateFrame keeps the bubble on the hook while it is reeled in.
        hooked_ = bubble;
        moveHook(posStartMocCau, kReelSeconds).then(this, [this, bubble] { run(land(bubble)); });
    } else {
        // The bubbles can be tapped again once the empty hook is back. The judged one is destroyed
        // at once, before this callback runs, so it is not switched on with them.
        moveHook(posStartMocCau, kEmptyReelSeconds).then(this, [this] { ChangeSateItem(true); });
        SoundExt::PlaySound(SoundController::I->False);
        bubble->destroy();
        spawner_ = run(InstanItem());
    }
}

Routine GameCauCa::land(Ref<Node> bubble) {
    SoundExt::PlaySound(SoundController::I->Twinkle);
    Eff->setPosition(MocCau->position());
    Eff->get<Particles>()->play();

    const Sound word = bubble->get<BongBongController>()->AudioClip;
    playOnce(word);
    // Lets the word finish before the bubble goes and the next target's voice begins.
    co_await waitSeconds(word.seconds());
    bubble->destroy();
    CheckTrueInWave();
}

void GameCauCa::CheckTrueInWave() {
    if (countTarget()) {
        CheckWave();
    } else {
        run(ShowItemByItem());
    }
}

} // namespace lessons
