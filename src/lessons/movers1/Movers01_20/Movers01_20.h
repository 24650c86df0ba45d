#pragma once

#include "templates/itemevent/BalloonWordLesson.h"

namespace lessons::movers01_20 {

/// The balloons come a moment after the line of blanks, and a right sentence brings a thing to the cart. A wrong one
/// breaks a heart and brings the balloons back with their words at once; the hearts run out, but the sentence stays
/// until it is right.
class Movers01_20 final : public BalloonWordLesson {
public:
    Movers01_20();
    static void describe(Schema& schema) { BalloonWordLesson::describe(schema); }

private:
    void ask(int asked) override;
    void judged() override;
    void answeredRightly() override;
    void missed() override { ++_countFail; }
    void triesAgain() override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::movers01_20
