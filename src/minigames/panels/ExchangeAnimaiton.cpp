/*
 * Starts a tween along x or y and ties the caller's two actions to it. Both `play` methods differ
 * only in the axis and leave the rest to `follow`.
 */
#include "minigames/panels/ExchangeAnimaiton.h"

namespace lessons {

ENGINE_COMPONENT(ExchangeAnimaiton, "ExchangeAnimaiton");
ENGINE_COMPONENT(MoveLeftAnimation, "MoveLeftAnimation");
ENGINE_COMPONENT(MoveUpAnimation, "MoveUpAnimation");
ENGINE_COMPONENT(PullAnimation, "PullAnimation");

void ExchangeAnimaiton::follow(Tween slide, const PanelAction& startAction, PanelAction finishAction) {
    // The finish action is moved into the closure because it must outlast this call; the start
    // action is used before `follow` returns, so a reference is enough.
    slide.then(this, [finishAction = std::move(finishAction)] { runIfGiven(finishAction); });
    runIfGiven(startAction);
}

void MoveLeftAnimation::play(float to, float time, PanelAction startAction, PanelAction finishAction) {
    follow(tween::moveLocalX(node(), to, time), startAction, std::move(finishAction));
}

void MoveUpAnimation::play(float to, float time, PanelAction startAction, PanelAction finishAction) {
    follow(tween::moveLocalY(node(), to, time), startAction, std::move(finishAction));
}

} // namespace lessons
