/*
 * Runs a board on which words are tapped into the gaps of a sentence and checked against the
 * expected answer. PlayGame sets up a question and opens a try; CheckOnItemGame looks each tap up
 * in taps_ and carries out its row; flyWord brings a word to its gap; settle closes the try. A
 * right answer is read back before the scene changes, a wrong one leads through reject to
 * combackGame and a new try. tries_ and acceptsTaps_ tie delayed steps to their try, so that none
 * acts on a later one.
 */
#include "templates/sentenceboard/SentenceBoard.h"

#include "core/feedback/motions.h"
#include "core/nodeLists.h"
#include "core/relays/ItemClick.h"
#include "core/widgets/pictureViews.h"

namespace lessons {

namespace {

constexpr float kHintInGapX = 132;

bool isArrow(const Node& item) {
    return item.name().starts_with("arrow");
}

} // namespace

// The base is initialised before the members, so settings.lesson is read before settings is moved
// from.
SentenceBoard::SentenceBoard(SentenceBoardSettings settings)
    : BoardLesson(settings.lesson), settings_(std::move(settings)) {}

void SentenceBoard::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("isAutoCheck", &SentenceBoard::isAutoCheck);
    schema.optional("choinArrow", &SentenceBoard::choinArrow);
}

void SentenceBoard::startBegin() {
    if (settings_.drawsWay) {
        // Drawn once per start and not per question, so all questions that follow go the same way.
        _randomChoin = ShuffleArray::randomBoolean();
    }
    BoardLesson::startBegin();
}

// Rows are keyed by an item's name, or by name and id as in "One/2". Subclasses start from this
// table and change single rows.
SentenceBoard::TapTable SentenceBoard::taps() {
    const auto takeFirstWord = [this](Node& tile) {
        flyWord(tile, kFirstGap, settings_.firstWord, [this](const std::string& word) { landFirstWord(word); });
    };
    const auto takeSecondWord = [this](Node& tile) {
        flyWord(tile, kSecondGap, settings_.secondWord, [this](const std::string& word) { landSecondWord(word); });
    };
    const auto check = [this](Node&) {
        closeInput();
        autoCheck();
    };
    return {
        {"arrow0", {.vanishes = true, .shows = {kOpenPanelArrow}, .hides = {kPanel}}},
        {"arrow1", {.vanishes = true, .shows = {kClosePanelArrow, kPanel}}},
        {"arrow3", {.vanishes = true, .then = [this](Node&) { moveBroad(true); }}},
        {"arrow4", {.vanishes = true, .then = [this](Node&) { moveBroad(false); }}},
        {"One", {.vanishes = true, .then = takeFirstWord}},
        {"Two", {.vanishes = true, .then = takeSecondWord}},
        {"content0", {.then = [this](Node& choice) { write(kFirstWord, labelOf(choice).text()); }}},
        {"btncheck", {.vanishes = true, .then = check}},
    };
}

void SentenceBoard::prepare() {
    // Built here and not in the constructor, where the virtual call would not reach a subclass's
    // table.
    taps_ = taps();
    showAllContent();
}

void SentenceBoard::showAllContent() {
    // Relies on the item numbers from kFirstWord to kRightPart being without gaps, with each of
    // them a text.
    for (int item = kFirstWord; item <= kRightPart; ++item) {
        write(item, "");
    }
    // Entries 0 and 1 are the boards' home places and 2 is the hint's. They must be noted before
    // anything moves.
    _PosOld = localPositionsOf({itemGame(kFirstBoard), itemGame(kSecondBoard), itemGame(kHint)});
    const List<std::string> words = tileWords();
    for (int tile = 0; tile < words.count(); ++tile) {
        captionOf(content().image[tile]->node()).setText(words[tile]);
    }
}

List<std::string> SentenceBoard::tileWords() const {
    // The first row comes before the second: with 3 questions, tiles 0 to 2 hold btnWords and
    // tiles 3 to 5 the second row's words.
    List<std::string> words(2 * questionCount());
    for (int i = 0; i < questionCount(); ++i) {
        words[i] = content().btnWords[i];
        words[questionCount() + i] = secondRowWord(i);
    }
    return words;
}

