#pragma once

#include "core/data/DataEditorMore.h"
#include "core/data/Results.h"

namespace lessons {

/// The end of a phonics lesson: the pictures that the child collected come back one at a time, large, each with its
/// word and its sound.
///
/// Child 1 of its node is the caption panel, whose child 0 is a label with a `TextEffect` and whose child 1 is an
/// animator with the state "play". Child 2 is the replay button.
class PhonicsTV final : public Component {
public:
    static void describe(Schema& schema);

    /// Called once, by the lesson.
    void Play(const DataFinish& endData, Ref<DataEditorMore> data);
    /// One step.
    void endGame();

    float TIMEWAIT = 5;
    float scale = 2.5F; ///< Of the pictures.

private:
    void onStart() override;

    void showCaption(const std::string& text);
    void finish();

    DataFinish _endData;
    Ref<DataEditorMore> _data;
    int _countEnd = 0;
};

} // namespace lessons
