#pragma once

#include "core/Prelude.h"

// What a controller notes down while its lesson runs, and hands to the result board at the end.
namespace lessons {

/// An entry for each question, in the order they were asked. A lesson fills the lists that its board reads.
struct wordFinish {
    List<bool> checks;             ///< True for a right answer.
    List<std::string> contentsOne; ///< This and the next two are the texts that the board shows.
    List<std::string> contentsTwo;
    List<std::string> contentsThree;
    List<Sound> clips;
    List<int> sttSoundOne; ///< The question's number in the content lists.
};

/// Adds the texts, clip and number that `from` holds for that turn, those that it has, to `to`. Not the check.
void appendTurn(wordFinish& to, const wordFinish& from, int turn);

/// The entries of the turns that `checks` holds as right, so that a board that goes by step pairs each right answer
/// with its own texts. Their checks are all true.
wordFinish rightTurnsOf(const wordFinish& noted, const List<bool>& checks);

/// The results of a lesson that is driven by a data holder.
struct DataFinish {
    /// Empties everything but the question numbers.
    void reset() { *this = {.stt = std::move(stt)}; }

    List<std::string> contents;
    List<Sound> clips;
    List<Ref<Node>> games;
    List<std::string> links;
    List<int> stt; ///< Question numbers.
};

} // namespace lessons
