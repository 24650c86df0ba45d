/*
 * Registers the companions under names that begin with `Movers02_11.`, and fixes the settings that
 * `actionMove` hands to `TalkingCat`.
 */
#include "lessons/movers2flyers1/steps/Movers02_11/companions.h"

#include "core/config.h"

namespace lessons::movers0211 {

ENGINE_COMPONENT(actionMove, "Movers02_11.actionMove");
ENGINE_COMPONENT(DelayScene, "Movers02_11.DelayScene");

actionMove::actionMove() : TalkingCat(config::MOVE, false) {}

} // namespace lessons::movers0211
