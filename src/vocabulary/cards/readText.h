#pragma once

#include "core/text/WordHighlight.h"

namespace lessons {

/// Reads the text of a vocabulary card: its words turn from blue to red one after another, and then it is plain again.
class readText final : public Component {
public:
    static void describe(Schema& schema);

    /// A single word is not coloured; its text effect plays instead.
    void readContent(Ref<Label> label);

    /// Entry 1 marks the words that were read, and entry 2 those to come.
    List<std::string> _colorHeads{"navy", "red", "blue", "green", "teal", "black", "orange", "purple"};
    float speedRead = 0.4F; ///< Seconds for each word.
    float timeLine = 0;     ///< Seconds that the last coloured reading takes.

private:
    void EffectWord();
    void changeColor();
    void BackEffect();
    void finishEffect();

    WordHighlight words_;
    Ref<Label> label_;
};

} // namespace lessons
