/*
 * Checks the timing, values and completion calls of tweens and delayed calls, which share one
 * order of due times. A test starts them on the card or the owner, lets game time pass, and then
 * reads the card's position and the diary. The component given with a completion call owns that
 * call, and need not be on the node that moves.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

class Tweens : public BareWorld {
protected:
    float x() const { return card.localPosition().x; }

    Node& card = Node::create("card");
    Component& owner = Node::create("owner").add<Component>();
};

TEST_F(Tweens, CallsGoByDueTimeThenByOrderAndNeverInline) {
    owner.after(0.012F, note("late"));
    tween::moveX(card, 1, 0.005F).then(owner, note("tween"));
    owner.after(0.005F, note("timer"));
    owner.after(0, [this] {
        note("zero")();
        owner.after(0, note("next-pass"));
    });
    EXPECT_EQ(takeDiary(), "");
    frames();
    // All four are due within this one frame of about 0.0167 s. The tween and the timer are due
    // together and go in the order they were made; a call made with no delay during the pass waits
    // for the next frame.
    EXPECT_EQ(takeDiary(), "zero tween timer late");
    frames();
    EXPECT_EQ(takeDiary(), "next-pass");
}

TEST_F(Tweens, AChainOfTimersDoesNotDrift) {
    int links = 0;
    const std::function<void()> link = [&] {
        ++links;
        owner.after(0.11F, link);
    };
    owner.after(0.11F, link);
    wait(11);
    // A delay of 0.11 s is 6.6 frames. Counted from the frame that ran the last link it would take
    // 7, giving only 94 links in 660 frames, so each must count from the time the last was due.
    EXPECT_EQ(links, 100);
}

TEST_F(Tweens, TheStartValueIsReadWhenTheDelayEndsAndRepeatsShareOneDelay) {
    tween::moveLocalX(card, 20, 1).after(1).repeat(3).then(owner, note("done"));
    card.hide();
    wait(0.5F);
    card.setLocalPosition({10, 0});
    wait(1);
    // At 1.5 s the first run is half done, from the 10 set during the delay to 20, though the card
    // is hidden.
    EXPECT_FLOAT_EQ(x(), 15);
    wait(1.75F);
    // The runs end at 2, 3 and 4 s. At 3.25 s the third is a quarter done and has started from 10
    // again; at 3.95 s it is still going.
    EXPECT_FLOAT_EQ(x(), 12.5F);
    wait(0.7F);
    EXPECT_EQ(takeDiary(), "");
    wait(5);
    EXPECT_EQ(takeDiary(), "done");
    EXPECT_EQ(x(), 20);
}

TEST_F(Tweens, TwoOnOnePropertyBothCompleteAndTheLaterWritesLast) {
    tween::moveLocalX(card, 100, 2).then(owner, note("first"));
    tween::moveLocalX(card, 10, 1).then(owner, note("second"));
    wait(0.5F);
    // The first tween would put the card at 25, but the second writes after it in each frame.
    EXPECT_FLOAT_EQ(x(), 5);
    wait(2);
    // The second ended at 1 s, which left the first to carry on alone to its own end.
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(takeDiary(), "second first");
}

TEST_F(Tweens, CancellingOrDestroyingNeverCompletesAndSparesDelayedCalls) {
    // Due at the same moment as the end of the tween below, and made before it, so the cancel goes
    // first.
    owner.after(1, [this] { tween::cancel(card); });
    const Tween cancelled = tween::moveX(card, 1, 1).then(owner, note("cancelled"));
    callAfter(card, 2, note("spared"));
    Node& doomed = Node::create("doomed");
    tween::moveX(doomed, 1, 2).then(owner, note("lost-target"));
    // Losing the owner of the completion call drops the call but not the movement, so y still
    // reaches 1.
    tween::moveY(owner.node(), 1, 2).then(doomed, note("lost-owner"));
    doomed.destroyAfter(1);
    wait(3);
    EXPECT_EQ(takeDiary(), "spared");
    EXPECT_EQ(owner.node().position().y, 1);

    const Tween next = tween::moveX(card, 1, 1);
    // The old handle's tween was on this same card, yet the new one must not be cancelled through
    // it.
    cancelled.cancel();
    EXPECT_TRUE(next.isActive()) << "a finished handle is inert";
}

TEST_F(Tweens, ASceneWideCancelSparesWhatTheSceneAndOtherScenesOwn) {
    Scene& scene = card.scene();
    tween::moveLocalX(card, 10, 1).then(owner, note("tween"));
    owner.after(1, note("delayed"));
    callAfter(scene, 1, note("scene's own"));
    Node& survivor = Node::create("survivor");
    survivor.surviveSceneChanges();
    callAfter(survivor, 1, note("survivor's"));
    owner.after(0.5F, [&scene] { tween::cancelScene(scene); });
    wait(2);
    // The owner's delayed call belongs to a node of the scene and goes with the tween; a call
    // owned by the scene itself stays.
    EXPECT_EQ(takeDiary(), "scene's own survivor's");
    EXPECT_FLOAT_EQ(x(), 5) << "a cancelled tween stays where it was";
}

TEST_F(Tweens, StoppedGameTimeHoldsEvenAZeroDelay) {
    tween::moveLocalX(card, 10, 1);
    wait(0.5F);
    gameClock().setTimeScale(0);
    owner.after(0, note("zero"));
    wait(5);
    EXPECT_FLOAT_EQ(x(), 5);
    EXPECT_EQ(takeDiary(), "");
    gameClock().setTimeScale(1);
    wait(0.5F);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(takeDiary(), "zero");
}

TEST_F(Tweens, LoopsAndFromTweensReachTheExpectedPlaces) {
    struct Case {
        Tween (*style)(Tween);
        float seconds;
        float expected;
    };
    // The card starts at 2 and is sent to 10. Going back and forth, at 1.75 s it has a quarter of
    // the way back left: 2 + 8 * 0.25 = 4. A relative move adds its 10 to the 2.
    const Case kCases[] = {
        {[](Tween t) { return t; }, 0.5F, 6},
        {[](Tween t) { return t.pingPong().repeat(2); }, 1.75F, 4},
        {[](Tween t) { return t.incremental().forever(); }, 2.5F, 2 + 8 * 2.75F}, // Out-quad.
        {[](Tween t) { return t.from(); }, 0.5F, 4},
        {[](Tween t) { return t.relative(); }, 1, 12},
    };
    for (const Case& one : kCases) {
        card.setLocalPosition({2, 0});
        one.style(tween::moveLocalX(card, 10, 1));
        wait(one.seconds);
        EXPECT_FLOAT_EQ(x(), one.expected);
        // One of the cases runs forever and would go on moving the card in the next.
        tween::cancel(card);
    }
}

TEST_F(Tweens, ATurnByIsAFullTurnAndATurnToGoesTheShorterWay) {
    tween::turnBy(card, {0, 0, 360}, 1);
    wait(0.5F);
    EXPECT_FLOAT_EQ(card.localRotation().z, 180);
    wait(0.5F);
    tween::rotateY(card, 270, 1);
    wait(0.5F);
    // 270 is reached as -90, a quarter turn backwards, so half of it is -45.
    EXPECT_FLOAT_EQ(card.localRotation().y, -45);
}

TEST_F(Tweens, APathSetsOutFromWhereTheNodeIsAndReportsEachWaypoint) {
    card.setLocalPosition({-10, 0});
    tween::path(card, {{0, 0}, {0, 30}}, 4, {.curved = false})
        .ease(Ease::Linear)
        .eachWaypoint(owner, [](int point) { note(concat(point))(); })
        .then(owner, note("end"));
    wait(0.5F);
    // The path is 10 + 30 long and takes 4 s, so 0.5 s covers 5. Waypoint 0 is the starting place
    // itself.
    EXPECT_NEAR(x(), -5, 0.001);
    EXPECT_EQ(takeDiary(), "0");
    wait(4);
    EXPECT_EQ(takeDiary(), "1 2 end");
    EXPECT_EQ(card.position(), Vec3(0, 30));
}

TEST(Eases, MatchTheirStandardValuesAtAQuarter) {
    const std::pair<Ease, float> kValues[] = {{Ease::Default, 0.4375F},        {Ease::InOutSine, 0.1464F},
                                              {Ease::InCubic, 0.0156F},        {Ease::OutBack, 0.8174F},
                                              {Ease::InElastic, -0.0055F},     {Ease::OutBounce, 0.4727F},
                                              {static_cast<Ease>(99), 0.4375F}};
    // The last value is no member of the enumeration and must give the same as the default, 1 -
    // 0.75 * 0.75.
    for (const auto& [ease, expected] : kValues) {
        EXPECT_NEAR(eased(ease, 0.25F), expected, 0.001) << static_cast<int>(ease);
    }
}

} // namespace
} // namespace engine
