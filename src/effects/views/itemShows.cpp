/*
 * Brings items on stage by staggered tweens. `ShowItem` plans its whole show in `Begin`: one
 * delayed flight for each item, a sound at each landing, and a closing timer that hides the panel
 * and triggers the event. `showItemStarters02` records the items' places at the start, which
 * `Show` needs to bring them back from the slots.
 */
#include "effects/views/itemShows.h"

#include "core/BrigeTween.h"
#include "core/config.h"
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "core/feedback/motions.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {
constexpr float kTurnSeconds = 2 * config::CHANGE;
constexpr float kClosingSeconds = 2;

constexpr float kSlideSeconds = 0.5F;
constexpr float kGrowStaggerSeconds = 0.5F;
} // namespace

ENGINE_COMPONENT(ShowItem, "ShowItem");

void ShowItem::describe(Schema& schema) {
    schema.required("items", &ShowItem::items);
    schema.required("ShowGameObject", &ShowItem::ShowGameObject);
}

void ShowItem::onStart() {
    ShowGameObject->hide();
}

void ShowItem::Begin() {
    ShowGameObject->show();
    for (int i = 0; i < items.count(); ++i) {
        flyIn(items[i], config::PosOut, config::Delay)
            .ease(BrigeTween::ProTween)
            .after(kTurnSeconds * i)
            .then(this, [this] { playSound(); });
    }
    // Three items give three turns and 2 more seconds; an empty list gives just the 2 seconds.
    after(kTurnSeconds * items.count() + kClosingSeconds, [this] {
        ShowGameObject->hide();
        EventManager::TriggerEvent(ZQKEvent::BEGIN);
    });
}

void ShowItem::playSound() {
    // Landings follow the order of the list, so a counter finds the item. It also advances past an
    // item without a channel, which keeps later sounds with their own items.
    if (const auto voice = items[_count++]->get<AudioChannel>()) {
        voice->play();
    }
}

ENGINE_COMPONENT(showItemStarters02, "showItemStarters02");

void showItemStarters02::describe(Schema& schema) {
    schema.required("showItem", &showItemStarters02::showItem);
    schema.required("pos", &showItemStarters02::pos);
}

void showItemStarters02::onStart() {
    _beginPos = localPositionsOf(showItem);
    clear();
}

void showItemStarters02::Show() {
    clear();
    for (int i = 0; i < showItem.count(); ++i) {
        tween::moveRect(showItem[i], _beginPos[i], kSlideSeconds).ease(Ease::OutQuad);
        // All items start together and differ in duration: item 0 takes no time, item 1 half a
        // second and item 2 a whole one.
        tween::scale(showItem[i], 1, kGrowStaggerSeconds * i).ease(Ease::OutQuad);
    }
}

void showItemStarters02::clear() {
    for (const Ref<Node>& item : showItem) {
        item->setLocalScale(0);
    }
}

void showItemStarters02::MoveTo(Ref<Node> target, int choin) {
    moveOnto(target, pos[choin], kSlideSeconds).ease(Ease::OutQuad);
}

Ref<Node> showItemStarters02::findIt(const std::string& name) const {
    const int index = findInt(name);
    // `findInt` answers 0 both for the first item and for no match, so the name is compared again.
    // `hasIndex` covers an empty row.
    return showItem.hasIndex(index) && showItem[index]->name() == name ? showItem[index] : Ref<Node>();
}

int showItemStarters02::findInt(const std::string& name) const {
    // Going backwards lets the last of several equal names win. Index 0 needs no comparison, as it
    // is the answer anyway.
    for (int i = showItem.count() - 1; i > 0; --i) {
        if (showItem[i]->name() == name) {
            return i;
        }
    }
    return 0;
}

} // namespace lessons
