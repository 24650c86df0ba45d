/*
 * Sends in a firefly for each answer and celebrates the right ones dropped into the bottle. Each
 * firefly gets its load and its resting place when it is made; from then on its own components
 * handle the dragging. A right drop comes back as the DropDomDom event, which starts a glowing
 * flight, then shows the caught item, and DoneShowItem moves on to the next announcement or round.
 */
#include "minigames/quiz/games/fireflies/GameBatDomDom.h"

#include "minigames/quiz/games/fireflies/Firefly.h"

#include <algorithm>

namespace lessons {
namespace {

constexpr float kFlyInSeconds = 2;
constexpr float kJoyHeight = 4;
constexpr float kJoySeconds = 1.5F; ///< Each way.

} // namespace

ENGINE_COMPONENT(GameBatDomDom, "GameBatDomDom");

void GameBatDomDom::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("btnHelp", &GameBatDomDom::btnHelp);
    schema.required("DomDom", &GameBatDomDom::DomDom);
    schema.required("PoolItem", &GameBatDomDom::PoolItem);
    schema.required("ListPosInstan", &GameBatDomDom::ListPosInstan);
    schema.required("ListPosMoveTo", &GameBatDomDom::ListPosMoveTo);
    schema.required("EffDomDom", &GameBatDomDom::EffDomDom);
    schema.optional("AudioClipTwinkle", &GameBatDomDom::AudioClipTwinkle);
}

void GameBatDomDom::setUp() {
    on(GameEvent::DropDomDom, &GameBatDomDom::DropDomDom);
    on(GameEvent::DoneShowItem, &GameBatDomDom::DoneShowItem);
    on(btnHelp->tapped, &GameBatDomDom::ShowItemByItem);
    for (const Ref<Node>& place : ListPosMoveTo) {
        place->setParent(node());
    }
    EffDomDom->hide();
}

void GameBatDomDom::onLateFrame() {
    if (glowing_) {
        EffDomDom->setPosition(glowing_->position());
    }
}

int GameBatDomDom::roomForAnswers() const {
    // Each answer uses the same index in both lists, so the shorter one sets the limit: five
    // starting points and four resting places leave room for four.
    return std::min(ListPosInstan.count(), ListPosMoveTo.count());
}

Routine GameBatDomDom::LoadWave() {
    co_await endOfFrame();
    Utility::DeleteAllChilds(PoolItem);
    const List<ItemInfo> all = items();
    for (int i = 0; i < all.count(); ++i) {
        addFirefly(i, all[i]);
    }
    collectRightItems();
    ShowItemByItem();
}

void GameBatDomDom::addFirefly(int index, const ItemInfo& item) {
    Node& firefly = DomDom.instantiate(PoolItem);
    firefly.setPosition(ListPosInstan[index]->position());

    DomDomController& load = *firefly.get<DomDomController>();
    load.ItemSprite->picture = item.SpriteItem;
    // The voice and the word are needed only for a right answer, since a wrong one is not handed
    // on by enterBottle. The index must mean the same answer in items() and in media().Answers.
    if (item.Value) {
        load.isTrue = true;
        load.AudioItem = media().Answers[index].AudioAns;
        load.Text = item.TextItem;
    }

    const Vec3 place = ListPosMoveTo[index]->position();
    tween::move(firefly, place, kFlyInSeconds).ease(Ease::OutQuad);
    // This is where it settles, not where it comes from, so a wrong firefly returns to its place
    // among the others.
    firefly.get<DragDropGameBatDomDom>()->InitialPosition = place.xy();
}

void GameBatDomDom::ShowItemByItem() {
    // Between two rounds the help button has nothing to repeat.
    if (listItemTrue.hasIndex(countItemTrue)) {
        SoundController::I->FxSound->playClip(target().AudioItem);
    }
}

void GameBatDomDom::DropDomDom(Ref<Node> obj, Picture sprite, Sound clip, std::string text) {
    playOnce(AudioClipTwinkle);
    EffDomDom->show();
    glowing_ = obj;
    const ItemInfo caught{.SpriteItem = std::move(sprite), .TextItem = std::move(text), .AudioItem = std::move(clip)};
    // Two runs of a ping-pong make one rise of 4 and one return, three seconds in all.
    const Tween flight = tween::moveY(obj, kJoyHeight, kJoySeconds).relative().ease(Ease::OutQuad).pingPong().repeat(2);
    flight.then(this, [this, obj, caught] {
        // Another firefly may be dropped during these three seconds and take over the glow. The
        // earlier flight must then leave it on.
        if (glowing_ == obj) {
            EffDomDom->hide();
        }
        // Right ones may come in any order, so the item shown is the one caught, which need not be
        // the one announced.
        showItem(caught);
    });
}

void GameBatDomDom::CheckCountItemTrue() {
    if (countTarget()) {
        CheckWave();
    } else {
        ShowItemByItem();
    }
}

} // namespace lessons
