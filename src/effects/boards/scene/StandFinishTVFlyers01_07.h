#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

/// Shows as many finish scenes as there were right answers, in the order of the content, each with its answer. A second
/// label, whose text is the scene's, is read after it.
class StandFinishTVFlyers01_07 final : public SceneBoard {
public:
    static void describe(Schema& schema);

    Ref<Node> win;           ///< Shown with the replay button.
    bool soundThree = false; ///< Shows and says the key word in place of the whole answer.

private:
    void showStep(int step, int item) override;
    void finish() override;
};

} // namespace lessons
