/*
 * Registers the button under a name that includes its lesson.
 */
#include "lessons/prestarters/older/pre15/ScaleGameButton.h"

namespace lessons::pre15 {

ENGINE_COMPONENT(ScaleGameButton, "com.zqk.kidgame.pre.pre15.ScaleGameButton");

} // namespace lessons::pre15
