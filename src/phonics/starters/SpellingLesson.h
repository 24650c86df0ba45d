#pragma once

#include "phonics/starters/PhonicsLesson.h"

namespace lessons {

class GirdWord;
class ItemGird;

/// The pace of a spelling turn, letter by letter, and the habits of its word's end.
struct SpellingPace {
    float letterFlight = config::Delay; ///< Of a right ball to its slot.
    /// From a ball's landing to `changeWord`.
    LessonWait landingToNextLetter = {config::CHANGE / 2};
    /// From a wrong ball to the mark's rest, the miss counted and `checkFail`.
    LessonWait missToRetry = {config::Delay};
    float markRests = config::MOVE; ///< From any ball to the mark's rest.
    LessonWait retryToInput = {.timeDelays = 1};
    /// From `changeWord` to the next letter, or to the word's end.
    LessonWait betweenLetters = {config::CHANGE / 2};
    bool hidesOtherHighlights = true; ///< Otherwise each slot keeps its highlight until it is filled.
    /// The `FAILMAX`-th miss gives a letter up, leaving its slot empty, and costs a point.
    bool givesUp = false;
    float pictureFlight = config::Delay; ///< Of the picture into its card as the word is spelt.
    float copyScale = PhonicsPace::kSmallCopyScale;
    LessonWait toSlotsGone = {config::CHANGE / 2}; ///< From the word's end to the slots' removal.
    LessonWait toWordRead = {config::CHANGE / 2};  ///< From the word's end to its reading.
    LessonWait wordToTurnEnd = {config::CHANGE / 2};
    bool keepsLastBalls = true; ///< The last word's balls stay when the lesson ends.
    /// The card's label comes back with the slots' removal, and shows the word as it is read.
    bool writesWordOnCard = true;
    bool showsSpeaker = true; ///< The card's speaker is in sight while the word is spelt.
};

/// A phonics lesson whose turn spells its word. The word's card and picture come to the middle slot, and a slot stands
/// for each of its letters (`GirdWord`). The letters are asked in an order drawn for each word: the asked slot lights
/// up, and three letter balls of the word (`ItemGird`) offer the asked letter and two others. The right ball drops
/// into its slot; a wrong one is marked and tried again. When each letter has been asked the picture flies into the
/// card, is filed for the end board, and the word is read.
///
/// Only the letter balls are judged: the pictures and their copies may keep a tap of their own. A word that the scene
/// cannot spell (fewer than three letters, no slot lay-out for its length, no three-ball row, a card without its three
/// parts) is logged and passed over.
class SpellingLesson : public PhonicsLesson {
public:
    static void describe(Schema& schema);

    /// Reopens the input on the same letter, or gives the letter up where the pace says so.
    void checkFail() override;

protected:
    enum SlotPart { kLetter, kSlotHighlight };
    enum { kMiddleSlot = 1 };

    SpellingLesson(const PhonicsPace& turns, const SpellingPace& letters);

    /// Lays the word out, and asks its first letter.
    void openTurn() override;
    /// The card and the picture to the middle slot, the balls and the empty slots of the word.
    void setPosGame() override;
    /// Asks the letter of `_randomWords[countWord]`.
    virtual void stepGameWord();
    void CheckOnItemGame(Node& item) override;
    /// Goes on to the next letter, or to the word's end.
    virtual void changeWord();
    /// Files the spelt word's picture, scores, and reads the word.
    virtual void checkNextGame();
    /// The word's reading, once the slots are gone: written on the card by default.
    virtual void readWord();
    /// Takes the balls away, but for the last word's where the pace keeps them.
    void changeScene() override;

    /// After the lay-out, before the first letter.
    virtual void beginWord() {}
    virtual float copyScale() const { return letters_.copyScale; }

    /// The letters of the present word, in upper case.
    List<std::string> wordLetters() const;
    Node& slot(int letter) const;

    List<int> _randomWords; ///< The order in which the word's letters are asked, by their place.
    int countWord = 0;      ///< The place in it.

private:
    /// Whether the scene can spell the present word. Logs what it lacks.
    bool canSpell() const;
    void pickRight(Node& ball, int asked);

    SpellingPace letters_;
};

} // namespace lessons
