#pragma once

#include "core/data/Results.h"
#include "effects/boards/card/CardBoard.h"

namespace lessons {

// The card boards whose cards lie in one frame and take turns in it.

/// Grows each right answer's card in the frame and reads its answer.
class StandFinishTV final : public CardBoard {
public:
    static void describe(Schema& schema);

    bool IsReadSoundEnd = false; ///< A step opens with the closing narration in place of the opening one.

private:
    void scheduleStep(int item, float seconds) override;
    void showStep(int step, int item) override;
};

/// A frame whose texts and clips come from what the lesson noted down as the child answered.
class NotedCardBoard : public CardBoard {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson. The two lists of texts go by item, and the record by step.
    void PlayEnd(const List<int>& ListEnds, const List<std::string>& contents, const List<std::string>& contentAnswer,
                 const wordFinish& wordfinish);

    Ref<AudioChannel> audio; ///< For the record's clips.

protected:
    void playNoted(int step);

    wordFinish _wordfinish;

private:
    void prepareCards() final;
    void scheduleStep(int item, float seconds) final { ResultBoard::scheduleStep(item, seconds); }
};

/// Shows each activity's card with the sentence that the child made of it.
class StandFinishTVAcctivity final : public NotedCardBoard {
public:
    static void describe(Schema& schema);

    bool isView = false; ///< The card acts it out: its animator plays the state that is named as the item's text.

private:
    void showStep(int step, int item) override;
};

/// Shows each card with three lines, which are read in turn. `TIMEWAIT` must be above 7 s, or steps repeat.
class StandFinishTVWordfinish final : public NotedCardBoard {
private:
    void showStep(int step, int item) override;
};

} // namespace lessons
