/*
 * Checks authored tweens that start on showing or when sent "play", including a repeated play.
 */
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(AuthoredTweens, PlayWhenToldAndEachTimeFromTheFirstPose) {
    Stage stage(R"(
{name: Kite, at: [10, 0], AuthoredPath: {points: [[50, 50], [100, 0]], relative: true},
 AuthoredTween: {property: scale, to: [3, 3, 1], delay: 0.5}},
{name: Ghost, Image: {}, AuthoredTween: {property: alpha, alpha: 0, ease: Linear, pingPong: true, plays: 2, playOnShow: true}})");
    stage.at(1.5F);
    EXPECT_NEAR(stage.alphaOf("Ghost"), 0.5, 0.04);
    EXPECT_THAT(stage.placeOf("Kite"), IsAt(10, 0));

    for (int play = 0; play < 2; ++play) {
        stage["Kite"].send("play");
        stage.restartClock();
        stage.at(1);
        // Points are relative to the first pose: 10 + 100 = 110. A second play starting from there
        // would end at 210.
        EXPECT_THAT(stage.placeOf("Kite"), IsAt(110, 0));
        // After the 0.5 s delay, 1 + 2 * 0.75 = 2.5.
        EXPECT_NEAR(stage.scaleOf("Kite"), 2.5, 0.05) << "half way in time is three quarters of an out-quad way";
    }
}

} // namespace
} // namespace lessons
