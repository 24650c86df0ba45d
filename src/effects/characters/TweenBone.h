#pragma once

#include "core/config.h"

namespace lessons {

/// A figure that stands a while, walks off to `PosOut` and appears at its start again, round and round.
class TweenBone final : public Component {
public:
    static void describe(Schema& schema);

    /// One round.
    void Begin();
    void ShowBone(std::string_view action);
    void replay();

    int Type = 0; ///< 0 appears after half its wait and 1 at once. Any other stays still.
    Vec3 PosOut{613, -215, 0};
    List<std::string> begin;      ///< The moves for standing and for walking.
    float speed = config::CHANGE; ///< Seconds of standing, and of walking.
    bool isDelay = false;         ///< Rests as long again before the next round.
    bool IsNoLoop = false;
    float fast = 0.5F; ///< The animator's speed.

private:
    void onStart() override;
    void walkOut();

    Vec3 _oldPos;
};

} // namespace lessons
