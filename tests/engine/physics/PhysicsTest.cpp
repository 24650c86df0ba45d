/*
 * Lets bodies fall, topple, pile up and pass through triggers in simulated time, and compares
 * where they end with values worked out from gravity, size and speed. A `Feeler` on a node notes
 * the touches it is told of and can hide or destroy the other node from inside the callback. Many
 * scenes share a floor whose upper side is at height 0, so a resting body's height is half its
 * own. The last test asks the spatial queries without letting time pass.
 */
#include "engine/physics/Body.h"
#include "engine/physics/queries.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what its node is told, and may act on each new touch.
class Feeler final : public Component {
public:
    // Hands over what was heard and starts afresh; `stays` is not reset.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

    std::function<void(Node& other)> react;
    // Counted rather than noted, because a stay is told again at each step.
    int stays = 0;

private:
    void onTriggerEnter(Node& other) override { begin("enter ", other); }
    void onTriggerStay(Node& /*other*/) override { ++stays; }
    void onTriggerExit(Node& other) override { heard_.push_back("exit " + other.name()); }
    void onCollisionEnter(Node& other) override { begin("bump ", other); }
    void onCollisionExit(Node& other) override { heard_.push_back("part " + other.name()); }

    void begin(const char* what, Node& other) {
        // Comes before `react`, which may destroy `other`.
        heard_.push_back(what + other.name());
        if (react) {
            react(other);
        }
    }

    std::vector<std::string> heard_;
};

Playtest overFloor(std::string_view nodes) {
    // One unit thick with its middle at -0.5, the floor has its top at 0 and reaches from -10 to
    // 10.
    return Playtest::fixture(concat("[{name: Floor, at: [0, -0.5], BoxCollider: {size: [20, 1]}}, ", nodes, "]"));
}

TEST(Physics, ABodyFallsLandsAndFallsOnWhenTheFloorGoes) {
    auto child =
        overFloor("{name: Ball, at: [0, 3], Body: {}, children: [{name: Skin, CircleCollider: {radius: 0.5}}]}");
    auto& ball = child.node("Ball").add<Feeler>();
    auto& floor = child.node("Floor").add<Feeler>();
    child.get<Body>("Ball").velocity = {};
    child.wait(0.5F);
    // Half a second at 9.81 gives 4.905.
    EXPECT_NEAR(child.get<Body>("Ball").velocity.y, -4.905, 0.01);

    child.wait(3);
    EXPECT_NEAR(child.node("Ball").position().y, 0.5, 0.02);
    // The collider sits on the child Skin while the body is on Ball. The body's node is told of
    // the touch, but the floor is given the node of the collider that touched it.
    EXPECT_THAT(ball.take(), ElementsAre("bump Floor"));
    EXPECT_THAT(floor.take(), ElementsAre("bump Skin"));

    child.node("Floor").hide();
    child.wait(1);
    // Hiding the floor ends the touch, and that is told to the ball as a parting.
    EXPECT_THAT(ball.take(), ElementsAre("part Floor"));
    EXPECT_LT(child.node("Ball").position().y, -3);
}

TEST(Physics, SettingsDecideHowABodyMoves) {
    struct Case {
        const char* body;
        Vec2 after;
    };
    // The impulse gives mass 1 a speed of 1, and the force of 60 lasts for one step of 1/60 second
    // and adds 1 more: 2 units in a second. Mass 4 makes it a quarter. Drag 1 leaves 2 × (1 - 1/e)
    // = 1.26. A gravity scale of -0.5 lifts by about 4.905 / 2. A kinematic body ignores both
    // pushes and keeps its own velocity; a static or unsimulated one stays.
    for (const auto& [body, after] : {
             Case{"{gravityScale: 0}", {2, 0}},
             Case{"{gravityScale: 0, mass: 4}", {0.5F, 0}},
             Case{"{gravityScale: 0, drag: 1}", {1.26F, 0}},
             Case{"{gravityScale: -0.5}", {2, 2.47F}},
             Case{"{type: kinematic, velocity: [0, 1]}", {0, 1}},
             Case{"{type: static, velocity: [0, 1]}", {0, 0}},
             Case{"{simulated: false, velocity: [0, 1]}", {0, 0}},
         }) {
        SCOPED_TRACE(body);
        auto child = Playtest::fixture(concat("[{name: Thing, hidden: true, Body: ", body, "}]"));
        child.node("Thing").show();
        child.get<Body>("Thing").addImpulse({1, 0});
        child.get<Body>("Thing").addForce({60, 0});
        child.wait(1);
        EXPECT_LT(distance(child.node("Thing").position(), after), 0.04);
    }
}

