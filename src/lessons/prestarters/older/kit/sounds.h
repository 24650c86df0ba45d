#pragma once

#include "core/sound/ThreeSourceSound.h"

namespace lessons::older {

/// The sound manager of the lessons whose music button silences everything and whose other button the voice alone,
/// with their own names for the two "off" faces. It sets itself up, music and all, as it is created.
class VoiceMutingSound : public ThreeSourceSound {
public:
    static void describe(Schema& schema);

protected:
    VoiceMutingSound() : ThreeSourceSound({.scope = MuteScope::kMusicAndAll, .setsUpAtCreation = true}) {}
};

/// The sound manager of the lessons that start their music themselves: the "on" faces are shown as it starts.
class LessonStartedSound : public ThreeSourceSound {
protected:
    LessonStartedSound() : ThreeSourceSound({.startsMusic = false}) {}
};

} // namespace lessons::older
