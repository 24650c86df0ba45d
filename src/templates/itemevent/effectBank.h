#pragma once

#include "core/ShuffleArray.h"
#include "core/data/LessonContent.h"
#include "core/sound/SoundSources.h"

// Which clip of a lesson's effect bank goes with which effect name.
namespace lessons {

/// The bank's fanfare for the end of a lesson.
inline constexpr int kFinishClip = 7;

/// `ShuffleArray::dict` with "drop" at another place.
EffectTable effectsWithDropAt(int clip);
/// `ShuffleArray::dict` without these names.
EffectTable effectsWithout(const List<std::string>& names);

/// Plays the named effect on the effects channel. A name that the table lacks plays nothing.
void playFromBank(SoundSources& sounds, const ClipContent& bank, const EffectTable& table, std::string_view name);

} // namespace lessons
