/*
 * Registers the dialogue lessons' sound component, adding to ThreeSourceSound's schema the two
 * event operations and the rollover sound, which that schema leaves out.
 */
#include "core/sound/SoundManager.h"

namespace lessons {

ENGINE_COMPONENT(SoundManager, "com.zqk.kidgame.Starters01.Starters01_01.sound.SoundManager");

void SoundManager::describe(Schema& schema) {
    ThreeSourceSound::describe(schema);
    schema.operation("eventSoundOff", &SoundManager::eventSoundOff);
    schema.operation("eventSoundOn", &SoundManager::eventSoundOn);
    schema.operation("soundRollOver", &SoundManager::soundRollOver);
}

} // namespace lessons
