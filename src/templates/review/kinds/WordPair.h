#pragma once

#include "core/Prelude.h"

namespace lessons::review {

/// What a bubble shows in place of a missing word.
inline constexpr std::string_view kGap = "... ";

/// A sentence that lacks two words, for which the child taps a picture each, in turn.
class WordPair {
public:
    /// Finds the ids that the sentence holds, and asks for the first.
    void begin(const std::string& sentence, const List<std::string>& ids);
    void next() { ask(1); }

    const std::string& asked() const { return _wordDoubleCheck; }
    bool asksSecond() const { return _countTouch == 1; }
    /// The text with a gap for each of the two words but the first `filled`.
    std::string withGaps(std::string text, int filled) const;

private:
    void ask(int word);

    List<std::string> wordsDoubles; ///< In the sentence's order.
    std::string _wordDoubleCheck;   ///< The id that is asked for.
    int _countTouch = 0;            ///< The words that are behind the child.
};

} // namespace lessons::review