TEST(Physics, ABoxTopplesOffALedgeUnlessItsRotationIsFixed) {
    // The floor ends at 10, so the middle of Loose is 0.2 beyond the edge and it tips clockwise, a
    // negative angle. Mirrored does the opposite at the other end, in spite of its negative scale.
    // Fixed lands on a corner and must keep exactly 30.
    auto child = overFloor(R"({name: Loose, at: [10.2, 0.5], size: [1, 1], BoxCollider: {}, Body: {}},
        {name: Mirrored, at: [-10.2, 0.5], scale: [-1, 1], size: [1, 1], BoxCollider: {}, Body: {}},
        {name: Fixed, at: [0, 2], turn: 30, size: [1, 1], BoxCollider: {}, Body: {fixedRotation: true}})");
    child.wait(1);
    EXPECT_LT(child.node("Loose").localRotation().z, -20);
    EXPECT_GT(child.node("Mirrored").localRotation().z, 20);
    EXPECT_EQ(child.node("Fixed").localRotation().z, 30);
}

TEST(Physics, ConcaveShapesAndEdgesHoldWhatFallsIntoThem) {
    // Both cups are a V with sides at 45 degrees. A ball of radius 0.5 that touches both rests
    // with its middle 0.5 × √2 = 0.71 above the tip. Were the hollow filled in, it would lie above
    // 2.
    for (const char* cup : {"PolygonCollider: {points: [[-2, 2], [0, 0], [2, 2], [2, -1], [-2, -1]]}",
                            "EdgeCollider: {points: [[-2, 2], [0, 0], [2, 2]]}"}) {
        auto child = Playtest::fixture(
            concat("[{name: Cup, ", cup, "}, {name: Ball, at: [1, 3], Body: {}, CircleCollider: {radius: 0.5}}]"));
        child.wait(5);
        EXPECT_LT(distance(child.node("Ball").position(), {0, 0.71F}), 0.05) << cup;
    }
}

TEST(Physics, ShapesFollowTheirScaleEvenToNothingAndBack) {
    auto child = overFloor("{name: Box, at: [0, 0.5], size: [1, 1], BoxCollider: {}, Body: {}}");
    Node& box = child.node("Box");
    tween::scale(box, 3, 1);
    child.wait(3);
    // Three times as high, the box stands with its middle at 1.5, so the shape grew along with the
    // tween and pushed the box up.
    EXPECT_NEAR(box.position().y, 1.5, 0.03);

    // With no width left there is no shape to rest on the floor, and the box falls through.
    tween::scale(box, Vec3{0, 3, 1}, 0.5F);
    child.wait(2);
    EXPECT_LT(box.position().y, -3);

    // A velocity that is not a number and a place very far away must not stay with the body: put
    // back at scale 1, it falls and lands as usual.
    child.get<Body>("Box").velocity = {NAN, 0};
    box.setPosition({0, 80000});
    child.frames();
    box.setLocalScale(1);
    box.setPosition({0, 2});
    child.wait(2);
    EXPECT_NEAR(box.position().y, 0.5, 0.03);
}

TEST(Physics, OnAnOverlayLengthsArePixelsAndTheCamerasWorldIsNotThere) {
    // Rock belongs to the camera's world, outside the canvas, so the ball must not be stopped by
    // it.
    auto child = Playtest::fixture(R"([{name: Rock, at: [6.67, 3], BoxCollider: {size: [9, 1]}},
        {name: Canvas, Canvas: {}, children: [
            {name: Ground, at: [0, -250], size: [800, 100], BoxCollider: {}},
            {name: Ball, at: [0, 200], size: [100, 100], CircleCollider: {}, Body: {}}]}])");
    child.get<Body>("Ball").velocity = {};
    child.wait(0.25F);
    // Gravity is 981 pixels here, so a quarter of a second gives 245.
    EXPECT_NEAR(child.get<Body>("Ball").velocity.y, -245, 1);
    child.wait(2);
    // Ground's top is at -250 + 50 = -200, and the ball's radius of 50 puts its middle at -150.
    EXPECT_NEAR(child.node("Ball").localPosition().y, -150, 2);
}

