/*
 * Checks short cues against the clock: sounds that play after a delay or along with particles, and
 * nodes that appear for a set time. Each test lets simulated time pass and then counts sounds or
 * lists the visible children.
 */
#include "effects/cues/flashes.h"
#include "engine/animation/Particles.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(TimedSounds, OnlyALoopingAutoPlayRepeats) {
    for (const auto& [component, plays] :
         {std::pair{"autoPlay: {}", 1}, {"autoPlay: {isLoop: true}", 3}, {"LoopPlay: {isLoop: true}", 1}}) {
        SCOPED_TRACE(component);
        Stage stage(concat(R"({name: Voice, AudioChannel: {clip: "say:hello"}, )", component, "}"));
        const float start = stage.child.now();
        stage.at(12);
        EXPECT_EQ(stage.child.countOf("sound hello"), plays);
        EXPECT_NEAR(stage.child.timeOf("sound hello") - start, plays == 1 ? 1.5 : 10.5, 0.04);
    }
}

// The particles loop, so only clear() ends them. The wide bounds rule out both a single bang and
// one in every frame without fixing the exact number.
TEST(CallSound, SoundsForAsLongAsTheParticlesPlay) {
    Stage stage(R"({name: Firework, Particles: {playOnShow: false, loop: true}, AudioChannel: {clip: "say:bang"},
                    callSound: {audioContent: .}})");
    stage.at(1);
    EXPECT_FALSE(stage.child.heard("bang"));

    stage.find<Particles>().play();
    stage.at(6);
    stage.find<Particles>().clear();
    const int bangs = stage.child.countOf("sound bang");
    EXPECT_THAT(bangs, testing::AllOf(testing::Gt(1), testing::Lt(30)));
    stage.at(12);
    EXPECT_EQ(stage.child.countOf("sound bang"), bangs);
}

TEST(Flashes, EachShowsForItsOwnTime) {
    Stage stage(R"({name: Cues, SoundRead: {}, children: [
        {name: blink}, {name: flash, hidden: true, autoDestroy: {}}, {name: late, autoHide: {}}]})");
    EXPECT_EQ(stage.shownIn("Cues"), "");
    stage.find<SoundRead>().play();
    stage.find<autoDestroy>().play();
    // Times lie on both sides of each change: blink goes between 0.15 and 0.25, flash between 1.2
    // and 1.3. Nothing plays late; it appears by itself about two seconds in.
    for (const auto& [seconds, shown] :
         {std::pair{0.15F, "blink flash"}, {0.25F, "flash"}, {1.2F, "flash"}, {1.3F, ""}, {1.9F, ""}, {2.1F, "late"}}) {
        stage.at(seconds);
        EXPECT_EQ(stage.shownIn("Cues"), shown) << seconds;
    }
}

} // namespace
} // namespace lessons
