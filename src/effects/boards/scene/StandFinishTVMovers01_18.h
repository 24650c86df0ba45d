#pragma once

#include "effects/boards/scene/SceneBoard.h"

namespace lessons {

/// An interview: one figure asks the same question about each scene, and a boy or a girl answers, as the scene's `Pro`
/// says. The three are the lesson's `ItemGame` 16, 14 and 15.
class StandFinishTVMovers01_18 final : public SceneBoard {
public:
    void PlayEnd(const List<int>& ListEnds, Ref<DataEditorMore> _dataEditor);

private:
    void showStep(int step, int item) override;

    Node& figure(int index) const { return *_data->ItemGame[index]; }
};

} // namespace lessons
