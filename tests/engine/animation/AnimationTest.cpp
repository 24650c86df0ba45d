/*
 * Plays the states of Animator and Skeleton on small authored scenes and checks poses, state
 * names, events and sounds at moments where the numbers can be worked out by hand. Animator tests
 * share the door scene, with transitions by trigger and by number; Skeleton tests share the worm
 * scene, with events, blending and states that follow each other in a circle.
 */
#include "engine/animation/Skeleton.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;

constexpr const char* kDoor = R"(
- name: Door
  Animator:
    states:
      shut: {}
      open: {length: 1, tracks: [{node: Leaf, dx: [0, 100], alpha: [1, 0], ease: Linear}, {node: Bell, shown: [true]}]}
      slam: {length: 0.5, next: shut, tracks: [{node: Leaf, tilt: [0, 30]}]}
    transitions:
      - {from: open, to: slam, trigger: wind}
      - {to: open, when: visitors, is: 2}
  children:
    - {name: Leaf, at: [10, 20], size: [50, 50], Image: {}}
    - {name: Bell, hidden: true}
)";

// ping and pong have no length and name each other as next, which makes the endless circle for the
// survival test.
constexpr const char* kWorm = R"(
- name: Worm
  AudioChannel: {clip: "sfx:pop"}
  Skeleton:
    blend: 0.2
    states:
      pop:
        length: 1
        tracks: [{node: Head, y: [100]}]
        events: [{at: 0, name: out, call: play, target: Sounds}, {at: 1, name: in}]
      rest: {loop: true, tracks: [{node: Head, y: [0]}]}
      ping: {next: pong}
      pong: {next: ping, events: [{at: 0, name: pong}]}
  children: [{name: Head}, {name: Sounds, AudioChannel: {clip: "sfx:pop"}}]
)";

std::shared_ptr<std::vector<std::string>> listenTo(Skeleton& skeleton) {
    // Both signals write to one list, so events and completions can be compared in order. The
    // handlers share ownership, which keeps the list alive as long as they are.
    auto heard = std::make_shared<std::vector<std::string>>();
    skeleton.eventReached.connect(skeleton, [heard](const std::string& name) { heard->push_back(name); });
    skeleton.completed.connect(skeleton, [heard](const std::string& name) { heard->push_back("end of " + name); });
    return heard;
}

TEST(Animator, AStateDrivesItsOwnPropertiesAndGivesThemBack) {
    auto child = Playtest::fixture(kDoor);
    auto& door = child.get<Animator>("Door");
    Node& leaf = child.node("Leaf");

    door.play("open");
    tween::moveRectY(leaf, 80, 0.2F);
    child.wait(0.25F);
    // Neither call may disturb the running state. At 0.5 s in all, x is 10 + 50 = 60; a restart
    // here would give 35.
    door.play("open");
    door.play("no such state");
    child.wait(0.25F);
    EXPECT_NEAR(leaf.anchoredPosition().x, 60, 0.1);
    EXPECT_NEAR(leaf.get<Image>()->color.a, 0.5, 0.01);
    EXPECT_TRUE(child.node("Bell").isShown());

    door.play("shut");
    // x returns to the authored 10, but y keeps the 80 from the tween, because "open" drives x and
    // not y.
    EXPECT_EQ(leaf.anchoredPosition(), Vec3(10, 80));
    EXPECT_EQ(leaf.get<Image>()->color.a, 1);
    EXPECT_FALSE(child.node("Bell").isShown());
}

TEST(Animator, TransitionsWaitForWhatTheyName) {
    auto child = Playtest::fixture(kDoor);
    auto& door = child.get<Animator>("Door");
    // The trigger has no use in "shut" and stays pending until "open" is reached, where it leads
    // to "slam".
    door.setTrigger("wind");
    door.setInteger("visitors", 1);
    child.wait(1);
    EXPECT_EQ(door.state(), "shut");

    door.setInteger("visitors", 2);
    child.frames();
    EXPECT_EQ(door.state(), "open");
    // Takes the condition for "open" away, since that transition names no from state and is not
    // tied to "shut".
    door.setInteger("visitors", 0);
    child.frames();
    EXPECT_EQ(door.state(), "slam");
    child.wait(0.5F);
    EXPECT_EQ(door.state(), "shut");
}

