/*
 * Builds the key lists, whose order has to match the clips in a scene's list.
 */
#include "grade/scaffold/soundKeys.h"

namespace lessons::grade {

SoundKeys effectKeys(const SoundKeys& own) {
    SoundKeys keys{S_INSTRUCTION, S_FAIL, S_GAME_OVER, S_GUIDE, S_SHOW_OBJECT, S_TRUE, S_WIN};
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

// voiceKeys(1, 3, {S_0Y}) gives S_1, S_2, S_3, S_0Y. If first is above last, only the others
// remain.
SoundKeys voiceKeys(int first, int last, const SoundKeys& others) {
    SoundKeys keys;
    for (int number = first; number <= last; ++number) {
        keys.push_back(concat("S_", number));
    }
    keys.insert(keys.end(), others.begin(), others.end());
    return keys;
}

} // namespace lessons::grade
