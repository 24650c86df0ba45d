#pragma once

#include "minigames/panels/PanelController.h"

namespace lessons {

/// A panel that may slide in and out. A hook that fails is logged, and the change goes on.
class AnimatedPanel : public PanelController {
public:
    static void describe(Schema& schema);

    void show(PanelAction onFinish) override;
    void hide(PanelAction onFinish) override;
    virtual void OnShowFinished();
    virtual void OnHideFinished();

    Ref<ExchangeAnimaiton> showAnimation; ///< Moves its node to 800.
    Ref<ExchangeAnimaiton> hideAnimation; ///< Moves its node to 0.
    float defaultFadeTime = 0.1F;         ///< Of either, in seconds.

private:
    void runHook(void (PanelController::*hook)(), std::string_view name);

    PanelAction onShowFinishCallback;
    PanelAction onHideFinishCallback;
};

} // namespace lessons
