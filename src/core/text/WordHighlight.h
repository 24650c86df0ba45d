#pragma once

#include "core/Prelude.h"

namespace lessons {

/// A label whose words are coloured while they are read aloud. It never takes its own colouring for the label's text,
/// so a reading may begin in the middle of another.
class WordHighlight {
public:
    /// Whether the last word has a blank after it, as all the others have.
    enum class Ending { Blank, Bare };

    explicit WordHighlight(Ending ending = Ending::Blank) : ending_(ending) {}

    /// Takes the label's text apart at every blank, and goes back to the first word.
    void begin(Ref<Label> label);
    int wordCount() const { return _splitWords.count(); }

    /// These colour the present word, alone or with those before it, and go on to the next.
    void markWord(std::string_view marked, std::string_view others);
    void markWordsSoFar(std::string_view marked, std::string_view others);
    void markAll(std::string_view color) { paint(0, wordCount(), color, color); }

    void clear() { display(""); }
    /// The plain text comes back.
    void restore() { display(_contents); }
    /// The label stays as it is, and what it shows counts as its text from now on.
    void forget() { displayed_.reset(); }

private:
    void paint(int first, int last, std::string_view marked, std::string_view others);
    void display(std::string text);

    Ending ending_;
    Ref<Label> _currentText;
    std::string _contents; ///< The plain text.
    List<std::string> _splitWords;
    int _Count = 0;                        ///< The present word.
    std::optional<std::string> displayed_; ///< What was written last, to tell it from a text that a lesson has set.
};

} // namespace lessons
