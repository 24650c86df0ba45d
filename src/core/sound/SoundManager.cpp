#include "core/sound/SoundManager.h"

namespace lessons {

ENGINE_COMPONENT(SoundManager, "com.zqk.kidgame.Starters01.Starters01_01.sound.SoundManager");

void SoundManager::describe(Schema& schema) {
    AnnouncingSoundService::describe(schema);
    schema.optional("soundAllOf", &SoundManager::soundAllOff);
    schema.required("audioBackGround", &SoundManager::audioBackGround);
    schema.required("audioEffect", &SoundManager::audioEffect);
    schema.required("audioContent", &SoundManager::audioContent);
    schema.required("clipBackGrounds", &SoundManager::clipBackGrounds);
    schema.required("clipEffects", &SoundManager::clipEffects);
    schema.required("clipContents", &SoundManager::clipContents);
    schema.optional("clipResults", &SoundManager::clipResults);
    schema.operation("SoundBG", &SoundManager::SoundBG);
    schema.operation("SoundSub", &SoundManager::SoundSub);
    schema.operation("SoundMain", &SoundManager::SoundMain);
    schema.operation("soundReadResult", &SoundManager::soundReadResult);
    schema.operation("soundRollOver", &SoundManager::soundRollOver);
}

void SoundManager::onStart() {
    showOnFaces();
    SoundBG(0);
}

} // namespace lessons
