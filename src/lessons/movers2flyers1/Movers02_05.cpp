/*
 * Lets each gap of a sentence be filled by a flying tile or by a choice from a panel. The tap
 * table leads tiles to the usual board's handling and panel choices to the two choose methods,
 * which write the word straight in. A landed word is also compared with the question's answer,
 * which decides whether its mark shows. A reset hides panels, marks and arrows before the next
 * try.
 */
#include "lessons/movers2flyers1/Movers02_05.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons {

namespace {
constexpr LessonWait kBetweenQuestions{1.5F * config::CHANGE};
} // namespace

ENGINE_COMPONENT(Movers02_05, "Movers02_05");

Movers02_05::Movers02_05()
    : SentenceBoard({.lesson = {.beforeNextQuestion = kBetweenQuestions, .beforeFinish = kBetweenQuestions},
                     .findRectSeconds = config::MOVE,
                     .firstWord = {config::Delay},
                     .secondWord = {config::Delay},
                     .changeAfterReading = {.timeDelays = 1},
                     .retryAfterWrong = config::Delay + config::MOVE}) {}

SentenceBoard::TapTable Movers02_05::taps() {
    // The returned table replaces the usual one, so an id left out here has no entry. One and Two
    // are carried over whole, btncheck with its action only.
    TapTable usual = SentenceBoard::taps();
    return {
        {"arrow0", {.shows = {kPanel, kFirstMark}}},
        {"arrow0/yes", {.shows = {kOpenPanelArrow}, .hides = {kPanel}}},
        {"arrow1", {.shows = {kSecondPanel, kCloseSecondArrow}}},
        {"arrow1/yes", {.shows = {kSecondMark}, .hides = {kSecondPanel}}},
        {"arrow3", {.then = [this](Node&) { moveBroad(false); }}},
        {"arrow3/yes", {.then = [this](Node&) { moveBroad(true); }}},
        {"One", usual["One"]},
        {"Two", usual["Two"]},
        {"content0", {.then = [this](Node& choice) { chooseFirstWord(choice); }}},
        {"content1", {.then = [this](Node& choice) { chooseSecondWord(choice); }}},
        {"btncheck", {.then = usual["btncheck"].then}},
    };
}

void Movers02_05::chooseFirstWord(const Node& choice) {
    write(kFirstWord, labelOf(choice).text());
    moveBroad(false);
    hide({kPanel, kFirstMark, kOpenPanelArrow});
}

void Movers02_05::chooseSecondWord(const Node& choice) {
    write(kSecondWord, labelOf(choice).text());
    checkIfAutomatic();
}

void Movers02_05::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    const Node& choices = itemGame(kSecondPanel);
    labelOf(choices.child(0)).setText(texts(1).clipOne[asked]);
    labelOf(choices.child(1)).setText(texts(1).clipTwo[asked]);
    placeHint(asked);
}

// kFirstMark is the same ItemGame entry as kClosePanelArrow, and kCloseSecondArrow the same as
// kSentenceFrame, so hiding them here hides those entries of the usual board.
void Movers02_05::resetGame() {
    SentenceBoard::resetGame();
    hide({kFirstMark, kOpenPanelArrow, kPanel, kCloseSecondArrow, kSecondMark, kSecondPanel});
    moveBroad(true);
}

void Movers02_05::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    show({kOpenPanelArrow});
    // setShown works both ways: a wrong word that lands after a right one takes the mark away
    // again.
    itemGame(kFirstMark).setShown(word == content().btnWords[question()]);
}

void Movers02_05::landSecondWord(const std::string& word) {
    itemGame(kSecondMark).setShown(word == texts().clipOne[question()]);
    write(kSecondWord, word);
}

void Movers02_05::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVMovers02_04>(ListEnds);
}

} // namespace lessons
