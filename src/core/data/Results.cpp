/*
 * Copies noted results turn by turn, so that a board can be given the right answers alone.
 */
#include "core/data/Results.h"

namespace lessons {

void appendTurn(wordFinish& to, const wordFinish& from, int turn) {
    const auto copy = [turn](const auto& list, auto& into) {
        // A list that the lesson left empty or short adds nothing, not even a blank entry.
        if (list.hasIndex(turn)) {
            into.push_back(list[turn]);
        }
    };
    copy(from.contentsOne, to.contentsOne);
    copy(from.contentsTwo, to.contentsTwo);
    copy(from.contentsThree, to.contentsThree);
    copy(from.clips, to.clips);
    copy(from.sttSoundOne, to.sttSoundOne);
}

wordFinish rightTurnsOf(const wordFinish& noted, const List<bool>& checks) {
    wordFinish right;
    for (int turn = 0; turn < checks.count(); ++turn) {
        // Checks of true, false, true keep turns 0 and 2, which become entries 0 and 1.
        if (checks[turn]) {
            right.checks.push_back(true);
            appendTurn(right, noted, turn);
        }
    }
    return right;
}

} // namespace lessons
