#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::prestarters01_06 {

/// A picture is pointed at and a sentence is said that is its own or another's; the child bursts the "Yes" ball or the
/// "No" ball. Wrong answers are tried again without limit, and the lesson ends on a parade of its own, without a board.
class PreStarters01_06 final : public BoardLesson {
public:
    PreStarters01_06();
    static void describe(Schema& schema);

    std::string _currentStr;    ///< The right answer of the turn, "Yes" or "No".
    List<bool> _randomContent;  ///< By item: asks with its `contentAnswer` sentence, or else with its `contents` one.
    List<bool> _randomQuestion; ///< By item: says its own sentence (answer "Yes"), or else another item's.

    /// Shows `ItemGame[3]` and opens the input.
    void combackGame();

protected:
    int questionCount() const override { return content().btnWords.count(); }

private:
    enum Item {
        kAnswerLabel = 1,
        kShown = 3,
        kCleared = 5,
        kYesBall = 17,
        kNoBall = 18,
        kQuestionMarker = 22,
        kAnswerPlace = 23,
        kHitMarker = 24,
        kParadeEnd = 25,
        kHiddenAtEnd = 26,
        kEndCaption = 27,
    };

    void prepare() override;
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void finishGame() override;
    void showResults(const List<int>& /*ListEnds*/) override {}

    struct Sentence {
        std::string text;
        Sound clip;
    };
    /// The sentence that asks about `asked`: its own when `isOwn`, else one of another item's that differs from it.
    Sentence sentenceFor(int asked, bool isOwn) const;
    void answerRightly(Node& ball);
    void startParade();
};

} // namespace lessons::prestarters01_06
