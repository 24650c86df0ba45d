/*
 * Turns readContent() into a chain of timed steps: a colour change per word, a hold, the whole
 * text in the second colour, then the clear or restore. readingsUnderWay_ rises in EffectWord()
 * and falls in finishEffect(), so a new call can tell whether a chain is pending. Each step
 * carries the value that stops_ had when it was scheduled, and stop() disables them all by one
 * increment.
 */
#include "core/text/readContentGame.h"

#include "core/config.h"

namespace lessons {

namespace {
constexpr float kHoldSeconds = 1; ///< How long the finished sentence keeps its colour.
} // namespace

ENGINE_COMPONENT(readContentGame, "readContentGame");

void readContentGame::describe(Schema& schema) {
    schema.optional("speedRead", &readContentGame::speedRead);
    schema.optional("isClear", &readContentGame::isClear);
    schema.optional("color", &readContentGame::color);
}

void readContentGame::readContent() {
    if (readingsUnderWay_ == 0) {
        words_.forget();
    }
    words_.begin(get<Label>());
    if (words_.wordCount() > 1) {
        words_.clear();
        EffectWord();
    }
}

void readContentGame::EffectWord() {
    ++readingsUnderWay_;
    Steps reading = steps();
    // Four words at 0.4 s change at 0, 0.4, 0.8 and 1.2 s; BackEffect() follows at 2.6 s.
    for (int word = 0; word < words_.wordCount(); ++word) {
        reading.then(unlessStopped(&readContentGame::changeColor)).wait(speedRead);
    }
    reading.wait(kHoldSeconds).then(unlessStopped(&readContentGame::BackEffect));
}

std::function<void()> readContentGame::unlessStopped(void (readContentGame::*step)()) {
    return [this, step, stops = stops_] {
        if (stops == stops_) {
            (this->*step)();
        }
    };
}

void readContentGame::stop() {
    if (readingsUnderWay_ == 0) {
        return;
    }
    ++stops_;
    // Overlapping readings may have raised this above 1, and their disabled steps will not lower
    // it. From 1, the single finishEffect() below reaches 0.
    readingsUnderWay_ = 1;
    finishEffect();
}

void readContentGame::changeColor() {
    words_.markWordsSoFar(color[0], color[1]);
}

void readContentGame::BackEffect() {
    words_.markAll(color[1]);
    after(config::Delay, unlessStopped(&readContentGame::finishEffect));
}

void readContentGame::finishEffect() {
    --readingsUnderWay_;
    isClear ? words_.clear() : words_.restore();
}

} // namespace lessons
