/*
 * Spells a word one letter at a time, using `_randomWords` for the order of the places and
 * `countWord` for the position in it. `openTurn` lays the word out and asks the first letter. A
 * right ball leads through `pickRight` to `changeWord`, which asks the next letter or hands over
 * to `checkNextGame`; a wrong one leads to `retry`. Timed callbacks join these steps, and the
 * input stays closed from an accepted tap until a letter is asked or retried.
 */
#include "phonics/starters/SpellingLesson.h"

#include "core/ShuffleArray.h"
#include "effects/grids/WordGrid.h"

namespace lessons {
namespace {

constexpr int kBallsOffered = 3;
constexpr int kCardParts = 3;

} // namespace

SpellingLesson::SpellingLesson(const PhonicsPace& turns, const SpellingPace& letters)
    : PhonicsLesson(turns), letters_(letters) {}

void SpellingLesson::describe(Schema& schema) {
    PhonicsLesson::describe(schema);
    schema.needs("ItemGird");
    schema.needs("GirdWord");
}

List<std::string> SpellingLesson::wordLetters() const {
    return characters(upperCase(content().contents[question()]));
}

Node& SpellingLesson::slot(int letter) const {
    return *get<GirdWord>()->ballSaves[letter];
}

bool SpellingLesson::canSpell() const {
    const int word = question();
    if (!hasWords({word})) {
        return false;
    }
    const int length = wordLetters().count();
    const auto balls = get<ItemGird>();
    const auto slots = get<GirdWord>();
    const char* lacks = nullptr;
    // The first lack found is the one logged. The order matters: each child count is tested before
    // the child it guards is looked up.
    if (card(word).childCount() < kCardParts) {
        lacks = "a card of three parts";
    } else if (length < kBallsOffered) {
        lacks = "three letters or more";
    } else if (!balls->hasLayoutFor(kBallsOffered)) {
        lacks = "a row of three letter balls";
    } else if (!slots->hasLayoutFor(length)) {
        lacks = "a lay-out of slots for its length";
    } else if (balls->ball->childCount() <= kLetter || !balls->ball->child(kLetter).get<Label>()) {
        lacks = "a letter ball with a label";
    } else if (slots->ball->childCount() <= kSlotHighlight || !slots->ball->child(kLetter).get<Label>()) {
        lacks = "a slot with a label and a highlight";
    }
    if (lacks) {
        logError("the word ", word, " cannot be spelt: it needs ", lacks);
    }
    return !lacks;
}

void SpellingLesson::openTurn() {
    if (!canSpell()) {
        changeScene();
        return;
    }
    PhonicsLesson::openTurn();
    const int word = question();
    card(word).child(kSpeaker).setShown(letters_.showsSpeaker);
    playCue(word, "none");
    card(word).child(kLabelHolder).hide();
    // The list is sized by the slots, so the lay-out must have made them by now. A four-letter
    // word gets the places 0 to 3 in some order, such as 2, 0, 3, 1.
    _randomWords = ShuffleArray::createList(get<GirdWord>()->ballSaves.count());
    beginWord();
    stepGameWord();
}

void SpellingLesson::setPosGame() {
    const int word = question();
    flyToSlot(card(word), kMiddleSlot);
    flyToSlot(picture(word), kMiddleSlot);
    const List<std::string> letters = wordLetters();
    const auto balls = get<ItemGird>();
    balls->words = letters;
    balls->Play();
    const auto slots = get<GirdWord>();
    slots->words = letters;
    slots->Play();
    // The slots hold their letters from the start, but out of sight. `CheckOnItemGame` reads the
    // hidden label to judge a ball, and `pickRight` reveals it.
    for (const Ref<Node>& place : slots->ballSaves) {
        place->child(kLetter).hide();
    }
}

void SpellingLesson::stepGameWord() {
    const int asked = _randomWords[countWord];
    openInput();
    get<ItemGird>()->showDropThree(asked);
    // Misses are counted per letter, so each letter has `FAILMAX` tries of its own.
    _countFail = 0;
    if (letters_.hidesOtherHighlights) {
        for (const Ref<Node>& place : get<GirdWord>()->ballSaves) {
            place->child(kSlotHighlight).hide();
        }
    }
    slot(asked).child(kSlotHighlight).show();
}

void SpellingLesson::CheckOnItemGame(Node& item) {
    if (!get<ItemGird>()->ballSaves.contains(Ref<Node>(item)) || !claimAnswer()) {
        return;
    }
    closeInput();
    itemGame(kMarker).bringToFront();
    const int asked = _randomWords[countWord];
    // Texts are compared, not places, so in a word such as BOOK the ball of either O is right for
    // both O slots.
    const bool right = item.child(kLetter).get<Label>()->text() == slot(asked).child(kLetter).get<Label>()->text();
    markAnswer(item, right);
    after(letters_.markRests, [this] { clearMark(); });
    if (right) {
        pickRight(item, asked);
    } else {
        after(secondsOf(letters_.missToRetry), [this] { retry(); });
    }
}

void SpellingLesson::pickRight(Node& ball, int asked) {
    slot(asked).child(kSlotHighlight).hide();
    const Ref<Node> dropped = ball;
    tween::moveRect(ball, slot(asked).localPosition(), letters_.letterFlight)
        .ease(Ease::InBounce)
        .then(this, [this, dropped, asked] {
            dropped->hide();
            slot(asked).child(kLetter).show();
            after(secondsOf(letters_.landingToNextLetter), [this] { changeWord(); });
        });
}

void SpellingLesson::checkFail() {
    if (letters_.givesUp && _countFail >= FAILMAX) {
        after(secondsOf({.timeDelays = 0.5F}), [this] { changeWord(); });
        _countFail = 0;
        // The point lost never takes the score below zero: 4 becomes 3, and 0 stays 0.
        score = std::max(score - 1, 0);
        return;
    }
    // Both the turn and the letter must be unchanged when the wait ends, or the callback would
    // open the input for a letter that it was not meant for.
    after(secondsOf(letters_.retryToInput), [this, turn = _count, letter = countWord] {
        if (turn == _count && letter == countWord) {
            openInput();
        }
    });
}

void SpellingLesson::changeWord() {
    // The place moves on at once, but the choice of what follows is made after the wait. In a
    // three-letter word the third call makes it 3, which equals the count and ends the word.
    ++countWord;
    after(secondsOf(letters_.betweenLetters),
          [this] { countWord < _randomWords.count() ? stepGameWord() : checkNextGame(); });
}

void SpellingLesson::checkNextGame() {
    // `openTurn` does not reset the place, so without this the next word would start past the end
    // of its order.
    countWord = 0;
    const int word = question();
    const Ref<Node> spelt = picture(word);
    // The flight and the two waits below start together and none waits for another, so the paces
    // alone decide which ends first.
    tween::moveRect(picture(word), card(word).localPosition(), letters_.pictureFlight).then(this, [this, spelt] {
        collectPicture(*spelt, copyScale());
        spelt->hide();
    });
    addScore();
    get<GirdWord>()->showDrop();
    after(secondsOf(letters_.toSlotsGone), [this, word] {
        get<GirdWord>()->Destroy();
        if (letters_.writesWordOnCard) {
            card(word).child(kLabelHolder).show();
        }
    });
    after(secondsOf(letters_.toWordRead), [this] {
        readWord();
        after(secondsOf(letters_.wordToTurnEnd), [this] { changeScene(); });
    });
}

void SpellingLesson::readWord() {
    narrate(wordClip());
    writeWord("play");
}

void SpellingLesson::changeScene() {
    // With 10 questions, `_count` is 9 on the last one; 9 + 1 is not below 10, so `keepsLastBalls`
    // leaves those balls in place.
    if (!letters_.keepsLastBalls || _count + 1 < questionCount()) {
        get<ItemGird>()->Destroy();
    }
    PhonicsLesson::changeScene();
}

} // namespace lessons
