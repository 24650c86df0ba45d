#include "minigames/quiz/games/letters/LetterGame.h"

#include "engine/ui/layout/Arranger.h"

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

void LetterGame::setArranging(Ref<Node> row, bool arranging) {
    for (const Ref<Arranger>& arranger : row->getAll<Arranger>()) {
        arranger->setEnabled(arranging);
    }
}

void LetterGame::bringIntoWorld(Ref<Node> point, Ref<Node> canvas, Ref<Node> parent) {
    point->setParent(canvas);
    point->setParent(parent);
}

} // namespace lessons
