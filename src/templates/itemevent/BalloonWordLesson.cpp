/*
 * Runs a turn in which popped balloons fill a line of blanks, and judges the line only once it is
 * full. PlayGame resets the line and lets the balloons out; each accepted shot closes the input
 * and starts a chain of waits that ends in landWord, which either opens the input for the next
 * blank or has the line judged. _strSave and _countWord together hold the line so far and must
 * change together, since writeLine builds the caption from both. A right line leads through the
 * reading to endTurn, a wrong one through retry back to the same question.
 */
#include "templates/itemevent/BalloonWordLesson.h"

#include "core/text/readContentGame.h"
#include "core/text/splitext.h"
#include "core/text/texts.h"
#include "core/widgets/createBall.h"
#include "effects/balls/Ball.h"

namespace lessons {

BalloonWordLesson::BalloonWordLesson(BalloonWordPace pace)
    : BoardLesson({.effects = effectsWithDropAt(6),
                   .beforeFirstQuestion = {.timeDelays = 0.5F},
                   .beforeNextQuestion = pace.beforeNextQuestion,
                   .beforeFinish = pace.beforeFinish,
                   .playsFinishSound = false}),
      pace_(pace) {}

void BalloonWordLesson::describe(Schema& schema) {
    BoardLesson::describe(schema);
    schema.optional("_countWord", &BalloonWordLesson::_countWord);
    schema.optional("_strSave", &BalloonWordLesson::_strSave);
    // Without them no balloon comes, or no line is ever read, and the lesson would stand still.
    schema.needs("createBall");
    // The flight step of CheckOnItemGame uses the TextDrop without testing for it, so this
    // requirement must stay as long as that step does.
    schema.needs("TextDrop");
    needPopup(schema);
}

std::string BalloonWordLesson::makeSpace(int n) const {
    std::string space;
    for (int i = 0; i < n; ++i) {
        space += pace_.blank;
    }
    return space;
}

Ref<createBall> BalloonWordLesson::balloons() const {
    return get<createBall>();
}

List<std::string> BalloonWordLesson::wordsOf(int asked) const {
    return splitext::proccess(content().contents[asked]);
}

void BalloonWordLesson::PlayGame() {
    const int asked = question();
    restorePrompt();
    sweep();
    fadeInFindRect();
    // decideTurn keeps the first result of a turn, so a turn noted as right here stays right
    // however many wrong lines follow.
    if (pace_.notesAtStart) {
        decideTurn(true);
    }
    ask(asked);
    startBalloons(asked);
}

void BalloonWordLesson::startBalloons(int asked) {
    const List<std::string> words = wordsOf(asked);
    // wordCount_ has to be set before writeLine runs, because blanks() is derived from it: five
    // words with spareBalloons at 1 leave four blanks.
    wordCount_ = words.count();
    balloons()->words = words;
    _countWord = 0;
    _strSave.clear();
    writeLine();
    if (pace_.balloonsAfter) {
        after(secondsOf(*pace_.balloonsAfter), [this] { releaseBalloons(); });
    } else {
        releaseBalloons();
    }
    if (pace_.lateOpening) {
        // The handle is kept so that a shot fired before this opening is due can cancel it.
        lateOpening_ = after(secondsOf(*pace_.lateOpening), [this] { openInput(); });
    }
}

void BalloonWordLesson::restorePrompt() {
    quietBubbles();
    if (popup()->txts.empty()) {
        return;
    }
    Label& first = *popup()->txts[0];
    // The text is taken once, at the first turn, before any answer has been read in the bubble.
    // Taking it at a later turn would store the last answer as the prompt.
    if (!prompt_) {
        prompt_ = first.text();
    }
    first.setText(*prompt_);
}

void BalloonWordLesson::quietBubbles() {
    for (const Ref<Label>& label : popup()->txts) {
        if (!label) {
            continue;
        }
        if (const auto reader = label->get<readContentGame>()) {
            reader->stop();
        }
    }
}

void BalloonWordLesson::readInBubble(const List<std::string>& contents, int stt) {
    quietBubbles();
    popup()->playReadByPopup(contents, stt);
}

void BalloonWordLesson::releaseBalloons() {
    balloons()->Play();
    openInput();
}

void BalloonWordLesson::writeLine() {
    // With three blanks and "cat" landed, missing is 2 and two blanks follow "cat". At 0 the
    // closing takes their place, so it is part of the text that is judged.
    const int missing = blanks() - _countWord;
    const std::string words = missing > 0 ? _strSave + makeSpace(missing) : _strSave + pace_.closing;
    captionOf(itemGame(gapLine())).setText(lineStart() + words);
}

// Takes one shot from the pop to the landing. The input stays closed for the whole chain, so
// landWord never has two words on their way at once.
void BalloonWordLesson::CheckOnItemGame(Node& item) {
    if (!claimAnswer()) {
        return;
    }
    closeInput();
    // The turn's own opening would let a second shot in while this one is still on its way to the line.
    lateOpening_.cancel();
    const Ref<Node> balloon(item);
    // The word is copied before the balloon bursts, as landWord needs it after two waits. Even if
    // the balloon is gone by then and its flight is skipped, the word still reaches the line.
    const std::string word = captionOf(item).text();
    if (const auto ball = item.get<Ball>()) {
        ball->Boom();
    }
    soundEffect("gun");
    steps()
        .wait(pace_.dropAfter)
        .then([this, balloon] {
            soundEffect("drop");
            if (balloon) {
                get<TextDrop>()->PlayDrop(holder().ItemGame[kFlyingWord], {balloon, holder().ItemGame[landingPlace()]});
            }
        })
        .wait(pace_.landAfter)
        .then([this, word] { landWord(word); });
}

void BalloonWordLesson::landWord(std::string word) {
    // The first word replaces the saved line, so no joint stands in front of it: "the" and then
    // "cat" give "the cat" with the default joint. The count is tested here and raised only
    // afterwards.
    _strSave = _countWord == 0 ? std::move(word) : _strSave + pace_.between + word;
    ++_countWord;
    writeLine();
    if (_countWord < blanks()) {
        openInput();
    } else {
        checkWhenFullBallon();
    }
}

// Compares the caption as it is shown, so lineStart, the joints and the closing all have to agree
// with expectedLine to the character. judged() runs first, and what it writes into the caption
// counts too.
void BalloonWordLesson::checkWhenFullBallon() {
    closeInput();
    judged();
    const int asked = question();
    if (captionOf(itemGame(gapLine())).text() == expectedLine(asked)) {
        rightLine(asked);
    } else {
        wrongLine();
    }
}

void BalloonWordLesson::rightLine(int asked) {
    balloons()->Destroy();
    soundEffect("yes");
    answeredRightly();
    after(pace_.readAfter, [this, asked] {
        readAnswer(asked);
        afterReading(asked);
    });
}

// Besides praising and reading, this puts the answer's text into the record. An override that does
// not call it has to see to that entry itself.
void BalloonWordLesson::readAnswer(int asked) {
    popup()->YesPlayEvent();
    _checkResult.contentsOne.push_back(content().contentAnswer[asked]);
    readInBubble({content().contentAnswer[asked], "", ""}, 0);
    narrate(clips().clipOne[asked]);
}

void BalloonWordLesson::afterReading(int /*asked*/) {
    // With the default TIMEDELAY of 3 the first wait is 0, with 5 it is 2 seconds; the maximum
    // keeps a smaller TIMEDELAY from giving a negative wait.
    steps().wait(std::max(0.0F, TIMEDELAY - 3)).then([this] { clearLine(); }).wait(config::CHANGE).then([this] {
        endTurn();
    });
}

// Notes no result for the turn. Both waits count from the verdict, so the sad figures and the
// retry do not wait for each other.
void BalloonWordLesson::wrongLine() {
    soundEffect("no");
    missed();
    after(pace_.comfortAfter, [this] { popup()->NoPlayEvent(); });
    after(secondsOf(pace_.retryAfter), [this] { retry(); });
}

void BalloonWordLesson::retry() {
    balloons()->PlayGameBall();
    if (pace_.wordsShownOnRetry) {
        balloons()->showcontent();
    }
    // Both are emptied before writeLine, which then shows nothing but blanks. wordCount_ is left
    // alone, since the question is the same.
    _countWord = 0;
    _strSave.clear();
    openInput();
    writeLine();
    triesAgain();
}

} // namespace lessons
