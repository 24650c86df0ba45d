/*
 * Drives a turn from its lay-out to its written word, with `turn_` recording how far it has got.
 * An accepted tap moves it from open to judging, and a right one on to won, after which timed
 * callbacks run `arrive`, `showWord` and `changeScene`. A wrong one leads through `retry`, and
 * `checkFail` then reopens the input or ends the turn.
 */
#include "phonics/starters/PickLesson.h"

#include "core/relays/ItemClick.h"
#include "engine/audio/AudioChannel.h"

namespace lessons {

List<int> PickLesson::drawTurnWords() const {
    const List<int> others = ShuffleArray::findIdbyInt(question(), Numbers);
    if (others.count() < 2) {
        logError("a turn needs two words besides its own, and there are ", others.count());
        return {};
    }
    // The shuffle works on a copy, so `others` keeps its order for the log line below.
    List<int> drawn = others;
    ShuffleArray::ShuffleGame(drawn);
    if (picks_.logsDistractors) {
        logInfo(others[0]);
        logInfo(drawn[0]);
    }
    List<int> words{question(), drawn[0], drawn[1]};
    return hasItems(words, slotsPerRow() - 1) ? words : List<int>{};
}

void PickLesson::openTurn() {
    if (turn_ == Turn::kWon || !hasWords({question()})) {
        return;
    }
    if (turn_ == Turn::kJudging) {
        setPosGame();
    } else {
        PhonicsLesson::openTurn();
    }
    if (picks_.cueWhileOpen) {
        showCue(question(), true);
        playCue(question(), "none");
    }
}

void PickLesson::setPosGame() {
    const List<int> words = drawTurnWords();
    if (words.empty()) {
        return;
    }
    const int row = slotsPerRow();
    const List<int> slots = ShuffleArray::createList(row);
    switch (picks_.layout) {
    case PickPace::Layout::kOnCards:
        for (int i = 0; i < row; ++i) {
            flyToSlot(card(words[i]), slots[i]);
            flyToSlot(picture(words[i]), slots[i]);
        }
        break;
    case PickPace::Layout::kApart: {
        const List<int> pictureSlots = ShuffleArray::createList(row);
        for (int i = 0; i < row; ++i) {
            flyToSlot(card(words[i]), slots[i]);
        }
        for (int i = 0; i < row; ++i) {
            // Picture slots are numbered after the card slots. With a row of 3, the cards take
            // slots 0 to 2 and the pictures 3 to 5.
            flyToSlot(picture(words[i]), row + pictureSlots[i]);
        }
        break;
    }
    case PickPace::Layout::kOneCard:
        // The card goes to slot 1. With a row of 1 that would already be the first picture slot,
        // and card and picture would land on each other.
        if (row < 2) {
            logError("the word's card needs a middle slot, and the scene has ", row, " card slots");
            return;
        }
        for (int i = 0; i < row; ++i) {
            flyToSlot(picture(words[i]), row + slots[i]);
        }
        flyToSlot(card(question()), 1);
        break;
    }
}

bool PickLesson::isChoice(const Node& item) const {
    return item.name() == "ClickChoin";
}

bool PickLesson::isRight(const Node& item) const {
    return item.get<ItemClick>()->id == content().contents[question()];
}

void PickLesson::CheckOnItemGame(Node& item) {
    // The kind of item is tested first, so a tap on something that is no choice never reaches
    // `claimAnswer`.
    if (!isChoice(item) || !claimAnswer()) {
        return;
    }
    closeInput();
    turn_ = Turn::kJudging;
    if (picks_.ownSoundAfter >= 0) {
        after(picks_.ownSoundAfter, [tapped = Ref<Node>(item), shows = picks_.ownSoundShows] {
            if (shows) {
                tapped->show();
            } else if (!tapped->isShown()) {
                return;
            }
            if (const auto own = tapped->get<AudioChannel>()) {
                own->play();
            }
        });
    }
    const bool right = isRight(item);
    if (right) {
        // Set before the flight and its waits begin, so that an `openTurn` coming meanwhile
        // returns without laying the won turn out again.
        turn_ = Turn::kWon;
    }
    markAnswer(item, right);
    right ? pickRight(item) : pickWrong(item);
}

void PickLesson::pickRight(Node& item) {
    const Ref<Node> picked = item;
    tween::moveRect(item, card(question()).localPosition(), picks_.flight).then(this, [this, picked] {
        arrive(*picked);
    });
    addScore();
    // This wait runs from the pick, not from the landing. A `pickToWord` shorter than `flight`
    // would write the word and hide the picture in mid-air.
    after(secondsOf(picks_.pickToWord), [this, picked] { showWord(*picked); });
}

void PickLesson::arrive(Node& item) {
    collectPicture();
    if (picks_.hidesOnArrival) {
        item.hide();
    }
}

void PickLesson::showWord(Node& item) {
    writeWord(picks_.speakerAtWord);
    // Needed where `hidesOnArrival` is off; otherwise the item is already hidden.
    item.hide();
    after(secondsOf(picks_.wordToTurnEnd), [this] { changeScene(); });
}

void PickLesson::pickWrong(Node& /*item*/) {
    after(secondsOf(picks_.pickToRetry), [this] { retry(); });
}

void PickLesson::changeScene() {
    // Left at `kWon`, the state would make the next `openTurn` return at once.
    turn_ = Turn::kOpen;
    PhonicsLesson::changeScene();
}

void PickLesson::checkFail() {
    if (_countFail < FAILMAX) {
        // The wait can outlast its turn. Comparing `_count` and the state keeps a late callback
        // from opening the input in another turn.
        after(secondsOf(picks_.retryToInput), [this, turn = _count] {
            if (turn == _count && turn_ == Turn::kJudging) {
                turn_ = Turn::kOpen;
                openInput();
            }
        });
    } else {
        after(secondsOf(picks_.retryToTurnEnd), [this] { changeScene(); });
    }
}

} // namespace lessons
