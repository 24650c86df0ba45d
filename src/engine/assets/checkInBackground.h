#pragma once

#include "engine/assets/Picture.h"
#include "engine/time/Routine.h"

namespace engine {

/// Tries the picture on another thread, for a frame at least. Afterwards its `decodes` answers without any work.
Routine checkInBackground(Picture picture);

} // namespace engine
