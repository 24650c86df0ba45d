#include "core/data/Results.h"

namespace lessons {

wordFinish rightTurnsOf(const wordFinish& noted, const List<bool>& checks) {
    wordFinish right;
    const auto copy = [](const auto& from, auto& to, int turn) {
        if (from.hasIndex(turn)) {
            to.push_back(from[turn]);
        }
    };
    for (int turn = 0; turn < checks.count(); ++turn) {
        if (checks[turn]) {
            right.checks.push_back(true);
            copy(noted.contentsOne, right.contentsOne, turn);
            copy(noted.contentsTwo, right.contentsTwo, turn);
            copy(noted.contentsThree, right.contentsThree, turn);
            copy(noted.clips, right.clips, turn);
            copy(noted.sttSoundOne, right.sttSoundOne, turn);
        }
    }
    return right;
}

} // namespace lessons
