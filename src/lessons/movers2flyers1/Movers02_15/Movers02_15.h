#pragma once

#include "templates/itemevent/BalloonWordLesson.h"

namespace lessons::movers02_15 {

/// Every balloon belongs to the sentence, and a full stop closes it. The shots are slow, and a right sentence is
/// followed by a second one in the bubble; only then is the question noted, and the board replays each question asked.
class Movers02_15 final : public BalloonWordLesson {
public:
    Movers02_15();
    static void describe(Schema& schema) { BalloonWordLesson::describe(schema); }

private:
    void ask(int asked) override { showPicture(asked); }
    /// The second sentence, `TIMEDELAY` × 2 after the first.
    void afterReading(int asked) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::movers02_15
