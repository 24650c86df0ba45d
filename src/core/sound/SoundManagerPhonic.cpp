/*
 * Plays a phonics game's clips by number on two channels and starts the first background loop at
 * creation. Words, verdicts and effects go to the same channel, so a new one cuts off the one
 * before. Muting is left to SoundService, and a press sends nothing to the bus.
 */
#include "core/sound/SoundManagerPhonic.h"

namespace lessons {

ENGINE_COMPONENT(SoundManagerPhonic, "SoundManagerPhonic");

void SoundManagerPhonic::describe(Schema& schema) {
    SoundService::describe(schema);
    schema.required("audioBackGround", &SoundManagerPhonic::audioBackGround);
    schema.required("audioEffect", &SoundManagerPhonic::audioEffect);
    schema.optional("clipBackGrounds", &SoundManagerPhonic::clipBackGrounds);
    schema.optional("checkSounds", &SoundManagerPhonic::checkSounds);
    schema.optional("clipEffects", &SoundManagerPhonic::clipEffects);
    schema.optional("soundResults", &SoundManagerPhonic::soundResults);
    schema.operation("SoundBG", &SoundManagerPhonic::SoundBG);
    schema.operation("SoundSub", &SoundManagerPhonic::SoundSub);
    schema.operation("SoundResult", &SoundManagerPhonic::SoundResult);
    schema.operation("SoundCheck", &SoundManagerPhonic::SoundCheck);
}

void SoundManagerPhonic::onCreate() {
    showOnFaces();
    // The list is optional, and clip 0 exists only if it is not empty.
    if (!clipBackGrounds.empty()) {
        SoundBG(0);
    }
}

} // namespace lessons
