/*
 * Registers the marker component with the engine under the name "HalkEvent".
 */
#include "core/events/HalkEvent.h"

namespace lessons {

ENGINE_COMPONENT(HalkEvent, "HalkEvent");

} // namespace lessons
