/*
 * Picks and shows one of an item's two pictures in play, and remembers the pick in `_randomSpeak`
 * so that the review can show the same one.
 */
#include "lessons/starters1/steps/Starters01_05/companions.h"

#include "core/nodeLists.h"
#include "engine/base/Random.h"

namespace lessons::starters0105 {

ENGINE_COMPONENT(showBoySpeak, "showBoySpeak");

void showBoySpeak::describe(Schema& schema) {
    schema.required("boySpeak", &showBoySpeak::boySpeak);
    schema.optional("girl", &showBoySpeak::girl);
    schema.optional("timedelay", &showBoySpeak::timedelay);
    schema.operation("showPlayGame", &showBoySpeak::showPlayGame);
    schema.operation("showEndGame", &showBoySpeak::showEndGame);
}

void showBoySpeak::onStart() {
    hideAll(boySpeak);
    // An item not yet drawn counts as false, so `showEndGame` would show its picture from the
    // second half.
    _randomSpeak.assign(boySpeak.count() / 2, false);
}

void showBoySpeak::showPlayGame(int item) {
    const bool isFirst = randomInt(1, 4) == 3;
    _randomSpeak[item] = isFirst;
    show(item, isFirst);
    after(timedelay, [this] { hideAll(boySpeak); });
}

void showBoySpeak::showEndGame(int item) {
    show(item, _randomSpeak[item]);
}

void showBoySpeak::show(int item, bool isFirst) {
    hideAll(boySpeak);
    // With 6 pictures, item 1 has its first at index 1 and its other at 1 + 3 = 4.
    boySpeak[isFirst ? item : item + boySpeak.count() / 2]->show();
}

} // namespace lessons::starters0105
