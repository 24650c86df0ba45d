#pragma once

#include "core/sound/ThreeSourceSound.h"

namespace lessons {

/// The three channels of the dialogue lessons. Its buttons also tell the lesson's bus.
class SoundManager final : public ThreeSourceSound {
public:
    SoundManager() : ThreeSourceSound({.announces = true}) {}
    static void describe(Schema& schema);
};

} // namespace lessons
