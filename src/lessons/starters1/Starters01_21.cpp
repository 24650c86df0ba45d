/*
 * Sets up a sentence board whose two boards change places around the first word. inviteAnswer
 * opens the input and moves them one way, and landFirstWord moves them back after the base class
 * has placed the word.
 */
#include "lessons/starters1/Starters01_21.h"

#include "effects/boards/scene/sentenceBoards.h"

namespace lessons {

namespace {
constexpr float kReadingSeconds = 0.3F;
} // namespace

ENGINE_COMPONENT(Starters01_21, "Starters01_21");

// Starters02_23 starts from these settings too, so a change here also reaches that lesson.
SentenceBoardSettings arrowChoiceBoard() {
    return {.lesson = {.questions = &FullData::btnWords},
            .answers = &wordByClip::clipThree,
            .clearsFlyingWord = true,
            .readingAfterRight = kReadingSeconds};
}

Starters01_21::Starters01_21() : SentenceBoard(arrowChoiceBoard()) {}

SentenceBoard::TapTable Starters01_21::taps() {
    TapTable table = SentenceBoard::taps();
    // Changes one property of one entry and keeps the rest of the base table.
    table["content0"].vanishes = true;
    return table;
}

void Starters01_21::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    // Comes after the base call, so the lead text ends up empty whatever was written there before.
    write(kLeadText, "");
    closePanel();
}

void Starters01_21::inviteAnswer() {
    openInput();
    moveBroad(true);
}

void Starters01_21::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    moveBroad(false);
}

void Starters01_21::showSentence(int asked) {
    popup()->playReadByPopup({content().contents[asked]}, 0);
}

void Starters01_21::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVStarters01_21>(ListEnds);
}

} // namespace lessons
