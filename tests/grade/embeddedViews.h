#pragma once

#include "support/Playtest.h"

namespace lessons {

/// Plays an embedded lesson twice from its title view: `playRound` takes each round from the start button to the end
/// of its ending view, all within the one scene, and the replay button (or the one that a lost round offers) then opens
/// the title view of a fresh scene.
inline void playEmbeddedTwice(Playtest& child, const std::function<void(int round)>& playRound,
                              std::string_view replayButton = "replay") {
    for (int round = 1; round <= 2; ++round) {
        const int scenesLoaded = child.countOf("scene ");
        child.tap("start");
        playRound(round);
        EXPECT_EQ(child.countOf("scene "), scenesLoaded) << "the views take turns in one scene";
        EXPECT_FALSE(child.node("PlayView").isShown());
        child.tap(replayButton);
        child.wait(1);
        EXPECT_TRUE(child.canTap("start"));
    }
}

} // namespace lessons
