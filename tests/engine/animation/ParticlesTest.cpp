/*
 * Steps a particle emitter through set numbers of frames and checks its particle count, positions
 * and playing state, with the lifetime pinned to one second so that the numbers can be predicted.
 */
#include "engine/animation/Particles.h"

#include "engine/draw/DrawnWorld.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

class Emitters : public DrawnWorld {
protected:
    Emitters() {
        emitter.clear();
        emitter.lifetime = {1, 1};
    }

    Particles& emitter = place(canvas, "effect", {}, {}).add<Particles>();
};

TEST_F(Emitters, ABurstFliesInGameTimeAndPlaysUntilItsLastParticleIsGone) {
    emitter.speed = {100, 100};
    emitter.spread = 0;
    emitter.play();
    runFrames(30);
    gameClock().setTimeScale(0);
    runFrames(100);
    ASSERT_EQ(emitter.particles().count(), 20);
    EXPECT_THAT(emitter.particles()[0].position, IsNear(0, 50));

    gameClock().setTimeScale(1);
    // Thirty frames before the halt and 32 now just outlast the lifetime, as the 100 halted frames
    // add no age.
    runFrames(32);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(Emitters, ALoopingStreamRunsUntilItIsStoppedOrHidden) {
    emitter.burst = 0;
    emitter.rate = 10;
    emitter.loop = true;
    emitter.play();
    runFrames(300);
    EXPECT_NEAR(emitter.particles().count(), 10, 1);

    emitter.stop();
    runFrames(30);
    // Half a lifetime without births leaves about half of the ten.
    EXPECT_NEAR(emitter.particles().count(), 5, 1);
    emitter.node().hide();
    EXPECT_FALSE(emitter.isPlaying());
    emitter.node().show();
    EXPECT_TRUE(emitter.isPlaying());
}

} // namespace
} // namespace engine
