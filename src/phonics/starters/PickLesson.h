#pragma once

#include "phonics/starters/PhonicsLesson.h"

namespace lessons {

/// The pace of what follows a pick, and the habits of a turn.
struct PickPace {
    enum class Layout {
        kOnCards, ///< Each picture on its own card, in the card slots.
        kApart,   ///< The cards in the card slots and the pictures in the picture slots, each row in its own order.
        kOneCard, ///< Only the word's card, in the middle card slot, and the pictures in the picture slots.
    };

    float flight = 1; ///< Of a right pick to its card.
    LessonWait pickToWord = {.timeDelays = 1};
    LessonWait wordToTurnEnd = {.timeDelays = 1};
    LessonWait pickToRetry = {.timeDelays = 1};
    LessonWait retryToInput = {.timeDelays = 1};
    LessonWait retryToTurnEnd = {.timeDelays = 0.5F}; ///< When the fail limit is reached.
    Layout layout = Layout::kOnCards;
    bool cueWhileOpen = false;    ///< The word's card shows its cue while the child may answer.
    bool logsDistractors = false; ///< Writes the first other word, then the first distractor drawn, to the log.
    float ownSoundAfter = -1;     ///< After a judged pick, when the tapped picture sounds its own clip; never below 0.
    bool ownSoundShows = true;    ///< The tapped picture comes back as it sounds; otherwise a hidden one stays silent.
    bool hidesOnArrival = true;   ///< Otherwise the picture rests on its card until the word is written.
    const char* speakerAtWord = "none"; ///< The state that the card's speaker plays as the word is written.

    /// Of a lesson whose word stays written on its card: the cue shown while the child answers, the speaker playing as
    /// the word comes, and the ends of a turn after `config::CHANGE`. One that lays its rows out apart logs its draw.
    static constexpr PickPace wordStays(Layout layout, float flight, float toWord, float toRetry, float ownSound = -1) {
        return {.flight = flight,
                .pickToWord = {toWord},
                .wordToTurnEnd = {config::CHANGE},
                .pickToRetry = {toRetry},
                .retryToTurnEnd = {config::CHANGE},
                .layout = layout,
                .cueWhileOpen = true,
                .logsDistractors = layout == Layout::kApart,
                .ownSoundAfter = ownSound,
                .speakerAtWord = "play"};
    }
};

/// A phonics lesson whose turn is one pick among the word and two distractors. The right pick flies into the word's
/// card, which then shows the word. A wrong one is marked and tried again, up to `FAILMAX` times.
class PickLesson : public PhonicsLesson {
public:
    /// Reopens the input, or ends the turn when the tries are used up.
    void checkFail() override;

protected:
    explicit PickLesson(const PhonicsPace& turns = {}, const PickPace& picks = {})
        : PhonicsLesson(turns), picks_(picks) {}

    /// Lays out a turn that is being judged without opening it, and skips one that is won: where the input opens before
    /// the lay-out, a pick can come first. A turn whose word has no card or picture is logged and not opened.
    void openTurn() override;
    void changeScene() override;
    /// Lays the turn's cards and pictures out as the pace says.
    void setPosGame() override;
    void CheckOnItemGame(Node& item) override;

    /// Whether a tap on it is judged at all.
    virtual bool isChoice(const Node& item) const;
    virtual bool isRight(const Node& item) const;
    /// Sends the item to the card, scores, and schedules `arrive` and `showWord`.
    virtual void pickRight(Node& item);
    virtual void pickWrong(Node& item);
    /// Collects the picture and hides the item.
    virtual void arrive(Node& item);
    /// Writes the word and schedules the end of the turn.
    virtual void showWord(Node& item);

    /// The present word, then its two distractors; empty, and logged, when the scene cannot lay that turn out.
    List<int> drawTurnWords() const;

private:
    enum class Turn { kOpen, kJudging, kWon };

    PickPace picks_;
    Turn turn_ = Turn::kOpen;
};

} // namespace lessons
