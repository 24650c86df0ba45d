#pragma once

#include "core/text/WordHighlight.h"

namespace lessons {

/// Colours the words of its node's label one after another while the narrator reads them, then restores the label.
class readContentGame final : public Component {
public:
    static void describe(Schema& schema);

    /// Reads the text that the label has now. A single word is left alone. The steps of a reading that is still under
    /// way are not cancelled: they go on with the new words.
    void readContent();
    /// Ends the readings under way at once, as they would have ended: the label has its plain text back (none, with
    /// `isClear`), and none of their steps is left to come. A label that is not being read is left alone.
    void stop();

    float speedRead = 0.4F;                  ///< Seconds for each word.
    bool isClear = false;                    ///< The label ends up empty, not restored.
    List<std::string> color{"red", "black"}; ///< Of the words that were read, and of the others.

private:
    void EffectWord();
    void changeColor();
    void BackEffect();
    void finishEffect();
    /// Runs the step unless the reading that scheduled it was stopped.
    std::function<void()> unlessStopped(void (readContentGame::*step)());

    WordHighlight words_;
    int readingsUnderWay_ = 0;
    int stops_ = 0; ///< Tells the steps of a stopped reading from those of a later one.
};

} // namespace lessons
