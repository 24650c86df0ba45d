/*
 * Registers the sound manager under a name that carries its namespace.
 */
#include "lessons/prestarters/older/pre04/soundPre04.h"

namespace lessons::pre04::soundPre04 {

ENGINE_COMPONENT(SoundManager, "soundPre04.SoundManager");

} // namespace lessons::pre04::soundPre04
