#pragma once

#include "templates/itemevent/BoardLesson.h"

namespace lessons::flyers01_12 {

/// Whack-a-worm: a figure says a sentence, and the child hits the worm that fits it in the field of the question's
/// picture. The hit is judged half a second later by the item's id ("yes" is right); `FAILMAX` wrong hits fail the
/// question. The board replays every question asked, failed ones too.
class Flyers01_12 final : public BoardLesson {
public:
    Flyers01_12();

private:
    void PlayGame() override;
    void CheckOnItemGame(Node& item) override;
    void showResults(const List<int>& ListEnds) override;

    void rightHit();
    void wrongHit();
};

} // namespace lessons::flyers01_12
