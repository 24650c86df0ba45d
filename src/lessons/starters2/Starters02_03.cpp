/*
 * Runs a two-word sentence board whose boards slide by themselves: the first word's landing sends
 * them to each other's place, and the second's checks the answer and brings them home. Several
 * overrides let `SentenceBoard` do its work first and then take back what this lesson goes
 * without, chiefly the check button. `taps` rewires the two arrows that slide the boards by hand.
 */
#include "lessons/starters2/Starters02_03.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons::starters02_03 {

namespace {
constexpr LessonWait kBeforeNextQuestion{config::CHANGE / 2};
} // namespace

ENGINE_COMPONENT(Starters02_03, "Starters02_03");

Starters02_03::Starters02_03()
    : SentenceBoard({.lesson = {.questions = &FullData::btnWords,
                                .beforeNextQuestion = kBeforeNextQuestion,
                                .beforeFinish = {config::CHANGE}},
                     .answers = &wordByClip::clipThree,
                     .firstWord = {config::Delay},
                     .secondWord = {config::Delay},
                     .clearsFlyingWord = true,
                     .drawsWay = true,
                     .wayHalves = true}) {}

void Starters02_03::setZQKEvent() {
    SentenceBoard::setZQKEvent();
    hide({kSwapBoardsArrow, kBoardsHomeArrow, kCheckButton});
}

void Starters02_03::drawOrder() {
    _randoms = ShuffleArray::choinRD(ISNORANDOM, questionCount());
}

void Starters02_03::CheckOnEventGame(int code) {
    if (code != LearnEvent::START && code != LearnEvent::REPLAY) {
        logDebug("none");
    }
    SentenceBoard::CheckOnEventGame(code);
}

SentenceBoard::TapTable Starters02_03::taps() {
    TapTable table = SentenceBoard::taps();
    table.erase("arrow0");
    table.erase("arrow1");
    // Each of these arrows slides the boards and brings up the arrow for the way back: `arrow3`
    // sends them home, `arrow4` swaps them.
    table["arrow3"].then = [this](Node&) { moveBoard(true); };
    table["arrow3"].shows = {kSwapBoardsArrow};
    table["arrow4"].then = [this](Node&) { moveBoard(false); };
    table["arrow4"].shows = {kBoardsHomeArrow};
    // The capture takes the base's action before this one replaces it, so that `fly` can still run
    // it once the tile's first child is shown.
    table["One"].then = [fly = table["One"].then](Node& tile) {
        if (tile.childCount() > 0) {
            tile.child(0).show();
        }
        fly(tile);
    };
    return table;
}

List<std::string> Starters02_03::tileWords() const {
    List<std::string> words = SentenceBoard::tileWords();
    if (!_randomChoin) {
        // Brings the second half to the front: with 3 questions, a b c d e f becomes d e f a b c.
        // The list must hold at least `questionCount()` words.
        std::rotate(words.begin(), words.begin() + questionCount(), words.end());
    }
    return words;
}

void Starters02_03::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    // Comes after the base call, so the button ends up hidden even if the base shows it.
    hide({kCheckButton});
}

void Starters02_03::promptQuestion(int asked) {
    showQuestionPicture(asked);
    // Input opens only with the reading, so the picture stands alone for one `CHANGE`.
    laterInTry(config::CHANGE, [this, asked] {
        narrate(reading(asked));
        openInput();
    });
}

void Starters02_03::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    moveBoard(false);
}

void Starters02_03::landSecondWord(const std::string& word) {
    // The base is not called here. The word is written and input closed before the check, and the
    // boards go home last.
    write(kSecondWord, word);
    closeInput();
    autoCheck();
    moveBoard(true);
}

void Starters02_03::combackGame() {
    SentenceBoard::combackGame();
    hide({kCheckButton});
}

void Starters02_03::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVStarters02_03>(ListEnds, _randomChoin, boardArrows());
}

} // namespace lessons::starters02_03
