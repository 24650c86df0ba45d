#pragma once

#include "templates/itemevent/TwoTapLesson.h"

namespace lessons::starters01_17 {

/// One picture a turn, asked by one of two speakers in their own voice. Five of the six things come to life where they
/// live before they fly to the collector; the sixth picture flies itself.
class Starters01_17 final : public TwoTapLesson {
public:
    Starters01_17();
    static void describe(Schema& schema);

    List<Ref<Animator>> anim; ///< The two speakers; one asks each turn.

private:
    static constexpr int kAnimated = 5; ///< Things with a scene animation; their places follow them in `scenes`.

    void prompt() override;
    void answered(Node& picture, int step) override;
    int collectorPlace(int /*step*/) const override { return kSecondPlace; }
    int sceneSlot(int step) const override;
    void showResults(const List<int>& ListEnds) override;

    int thing() const;
    void ask();
    void animate(int thing);
};

} // namespace lessons::starters01_17
