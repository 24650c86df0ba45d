/*
 * Lays word buttons out on a grid and animates them into their places. `Play` makes the buttons,
 * then hands over to the subclass's `PlayGameBall`, which shows them and sets
 * `ZQKEvent::Gamelock`. The drop methods animate the buttons already held in `ballSaves`, so they
 * belong after `Play`. Places and scales are looked up by the number of buttons, so `headPos` must
 * have a layout for that number.
 */
#include "effects/grids/WordGrid.h"

#include "core/ShuffleArray.h"
#include "core/config.h"
#include "core/events/ZQKEvent.h"
#include "core/nodeLists.h"

namespace lessons {

ENGINE_COMPONENT(GirdWord, "GirdWord");
ENGINE_COMPONENT(ItemGird, "ItemGird");

void WordGrid::describe(Schema& schema) {
    WordButtons::describe(schema);
    schema.optional("scaleWord", &WordGrid::scaleWord);
    schema.required("headPos", &WordGrid::headPos);
    schema.optional("isFly", &WordGrid::isFly);
    schema.optional("sizeBall", &WordGrid::sizeBall);
}

void WordGrid::Play() {
    makeButtons(scaleWord);
    PlayGameBall();
}

void GirdWord::PlayGameBall() {
    constexpr float kSecondsPerPlace = 0.3F;
    for (int place = 0; place < ballSaves.count(); ++place) {
        const headpos::Pos& layout = layoutFor(ballSaves.count());
        // All the tweens start together and differ only in length, which makes the buttons land
        // one by one: place 0 takes no time, and place 3 takes 0.9 seconds.
        const float seconds = kSecondsPerPlace * static_cast<float>(place);
        ballSaves[place]->show();
        tween::moveRect(ballSaves[place], layout.girdPos[place], seconds).ease(Ease::InElastic);
        tween::scale(ballSaves[place], layout.girdscale, seconds).ease(Ease::InSine);
    }
    // True lets the pointer through, despite the name: `BallClick`, for one, responds only while
    // this is set.
    ZQKEvent::Gamelock = true;
}

void GirdWord::showDrop() {
    grow(config::Delay);
}

void GirdWord::showDropThree() {
    grow(config::MOVE);
}

void GirdWord::grow(float seconds) {
    for (const Ref<Node>& button : ballSaves) {
        button->show();
        // Reset on each call, so that a button already at full size grows from nothing again.
        button->setLocalScale(0);
        tween::scale(button, layoutFor(words.count()).girdscale, seconds).ease(Ease::InSine);
    }
}

void ItemGird::PlayGameBall() {
    showAll(ballSaves);
    ZQKEvent::Gamelock = true;
}

void ItemGird::showDrop() {
    constexpr float kWingsX = 1400;
    slideIn(ballSaves, kWingsX);
}

void ItemGird::showDropThree(int N) {
    constexpr float kOutOfSightX = 14000;
    for (const Ref<Node>& button : ballSaves) {
        // Every button goes out first, the chosen three included. `slideIn` brings back just those
        // three, and the rest stay out here.
        button->setLocalPosition({kOutOfSightX, 0});
    }
    slideIn(getItems(ballSaves[N]), kOutOfSightX);
}

List<Ref<Node>> ItemGird::getItems(Ref<Node> wordFilter) const {
    List<Ref<Node>> others = ballSaves;
    // Taken out of the copy so that it cannot be drawn a second time. At least two others must
    // remain, because two are read from `order` below.
    others.remove(wordFilter);
    const List<int> order = ShuffleArray::createList(others.count());
    return ShuffleArray::shuffleRect({wordFilter, others[order[0]], others[order[1]]});
}

void ItemGird::slideIn(const List<Ref<Node>>& buttons, float fromX) const {
    constexpr float kSecondsPerPlace = 0.1F;
    for (int place = 0; place < buttons.count(); ++place) {
        // The layout follows the length of the list passed in, not of `ballSaves`: three chosen
        // buttons use `headPos.Pos[2]`, even if the full grid has more.
        const Vec3 target = layoutFor(buttons.count()).girdPos[place];
        buttons[place]->show();
        buttons[place]->setLocalPosition({fromX, 0});
        tween::moveRect(buttons[place], target, kSecondsPerPlace * static_cast<float>(place)).ease(Ease::InSine);
    }
}

} // namespace lessons
