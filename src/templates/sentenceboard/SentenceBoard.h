#pragma once

#include "templates/itemevent/BoardLesson.h"

#include <functional>
#include <map>

namespace lessons {

struct Glide {
    float seconds = config::Delay;
    Ease ease = Ease::InElastic;
};

/// How a `SentenceBoard` moves, and how it answers a check.
struct SentenceBoardSettings {
    BoardLessonSettings lesson = {};
    /// The list of the first `wordClip` that holds each question's two words, joined.
    List<std::string> wordByClip::* answers = &wordByClip::clipTwo;

    float findRectSeconds = config::Delay;
    Glide boards = {};
    Glide firstWord = {config::MOVE};
    Glide secondWord = {config::MOVE};
    bool clearsFlyingWord = false; ///< On landing. Otherwise it lies in its gap until the next word is taken.

    float readingAfterRight = config::MOVE;           ///< Seconds after the check.
    LessonWait changeAfterReading = {config::CHANGE}; ///< From that reading to `changeScene`.
    float retryAfterWrong = config::CHANGE;           ///< Seconds after the check.

    /// Each run draws one of two ways of asking at its start. The way decides the arrow that each question's picture
    /// shows, and the arrows that the board is given.
    bool drawsWay = false;
    /// The content has a half for each way: the second way asks the second half of the answers and the sentences, and
    /// reads the second list of clips.
    bool wayHalves = false;
};

/// The child fills the two gaps of a sentence, from two boards of word tiles or from a panel of choices, and has it
/// checked. A right sentence is shown and read; a wrong one costs a heart and is tried again, without limit.
///
/// A question is open for one try at a time. A check ends the try: from then until the retry or the next question,
/// taps, further checks, landing words and the try's own timers neither judge, nor move, nor open the input.
class SentenceBoard : public BoardLesson {
public:
    /// The entries of `ItemGame`.
    enum Item {
        kFlyingWord = 1,
        kCheckButton = 3,
        kLeadText = 5,
        kHint,
        kFirstWord, ///< This label and the next are what the check reads.
        kSecondWord,
        kLeftPart,
        kMiddlePart,
        kRightPart,
        kClosePanelArrow,
        kOpenPanelArrow,
        kPanel,
        kBoardsHomeArrow,
        kSwapBoardsArrow,
        kFirstBoard,
        kSecondBoard,
        kFirstGap, ///< Its first child shows the word that landed in it.
        kSecondGap,
        kSentenceFrame, ///< In the members that have one.
    };

    static void describe(Schema& schema);

    bool isAutoCheck = false; ///< Checks without the button, at a moment that each member chooses.
    List<bool> choinArrow;    ///< For each question, the arrow of its picture in the second way.

protected:
    /// What a tap does, in this order.
    struct Tap {
        /// The tapped node hides. `resetGame` brings it back, unless it is an arrow: those show each other.
        bool vanishes = false;
        List<int> shows = {};
        List<int> hides = {};
        std::function<void(Node& tapped)> then = {};
    };
    /// By the tapped node's name. A row "name/id" comes before the row "name", for an `ItemClick` with that id.
    using TapTable = std::map<std::string, Tap, std::less<>>;

    explicit SentenceBoard(SentenceBoardSettings settings);

    /// The usual arrows, tiles, choices and check button. A member edits the table, or makes its own.
    virtual TapTable taps();
    /// What a tap does whose name is not in the table.
    virtual Tap otherTap() { return {}; }

    /// Empties the texts, notes the places of the boards and the hint, and writes the tiles.
    virtual void showAllContent();
    /// The words of the first row of tiles, followed by those of the second.
    virtual List<std::string> tileWords() const;
    /// The word of the second row's tile that stands under the first row's tile `tile`.
    virtual std::string secondRowWord(int tile) const { return texts().clipOne[tile]; }

    /// Calls `showQuestion`, `resetGame` and `promptQuestion`.
    void PlayGame() override;
    /// Writes the question's texts and shows its gaps.
    virtual void showQuestion(int asked);
    /// Shows the picture, reads the question and, later, calls `inviteAnswer`.
    virtual void promptQuestion(int asked);
    virtual void inviteAnswer() { openInput(); }
    /// Empties the gaps and brings back the tiles, for a new question and for a retry.
    virtual void resetGame();
    /// Shows every tile, and whatever else vanished when it was tapped.
    void bringBack();
    /// With true, the boards slide to their own places; with false, each to the other's.
    virtual void moveBroad(bool isMove);
    virtual void landFirstWord(const std::string& word);
    virtual void landSecondWord(const std::string& word);

    /// Judges the sentence.
    void autoCheck();
    void checkIfAutomatic();
    /// Ends the try: `given` is right when it is not empty and equals `expected`. Once a try has ended, it does
    /// nothing.
    void settle(const std::string& given, const std::string& expected);
    virtual std::string givenAnswer() const;
    /// What `_currentStr` becomes when the question is asked.
    virtual std::string expectedAnswer(int asked) const;
    virtual Sound reading(int asked) const;
    /// What is on show while a question is open, and hidden by a right answer.
    virtual List<int> gapItems() const { return {kFirstGap, kSecondGap, kHint, kSentenceFrame}; }
    virtual void showSentence(int asked);
    /// Follows the praise for a right answer, and leads to `changeScene`.
    virtual void readSentence(int asked);
    /// Follows a wrong answer, and leads to `combackGame` or `changeScene`.
    virtual void reject();
    /// Gives the same question back for another try.
    virtual void combackGame();

    /// Flies the tile's word to a gap, and then calls `land` with it.
    void flyWord(const Node& tile, int gap, Glide glide, std::function<void(const std::string&)> land);
    void slideBoards(bool isHome);
    /// A question without a second word has no second gap, and the hint takes its place.
    void placeHint(int asked);
    /// The panel of choices closed, and the arrow that opens it on show.
    void closePanel() const;
    void show(const List<int>& items) const;
    void hide(const List<int>& items) const;
    void write(int item, std::string text) const { labelOf(itemGame(item)).setText(std::move(text)); }
    const wordByClip& texts(int set = 0) const { return content().wordClip[set]; }

    /// Runs `step` after that many seconds, unless the present try has ended by then.
    void laterInTry(float seconds, std::function<void()> step);
    bool isTryOpen() const { return acceptsTaps_; }

    // The way of the run.
    /// Where the question stands in content that has a half for each way: in the second half in the second way.
    int inWay(int asked) const;
    /// The question's picture, with the arrow of the way when the lesson draws one.
    void showQuestionPicture(int asked);
    /// The arrow that the question's picture shows in this run: the opposite of `choinArrow` in the first way.
    bool arrowOf(int asked) const { return choinArrow[asked] != _randomChoin; }
    /// The arrows that the board gives the questions, the opposite of those of their pictures.
    List<bool> boardArrows() const { return _randomChoin ? choinArrow : ShuffleArray::DisBool(choinArrow); }

    std::string _currentStr;  ///< The answer that the check expects.
    bool _randomChoin = true; ///< The way of this run: true is the first.

    void startBegin() override;

private:
    void prepare() final;
    void CheckOnItemGame(Node& item) final;

    Tap tapFor(const Node& item);
    void openTry();

    SentenceBoardSettings settings_;
    TapTable taps_;
    List<Ref<Node>> vanished_;
    bool acceptsTaps_ = false;
    int tries_ = 0; ///< Counts the openings and the ends of tries, so that a late step knows its own.
    List<Vec3> _PosOld = List<Vec3>(3); ///< The local positions of the two boards and the hint.
};

} // namespace lessons
