/*
 * Colours a text word by word in step with a reading, and then gives it back its look.
 * `readContent` works out the timing and `EffectWord` schedules the steps: `changeColor` once per
 * word, then `BackEffect`, which in turn schedules `finishEffect`. A text of one word goes
 * straight to its effect.
 */
#include "vocabulary/cards/readText.h"

#include "core/events/LearnEvent.h"
#include "engine/animation/TextEffect.h"

namespace lessons {

namespace {
constexpr int kRead = 1;
constexpr int kToCome = 2;
constexpr float kPauseSeconds = 1;   ///< After the last word.
constexpr float kHoldSeconds = 1.5F; ///< How long the finished text keeps its colour.
} // namespace

ENGINE_COMPONENT(readText, "readText");
ENGINE_COMPONENT(readText, "com.vocabs.TouchVideo.readText");

void readText::describe(Schema& schema) {
    schema.optional("_colorHeads", &readText::_colorHeads);
    schema.optional("speedRead", &readText::speedRead);
    schema.operation("changeColor", &readText::changeColor);
    schema.operation("BackEffect", &readText::BackEffect);
    schema.operation("finishEffect", &readText::finishEffect);
}

void readText::readContent(Ref<Label> label) {
    label_ = label;
    words_.begin(label);
    if (words_.wordCount() > 1) {
        words_.clear();
        // Counts the words and the hold but not the pause. A text of one word leaves the former
        // value standing.
        timeLine = speedRead * static_cast<float>(words_.wordCount()) + kHoldSeconds;
        EffectWord();
    } else if (const auto effect = label->get<TextEffect>()) {
        effect->play();
    }
}

void readText::EffectWord() {
    // Steps left from a reading under way would otherwise colour words of the new one too early.
    cancelPerform();
    float seconds = 0;
    for (int word = 0; word < words_.wordCount(); ++word, seconds += speedRead) {
        // Scheduled by the names that `describe` registers, so the two must agree. Three words at
        // half a second each change at 0, 0.5 and 1, and the pause counts from 1.5.
        performAfter("changeColor", seconds);
    }
    performAfter("BackEffect", seconds + kPauseSeconds);
}

void readText::changeColor() {
    // Entries 1 and 2 are read, so the list needs at least three colours.
    words_.markWordsSoFar(_colorHeads[kRead], _colorHeads[kToCome]);
}

void readText::BackEffect() {
    words_.markAll(_colorHeads[kRead]);
    performAfter("finishEffect", kHoldSeconds);
}

void readText::finishEffect() {
    words_.restore();
    if (const auto effect = label_->get<TextEffect>()) {
        effect->play();
        // Sent just for a label that has an effect to play.
        dispatch(LearnEvent::EVENTVOCAB, "text");
    }
}

} // namespace lessons
