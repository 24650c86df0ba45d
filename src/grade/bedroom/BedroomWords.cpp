/*
 * Turns the count of a word's objects into the balloons that make up its sentence, and builds the
 * tables that the play and ending scenes share. `buildTables` comes first, then the scene sets
 * `arrCurrent`, and from then on `slotWord` can be asked.
 */
#include "grade/bedroom/BedroomWords.h"

namespace lessons::grade {
namespace {

// The order is that of `arrWBong`, and the three numbers must stay next to each other, because
// `slotWord` counts on from `kOne`.
enum Balloon { kThere, kIs, kAre, kOne, kTwo, kThree, kInMyBedroom };

constexpr int kFirstSentenceVoice = 21;

} // namespace

LessonPlan bedroomPlan(std::string name, std::string suffix) {
    return {
        .name = std::move(name),
        .suffix = std::move(suffix),
        .effects = effectKeys({S_BREAK_BALL, S_CHUAN}),
        .voices = voiceKeys(1, 6, {S_0Y, S_0N}),
        .voices1 = voiceKeys(11, 16),
        .voices2 = voiceKeys(kFirstSentenceVoice, kFirstSentenceVoice + 5),
        .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickVat", "onClickPrev", "onClickNext",
                   "onClickNote"},
    };
}

const std::string& BedroomWords::slotWord(int slot) const {
    const int count = arrCurrent.count();
    // Two objects give `kAre` and `kOne` + 1, so slot 3 is "Two". The count must be 1 to 3, and
    // the slot 1 to 4.
    const List<int> sentence{kThere, count == 1 ? kIs : kAre, kOne + count - 1, kInMyBedroom};
    return arrWBong[sentence[slot - 1]];
}

// Adds to the tables without clearing them, so it is to be called once. `arrVat` must be filled by
// then, and hold every position named in `words`.
void BedroomWords::buildTables(const List<BedroomWord>& words, int voices) {
    for (const auto& [word, objects] : words) {
        arrWord.push_back(word);
        List<Ref<Node>>& group = arrThuoc.emplace_back();
        for (const int position : objects) {
            group.push_back(arrVat[position]);
        }
    }
    arrThoai2 = voiceKeys(kFirstSentenceVoice, kFirstSentenceVoice + std::max(voices, words.count()) - 1);
}

} // namespace lessons::grade
