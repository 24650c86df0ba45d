/*
 * Varies the arrow-choice sentence board with its own timings, a lead text for each question and
 * an optional automatic check. The first word may start that check by itself, and after a right
 * answer showSentence rewords the stored sentence.
 */
#include "lessons/starters1/Starters02_23.h"

#include "effects/boards/scene/sentenceBoards.h"
#include "lessons/starters1/Starters01_21.h"

namespace lessons::starters02_23 {

namespace {

constexpr float kRetrySeconds = 3.5F;

SentenceBoardSettings settings() {
    SentenceBoardSettings board = arrowChoiceBoard();
    board.boards = {config::MOVE};
    board.retryAfterWrong = kRetrySeconds;
    return board;
}

} // namespace

ENGINE_COMPONENT(Starters02_23, "Starters02_23");

Starters02_23::Starters02_23() : SentenceBoard(settings()) {}

void Starters02_23::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    write(kLeadText, content().contentAnswer[asked]);
    closePanel();
}

void Starters02_23::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    if (isAutoCheck) {
        // The word's tile hid itself when it was tapped, as the check button does.
        laterInTry(config::Delay, [this] {
            // Closed before the check starts, so that no further tap can change the answer being
            // judged.
            closeInput();
            autoCheck();
        });
    }
}

void Starters02_23::landSecondWord(const std::string& word) {
    write(kSecondWord, word);
}

void Starters02_23::showSentence(int asked) {
    const std::string sentence = replaceAll(content().contents[asked], lowerCase(_currentStr), texts().clipOne[asked]);
    popup()->playReadByPopup({sentence}, 0);
}

void Starters02_23::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVStarters01_21>(ListEnds);
}

} // namespace lessons::starters02_23
