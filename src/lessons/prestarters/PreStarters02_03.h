#pragma once

#include "templates/itemevent/TwoTapLesson.h"

namespace lessons::prestarters02_03 {

/// The two-tap lesson with a scene animation for each of the first four words: the animated thing plays where it lives
/// and then flies to the collector in the picture's stead. Only wrong taps in step one count towards the limit.
class PreStarters02_03 final : public TwoTapLesson {
public:
    PreStarters02_03();

private:
    static constexpr int kAnimated = 4; ///< Words with a scene animation; their places follow them in `scenes`.

    bool limitsStep(int step) const override { return step == 0; }
    void answered(Node& picture, int step) override;
    void showResults(const List<int>& ListEnds) override;

    void animate(int thing, int step);
    void landAnimated(Node& thing, int step, int turn);
};

} // namespace lessons::prestarters02_03
