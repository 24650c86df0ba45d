#pragma once

#include "support/Playtest.h"

namespace lessons {

/// Plays an embedded lesson from its title view twice. `playToEnd` plays a round up to what it waits for in the
/// ending view; the round must stay in the one scene, and the replay button must bring back a title view whose start
/// button works.
inline void playTwiceInViews(Playtest& child, const std::function<void(int round)>& playToEnd,
                             std::string_view replayButton = "replay") {
    for (int round = 1; round <= 2; ++round) {
        const int scenesLoaded = child.countOf("scene ");
        child.tap("start");
        playToEnd(round);
        EXPECT_TRUE(child.node("EndingView").isShown());
        EXPECT_FALSE(child.node("PlayView").isShown());
        EXPECT_EQ(child.countOf("scene "), scenesLoaded) << "round " << round;
        child.tap(replayButton);
        child.wait(1);
        EXPECT_TRUE(child.canTap("start"));
    }
}

} // namespace lessons
