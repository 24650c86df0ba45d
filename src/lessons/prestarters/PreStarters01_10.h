#pragma once

#include "templates/itemevent/TwoTapLesson.h"

namespace lessons::prestarters01_10 {

/// The child finds two pictures in each turn, the first word's and then the second's; the board replays the pairs.
class PreStarters01_10 final : public TwoTapLesson {
private:
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::prestarters01_10
