/*
 * Fills the first gap from a panel and the second from the first row of tiles. A panel choice
 * writes its word and moves the boards; with ischoin it also cuts the row to three tiles. The
 * tapped tile then flies off, and its landing writes the second gap and may start the check. The
 * row and its first three places are recorded when the content is shown, and the cut relies on
 * that record.
 */
#include "lessons/movers2flyers1/Movers02_08.h"

#include "core/nodeLists.h"
#include "effects/boards/scene/keyWordBoards.h"

namespace lessons::movers02_08 {

namespace {
constexpr int kChoices = 3;
/// The first word's tiles fly here when only three of them are offered.
constexpr int kChoiceGap = SentenceBoard::kSentenceFrame;
} // namespace

ENGINE_COMPONENT(Movers02_08, "Movers02_08");

Movers02_08::Movers02_08()
    : SentenceBoard({.boards = {config::Delay, Ease::Linear},
                     .firstWord = {config::Delay, Ease::Default},
                     .clearsFlyingWord = true,
                     .changeAfterReading = {config::CHANGE + config::MOVE},
                     .retryAfterWrong = config::Delay + config::CHANGE}) {}

void Movers02_08::describe(Schema& schema) {
    SentenceBoard::describe(schema);
    schema.optional("ischoin", &Movers02_08::ischoin);
}

SentenceBoard::TapTable Movers02_08::taps() {
    TapTable table = SentenceBoard::taps();
    // Only the action is replaced, so the rest of the usual entry stays. ischoin changes where the
    // tile flies, not where its word is written.
    table["One"].then = [this](Node& tile) {
        flyWord(tile, ischoin ? kChoiceGap : kSecondGap, {config::Delay, Ease::Default},
                [this](const std::string& word) { landFirstWord(word); });
    };
    table["content0"] = {.hides = {kPanel}, .then = [this](Node& choice) { chooseFirstWord(choice); }};
    return table;
}

void Movers02_08::showAllContent() {
    SentenceBoard::showAllContent();
    // Emptied first, so that showing the content again does not double the row. The places must be
    // read before showPosChoin parks any tile, and it needs three of them, hence at least three
    // questions.
    gameChoin.clear();
    posBegin.clear();
    for (int tile = 0; tile < questionCount(); ++tile) {
        gameChoin.push_back(content().image[tile]->node());
        if (tile < kChoices) {
            posBegin.push_back(gameChoin.back()->localPosition());
        }
    }
}

void Movers02_08::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    hide({kClosePanelArrow});
    show({kOpenPanelArrow});
    placeHint(asked);
}

void Movers02_08::resetGame() {
    SentenceBoard::resetGame();
    moveBroad(false);
}

// Despite its name this fills the second gap, because the first belongs to the panel.
void Movers02_08::landFirstWord(const std::string& word) {
    show({kOpenPanelArrow});
    captionOf(itemGame(kSecondGap)).setText(word);
    checkIfAutomatic();
}

void Movers02_08::landSecondWord(const std::string& word) {
    write(kSecondWord, word);
}

void Movers02_08::chooseFirstWord(const Node& choice) {
    write(kFirstWord, labelOf(choice).text());
    moveBroad(true);
    if (ischoin) {
        showPosChoin();
    }
}

void Movers02_08::showPosChoin() {
    const std::string& right = content().btnWords[question()];
    const List<Ref<Node>> choices =
        ShuffleArray::findThree(gameChoin, [&right](const Node& tile) { return captionOf(tile).text() == right; });
    // The three choices are in gameChoin too, so parking has to come before placing or it would
    // undo it. Of six tiles, six are parked and three come back to places 0, 1 and 2.
    parkAll(gameChoin);
    for (int place = 0; place < kChoices; ++place) {
        choices[place]->setLocalPosition(posBegin[place]);
    }
}

void Movers02_08::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVMovers02_04>(ListEnds);
}

} // namespace lessons::movers02_08
