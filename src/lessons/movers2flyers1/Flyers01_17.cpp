/*
 * Runs a fill-the-gap board. `showQuestion` writes the sentence and its three choices, the tap
 * table opens and closes their panel, and `choose` puts the picked word in the gap, where
 * `givenAnswer` reads it back for the check. A wrong check ends in `reject`, which gives another
 * try or fails the question.
 */
#include "lessons/movers2flyers1/Flyers01_17.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons::flyers01_17 {

namespace {
constexpr LessonWait kBetweenQuestions{1.5F * config::CHANGE};
constexpr float kAfterWrong = 0.5F * config::CHANGE;
} // namespace

ENGINE_COMPONENT(Flyers01_17, "Flyers01_17");

Flyers01_17::Flyers01_17()
    : SentenceBoard({.lesson = {.beforeNextQuestion = kBetweenQuestions, .beforeFinish = kBetweenQuestions},
                     .changeAfterReading = {config::CHANGE}}) {}

SentenceBoard::TapTable Flyers01_17::taps() {
    // Only the check button's action is taken from the usual table; the table returned holds just
    // the five names below.
    TapTable usual = SentenceBoard::taps();
    // Shared by two arrows: either one goes away when tapped, closes the choices and brings back
    // the arrow that opens them.
    const Tap closePanel{.vanishes = true, .shows = {kOpenArrow}, .hides = {kChoices}};
    return {
        {"arrow0", closePanel},
        {"arrow00", closePanel},
        {"arrow1", {.vanishes = true, .shows = {kCloseArrow, kChoices}}},
        {"content00",
         {.shows = {kFrame, kCheckButton, kOpenArrow},
          .hides = {kChoices, kCloseArrow},
          .then = [this](Node& choice) { choose(choice); }}},
        // It hides without vanishing, so that a new question does not bring it back.
        {"btncheck", {.hides = {kCheckButton}, .then = usual["btncheck"].then}},
    };
}

void Flyers01_17::choose(const Node& choice) {
    write(kChosenWord, labelOf(choice).text());
    checkIfAutomatic();
}

void Flyers01_17::showQuestion(int asked) {
    popup()->PlayByStyle({"", ""});
    // Nothing can be checked while the gap is empty; picking a choice shows the button again.
    hide({kCheckButton});
    const wordManagers& parts = content().Words[asked];
    write(kLeadText, parts.word);
    // A new question starts with an empty gap, not the last question's answer; a retry keeps the child's word.
    write(kChosenWord, "");
    show({kFrame, kChosenWord});
    const Node& choices = itemGame(kChoices);
    labelOf(choices.child(0)).setText(parts.wordLeft);
    labelOf(choices.child(1)).setText(parts.wordBetween);
    labelOf(choices.child(2)).setText(parts.wordRight);
    write(kSentence, content().contents[asked]);
}

void Flyers01_17::resetGame() {
    // Comes before the show and hide calls, so that they decide which arrow is seen, whatever this
    // has returned.
    bringBack();
    // `fail` is left alone, because `showResults` needs the total of the run.
    _countFail = 0;
    write(kFrame, "");
    write(kUnused, "");
    show({kInvitation, kOpenArrow});
    hide({kCloseArrow});
}

void Flyers01_17::showSentence(int /*asked*/) {
    write(kSentence, "");
    write(kLeadText, "");
}

void Flyers01_17::readSentence(int asked) {
    after(config::MOVE, [this, asked] { popup()->PlayByStyle({content().btnWords[asked], ""}); });
    SentenceBoard::readSentence(asked);
}

void Flyers01_17::reject() {
    popup()->NoPlayEvent();
    ++_countFail;
    ++fail;
    if (_countFail >= FAILMAX) {
        // With a `FAILMAX` of 3, two wrong checks lead to another try and the third comes here.
        // The turn is decided at once, before the delayed change of scene.
        decideTurn(false);
        after(kAfterWrong, [this] { changeScene(); });
    } else {
        after(kAfterWrong, [this] { combackGame(); });
    }
}

void Flyers01_17::showResults(const List<int>& ListEnds) {
    handTo<StandFinishTVFlyers01_17>(ListEnds);
    captionReplay(fail > 0);
}

} // namespace lessons::flyers01_17
