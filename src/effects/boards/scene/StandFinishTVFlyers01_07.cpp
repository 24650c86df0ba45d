#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

#include "core/feedback/motions.h"

namespace lessons {
namespace {
constexpr float kReplySeconds = 3;
}

ENGINE_COMPONENT(StandFinishTVFlyers01_07, "StandFinishTVFlyers01_07");

void StandFinishTVFlyers01_07::describe(Schema& schema) {
    SceneBoard::describe(schema);
    schema.optional("win", &StandFinishTVFlyers01_07::win);
    schema.optional("soundThree", &StandFinishTVFlyers01_07::soundThree);
}

void StandFinishTVFlyers01_07::showStep(int step, int /*item*/) {
    narrate(soundThree ? clips().clipThree[step] : clips().clipOne[step]);
    showScene(step);
    showAndRead(txts[0], soundThree ? content().Words[step].word : content().contentAnswer[step]);
    replyAfter(kReplySeconds, [this, step] {
        readLabel(txts[1]);
        if (_wordfinish.clips.hasIndex(step)) {
            narrate(_wordfinish.clips[step], SoundSources::kEffects);
        }
    });
}

void StandFinishTVFlyers01_07::finish() {
    SceneBoard::finish();
    if (win) {
        win->show();
    }
}

} // namespace lessons
