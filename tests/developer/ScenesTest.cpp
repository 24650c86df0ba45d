/*
 * Opens the developer scenes and small fixtures one by one, lets a fixed time pass and compares
 * positions, sizes, colours, requests and log lines with worked-out values. The first tests are
 * about fetching bundles and switching scenes, the rest about demos with motion, physics and
 * dragging. Since the clock moves only when a test runs it, the numbers can be narrow.
 */
#include "developer/demos/Bullet.h"
#include "developer/demos/pinGame.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/Body.h"
#include "engine/ui/Sprite.h"
#include "engine/widgets/Slider.h"
#include "pack/Fixture.h"
#include "server/SampleServer.h"
#include "support/DebugLog.h"
#include "support/Stage.h"

#include <cmath>

namespace lessons::developer {
namespace {

using testing::Contains;
using testing::ElementsAre;

void openScene(Playtest& child, std::string_view name) {
    child.call("Load", concat("Scenes/developer/", name));
}

TEST(BundleExperiments, EachRoadBringsItsToyAndOnlyTheDirectOneAsksTwice) {
    Playtest child;
    for (int visit = 0; visit < 2; ++visit) {
        // Cleared on each visit, so the final list holds the second visit alone: three of the four
        // toys come without a new request.
        child.server().clearRequests();
        openScene(child, "FourFetches");
        child.wait(1);
        for (const char* caption : {"packaged", "cached", "direct", "versioned"}) {
            EXPECT_TRUE(child.seesText(caption)) << caption;
        }
    }
    EXPECT_THAT(child.requests(), ElementsAre("/cube"));
}

TEST(BundleExperiments, ABlankNameIsTheMainTemplateAndAFailedFetchIsAnError) {
    // All three nodes start hidden, so that their components begin only once the server's handler
    // is set and the nodes are shown.
    auto child = Playtest::fixture(R"(
- {name: Versioned, hidden: true, TestLoad: {AssetName: " "}}
- {name: Cached, hidden: true, LoadAssetBundleNet: {AssetName: ""}}
- {name: Lost, hidden: true, LoadAssetBundleNet: {address: /lost}})");
    child.expectError("ダウンロードエラー:");
    // The zebra is listed before the ant, so finding it shows that a blank name takes the first
    // template listed, not the first by alphabet.
    const std::string exam = pack::packFixture("bundleTemplates: {zebra: {name: Zebra}, ant: {name: Ant}}");
    child.server().setHandler([exam](const std::string& target, server::Reply& reply) {
        if (target == "/version03/Android/exam/") {
            reply = {.body = exam};
        }
    });
    for (const char* name : {"Versioned", "Cached", "Lost"}) {
        child.node(name).show();
    }
    child.wait(1);
    EXPECT_TRUE(scenes().findNode("Zebra"));
    EXPECT_TRUE(scenes().findNode("cube"));
}

TEST(SceneExperiments, AHeldSceneFillsTheSliderAndNeverComes) {
    Playtest child;
    openScene(child, "HeldScene");
    child.wait(5);
    EXPECT_EQ(child.find<Slider>().value(), 1);
    EXPECT_EQ(child.countOf("scene TestMain"), 0);
}

TEST(SceneExperiments, TheSwitchGoesByNameByIndexAndOnEscape) {
    Playtest child;
    openScene(child, "TestGame");
    child.tap("ByName");
    child.until("scene TestMain");
    child.key(Key::Escape);
    child.until("scene TestGame");
    child.tap("ByIndex");
    child.until("scene Menu");
}

TEST(Demos, ABulletFliesByItsTimeScaleAndTakesItsFlashAlong) {
    auto child = Playtest::fixture("[{name: Shot, Bullet: {}, Skeleton: {speed: 2, states: {idle: {}}}}]");
    // A step of 0.1 at a time scale of 2 makes 0.2 a frame, so ten frames cover 2. The angle of a
    // quarter turn points down, hence (0, -2) and a rotation of -90.
    child.find<Bullet>().Init("Flash", kPi / 2, 0.1F);
    child.frames(10);
    EXPECT_THAT(child.node("Shot").position(), IsAt(0, -2));
    EXPECT_NEAR(child.node("Shot").localRotation().z, -90, 0.01);
    EXPECT_EQ(child.get<Skeleton>("Flash").speed, 2);
    // After 37 frames in all the bullet has ended, and its flash must not stay behind.
    child.frames(27);
    EXPECT_FALSE(scenes().findNode("Shot") || scenes().findNode("Flash"));
}

TEST(Demos, ABubbleGrowsWhileHeldFallsWhenLetGoAndNeedsRoom) {
    Playtest child;
    openScene(child, "Bubbles");
    child.press({667, 375});
    child.moveTo({1200, 375}, 0);
    child.wait(1);
    Node& ball = child.node("Ball");
    // Growth is logarithmic: ln 3 is about 1.10, so a second of holding gives a scale near 6.5 and
    // a mass near 12. The tolerances allow for the frame in which the hold begins.
    EXPECT_NEAR(ball.localScale().x, 1 + 5 * std::log(3.0), 0.15);
    EXPECT_NEAR(ball.get<Body>()->mass, 1 + 10 * std::log(3.0), 0.3);
    EXPECT_NEAR(ball.position().x, 0.85, 0.15);
    const Color color = ball.get<Sprite>()->color;
    EXPECT_NEAR(std::max({color.r, color.g, color.b}), 0.99, 0.001);
    // The colour is random in hue only: with value and saturation at 0.99 the smallest channel is
    // 0.99 * 0.01 = 0.0099.
    EXPECT_NEAR(std::min({color.r, color.g, color.b}), 0.0099, 0.001);

    child.release();
    child.wait(4);
    EXPECT_LT(ball.position().y, -1);
    // Turns the ball's place into a point on the screen: (667, 375) is the world's origin and a
    // unit is 100 pixels. A tap on the fallen ball finds no room for a second one.
    child.tap(Vec2{667, 375} + ball.position().xy() * 100);
    EXPECT_EQ(scenes().findNodes("Ball").count(), 1);
}

TEST(Demos, APinSticksInTheWheelAndTurnsWithIt) {
    Playtest child;
    openScene(child, "Pins");
    child.tap({100, 100});
    child.until([&] { return child.find<Pin>().isPinned; }, 1);
    // The path holds only once the pin has become a child of the wheel, which is what makes it
    // turn along.
    const float turn = child.node("Wheel/Pin").rotation().z;
    child.wait(0.5F);
    // Half a second at 100 degrees a second. The angle between the two is compared, as a plain
    // difference would be wrong when the turn passes the full circle.
    EXPECT_NEAR(angleBetween(turn, child.node("Wheel/Pin").rotation().z), 50, 0.1);
}

TEST(Demos, TheSpiderLeapsWhileThePointerIsHeld) {
    Playtest child;
    openScene(child, "Spider");
    child.press({600, 400});
    child.wait(0.2F);
    EXPECT_EQ(child.find<Body>().velocity, (Vec2{5, 5}));
    child.release();
    child.wait(0.3F);
    // The upward speed was held at 5 and drops once the pointer no longer renews it.
    EXPECT_LT(child.find<Body>().velocity.y, 3);
}

TEST(Demos, TheMotionsRunSideBySide) {
    DebugLog log;
    Playtest child(log.options());
    openScene(child, "Motions");
    child.wait(1.5F);
    EXPECT_NEAR(distance(child.node("Bee").position(), child.node("Flower").position()), 1.1, 0.001);
    EXPECT_LT(distance(child.node("Follower").position(), child.node("Bee").position()), 0.05);
    EXPECT_EQ(child.get<Image>("Tinted").color, (Color{0, 1, 1}));
    EXPECT_GT(child.node("Butterfly").localPosition().x, 100);
    EXPECT_THAT(child.node("Firework/StarFireWork").localPosition(), IsAt(0, 0));
    EXPECT_THAT(log.lines, Contains("land:grass  2   0.5"));
    EXPECT_FLOAT_EQ(child.node("red-apple").localScale().x, 0.4F);
    EXPECT_EQ(child.node("pear").localScale().x, 0);
    child.wait(5);
    // These lines are looked for only after the longer wait, 6.5 s into the scene.
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"0", "1", "2"}));
}

TEST(Demos, ATappedItemIsCopiedUntilItIsDropped) {
    Playtest child;
    openScene(child, "DragCopy");
    child.tap("Apple");
    const Node& canvas = child.node("Canvas");
    // The basket, the tapped apple and its copy, which lies exactly on the apple.
    ASSERT_EQ(canvas.childCount(), 3);
    EXPECT_EQ(canvas.child(0).name(), "Basket");
    EXPECT_LT(distance(canvas.child(1).position(), canvas.child(2).position()), 0.001);
    child.drag("Apple", "Basket");
    child.frames();
    // Back to two: the drop on the basket used up one of the apples.
    EXPECT_EQ(canvas.childCount(), 2);
}

} // namespace
} // namespace lessons::developer
