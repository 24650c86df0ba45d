#include "phonics/starters/PickLesson.h"

#include "core/relays/ItemClick.h"

namespace lessons {

List<int> PickLesson::drawTurnWords() const {
    const List<int> others = ShuffleArray::Shuffle(ShuffleArray::findIdbyInt(question(), Numbers));
    return {question(), others[0], others[1]};
}

void PickLesson::setPosGame() {
    const List<int> slots = ShuffleArray::createList(slotsPerRow());
    const List<int> words = drawTurnWords();
    for (int i = 0; i < slotsPerRow(); ++i) {
        flyToSlot(card(words[i]), slots[i]);
        flyToSlot(picture(words[i]), slots[i]);
    }
}

bool PickLesson::isChoice(const Node& item) const {
    return item.name() == "ClickChoin";
}

bool PickLesson::isRight(const Node& item) const {
    return item.get<ItemClick>()->id == content().contents[question()];
}

void PickLesson::CheckOnItemGame(Node& item) {
    if (!isChoice(item) || !claimAnswer()) {
        return;
    }
    closeInput();
    const bool right = isRight(item);
    markAnswer(item, right);
    right ? pickRight(item) : pickWrong(item);
}

void PickLesson::pickRight(Node& item) {
    const Ref<Node> picked = item;
    tween::moveRect(item, card(question()).localPosition(), picks_.flight).then(this, [this, picked] {
        arrive(*picked);
    });
    addScore();
    after(secondsOf(picks_.pickToWord), [this, picked] { showWord(*picked); });
}

void PickLesson::arrive(Node& item) {
    collectPicture();
    item.hide();
}

void PickLesson::showWord(Node& /*item*/) {
    writeWord();
    after(secondsOf(picks_.wordToTurnEnd), [this] { changeScene(); });
}

void PickLesson::pickWrong(Node& /*item*/) {
    after(secondsOf(picks_.pickToRetry), [this] { retry(); });
}

void PickLesson::retry() {
    clearMark();
    ++_countFail;
    checkFail();
}

void PickLesson::checkFail() {
    if (_countFail < FAILMAX) {
        openInputAfter(secondsOf(picks_.retryToInput));
    } else {
        after(secondsOf(picks_.retryToTurnEnd), [this] { changeScene(); });
    }
}

} // namespace lessons
