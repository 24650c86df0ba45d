#pragma once

#include "core/Prelude.h"
#include "core/config.h"

namespace lessons {

/// When a board acts, in seconds.
struct BoardTiming {
    float firstStep = 0;       ///< After `PlayEnd`. The others follow, one every `TIMEWAIT`.
    float buttonAfterLast = 2; ///< After `TIMEWAIT` times the number of steps.
    float hostAfterButton = config::Delay;
    bool tellsHost = true; ///< Through the `Brige` on the board's node, if there is one.
};

/// The end of a lesson: replays the right answers one by one, then shows the replay button and tells the host.
///
/// A step takes the answer at a counter, and moves the counter on when it has said all it has to say. A board that does
/// so later than `TIMEWAIT` repeats an answer.
class ResultBoard : public Component {
public:
    static void describe(Schema& schema);

    /// Schedules a step for each of these items, and the finish.
    void replay(const List<int>& ListFulls);
    /// One step.
    void EndGame();

    float TIMEWAIT = 5;
    Ref<Node> btnReplay;
    List<Ref<Label>> txts;

protected:
    explicit ResultBoard(BoardTiming timing = {}) : timing_(timing) {}

    void onStart() override;

    /// Arranges for `EndGame` to run, `seconds` from now or when a motion that starts then has ended.
    virtual void scheduleStep(int item, float seconds);
    /// Shows the `step`-th right answer, which was `item` of the lesson's content. It must lead to one `advance`.
    virtual void showStep(int step, int item) = 0;
    virtual float buttonAfterLast() const { return timing_.buttonAfterLast; }
    /// Shows the replay button.
    virtual void finish();

    void advance() { ++_countEnd; }
    bool hasTwoLabels() const { return txts.count() == 2; }
    /// With two labels, calls `reply` that much later and then advances; otherwise advances at once.
    void replyAfter(float seconds, std::function<void()> reply);
    /// Shows the step's entry of a list that the lesson noted down. A lesson may have left that list empty.
    static void showNoted(Ref<Label> label, const List<std::string>& noted, int step);
    /// Has the characters on the board's node act out the dialogue, if it has any.
    void playCharacters();
    /// "Play Again" when fewer than `itemCount` answers were right, else "replay".
    const char* captionFor(int itemCount) const;

    List<int> _ListEnds; ///< The items that were answered rightly, in the order they were asked.
    int _countEnd = 0;

private:
    BoardTiming timing_;
};

} // namespace lessons
