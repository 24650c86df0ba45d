#pragma once

#include "core/Prelude.h"

namespace lessons::grade {

/// A balloon with a word on it, which bobs up and down and bursts when it is the right one.
class WordBalloon final : public Component {
public:
    static void describe(Schema& schema);

    /// Makes it whole, and starts it bobbing after a random wait.
    void bongBay();
    void enableThoi() { enableFly = true; }
    void dungLai() { enableFly = false; }
    /// Bursts it.
    void playBong() { animator().play("BallRun"); }
    void setText(std::string text) { txt->setText(std::move(text)); }

    Ref<Label> txt;
    Ref<Node> bgb;    ///< Its animator has the states "ballNormal" and "BallRun".
    float offSet = 0; ///< How far it has travelled in the present bob: up to 20 it rises, up to 40 it sinks.
    int id = 0;       ///< Its position among the lesson's balloons.
    bool enableFly = false;

private:
    void onCreate() override;
    void onStart() override;
    void onHide() override;
    void onFrame() override;

    Animator& animator() const { return *bgb->get<Animator>(); }
};

} // namespace lessons::grade
