/*
 * Adds a hair question to the sentence board through its tap table and overrides. A button slides
 * in one of three windows, a tap on a hair there stores its id in `_currentStr`, and
 * `autoCheckHair` settles that string against the question's entry in `clipThree`. The same string
 * is what the board gets as the expected answer, so `chooseHair` has to run before either check
 * means anything for the present question.
 */
#include "lessons/starters1/Movers01_06.h"

#include "core/relays/ItemClick.h"
#include "core/widgets/pictureViews.h"
#include "effects/boards/scene/sentenceBoards.h"
#include "lessons/starters1/Starters01_21.h"

namespace lessons::movers01_06 {

namespace {

constexpr float kRetrySeconds = 3.5F;
constexpr Vec3 kWindowStart{600, 0, 0}; ///< The window's local position when it begins to slide.
constexpr int kHairClip = 4;            ///< In the effect bank.
constexpr int kWindowClip = 6;

SentenceBoardSettings settings() {
    SentenceBoardSettings board = arrowChoiceBoard();
    board.boards = {config::MOVE};
    board.firstWord = {config::Delay};
    board.secondWord = {config::Delay};
    board.retryAfterWrong = kRetrySeconds;
    return board;
}

} // namespace

ENGINE_COMPONENT(Movers01_06, "Movers01_06");

Movers01_06::Movers01_06() : SentenceBoard(settings()) {}

void Movers01_06::describe(Schema& schema) {
    SentenceBoard::describe(schema);
    schema.optional("IsAutoCheck", &Movers01_06::IsAutoCheck);
}

SentenceBoard::TapTable Movers01_06::taps() {
    // Starting from the base table keeps the board's own taps; an entry set below replaces a base
    // entry of the same name.
    TapTable table = SentenceBoard::taps();
    table["btncheckHair"] = {.vanishes = true, .then = [this](Node&) { autoCheckHair(); }};
    table["Hair"] = {.then = [this](Node& hair) { chooseHair(hair); }};
    table["Blond"] = {.then = [this](Node&) { showWindow(kBlondWindow); }};
    table["Brown"] = {.then = [this](Node&) { showWindow(kBrownWindow); }};
    table["Dark"] = {.then = [this](Node&) { showWindow(kDarkWindow); }};
    return table;
}

void Movers01_06::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    write(kLeadText, "");
    closePanel();
    if (popup()) {
        popup()->playReadByPopup({content().contents[asked], ""}, 0);
    }
}

void Movers01_06::promptQuestion(int asked) {
    // The reading starts at half of `TIMEPPLAY` and the child is invited to answer at the full
    // time.
    after(TIMEPPLAY / 2, [this, asked] { narrate(reading(asked)); });
    laterInTry(TIMEPPLAY, [this] { inviteAnswer(); });
}

void Movers01_06::chooseHair(const Node& hair) {
    playEffect(kHairClip);
    const std::string& id = hair.get<AnswerItem>()->id;
    if (const auto view = get<viewScreen>()) {
        hide({kPictureCover});
        // The place of the id among `btnWords` picks the picture from `scenes`, so the two lists
        // must be in the same order.
        view->PlayNoneRandom(ShuffleArray::findIdbyContent(id, content().btnWords), content().scenes);
    }
    _currentStr = id;
    if (IsAutoCheck) {
        laterInTry(config::MOVE, [this] { autoCheckHair(); });
    }
}

void Movers01_06::autoCheckHair() {
    closeInput();
    settle(_currentStr, texts().clipThree[question()]);
}

void Movers01_06::showWindow(int stt) {
    hide({kBlondWindow, kBrownWindow, kDarkWindow});
    Node& window = itemGame(stt);
    window.show();
    playEffect(kWindowClip);
    // Read before the next line moves the window: where it stands now is the target of the slide.
    const Vec3 place = window.localPosition();
    window.setLocalPosition(kWindowStart);
    tween::moveRect(window, place, config::MOVE).ease(Ease::InElastic);
}

void Movers01_06::showSentence(int asked) {
    popup()->playReadByPopup({content().contents[asked]}, 0);
}

void Movers01_06::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVStarters01_21>(ListEnds);
}

} // namespace lessons::movers01_06
