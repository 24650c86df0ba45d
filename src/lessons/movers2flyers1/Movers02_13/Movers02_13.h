#pragma once

#include "templates/itemevent/BalloonWordLesson.h"

namespace lessons::movers02_13 {

/// The balloons carry the letters of a word, and a clue says what it is; the child pops them in the order in which the
/// word is written. With `SOUNDBEIGN`, the word is said as its turn starts.
class Movers02_13 final : public BalloonWordLesson {
public:
    Movers02_13();
    static void describe(Schema& schema) { BalloonWordLesson::describe(schema); }

private:
    enum { kClue = 4 }; ///< In `ItemGame`: a label of its own.

    List<std::string> wordsOf(int asked) const override;
    std::string expectedLine(int asked) const override { return content().contents[asked]; }
    void ask(int asked) override;
    /// The line and the clue are cleared a moment after the reading, and the next word follows.
    void afterReading(int asked) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::movers02_13
