#pragma once

#include "core/Prelude.h"

#include <functional>

namespace lessons {

/// What follows a panel's change or a slide. It may be empty.
using PanelAction = std::function<void()>;

inline void runIfGiven(const PanelAction& action) {
    if (action) {
        action();
    }
}

/// Slides its node along one axis to a local position. This base does nothing, and calls neither action.
class ExchangeAnimaiton : public Component {
public:
    virtual void play(float /*to*/, float /*time*/, PanelAction /*startAction*/, PanelAction /*finishAction*/) {}

protected:
    void follow(Tween slide, const PanelAction& startAction, PanelAction finishAction);
};

/// Across.
class MoveLeftAnimation final : public ExchangeAnimaiton {
public:
    void play(float to, float time, PanelAction startAction, PanelAction finishAction) override;
};

/// Up or down. Scenes also know it as "PullAnimation".
class MoveUpAnimation final : public ExchangeAnimaiton {
public:
    void play(float to, float time, PanelAction startAction, PanelAction finishAction) override;
};

using PullAnimation = MoveUpAnimation;

} // namespace lessons
