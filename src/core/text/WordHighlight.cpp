/*
 * Colours a label's words by rewriting its text with colour tags, keeping the plain text aside so
 * that each repaint starts from it.
 */
#include "core/text/WordHighlight.h"

namespace lessons {

void WordHighlight::begin(Ref<Label> label) {
    // A text equal to the last one displayed is our own markup, so the plain text is kept. After
    // forget, displayed_ holds nothing and the label's text is taken anew.
    if (label != _currentText || label->text() != displayed_) {
        _contents = label->text();
    }
    _currentText = label;
    _splitWords = split(_contents, ' ');
    _Count = 0;
}

void WordHighlight::markWord(std::string_view marked, std::string_view others) {
    paint(_Count, _Count, marked, others);
    ++_Count;
}

void WordHighlight::markWordsSoFar(std::string_view marked, std::string_view others) {
    paint(0, _Count++, marked, others);
}

void WordHighlight::paint(int first, int last, std::string_view marked, std::string_view others) {
    std::string text;
    // With three words and _Count at 1, markWord marks the second and markWordsSoFar the first
    // two. A range may run past the last word, as markAll's does.
    for (int word = 0; word < wordCount(); ++word) {
        const bool isBare = ending_ == Ending::Bare && word == wordCount() - 1;
        text += concat("<color=", word >= first && word <= last ? marked : others, ">", _splitWords[word],
                       isBare ? "" : " ", "</color>");
    }
    display(std::move(text));
}

void WordHighlight::display(std::string text) {
    // Copied before the move below, which may leave text empty.
    displayed_ = text;
    _currentText->setText(std::move(text));
}

} // namespace lessons
