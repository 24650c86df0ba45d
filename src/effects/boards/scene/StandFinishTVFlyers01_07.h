#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

/// Shows as many finish scenes as there were right answers, in the order of the content, each with its answer. A second
/// label, whose text is the scene's, is read after it.
class StandFinishTVFlyers01_07 final : public CelebratingSceneBoard {
public:
    static void describe(Schema& schema);

    bool soundThree = false; ///< Shows and says the key word in place of the whole answer.

private:
    void showStep(int step, int item) override;
};

} // namespace lessons
