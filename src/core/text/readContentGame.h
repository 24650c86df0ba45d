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

    float speedRead = 0.4F;                  ///< Seconds for each word.
    bool isClear = false;                    ///< The label ends up empty, not restored.
    List<std::string> color{"red", "black"}; ///< Of the words that were read, and of the others.

private:
    void EffectWord();
    void changeColor();
    void BackEffect();
    void finishEffect();

    WordHighlight words_;
    int readingsUnderWay_ = 0;
};

} // namespace lessons
