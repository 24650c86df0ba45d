#pragma once

#include "templates/itemevent/GunShotLesson.h"

namespace lessons::flyers01_10 {

/// A question and an answer with a gap, under a picture. The targets keep their words for the whole run, and the child
/// shoots the one that fills the gap. With hearts, every miss costs one and the question stays until it is answered.
class Flyers01_10 final : public GunShotLesson {
public:
    Flyers01_10();
    static void describe(Schema& schema);

    bool IsshowChoin = false; ///< Shows only the right target and two others.

private:
    static GunShotPace pace();

    void ask(int asked) override;
    Ref<Node> rightTarget(int asked) const override { return targets()[asked]->node(); }
    void showAnswer(int asked) override;
    void showResults(const List<int>& ListEnds) override;
};

} // namespace lessons::flyers01_10
