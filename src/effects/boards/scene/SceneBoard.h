#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"
#include "effects/boards/ResultBoard.h"

namespace lessons {

/// A board that shows the lesson's finish scenes one after another, each with a line of text and its narration.
class SceneReplay : public ResultBoard {
protected:
    using ResultBoard::ResultBoard;

    /// Takes the scenes and the sound channels from the lesson's data, and starts the replay.
    void begin(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> data);
    /// Hides the item's scene until a step shows it.
    void scheduleStep(int item, float seconds) override;

    const FullData& content() const { return _data->wordLists; }
    const ClipContent& clips(int set = 0) const { return content().clip[set]; }
    const wordByClip& clipTexts(int set = 0) const { return content().wordClip[set]; }

    void narrate(Sound clip, int channel = SoundSources::kReading) { _soundManager->playbegin(channel, clip); }
    /// The step's clip of the record, if the lesson noted one.
    void narrateNoted(int step, int channel);
    /// Hides the scenes of all right answers, then shows this one.
    void showScene(int index);
    /// Reads a text on the first label, to its narration.
    void say(std::string text, Sound clip);
    /// Says the step's whole answer, or only its key word.
    void sayAnswer(int step, bool onlyWord);
    /// A second label, if there is one, shows the step's key word now, and it is read out a little later. Advances.
    void replyWithWord(int step);

    static constexpr float kReplySeconds = 3;
    static constexpr float kBreathSeconds = 0.3F; ///< Between a scene and its narration, on the boards that pause.

    wordFinish _wordfinish;
    List<Ref<Node>> dataEditor; ///< The finish scenes.
    Ref<SoundSources> _soundManager;
    Ref<DataEditorMore> _data;
};

/// The usual scene board: its button has a caption, and the lesson hands it its record and its data.
class SceneBoard : public SceneReplay {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson.
    void PlayEnd(const List<int>& ListEnds, const wordFinish& wordfinish, Ref<DataEditorMore> _dataEditor);

    Ref<Label> _txtReplay;

protected:
    using SceneReplay::SceneReplay;

    virtual const char* caption() const { return config::REPlAY; }
};

/// A scene board that may end on a celebration.
class CelebratingSceneBoard : public SceneBoard {
public:
    static void describe(Schema& schema);

    Ref<Node> win; ///< Shown with the replay button.

private:
    void finish() final;
};

} // namespace lessons
