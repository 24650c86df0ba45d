/*
 * Finds the two missing words of a sentence, keeps track of which one is asked for and blanks them
 * out of texts. begin must come first, since the other methods read the words it stores.
 */
#include "templates/review/kinds/WordPair.h"

#include <algorithm>

namespace lessons::review {
namespace {

constexpr int kWords = 2;

/// What lies between the separators, without empty pieces. Of separators that begin at one place, the first counts.
List<std::string> piecesBetween(std::string_view text, const List<std::string>& separators) {
    List<std::string> pieces(1);
    while (!text.empty()) {
        // Any text starts with an empty string, so an empty separator would match without
        // shortening the text, and the loop would never end.
        const auto separator = std::ranges::find_if(
            separators, [text](const std::string& each) { return !each.empty() && text.starts_with(each); });
        if (separator == separators.end()) {
            pieces.back() += text.front();
            text.remove_prefix(1);
        } else {
            pieces.emplace_back();
            text.remove_prefix(separator->size());
        }
    }
    std::erase(pieces, "");
    return pieces;
}

} // namespace

void WordPair::begin(const std::string& sentence, const List<std::string>& ids) {
    // With the ids "cat" and "dog", "A cat and a dog." first gives "A ", " and a " and ".";
    // splitting at those leaves "cat" and "dog".
    wordsDoubles = piecesBetween(sentence, piecesBetween(sentence, ids));
    ask(0);
}

void WordPair::ask(int word) {
    _countTouch = word;
    _wordDoubleCheck = wordsDoubles[word];
}

std::string WordPair::withGaps(std::string text, int filled) const {
    for (int word = filled; word < kWords; ++word) {
        text = replaceAll(text, wordsDoubles[word], kGap);
    }
    return text;
}

} // namespace lessons::review
