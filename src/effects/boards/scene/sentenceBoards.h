#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

// The scene boards that show their scenes in the order of the content, each with a sentence that most of them follow
// with a second one.

/// When the next step is due, the label changes to the second sentence of the item that the counter has reached.
class StandFinishTVFlyers01_12 final : public SceneBoard {
public:
    StandFinishTVFlyers01_12() : SceneBoard({.firstStep = config::CHANGE}) {}
    static void describe(Schema& schema);

    bool isViewCall = false; ///< No second sentences.

private:
    float buttonAfterLast() const override { return TIMEWAIT; }
    void showStep(int step, int item) override;

    void saySecondSentence();
};

/// The second sentence takes the place of the first after 7 s, unless the next step has begun by then.
class StandFinishTVMovers02_15 final : public CelebratingSceneBoard {
private:
    void showStep(int step, int item) override;
};

/// A second label has the second sentence, read after 6 s unless the next step has begun by then. The host is not
/// told.
class StandFinishTVFlyers01_20 final : public SceneBoard {
public:
    StandFinishTVFlyers01_20() : SceneBoard({.tellsHost = false}) {}
    static void describe(Schema& schema);

    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor,
                 bool /*randomChoin*/, const List<bool>& /*choinEnd*/) {
        SceneBoard::PlayEnd(ListEnds, wordfinish, _dataEditor);
    }

    bool isSoundThree = false; ///< One clip, of the third list, says both sentences.

private:
    void showStep(int step, int item) override;
};

/// One sentence for each scene, on one label.
class StandFinishTVStarters01_21 final : public CelebratingSceneBoard {
public:
    static void describe(Schema& schema);

    bool isRelace = false; ///< In the sentence, the item's third clip text, in lower case, gives way to its first.

private:
    void showStep(int step, int item) override;
};

} // namespace lessons
