#pragma once

#include "templates/itemevent/BalloonWordLesson.h"

namespace lessons::flyers01_07 {

/// Each sentence comes with its picture and one balloon too many: the child leaves that one, and a full stop closes
/// the line. A wrong line costs nothing; the balloons come back after a longer pause.
class Flyers01_07 final : public BalloonWordLesson {
public:
    Flyers01_07();
    static void describe(Schema& schema) { BalloonWordLesson::describe(schema); }

private:
    /// The line shows an example until the first question, where the content has one.
    void prepare() override;
    void ask(int asked) override { showPicture(asked); }
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::flyers01_07
