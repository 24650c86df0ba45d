#pragma once

#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// A card of `GameMemory`. Its parts are found by their places: the first child is the face, which takes the taps and
/// holds the picture, which holds the cover; the second child holds the sparkle.
class ItemMemoryController final : public Component {
public:
    Node& face() const { return node().child(0); }
    Picture& picture() const { return face().child(0).get<Image>()->picture; }

    void setTappable(bool tappable) const;
    /// Swaps the cover for the picture, or back, once the card has turned.
    void showPicture(bool shown) const;
    void sparkle() const;

    Sound AudioClip;
};

/// Card pairs. Every answer lies face down twice, and the child turns two cards at a time, hearing each one's word.
/// A pair stays up; any other two turn back.
class GameMemory final : public QuizGame {
public:
    GameMemory() : QuizGame({.needsCount = true}) {}
    static void describe(Schema& schema);

    Template Item;
    Ref<Node> PoolItem; ///< Has a grid layout. The question's text gives its columns, or its rows if it has `rows` set.
    Sound AudioLatBai;  ///< A card turns.
    Sound AudioDung;    ///< A pair.
    Sound AudioSai;     ///< No pair.

private:
    using Card = Ref<ItemMemoryController>;

    Routine LoadWave() override { return SetSateItemInPool(); }
    Routine SetSateItemInPool();
    void addCard();
    void layOutGrid();

    void turnUp(Card card);
    void turnBack(Card card);
    Routine CheckTrueFalse();
    void endAttempt();
    void CountTrue();
    Routine CheckWave();

    List<Ref<Node>> listItem;
    List<Card> listItemSelect; ///< Turned up and not yet judged.
    Picture spriteFist;
    Picture spriteSecond;
    int countClick = 0;
    bool blockInteractive = false;
    int countTrue = 0;
    int totalTrue = 0;
};

} // namespace lessons
