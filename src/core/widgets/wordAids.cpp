/*
 * Two separate aids for lessons about words. FrequencyGamePlay shows as many items as a word's
 * index in a list, after a short dark moment. WordControl pulses a chosen word and moves `cat` to
 * a chosen place.
 */
#include "core/widgets/wordAids.h"

#include "core/config.h"
#include "core/nodeLists.h"

namespace lessons {

namespace {
constexpr float kDarkSeconds = 0.2F;
constexpr float kPulseScale = 2;
constexpr int kPulses = 3;
} // namespace

ENGINE_COMPONENT(FrequencyGamePlay, "FrequencyGamePlay");

void FrequencyGamePlay::describe(Schema& schema) {
    schema.required("moveItems", &FrequencyGamePlay::moveItems);
}

void FrequencyGamePlay::onStart() {
    clear();
}

void FrequencyGamePlay::clear() {
    hideAll(moveItems);
}

void FrequencyGamePlay::PlayMove(int count) {
    // Hiding everything first makes a smaller count show fewer items than the last one did.
    clear();
    after(kDarkSeconds, [this, count] {
        // `count` must not exceed the number of `moveItems`; 0 leaves them all hidden.
        for (int i = 0; i < count; ++i) {
            moveItems[i]->show();
        }
    });
}

void FrequencyGamePlay::Play(const std::string& mvGame, const List<std::string>& contents) {
    for (int i = 0; i < contents.count(); ++i) {
        if (contents[i] == mvGame) {
            // The index serves as the count: a match at 2 shows items 0 and 1, and a match at 0
            // shows none. If the word occurs twice, the later index decides how many end up
            // visible. Without a match nothing changes.
            PlayMove(i);
        }
    }
}

ENGINE_COMPONENT(WordControl, "WordControl");

void WordControl::describe(Schema& schema) {
    schema.required("words", &WordControl::words);
    schema.required("pos", &WordControl::pos);
    schema.required("cat", &WordControl::cat);
}

void WordControl::PlayWord(int stt) {
    tween::scale(words[stt], kPulseScale, config::Delay).ease(Ease::OutBack);
    tween::scale(words[stt], 1, config::Delay).ease(Ease::OutBack).repeat(kPulses);
}

void WordControl::removeTween(int stt) {
    tween::cancel(words[stt]);
}

void WordControl::PosCat(int m) {
    // Local coordinates are copied, so `cat` lands on the mark only if both parents share a
    // coordinate frame.
    cat->setLocalPosition(pos[m]->localPosition());
}

} // namespace lessons
