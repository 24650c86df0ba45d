/*
 * Replaces the parked start of a turn with a fresh deal. The cards are shuffled among the places
 * in `_oldPos`, the pictures among those kept in their own `ItemClick`; both were noted at
 * creation, so a deal starts from the scene's layout and not from the previous deal. A picked
 * picture is copied into its card and hidden until the next deal, and the ending strips the cards
 * again.
 */
#include "phonics/starters/PhonicsStarters01.h"

#include "core/relays/ItemClick.h"

namespace lessons::phonics01 {
namespace {

/// A card with a copy in it: its cue, its label, its speaker and the copy.
constexpr int kFilledCard = 4;
// The card's own parts are children 0 to 2, so a copy added behind them is child 3.
constexpr int kCopy = 3;

} // namespace

ENGINE_COMPONENT(PhonicsStarters01, "PhonicsStarters01");

PhonicsStarters01::PhonicsStarters01()
    : PickLesson({.beforeWordLoop = {.seconds = 4}, .logsPercent = true, .setsUpAtCreation = true},
                 {.wordToTurnEnd = {config::CHANGE},
                  .retryToTurnEnd = {config::CHANGE},
                  .cueWhileOpen = true,
                  .ownSoundAfter = 1.5F,
                  .ownSoundShows = false,
                  .speakerAtWord = "play"}) {}

void PhonicsStarters01::beginSetup() {
    // The base version is not called, because the slots here are one for each card and not half
    // cards, half pictures.
    _oldPos.clear();
    for (int word = 0; word < cardCount(); ++word) {
        showCue(word, false);
        _oldPos.push_back(card(word).localPosition());
    }
    for (int i = 0; i < content().image.count(); ++i) {
        if (const auto click = picture(i).get<ItemClick>()) {
            click->oldPos = picture(i).localPosition();
        } else {
            logError("picture ", i, " has no tap, and is left out");
        }
    }
}

void PhonicsStarters01::restoreActive() {
    changePos();
    activeGameItem();
}

void PhonicsStarters01::changePos() {
    const List<int> places = ShuffleArray::createList(cardCount());
    for (int i = 0; i < cardCount(); ++i) {
        // With places 2, 0, 1, card 0 goes to the noted place of card 2, card 1 to that of card 0,
        // and card 2 to that of card 1.
        card(i).setLocalPosition(_oldPos[places[i]]);
    }
}

void PhonicsStarters01::activeGameItem() {
    const int count = content().image.count();
    const List<int> places = ShuffleArray::createList(count);
    for (int i = 0; i < count; ++i) {
        // A picture without `ItemClick` has no noted place to give, so the one that draws it stays
        // where it is.
        if (const auto place = picture(places[i]).get<ItemClick>()) {
            picture(i).setLocalPosition(place->oldPos);
        }
        picture(i).show();
    }
}

void PhonicsStarters01::sayWord() {
    logInfo("readSoundLoop()", _count);
    logInfo("readSoundLoop()", question());
    PickLesson::sayWord();
}

void PhonicsStarters01::arrive(Node& item) {
    collectPicture(item);
    item.hide();
}

void PhonicsStarters01::checkFail() {
    // The miss has already been counted, so with `FAILMAX` 3 the third one takes the cue away
    // before the base goes on.
    if (_countFail >= FAILMAX) {
        showCue(question(), false);
    }
    PickLesson::checkFail();
}

void PhonicsStarters01::finishGame() {
    // Checked ahead of the base, so that a repeated call does not reach `DestroyScene` again.
    if (hasEnded()) {
        return;
    }
    closeInput();
    PickLesson::finishGame();
    DestroyScene();
}

void PhonicsStarters01::DestroyScene() {
    for (int word = 0; word < cardCount(); ++word) {
        // Four children mark a card that was won. The others hold no copy, and child 3 must not be
        // asked of them.
        if (card(word).childCount() == kFilledCard) {
            cardLabel(word).setText("");
            card(word).child(kCopy).destroy();
        }
    }
}

} // namespace lessons::phonics01
