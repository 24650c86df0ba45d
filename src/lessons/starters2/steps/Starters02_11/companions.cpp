#include "lessons/starters2/steps/Starters02_11/companions.h"

namespace lessons::starters0211 {

ENGINE_COMPONENT(SpeakControl, "Starters02_11.SpeakControl");

} // namespace lessons::starters0211
