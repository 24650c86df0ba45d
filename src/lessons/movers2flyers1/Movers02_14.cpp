/*
 * Runs a sentence board in one of two ways, with _randomChoin choosing the words of the second row
 * and passed on to the final board. Each move of the boards made here goes through BroadGame,
 * which also opens the input.
 */
#include "lessons/movers2flyers1/Movers02_14.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons::movers02_14 {

ENGINE_COMPONENT(Movers02_14, "Movers02_14");

Movers02_14::Movers02_14()
    : SentenceBoard({.lesson = {.questions = &FullData::btnWords},
                     .answers = &wordByClip::clipThree,
                     .drawsWay = true,
                     .wayHalves = true}) {}

void Movers02_14::BroadGame(bool isMove) {
    moveBroad(isMove);
    openInput();
}

SentenceBoard::TapTable Movers02_14::taps() {
    TapTable table = SentenceBoard::taps();
    table["arrow3"].then = [this](Node&) { BroadGame(true); };
    table["arrow4"].then = [this](Node&) { BroadGame(false); };
    // Without these entries the two arrows lose their usual taps.
    table.erase("arrow0");
    table.erase("arrow1");
    return table;
}

void Movers02_14::resetGame() {
    SentenceBoard::resetGame();
    BroadGame(true);
}

void Movers02_14::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    // The opposite of the move in resetGame, so the boards swap once the first word is in.
    BroadGame(false);
}

void Movers02_14::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVMovers02_14>(ListEnds, _randomChoin, boardArrows());
}

} // namespace lessons::movers02_14
