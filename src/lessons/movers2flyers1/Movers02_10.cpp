/*
 * Builds an answer from a lead text and two tile words. Choosing the lead brings out the boards of
 * tiles, which a reset had hidden. The first word that lands rewrites the first panel's choices,
 * and the second puts its board away and may start the check. The answer is then the captions of
 * the three gaps in a row, while the text chosen from the first panel stays out of it.
 */
#include "lessons/movers2flyers1/Movers02_10.h"

#include "effects/boards/scene/keyWordBoards.h"

namespace lessons::movers02_10 {

ENGINE_COMPONENT(Movers02_10, "Movers02_10");

Movers02_10::Movers02_10() : SentenceBoard({}) {}

SentenceBoard::TapTable Movers02_10::taps() {
    TapTable table = SentenceBoard::taps();
    // Each of these arrows vanishes when tapped and shows another in its place, so a panel can be
    // opened and closed in turn.
    table["arrow0"] = {.vanishes = true, .shows = {kOpenPanelArrow}, .hides = {kPanel}};
    table["arrow00"] = {.vanishes = true, .shows = {kOpenSecondArrow}, .hides = {kSecondPanel}};
    table["arrow10"] = {.vanishes = true, .shows = {kCloseSecondArrow, kSecondPanel}};
    table["One"].then = [this](Node& tile) { takeWord(tile, kFirstGap, &Movers02_10::landFirstWord); };
    table["Two"].then = [this](Node& tile) { takeWord(tile, kSecondGap, &Movers02_10::landSecondWord); };
    table["content0"] = {.hides = {kPanel}, .then = [this](Node& choice) {
                             write(kChosenText, labelOf(choice).text());
                             moveBroad(false);
                         }};
    table["content00"] = {.shows = {kFirstBoard, kSecondBoard}, .hides = {kSecondPanel}, .then = [this](Node& choice) {
                              chooseLead(choice);
                          }};
    return table;
}

// Both rows share this flight and differ only in the gap and the landing method. The method
// pointer is captured by value because the word lands after this call has returned.
void Movers02_10::takeWord(Node& tile, int gap, void (Movers02_10::*land)(const std::string&)) {
    show({kFlyingWord});
    flyWord(tile, gap, {config::Delay}, [this, land](const std::string& word) {
        hide({kFlyingWord});
        (this->*land)(word);
    });
}

void Movers02_10::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    // kChoices starts at the usual board's kLeftPart, so the choices are written after the base
    // call to have the last word in those entries.
    updateContent(asked);
    hide({kClosePanelArrow, kOpenPanelArrow});
    const wordManagers& parts = content().Words[asked];
    const Node& panel = itemGame(kSecondPanel);
    labelOf(panel.child(0)).setText(parts.wordLeft);
    labelOf(panel.child(1)).setText(parts.wordBetween);
    labelOf(panel.child(2)).setText(parts.wordRight);
    placeHint(asked);
}

void Movers02_10::updateContent(int index) {
    write(kChoices, texts().clipOne[index]);
    write(kChoices + 1, texts().clipTwo[index]);
    write(kChoices + 2, texts().clipThree[index]);
}

void Movers02_10::resetGame() {
    SentenceBoard::resetGame();
    write(kHint, "");
    captionOf(itemGame(kLeadHolder)).setText("");
    hide({kSecondBoard, kFirstBoard});
    // Since the lead is emptied, its panel is offered again.
    show({kOpenSecondArrow});
    hide({kCloseSecondArrow});
}

void Movers02_10::chooseLead(const Node& choice) {
    write(kLeadText, labelOf(choice).text());
    moveBroad(true);
}

void Movers02_10::landFirstWord(const std::string& word) {
    show({kOpenPanelArrow});
    SentenceBoard::landFirstWord(word);
    // The place of the word in btnWords picks the choices: the third word gives index 2, and so
    // clipOne[2], clipTwo[2] and clipThree[2].
    updateContent(ShuffleArray::findIdbyContent(word, content().btnWords));
}

void Movers02_10::landSecondWord(const std::string& word) {
    write(kSecondWord, word);
    hide({kSecondBoard});
    checkIfAutomatic();
}

// The captions are joined with nothing between them: "It", "is" and "red" give "Itisred". Any
// space has to come from the captions themselves.
std::string Movers02_10::givenAnswer() const {
    return captionOf(itemGame(kLeadHolder)).text() + captionOf(itemGame(kFirstGap)).text() +
           captionOf(itemGame(kSecondGap)).text();
}

std::string Movers02_10::expectedAnswer(int asked) const {
    return texts(1).clipOne[asked];
}

void Movers02_10::showSentence(int asked) {
    popup()->PlayByStyle({texts(1).clipTwo[asked], ""});
}

void Movers02_10::readSentence(int asked) {
    // Set before the reading starts, so the boards move back while it is under way.
    after(config::MOVE, [this] { moveBroad(false); });
    SentenceBoard::readSentence(asked);
}

void Movers02_10::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVMovers02_10>(ListEnds);
}

} // namespace lessons::movers02_10
