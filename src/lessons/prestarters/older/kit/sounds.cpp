#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::older {

void VoiceMutingSound::describe(Schema& schema) {
    ThreeSourceSound::describe(schema);
    schema.operation("SoundBGOff", &VoiceMutingSound::SoudBGOff);
    schema.operation("SoudAllOff", &VoiceMutingSound::SoundAllOff);
    schema.operation("soundRollOver", &VoiceMutingSound::soundRollOver);
}

} // namespace lessons::older
