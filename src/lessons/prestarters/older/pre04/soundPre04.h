#pragma once

#include "lessons/prestarters/older/kit/sounds.h"

namespace lessons::pre04::soundPre04 {

/// The fruit and family lessons' sound manager: music, effects and the spoken content, the music started by the lesson.
class SoundManager final : public older::LessonStartedSound {};

} // namespace lessons::pre04::soundPre04
