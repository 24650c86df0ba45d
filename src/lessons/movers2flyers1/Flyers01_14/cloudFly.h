#pragma once

#include "core/Prelude.h"

namespace lessons::flyers01_14 {

/// A cloud that carries the targets across the sky from right to left, and starts again from its first place each
/// time it reaches the far left.
class cloudFly final : public Component {
public:
    static void describe(Schema& schema);

    void active(bool isShown);
    /// Wakes every target's idle motion and sends the cloud on from where it is.
    void PlayFly(const List<Ref<Image>>& targets);
    void Fly(Ref<Node> rect);
    /// The cloud stops where it is.
    void StopFly();

    Ref<Node> cloud;
    Vec3 _begin;         ///< The cloud's first local position.
    float timeLoop = 15; ///< Seconds for one crossing, whatever part of it is left.

private:
    void onStart() override;
};

} // namespace lessons::flyers01_14
