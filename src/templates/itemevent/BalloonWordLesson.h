#pragma once

#include <optional>

#include "templates/itemevent/BoardLesson.h"

namespace lessons {

class createBall;

/// When the steps of a balloon-word turn follow one another. The waits of a shot count from the shot, those of a
/// verdict from the verdict.
struct BalloonWordPace {
    LessonWait beforeNextQuestion;              ///< From `changeScene`.
    LessonWait beforeFinish = {config::CHANGE}; ///< From the last `changeScene`.
    std::optional<LessonWait> balloonsAfter;    ///< From the turn's start; at once when not given.
    std::optional<LessonWait> lateOpening;      ///< The turn's own opening of the input, after the balloons'.
    float dropAfter = config::Delay;            ///< From a shot to "drop" and the word's flight.
    float landAfter = config::MOVE;             ///< From the flight to the word's place in the line.
    float readAfter = 1.5F;                     ///< From a right line to the praise and the reading.
    float comfortAfter = 1.5F;                  ///< From a wrong line to the sad figures.
    LessonWait retryAfter = {.seconds = 2, .timeDelays = 1}; ///< From a wrong line to the balloons' return.
    bool wordsShownOnRetry = false;                          ///< The balloons' words come back with them.
    bool notesAtStart = true;                                ///< Each turn is noted as right when it starts.
    int spareBalloons = 0;                                   ///< Balloons that the line has no blank for.
    const char* blank = " ___ ";                             ///< What stands for a missing word.
    const char* between = " ";                               ///< What joins two words of the line.
    const char* closing = "";                                ///< Follows the last word.
};

/// A sentence comes as a row of word balloons over a line of blanks. The child pops the balloons in the order of the
/// sentence; each word flies into the next blank, and when the line is full it is judged as a whole. A right line is
/// praised and read, a wrong one brings the balloons back over an empty line, as often as the child needs.
///
/// The companions on the lesson's node: a `createBall` and a `TextDrop` (both required, with the popup, as the turn
/// moves on only through them), an `EffectChange`, a `viewScreen` and the member's own.
class BalloonWordLesson : public BoardLesson {
public:
    static void describe(Schema& schema);

    /// A blank for each of `n` missing words, nothing for none.
    std::string makeSpace(int n) const;

    using BoardLesson::_checkResult;
    using ItemEventLesson::_countFail;
    int _countWord = 0;   ///< Words in the line so far.
    std::string _strSave; ///< Those words, joined.

protected:
    /// The entries of `ItemGame`, beside the base's flying word.
    enum BalloonItem { kGapLine = 2, kMarker = 4 };

    explicit BalloonWordLesson(BalloonWordPace pace);

    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;

    /// What the balloons of a question carry.
    virtual List<std::string> wordsOf(int asked) const;
    /// What the full line must read.
    virtual std::string expectedLine(int asked) const { return content().contentAnswer[asked]; }
    /// What stands before the first blank.
    virtual std::string lineStart() const { return {}; }
    /// The item whose first child holds the line.
    virtual int gapLine() const { return kGapLine; }
    /// Where the flying word lands.
    virtual int landingPlace() const { return kGapLine; }

    /// The member's share of a turn's start, before the line and the balloons.
    virtual void ask(int /*asked*/) {}
    /// Writes the line of blanks and brings the question's balloons, at once or after their wait.
    void startBalloons(int asked);
    /// Brings the balloons and opens the input.
    void releaseBalloons();
    /// Right after the line was judged.
    virtual void judged() {}
    /// At a right line, with the balloons gone.
    virtual void answeredRightly() {}
    /// The praise and the reading of the answer.
    virtual void readAnswer(int asked);
    /// After the reading: by default the line is cleared a moment later, and the next question follows.
    virtual void afterReading(int asked);
    /// At a wrong line.
    virtual void missed() {}
    /// As the balloons come back.
    virtual void triesAgain() {}

    /// Stops the readings in the bubbles, so that no sentence that was being read comes back into one later.
    void quietBubbles();
    /// Shows and reads text `stt` of `contents` in its bubble, once the readings under way are stopped.
    void readInBubble(const List<std::string>& contents, int stt);

    /// Ends the turn: the next question or the finish follows.
    void endTurn() { changeScene(); }
    /// Shows the line, with a blank for each word that is missing.
    void writeLine();
    void clearLine() { captionOf(itemGame(gapLine())).setText(""); }
    /// The board replays every question, each once, as the board reads its steps by the content's order.
    template <class Board>
    void handToBoard(const List<int>& ListEnds) {
        if (const auto board = boardPage().get<Board>()) {
            board->PlayEnd(ListEnds, notedByQuestion(), dataEditor);
        }
    }
    int blanks() const { return wordCount_ - pace_.spareBalloons; }
    Ref<createBall> balloons() const;
    const BalloonWordPace& pace() const { return pace_; }

private:
    /// The bubble says again what the scene first had it say, so that no answer of a past turn stands beside a new
    /// question.
    void restorePrompt();
    void landWord(std::string word);
    void checkWhenFullBallon();
    void rightLine(int asked);
    void wrongLine();
    void retry();

    BalloonWordPace pace_;
    int wordCount_ = 0;
    Tween lateOpening_;
    std::optional<std::string> prompt_;
};

} // namespace lessons
