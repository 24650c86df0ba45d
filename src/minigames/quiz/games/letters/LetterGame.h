#pragma once

#include "minigames/quiz/CharSprite.h"
#include "minigames/quiz/QuizGame.h"

namespace lessons {

/// A game that takes the question's word apart into letters in the camera's world, whose places come from rows on the
/// canvas. A round is skipped when its word has a character that the letter table lacks.
class LetterGame : public QuizGame {
public:
    static void describe(Schema& schema);

    List<CharSprite> ListChar; ///< In upper case.

protected:
    explicit LetterGame(int stars) : QuizGame({.needsAnswers = false, .needsText = true, .stars = stars}) {}

    /// The round's word in upper case, without the blanks around it.
    List<std::string> lettersOfWord() const;
    const CharSprite& entryFor(std::string_view letter) const { return *CharSprite::find(ListChar, letter); }
    /// Takes a node out of a row and into the world, by way of the canvas. It stays where it is seen.
    static void bringIntoWorld(Ref<Node> point, Ref<Node> canvas, Ref<Node> parent);

    List<std::string> arrChar;

private:
    std::string ownObstacle() const final;
};

} // namespace lessons