TEST(Physics, ATriggerMovedByATweenTellsBothSidesAndStopsNothing) {
    auto child = Playtest::fixture(R"([{name: Chest, size: [1, 1], BoxCollider: {}},
        {name: Lens, at: [-3, 0], CircleCollider: {radius: 0.5, isTrigger: true}}])");
    auto& chest = child.node("Chest").add<Feeler>();
    auto& lens = child.node("Lens").add<Feeler>();
    // Six units in 3 seconds are 2 a second. The shapes meet when Lens is at -1, after 1 second,
    // and part at 1, after 2. So nothing is heard at 0.9, and the touch lasts about 60 steps.
    tween::moveX(child.node("Lens"), 3, 3);
    child.wait(0.9F);
    EXPECT_THAT(lens.take(), IsEmpty());
    child.wait(2.2F);
    EXPECT_THAT(lens.take(), ElementsAre("enter Chest", "exit Chest"));
    EXPECT_THAT(chest.take(), ElementsAre("enter Lens", "exit Lens"));
    EXPECT_NEAR(chest.stays, 60, 2);
}

TEST(Physics, WhatACallbackHidesOrDestroysTouchesNothingMore) {
    for (const auto remove : {&Node::hide, &Node::destroyNow}) {
        for (const char* isTrigger : {"true", "false"}) {
            auto child = Playtest::fixture(concat(R"([{name: Left, at: [-1, 0], size: [2, 1], BoxCollider: {}},
                {name: Right, at: [1, 0], size: [2, 1], BoxCollider: {}},
                {name: Coin, at: [0, 2], size: [1, 1], Body: {fixedRotation: true}, BoxCollider: {isTrigger: )",
                                                  isTrigger, "}}]"));
            int catches = 0;
            // The boxes meet at 0 and the coin is 1 wide, so it lands on both at once. The first
            // to be told removes it, and the second must not be told any more, whether the coin is
            // a trigger or solid.
            for (const char* name : {"Left", "Right"}) {
                child.node(name).add<Feeler>().react = [&](Node& coin) {
                    ++catches;
                    (coin.*remove)();
                };
            }
            child.wait(2);
            EXPECT_EQ(catches, 1);
        }
    }
}

TEST(Physics, APileEndsTheSameInEveryRun) {
    const auto pileUp = [] {
        auto child = overFloor(R"yaml({name: Pile, children: [{for: i in range(12), name: Box, size: [1, 0.8],
            at: ["$(i * 0.13)", "$(i + 1)"], turn: "$(i * 17)", BoxCollider: {}, Body: {bounce: 0.3}}]})yaml");
        child.wait(4);
        std::vector<Vec3> places;
        for (const Ref<Node>& box : child.node("Pile").children()) {
            // Even a box lying flat has its middle at 0.4, so anything below 0.3 would have sunk
            // into the floor.
            EXPECT_GT(box->position().y, 0.3);
            places.push_back(box->position());
        }
        return places;
    };
    // Compared exactly, with no tolerance: the same steps must give the same numbers.
    EXPECT_TRUE(pileUp() == pileUp());
}

TEST(Physics, QueriesFindCollidersWhereTheyAreNow) {
    auto child = overFloor("{name: Ball, at: [9, 9], CircleCollider: {radius: 1}}");
    const Ref<Collider> ball = child.get<Collider>("Ball");
    const Ref<Collider> floor = child.get<Collider>("Floor");
    EXPECT_THAT(physics::overlapping(*ball), IsEmpty());

    // No frame runs between this move and the queries, which must see the new place at once. The
    // ball's lowest point is now at -0.1, inside the floor.
    child.node("Ball").setPosition({0, 0.9F});
    EXPECT_TRUE(physics::overlapping(*ball).contains(floor));
    EXPECT_TRUE(physics::collidersAt({0, 1.5F}).contains(ball));
    // This point is 0.9 to the side and 0.9 above the ball's middle, 1.27 away, so it misses. With
    // a reach of 2 it finds the ball and also the floor, 1.8 below.
    EXPECT_EQ(physics::collidersAt({0.9F, 1.8F}).count(), 0);
    EXPECT_EQ(physics::collidersAt({0.9F, 1.8F}, 2).count(), 2);

    const auto fromAbove = physics::castRay({0, 5}, {0, -5});
    ASSERT_TRUE(fromAbove && fromAbove->collider == ball);
    EXPECT_NEAR(fromAbove->point.y, 1.9, 0.01);
    // The ray begins inside the ball, which is passed over.
    EXPECT_TRUE(physics::castRay({0, 1}, {0, -5})->collider == floor);
    // It ends 1 above the floor, so there is nothing to hit.
    EXPECT_FALSE(physics::castRay({5, 5}, {5, 1}));
}

} // namespace
} // namespace lessons
