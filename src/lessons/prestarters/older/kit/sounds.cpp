#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::older {

namespace {

// The names that these managers give the operations of their two "off" faces.
void describeVoiceMuting(Schema& schema) {
    ThreeSourceSound::describe(schema);
    schema.operation("SoundBGOff", &ThreeSourceSound::SoudBGOff);
    schema.operation("SoudAllOff", &ThreeSourceSound::SoundAllOff);
}

} // namespace

void VoiceMutingSound::describe(Schema& schema) {
    describeVoiceMuting(schema);
    schema.operation("soundRollOver", &VoiceMutingSound::soundRollOver);
}

void LessonStartedSound::describe(Schema& schema) {
    describeVoiceMuting(schema);
}

} // namespace lessons::older