void SentenceBoard::PlayGame() {
    const int asked = question();
    // Comes first, because the delayed invitation in promptQuestion remembers the number of the
    // try that is open.
    openTry();
    sweep();
    fadeInFindRect(settings_.findRectSeconds);
    _currentStr = expectedAnswer(asked);
    showQuestion(asked);
    resetGame();
    promptQuestion(asked);
}

void SentenceBoard::openTry() {
    ++tries_;
    acceptsTaps_ = true;
}

void SentenceBoard::laterInTry(float seconds, std::function<void()> step) {
    after(seconds, [this, tried = tries_, step = std::move(step)] {
        // A step planned in try 4 is dropped once tries_ is 5, or while no taps are accepted.
        if (tried == tries_ && acceptsTaps_) {
            step();
        }
    });
}

void SentenceBoard::showQuestion(int asked) {
    const wordManagers& parts = content().Words[asked];
    write(kLeadText, parts.word);
    write(kLeftPart, parts.wordLeft);
    write(kMiddlePart, parts.wordBetween);
    write(kRightPart, parts.wordRight);
    write(kHint, content().contentAnswer[asked]);
    show(gapItems());
    show({kCheckButton});
    hide({kPanel});
}

void SentenceBoard::placeHint(int asked) {
    Node& gap = itemGame(kSecondGap);
    const bool hasSecondWord = !texts().clipOne[asked].empty();
    gap.setShown(hasSecondWord);
    // Without a second word its gap is hidden, and the hint moves to that gap's height at
    // kHintInGapX.
    itemGame(kHint).setLocalPosition(hasSecondWord ? _PosOld[2] : Vec3(kHintInGapX, gap.localPosition().y, 0));
}

void SentenceBoard::promptQuestion(int asked) {
    showQuestionPicture(asked);
    // The reading is not tied to the try and plays even if the answer is already in; the
    // invitation is dropped in that case.
    after(TIMEPPLAY / 2, [this, asked] { narrate(reading(asked)); });
    laterInTry(TIMEPPLAY, [this] { inviteAnswer(); });
}

void SentenceBoard::showQuestionPicture(int asked) {
    const auto view = get<viewScreen>();
    if (view && settings_.drawsWay) {
        view->PlaySetArrow(asked, content().scenes, arrowOf(asked));
    } else {
        showPicture(asked);
    }
}

int SentenceBoard::inWay(int asked) const {
    // The lists may hold one half per way: with 5 questions, question 2 is entry 7 the second way
    // and entry 2 the first way.
    return settings_.wayHalves && !_randomChoin ? questionCount() + asked : asked;
}

void SentenceBoard::resetGame() {
    bringBack();
    write(kFirstWord, "");
    write(kSecondWord, "");
}

void SentenceBoard::bringBack() {
    showAll(nodesOf(content().image));
    // The list is emptied as it is shown, so the next try collects only its own items.
    showAll(std::exchange(vanished_, {}));
}

// True sends the boards home and offers the arrow that swaps them; false swaps them and offers the
// arrow that leads home.
void SentenceBoard::moveBroad(bool isMove) {
    show({isMove ? kSwapBoardsArrow : kBoardsHomeArrow});
    slideBoards(isMove);
}

void SentenceBoard::slideBoards(bool isHome) {
    const auto [seconds, ease] = settings_.boards;
    tween::moveRect(itemGame(kFirstBoard), _PosOld[isHome ? 0 : 1], seconds).ease(ease);
    tween::moveRect(itemGame(kSecondBoard), _PosOld[isHome ? 1 : 0], seconds).ease(ease);
}

void SentenceBoard::CheckOnItemGame(Node& item) {
    if (!acceptsTaps_) {
        return;
    }
    const Tap tap = tapFor(item);
    if (tap.vanishes) {
        item.hide();
        // Arrows are not remembered: the tap rows and the board moves decide when they show again,
        // not the reset.
        if (!isArrow(item)) {
            vanished_.push_back(item);
        }
    }
    show(tap.shows);
    hide(tap.hides);
    // Runs last, so whatever the action shows or hides overrides the row's own lists.
    if (tap.then) {
        tap.then(item);
    }
}

SentenceBoard::Tap SentenceBoard::tapFor(const Node& item) {
    const auto click = item.get<AnswerItem>();
    // A row for name and id wins over one for the name alone, and an item that has neither gets
    // otherTap.
    auto row = click ? taps_.find(concat(item.name(), '/', click->id)) : taps_.end();
    if (row == taps_.end()) {
        row = taps_.find(item.name());
    }
    return row == taps_.end() ? otherTap() : row->second;
}

