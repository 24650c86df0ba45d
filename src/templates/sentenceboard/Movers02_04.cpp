/*
 * Adapts the sentence board so that the first word can also be chosen from a panel. The tap table
 * of the base is changed row by row, and the overridden steps run the base first and then adjust
 * what it has shown. A choice made in the first question is checked at once.
 */
#include "templates/sentenceboard/Movers02_04.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons {

namespace {
constexpr float kRetrySeconds = 3.5F;
/// The question that a choice from the panel completes.
constexpr int kCheckedByChoice = 0;
} // namespace

ENGINE_COMPONENT(Movers02_04, "Movers02_04");

Movers02_04::Movers02_04()
    : SentenceBoard({.lesson = {.habits = {.introShowsEndPage = true},
                                .beforeNextQuestion = {config::CHANGE},
                                .beforeFinish = {config::CHANGE}},
                     .retryAfterWrong = kRetrySeconds}) {}

SentenceBoard::TapTable Movers02_04::taps() {
    TapTable table = SentenceBoard::taps();
    // Both board arrows stay after a tap, so the boards can be swapped back and forth.
    table["arrow3"].vanishes = false;
    table["arrow4"].vanishes = false;
    table["content0"] = {.hides = {kPanel}, .then = [this](Node& choice) { chooseFirstWord(choice); }};
    return table;
}

void Movers02_04::chooseFirstWord(const Node& choice) {
    write(kFirstWord, labelOf(choice).text());
    moveBroad(false);
    if (question() == kCheckedByChoice) {
        autoCheck();
    }
}

void Movers02_04::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    hide({kClosePanelArrow, kOpenPanelArrow});
    // Has to follow the base, which shows all gap items, while this hides the second gap when no
    // second word is missing.
    placeHint(asked);
}

void Movers02_04::resetGame() {
    SentenceBoard::resetGame();
    // Runs on a retry as well, so each try starts with the boards at home.
    moveBroad(true);
}

void Movers02_04::landFirstWord(const std::string& word) {
    SentenceBoard::landFirstWord(word);
    show({kOpenPanelArrow});
}

void Movers02_04::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVMovers02_04>(ListEnds);
}

} // namespace lessons
