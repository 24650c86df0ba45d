/*
 * Checks components that work without being called, such as turning signs, scrolling hills, fitted
 * pictures, tweens on showing and sounds for particles, and two that restart the scene or quit.
 * The tests let time pass, hide and show nodes or resize a parent, then read the result from the
 * stage or from the recorded output.
 */
#include "engine/ui/Outline.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(Scenery, TurnsScrollsAndStartsLateByItself) {
    Stage stage(R"({name: Sign, Rotate: {}}, {name: Hills, at: [100, 7], MoveBG: {ViTriMoveToiPosX: -300, TimeMove: 1}},
        {name: Bird, AutoAction: {}, Animator: {states: {fly: {length: 1, tracks: [{y: [0, 50]}]}}}})");
    stage.at(1.25F);
    // Hills covers 400 units in its 1 s round, from 100 to -300, and begins again. At 1.25 it is a
    // quarter into the second round: 100 - 100 = 0. Stopping after one round would leave it at
    // -300.
    EXPECT_NEAR(stage.placeOf("Hills").x, 0, 10);
    EXPECT_THAT(stage.placeOf("Bird"), IsAt(0, 0));
    EXPECT_FLOAT_EQ(stage["Sign"].localRotation().z, 180);
    stage["Sign"].hide();
    stage["Sign"].show();
    stage.at(2.6F);
    EXPECT_THAT(stage.placeOf("Bird"), IsAt(0, 50));
    EXPECT_NEAR(angleBetween(0, stage["Sign"].localRotation().z), 0, 0.01);
}

TEST(FixSizeImage, FillsItsParentInThePicturesProportions) {
    Stage stage(R"({name: Frame, size: [400, 400], children: [
        {name: Picture, at: [30, 30], Image: {picture: art/ui/button-green.svg}, FixSizeImage: {}}]})");
    // The picture is 5 to 2. In a 400 square the width limits it, giving 400 by 160; at a parent
    // height of 40 the height does, giving 100 by 40.
    EXPECT_THAT(stage["Picture"].rect().size(), IsAt(400, 160));
    stage["Frame"].setSize({400, 40});
    stage.child.frames();
    EXPECT_THAT(stage["Picture"].rect().size(), IsAt(100, 40));
    EXPECT_THAT(stage.placeOf("Picture"), IsAt(0, 0));
}

TEST(PlayConfiguredTween, BlinksOrFadesAfreshEachTimeItIsShown) {
    Stage stage(R"({name: Hints, children: [
        {name: Blink, Image: {}, PlayConfiguredTween: {tweenKind: EnableImage, delayTimeEnableImage: 0.5}},
        {name: Slot, Image: {}, Outline: {}, PlayConfiguredTween: {delayTime: 0.5}}]})");
    for (int showing = 0; showing < 3; ++showing) {
        stage["Hints"].hide();
        stage["Hints"].show();
        // Moments count from this showing. A tween that carried on from the last round would be
        // further along at 0.25 and 0.75.
        stage.restartClock();
        stage.at(0.25F);
        EXPECT_EQ(stage.alphaOf("Blink"), 0);
        stage.at(0.75F);
        EXPECT_EQ(stage.alphaOf("Blink"), 1);
        EXPECT_NEAR(stage.find<Outline>().color.a, 0.25, 0.01);
    }
}

TEST(PlaySoundForParticle, SoundsForParticlesThatComeFarEnoughApart) {
    // Rounds of 1 s burst at 0, 1, 2 and 3, and the three particles of a burst share one sound, so
    // 4. Bursts 0.25 s apart give one sound in all, so the gap is measured from the previous
    // particles, not from the previous sound.
    for (const auto& [round, bangs] : {std::pair("1", 4), std::pair("0.25", 1)}) {
        Stage stage(concat("{name: Rocket, Particles: {burst: 3, lifetime: [2, 2], loop: true, duration: ", round,
                           R"(}, AudioChannel: {}, PlaySoundForParticle: {Sound: "sfx:pop", _audioSource: .}})"));
        stage.at(3.5F);
        EXPECT_EQ(stage.child.countOf("sound pop"), bangs) << round;
    }
}

TEST(SceneControls, RestartTheSceneAndQuit) {
    Stage stage(R"({name: Again, size: [99, 99], Image: {}, RestartScene: {}, ModeGameController: {},
                    Button: {onTap: [{call: RestartSceneCurrent}]}}, {name: Exit, hidden: true, Reset: {}})");
    stage.child.tap("Again");
    stage.child.until("scene Fixture", 1);
    EXPECT_EQ(stage.child.countOf("host quit"), 0);
    stage["Exit"].show();
    stage.child.until("host quit", 0.1F);
}

} // namespace
} // namespace lessons