void SentenceBoard::flyWord(const Node& tile, int gap, Glide glide, std::function<void(const std::string&)> land) {
    soundEffect("drop");
    const std::string word = captionOf(tile).text();
    Node& flying = itemGame(kFlyingWord);
    flying.setPosition(tile.position());
    write(kFlyingWord, word);
    const auto arrive = [this, word, tried = tries_, land = std::move(land)] {
        // Done even when the try is over, so no word is left hanging over the gap.
        if (settings_.clearsFlyingWord) {
            write(kFlyingWord, "");
        }
        // A word that was on its way when the try ended is not put in.
        if (tried == tries_) {
            land(word);
        }
    };
    moveOnto(flying, itemGame(gap), glide.seconds).ease(glide.ease).then(this, arrive);
}

void SentenceBoard::landFirstWord(const std::string& word) {
    captionOf(itemGame(kFirstGap)).setText(word);
}

void SentenceBoard::landSecondWord(const std::string& word) {
    write(kSecondWord, word);
    checkIfAutomatic();
}

void SentenceBoard::checkIfAutomatic() {
    if (isAutoCheck) {
        autoCheck();
    }
}

void SentenceBoard::autoCheck() {
    settle(givenAnswer(), _currentStr);
}

void SentenceBoard::settle(const std::string& given, const std::string& expected) {
    // Only the first check of a try counts; a button tap and an automatic check cannot both be
    // judged.
    if (!std::exchange(acceptsTaps_, false)) {
        return;
    }
    // Outdates the words still in flight and the steps still waiting, so that they cannot change a
    // settled board.
    ++tries_;
    // An empty board is wrong even if the expected text is empty too.
    if (given.empty() || given != expected) {
        soundEffect("no");
        reject();
        return;
    }
    decideTurn(true);
    soundEffect("yes");
    hide(gapItems());
    showSentence(question());
    after(config::Delay, [this] { popup()->YesPlayEvent(); });
    readSentence(question());
}

std::string SentenceBoard::givenAnswer() const {
    // The words are joined with nothing between them: "ice" and "cream" give "icecream", and the
    // expected answer must be written the same way.
    return labelOf(itemGame(kFirstWord)).text() + labelOf(itemGame(kSecondWord)).text();
}

std::string SentenceBoard::expectedAnswer(int asked) const {
    // The settings name the list of answers through a member pointer, and inWay picks the entry in
    // it.
    return (texts().*settings_.answers)[inWay(asked)];
}

Sound SentenceBoard::reading(int asked) const {
    // The second way has a clip list of its own, so the index is not shifted here as it is for the
    // texts.
    return settings_.wayHalves && !_randomChoin ? clips().clipTwo[asked] : clips().clipOne[asked];
}

void SentenceBoard::showSentence(int asked) {
    popup()->PlayByStyle({content().contents[inWay(asked)]});
}

void SentenceBoard::readSentence(int asked) {
    steps()
        .wait(settings_.readingAfterRight)
        // The answer may come while the question or its hint is still read on this channel: it is read back after.
        .then([this, asked] { sounds()->playWhenIdle(SoundSources::kReading, reading(asked)); })
        .wait(secondsOf(settings_.changeAfterReading))
        .then([this] { changeScene(); });
}

void SentenceBoard::reject() {
    loseHeart();
    after(config::Delay, [this] { popup()->NoPlayEvent(); });
    // Until then taps are ignored, since settle has closed the try.
    after(settings_.retryAfterWrong, [this] { combackGame(); });
}

// Repeats the same question: the sentence, the hint and _currentStr are kept, and only the words
// and tiles are reset.
void SentenceBoard::combackGame() {
    openTry();
    show({kCheckButton});
    resetGame();
    inviteAnswer();
}

void SentenceBoard::closePanel() const {
    hide({kPanel, kClosePanelArrow});
    show({kOpenPanelArrow});
}

void SentenceBoard::show(const List<int>& items) const {
    for (const int item : items) {
        itemGame(item).show();
    }
}

void SentenceBoard::hide(const List<int>& items) const {
    for (const int item : items) {
        itemGame(item).hide();
    }
}

} // namespace lessons
