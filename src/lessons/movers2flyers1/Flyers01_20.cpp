/*
 * Runs a sentence board whose answer is built from two taps: `landSecondWord` writes the tile's
 * word, `chooseEnding` writes the choice from the panel, and `givenAnswer` joins them. After a
 * right answer `readSentence` runs a timed chain of sentence, reply and change of scene. The
 * variant sets the timing and whether the replies are read aloud, so a derived board can reuse the
 * same steps.
 */
#include "lessons/movers2flyers1/Flyers01_20.h"

#include "effects/boards/scene/sentenceBoards.h"

namespace lessons::flyers01_20 {

namespace {
constexpr float kReadingAfterRight = 0.3F;
constexpr float kRetrySeconds = 3.5F;
constexpr LessonWait kOneDelay{.timeDelays = 1};
} // namespace

ENGINE_COMPONENT(Flyers01_20, "Flyers01_20");

Flyers01_20::Flyers01_20(Flyers01_20Variant variant)
    : SentenceBoard(
          {.lesson = {.questions = &FullData::btnWords, .beforeNextQuestion = kOneDelay, .beforeFinish = kOneDelay},
           .answers = &wordByClip::clipThree,
           .boards = {config::MOVE},
           .secondWord = {variant.secondWordSeconds},
           .clearsFlyingWord = true,
           .retryAfterWrong = kRetrySeconds,
           .drawsWay = true}),
      variant_(variant) {}

SentenceBoard::TapTable Flyers01_20::taps() {
    TapTable table = SentenceBoard::taps();
    // The call goes through the virtual `chooseEnding`, so a tap reaches a derived board's
    // override.
    table["content0"] = {.then = [this](Node& choice) { chooseEnding(choice); }};
    return table;
}

void Flyers01_20::chooseEnding(const Node& choice) {
    // Kept in `kFirstWord` although it comes last in the answer.
    write(kFirstWord, labelOf(choice).text());
    checkIfAutomatic();
}

void Flyers01_20::showQuestion(int asked) {
    SentenceBoard::showQuestion(asked);
    write(kReplyText, texts().clipTwo[asked]);
    // Each question starts with the panel's opening arrow in sight and its closing arrow hidden.
    hide({kClosePanelArrow});
    show({kOpenPanelArrow});
}

void Flyers01_20::promptQuestion(int asked) {
    SentenceBoard::promptQuestion(asked);
    if (variant_.readsTwice) {
        after(TIMEPPLAY / 2 + variant_.replyAfterReading, [this, asked] { narrate(clips().clipTwo[asked]); });
    }
}

void Flyers01_20::landSecondWord(const std::string& word) {
    write(kSecondWord, word);
}

std::string Flyers01_20::givenAnswer() const {
    // Joined without a space, second row first: "go" and "home" give "gohome", so the expected
    // answer must be written the same way.
    return labelOf(itemGame(kSecondWord)).text() + labelOf(itemGame(kFirstWord)).text();
}

void Flyers01_20::showSentence(int asked) {
    popup()->playReadByPopup({content().contents[asked]}, 0);
}

void Flyers01_20::readSentence(int asked) {
    // The answer may come while the question's reply is still read: the sentence, and then its reply, wait their turn.
    steps()
        .wait(kReadingAfterRight)
        .then([this, asked] { sounds()->playWhenIdle(SoundSources::kReading, reading(asked)); })
        .wait(variant_.replyAfterReading)
        .then([this, asked] {
            popup()->playReadByPopup({"", texts().clipTwo[asked]}, 1);
            // The reply's text is shown in either version; only its sound depends on the variant.
            if (variant_.readsTwice) {
                sounds()->playWhenIdle(SoundSources::kReading, clips().clipTwo[asked]);
            }
        })
        .wait(TIMEDELAY)
        .then([this] { changeScene(); });
}

void Flyers01_20::showResults(const List<int>& ListEnds) {
    handToOrCaption<StandFinishTVFlyers01_20>(ListEnds, _randomChoin, boardArrows());
}

} // namespace lessons::flyers01_20
