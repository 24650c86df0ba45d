#include "effects/boards/scene/sentenceBoards.h"

#include "core/feedback/motions.h"

namespace lessons {
namespace {
constexpr float kReplacementSeconds = 7;
constexpr float kSlowReplySeconds = 6;
} // namespace

ENGINE_COMPONENT(StandFinishTVFlyers01_12, "StandFinishTVFlyers01_12");
ENGINE_COMPONENT(StandFinishTVMovers02_15, "StandFinishTVMovers02_15");
ENGINE_COMPONENT(StandFinishTVFlyers01_20, "StandFinishTVFlyers01_20");
ENGINE_COMPONENT(StandFinishTVStarters01_21, "StandFinishTVStarters01_21");

void StandFinishTVFlyers01_12::describe(Schema& schema) {
    SceneBoard::describe(schema);
    schema.optional("isViewCall", &StandFinishTVFlyers01_12::isViewCall);
}

void StandFinishTVFlyers01_12::showStep(int step, int /*item*/) {
    showScene(step);
    say(content().contents[step], clips().clipOne[step]);
    advance();
    if (!isViewCall) {
        after(TIMEWAIT, [this] { saySecondSentence(); });
    }
}

void StandFinishTVFlyers01_12::saySecondSentence() {
    // By the last step the counter may have passed the last item.
    if (clipTexts().clipOne.hasIndex(_countEnd)) {
        txts[0]->setText(clipTexts().clipOne[_countEnd]);
    }
    if (clips().clipTwo.hasIndex(_countEnd)) {
        narrate(clips().clipTwo[_countEnd]);
    }
}

void StandFinishTVMovers02_15::showStep(int step, int /*item*/) {
    showScene(step);
    sayAnswer(step, false);
    // The counter moves on now: were it to wait for the second sentence, a step that comes first would repeat this one.
    advance();
    after(kReplacementSeconds, [this, step] {
        if (_countEnd != step + 1) {
            return;
        }
        txts[0]->setText(clipTexts().clipOne[step]);
        narrate(clips().clipTwo[step]);
    });
}

void StandFinishTVFlyers01_20::describe(Schema& schema) {
    SceneBoard::describe(schema);
    schema.optional("isSoundThree", &StandFinishTVFlyers01_20::isSoundThree);
}

void StandFinishTVFlyers01_20::showStep(int step, int /*item*/) {
    showScene(step);
    say(content().contents[step], isSoundThree ? clips().clipThree[step] : clips().clipOne[step]);
    // The counter moves on now, so that the next step shows the next item however long this one's reply waits.
    advance();
    if (!hasTwoLabels()) {
        return;
    }
    txts[1]->setText(clipTexts().clipTwo[step]);
    after(kSlowReplySeconds, [this, step] {
        // Once the next step has begun, the reply would read over it.
        if (_countEnd != step + 1) {
            return;
        }
        readLabel(txts[1]);
        if (!isSoundThree) {
            narrate(clips().clipTwo[step]);
        }
    });
}

void StandFinishTVStarters01_21::describe(Schema& schema) {
    CelebratingSceneBoard::describe(schema);
    schema.optional("isRelace", &StandFinishTVStarters01_21::isRelace);
}

void StandFinishTVStarters01_21::showStep(int step, int /*item*/) {
    std::string sentence = content().contents[step];
    if (isRelace) {
        sentence = replaceAll(sentence, lowerCase(clipTexts().clipThree[step]), clipTexts().clipOne[step]);
    }
    showScene(step);
    say(std::move(sentence), clips().clipOne[step]);
    after(kReplySeconds, [this] { advance(); });
}

} // namespace lessons
