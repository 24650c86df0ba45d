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

/// The sound manager of the lessons that start their music themselves: its buttons act as `VoiceMutingSound`'s, with
/// the same names, but it has no roll-over sound, and it shows the "on" faces only as it starts.
class LessonStartedSound : public ThreeSourceSound {
public:
    static void describe(Schema& schema);

protected:
    LessonStartedSound() : ThreeSourceSound({.scope = MuteScope::kMusicAndAll, .startsMusic = false}) {}
};

} // namespace lessons::older
