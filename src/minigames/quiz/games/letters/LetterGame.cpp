/*
 * Splits the question's text into single upper-case letters and reports the first one that
 * `ListChar` lacks, or an empty string when none is missing; `entryFor` relies on that check,
 * since it dereferences whatever `find` returns.
 */
#include "minigames/quiz/games/letters/LetterGame.h"

namespace lessons {

void LetterGame::describe(Schema& schema) {
    QuizGame::describe(schema);
    schema.required("ListChar", &LetterGame::ListChar);
}

List<std::string> LetterGame::lettersOfWord() const {
    return characters(upperCase(trimmed(question().TextQues)));
}

std::string LetterGame::ownObstacle() const {
    for (const std::string& letter : lettersOfWord()) {
        if (CharSprite::find(ListChar, letter) == nullptr) {
            return concat("there is no letter \"", letter, "\"");
        }
    }
    return {};
}

void LetterGame::bringIntoWorld(Ref<Node> point, Ref<Node> canvas, Ref<Node> parent) {
    point->setParent(canvas);
    point->setParent(parent);
}

} // namespace lessons
