#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"
#include "effects/boards/ResultBoard.h"

namespace lessons {

/// A board that shows the lesson's finish scenes one after another, each with a line of text and its narration.
class SceneBoard : public ResultBoard {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson.
    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor);

    Ref<Label> _txtReplay;

protected:
    using ResultBoard::ResultBoard;

    virtual void setCaption() { _txtReplay->setText(config::REPlAY); }
    /// Hides the item's scene until a step shows it.
    void scheduleStep(int item, float seconds) override;

    const FullData& content() const { return _data->wordLists; }
    const ClipContent& clips(int set = 0) const { return content().clip[set]; }
    void narrate(Sound clip, int channel = SoundSources::kReading) { _soundManager->playbegin(channel, clip); }
    /// Hides the scenes of all right answers, then shows this one.
    void showScene(int index);

    wordFinish _wordfinish;
    List<Ref<Node>> dataEditor; ///< The finish scenes.
    Ref<SoundSources> _soundManager;
    Ref<DataEditorMore> _data;
};

} // namespace lessons
