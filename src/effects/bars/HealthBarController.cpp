/*
 * Registers the component, whose behaviour is inline in the header.
 */
#include "effects/bars/HealthBarController.h"

namespace lessons {

ENGINE_COMPONENT(HealthBarController, "HealthBarController");

} // namespace lessons
