/*
 * Scores what was heard against a question's text, with both in lower case. A word is compared
 * letter by letter and a sentence word by word, both through the same count of matches, which
 * ignores order. The stars come from whichever score the presence of a space selects.
 */
#include "minigames/quiz/games/runner/speechScore.h"

#include <algorithm>

namespace lessons::speechScore {
namespace {

constexpr int kFullScore = 100;
constexpr int kFirstLetterScore = 70;
constexpr int kLeastForAllLetters = 90;
constexpr int kLeastForThreeStars = 80;
constexpr int kMostForOneStar = 50;

/// Each expected piece is used up by its first match.
int countMatches(const List<std::string>& heard, List<std::string> expected) {
    int matches = 0;
    for (const std::string& piece : heard) {
        matches += expected.remove(piece) ? 1 : 0;
    }
    return matches;
}

// "cut" for "cat" shares the first letter and one of the other two, so it gets 70 + 30 * 1 / 2 =
// 85. "bat" misses the first letter and gets 100 * 2 / 3 = 66.
int letterScore(const List<std::string>& heard, const List<std::string>& word) {
    const int matches = countMatches(heard, word);
    if (matches == 0) {
        return 0;
    }
    // A match means that neither list is empty, so both first letters exist.
    if (heard[0] != word[0]) {
        return kFullScore * matches / word.count();
    }
    // A word of one letter has no others, and the 1 keeps the division from failing.
    const int otherLetters = std::max(word.count() - 1, 1);
    return kFirstLetterScore + (kFullScore - kFirstLetterScore) * (matches - 1) / otherLetters;
}

bool isAlternative(const std::string& heard, const Question& question) {
    return !question.Answers.empty() && split(lowerCase(question.Answers[0].TextAns), '|').contains(heard);
}

} // namespace

int tinhDiemTu(std::string_view heard, const Question& question) {
    const std::string said = lowerCase(heard);
    const std::string word = lowerCase(question.TextQues);
    if (said.empty()) {
        return 0;
    }
    if (said == word || isAlternative(said, question)) {
        return kFullScore;
    }
    const int score = letterScore(characters(said), characters(word));
    // "cats" for "cat" matches every letter without being the word, so its 100 becomes a random
    // score from 90 up.
    return score == kFullScore ? randomInt(kLeastForAllLetters, kFullScore + 1) : score;
}

int tinhDiemCau(std::string_view heard, const Question& question) {
    if (heard.empty()) {
        return 0;
    }
    const List<std::string> words = split(lowerCase(question.TextQues), ' ');
    return kFullScore * countMatches(split(lowerCase(heard), ' '), words) / words.count();
}

int starsFor(std::string_view heard, const Question& question) {
    const bool isSentence = question.TextQues.find(' ') != std::string::npos;
    const int score = isSentence ? tinhDiemCau(heard, question) : tinhDiemTu(heard, question);
    // Silence scores 0 and still earns one star.
    return score >= kLeastForThreeStars ? 3 : score > kMostForOneStar ? 2 : 1;
}

} // namespace lessons::speechScore
