/*
 * Plays a child's presses, strokes and taps on nodes that pass pointer input on, and checks what
 * comes out: logged events, sounds and the look of a burst ball. EventLog collects the events and
 * empties itself when they are taken, so each check sees what came since the last one. Some state
 * is static and shared between components, such as ZQKEvent::Gamelock, and the tests set it
 * themselves.
 */
#include "core/events/ZQKEvent.h"
#include "effects/pointer/InteractiveItem.h"
#include "support/EventLog.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(InteractiveItem, PassesOnEachStageOfAStroke) {
    Stage stage("{name: Paper, size: [400, 400], Image: {}, InteractiveItem: {}}");
    EventLog events;
    stage.child.press("Paper");
    stage.child.moveTo(Vec2{750, 400});
    EXPECT_TRUE(InteractiveItem::onEnter);
    stage.child.release();
    EXPECT_FALSE(InteractiveItem::onEnter);

    auto heard = events.take();
    // Drops neighbouring repeats, as a stroke may report the same stage many times: 7, 6, 6, 5, 1
    // becomes 7, 6, 5, 1. Order still counts.
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    EXPECT_THAT(heard, ElementsAre("7 ", "6 ", "5 ", "1 "));
}

TEST(BallClick, OnlyTheAskedWordBursts) {
    Stage stage(R"({name: cat, at: [-200, 0], size: [99, 99], scale: 2, Image: {}, @figure,
                    BallClick: {wordContent: cat}, children: [{name: Word}]},
                   {name: dog, at: [200, 0], size: [99, 99], Image: {}, BallClick: {wordContent: dog}})");
    EventLog events({"yes", "no"});
    ZQKEvent::wordCurrent = "cat";
    stage.child.tap("dog");
    EXPECT_THAT(events.take(), IsEmpty());

    ZQKEvent::Gamelock = true;
    // Answering "yes" clears Gamelock, so the dog has to be tapped before the cat to be heard.
    EventManager::StartListening(stage["cat"], "yes", [] { ZQKEvent::Gamelock = false; });
    stage.child.tap("dog");
    stage.child.tap("cat");
    stage.restartClock();
    EXPECT_THAT(events.take(), ElementsAre("no", "yes"));
    // Set again so that the silence after the next tap is due to the burst under way and not to
    // the lock.
    ZQKEvent::Gamelock = true;
    stage.child.tap("cat");
    EXPECT_THAT(events.take(), IsEmpty()) << "a ball that is bursting counts once";
    stage.at(0.7F);
    // 1.8 times the authored scale of 2, counted from the tap because the clock was restarted
    // there.
    EXPECT_NEAR(stage.scaleOf("cat"), 3.6, 0.01);
    EXPECT_THAT(stage.placeOf("cat"), IsAt(1, 1));
    EXPECT_EQ(stage.stateOf("cat"), "Boom");
    stage.at(0.85F);
    EXPECT_EQ(stage.scaleOf("cat"), 0);
    EXPECT_EQ(stage.scaleOf("Word"), 0);
    EXPECT_EQ(stage.scaleOf("dog"), 1);
}

TEST(EventMouse2D, APressOnItsColliderPerformsItsActions) {
    Stage stage(R"({name: Bell, size: [99, 99], BoxCollider: {}, AudioChannel: {clip: "sfx:bell"},
                    EventMouse2D: {PointerDown: [{call: play}]}})");
    stage.child.press("Bell");
    EXPECT_THAT(stage.child.sounds(), ElementsAre("bell"));
}

} // namespace
} // namespace lessons
