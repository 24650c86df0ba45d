/*
 * Registers the component; its values are static, so all instances share them.
 */
#include "core/events/EventCheck.h"

namespace lessons {

ENGINE_COMPONENT(EventCheck, "EventCheck");

} // namespace lessons
