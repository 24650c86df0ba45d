/*
 * Gives each step a scene with its answer or key word, followed 3 s later by the second label and
 * the noted clip.
 */
#include "effects/boards/scene/StandFinishTVFlyers01_07.h"

#include "core/feedback/motions.h"

namespace lessons {

ENGINE_COMPONENT(StandFinishTVFlyers01_07, "StandFinishTVFlyers01_07");

void StandFinishTVFlyers01_07::describe(Schema& schema) {
    CelebratingSceneBoard::describe(schema);
    schema.optional("soundThree", &StandFinishTVFlyers01_07::soundThree);
}

void StandFinishTVFlyers01_07::showStep(int step, int /*item*/) {
    showScene(step);
    sayAnswer(step, soundThree);
    replyAfter(kReplySeconds, [this, step] {
        readLabel(txts[1]);
        // Uses the effects channel, whereas the answer above went out on the reading channel.
        narrateNoted(step, SoundSources::kEffects);
    });
}

} // namespace lessons
