#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::starters0113 {

/// Each turn reads a number from 1 to 99 and shows it in words, and the child answers with the digit cards: the tens
/// and then the units of a number of two digits. Misses are retried without end, and from the `FAILMAX` + 1st of a
/// turn a pointer shows the card to tap. The input stays open from the first turn on; each turn is decided once.
class Starters01_13 final : public BoardLesson {
public:
    Starters01_13();
    static void describe(Schema& schema);

    enum CardState { kCalm, kSmile, kSad, kClap, kHome, kNoteHome };

    void setNumberStatic(int istaic);
    /// Says that number and writes it in words in `_currentContent`.
    void readSound(int stt);
    /// The last card that stands for that digit.
    static Ref<Node> findbyId(const std::string& idX, const List<Ref<Image>>& images);

    Vec3 posBegin; ///< Scenes carry it; nothing reads it.
    int _countCard = 0;
    List<int> _randomContent;    ///< The number of each question.
    std::string _currentContent; ///< The present number in words.
    std::string _idGameCheck;    ///< The digits tapped in the turns of two digits; nothing reads it.
    List<Ref<Node>> _rectran{{}, {}};

private:
    /// The entries of `ItemGame`.
    enum Item { kFirstSlot = 2, kSecondSlot = 3, kTapPointer = 4, kHelpPointer = 5, kOwnReplayButton = 6 };

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    /// The clip that starts the reading of the number, and its words. Ten is read as the tenth of the ones.
    std::pair<Sound, std::string> firstReading(int number) const;
    /// The whole number as one clip, for the board: the tens and then the units, with no pause between them.
    Sound wholeReading(int number) const;
    void judgeOneDigit(Node& card, const std::string& digit);
    void judgeFirstDigit(Node& card, char digit);
    void judgeSecondDigit(Node& card, char digit);
    void putInSlot(Node& card, int slot);
    void praise();
    /// After a miss: calms the card after that many seconds, if any, and then points at the right card, for that many
    /// misses of that question and no other.
    void helpAfter(float seconds, Ref<Node> card, char digit, Vec3 offset);
    void celebrate(List<Ref<Node>> answers);
    static void playFresh(Node& card, std::string_view state);

    bool turnDecided_ = false; ///< The answer of the present number is complete.
};

} // namespace lessons::starters0113