TEST(Animator, StandsStillWhenDisabledAndStartsOverWhenShownAgain) {
    auto child = Playtest::fixture(kDoor);
    auto& door = child.get<Animator>("Door");
    const Node& leaf = child.node("Leaf");
    door.play("open");
    door.setEnabled(false);
    child.wait(1);
    // The second spent disabled does not count: 0.5 s of play puts the leaf at 60.
    door.setEnabled(true);
    child.wait(0.5F);
    EXPECT_NEAR(leaf.anchoredPosition().x, 60, 0.1);

    door.node().hide();
    door.play("slam");
    door.node().show();
    EXPECT_EQ(door.state(), "shut");
    EXPECT_EQ(leaf.anchoredPosition().x, 10);
}

TEST(Animator, ACopyMadeInMidMoveAnimatesItsOwnNodesFromTheAuthoredPose) {
    auto child = Playtest::fixture(kDoor);
    auto& door = child.get<Animator>("Door");
    door.play("open");
    child.wait(0.5F);
    Node& copy = door.node().clone();
    // The original leaf is at about 60 now, yet the copy starts from the authored 10, and so later
    // ends at 110 and not at 160.
    EXPECT_EQ(copy.child(0).anchoredPosition().x, 10);

    door.reset();
    copy.get<Animator>()->play("open");
    child.wait(1);
    EXPECT_EQ(copy.child(0).anchoredPosition().x, 110);
    EXPECT_EQ(door.node().child(0).anchoredPosition().x, 10);
}

TEST(Skeleton, ReportsEventsInEveryPlayAndOneCompletionAndBlendsIntoTheNextMove) {
    auto child = Playtest::fixture(kWorm);
    auto& worm = child.get<Skeleton>("Worm");
    const auto heard = listenTo(worm);
    worm.play("pop", 2);
    EXPECT_NEAR(child.until([&] { return !worm.isPlaying(); }), 2, 0.02);
    // Events come in both plays, the completion once after the last.
    EXPECT_THAT(*heard, ElementsAre("out", "in", "out", "in", "end of pop"));
    EXPECT_EQ(child.countOf("sound pop"), 2);

    worm.play("rest");
    child.wait(0.1F);
    // Half of the 0.2 s blend has passed, so the head is midway between 100 and 0.
    EXPECT_NEAR(child.node("Head").anchoredPosition().y, 50, 1);
    child.wait(5);
    EXPECT_EQ(child.node("Head").anchoredPosition().y, 0);
    EXPECT_TRUE(worm.isPlaying());
}

TEST(Skeleton, SurvivesEmptyCirclesHugeSpeedsAndListenersThatDestroyIt) {
    auto child = Playtest::fixture(kWorm);
    auto& worm = child.get<Skeleton>("Worm");
    const auto heard = listenTo(worm);
    worm.play("ping");
    child.frames(2);
    // Two frames yield three entries, so the circle is followed a limited way per frame instead of
    // without end.
    EXPECT_THAT(*heard, ElementsAre("end of ping", "pong", "end of pong"));

    worm.speed = 1e30F;
    worm.play("pop", Skeleton::kForever);
    child.frames(10);
    // At this speed a frame spans countless plays, so the events reported per frame must be
    // bounded.
    EXPECT_LT(heard->size(), 50U);

    // A Ref turns false once its node is destroyed, which a plain reference could not show.
    const Ref<Node> node = worm.node();
    worm.eventReached.connect(worm, [node](const std::string&) { node->destroyNow(); });
    child.frames(2);
    EXPECT_FALSE(node);
}

} // namespace
} // namespace lessons
