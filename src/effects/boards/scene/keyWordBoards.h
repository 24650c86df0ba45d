#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

// The scene boards that show their scenes in the order of the content, each with a sentence and then, on a second
// label, its key word.

/// The sentence is the item's text.
class StandFinishTVMovers02_04 final : public SceneBoard {
private:
    void showStep(int step, int item) override;
};

/// The sentence is the name of the item's answer. Unlike the others, it shows the items that were answered rightly,
/// whatever their place in the content.
class StandFinishTVFlyers01_17 final : public SceneBoard {
private:
    void showStep(int step, int item) override;
};

/// The sentence and its narration come from the second bank. The host is not told.
class StandFinishTVMovers02_10 final : public SceneBoard {
public:
    StandFinishTVMovers02_10() : SceneBoard({.tellsHost = false}) {}

private:
    void showStep(int step, int item) override;
};

/// The finish scenes come in three equal thirds, and a step shows its scene of each.
class StandFinishTVMovers01_21 final : public SceneBoard {
public:
    static void describe(Schema& schema);

    bool soundThree = false; ///< Shows and says the key word in place of the whole answer.

private:
    void showStep(int step, int item) override;

    void setThirdsShown(int index, bool shown);
};

/// Each scene's `SceneMove` shows the arrow that the question had. The texts come in two halves, one for each way that
/// the lesson can ask.
class ArrowChoiceBoard : public SceneBoard {
public:
    /// `randomChoin` picks the first half; `choinEnd` holds each step's arrow.
    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor,
                 bool randomChoin, const List<bool>& choinEnd);

private:
    void showStep(int step, int item) final;

    bool _checkRandom = false;
    List<bool> _choinEnd;
};

class StandFinishTVMovers02_14 final : public ArrowChoiceBoard {};
class StandFinishTVStarters02_03 final : public ArrowChoiceBoard {};

} // namespace lessons
