/*
 * Runs the tween helpers on a small fixture and checks how long they take, where they leave the
 * card and what cancelling spares. Game time is advanced by the test itself, in frames or seconds,
 * so positions halfway through a move can be compared with exact numbers. The last two tests cover
 * where a prefab is placed and in which space a move along one axis counts.
 */
#include "core/BrigeTween.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

constexpr const char* kCard = "[{name: Card, at: [40, 10], turn: 30, size: [100, 50], Label: {text: cat}}]";

TEST(BrigeTween, LoopsPlayTheirRunsAndEnd) {
    struct Case {
        std::function<Tween(Node&)> start;
        float seconds;
    };
    const Case cases[] = {
        {[](Node& card) { return BrigeTween::moveLoop(card, {0, 0}, 1, -1); }, 3},
        {[](Node& card) { return BrigeTween::moveLoopRect(card, {5, 5}, 1, 2); }, 2},
        {[](Node& card) { return BrigeTween::scaleloop(card, {2, 2, 2}, 0.5F); }, 1.5F},
        {[](Node& card) { return BrigeTween::TextAlpha(card, 5); }, 3},
    };
    auto child = Playtest::fixture(kCard);
    Node& card = child.node("Card");
    // The loops run one after another on the same card, so the position checked at the end is the
    // {5, 5} of the second loop and not the {0, 0} of the first. A count of -1 with runs of 1
    // second ends after 3 seconds, as three runs would.
    for (const Case& loop : cases) {
        const Tween tween = loop.start(card);
        EXPECT_NEAR(child.until([&] { return !tween.isActive(); }), loop.seconds, 0.02);
    }
    EXPECT_EQ(card.anchoredPosition(), Vec3(5, 5));
    EXPECT_EQ(card.localScale(), Vec3::all(2));
    EXPECT_EQ(card.get<Label>()->color.a, 1);
}

TEST(BrigeTween, ShakingGoesRightThenLeftAndEndsWhereItBegan) {
    auto child = Playtest::fixture(kCard);
    Node& card = child.node("Card");
    BrigeTween::shaking(card);
    // The card starts at x 40 and is seen after every tenth frame: 5 to the right, 10 to the left
    // of that start, then back on it.
    for (const float x : {45, 30, 40}) {
        child.frames(10);
        EXPECT_NEAR(card.anchoredPosition().x, x, 0.01);
    }
    child.wait(1);
    EXPECT_EQ(card.anchoredPosition(), Vec3(40, 10));
}

TEST(BrigeTween, CancellingStopsAnEasedMoveAndSparesDelayedCalls) {
    auto child = Playtest::fixture(kCard);
    Node& card = child.node("Card");
    std::string called;
    BrigeTween::moveRectComplete(card, card, {140, 10}, 1, [&] { called += "arrived"; });
    BrigeTween::Delay(card, 1, [&] { called += "delay"; });
    child.wait(0.25F);
    BrigeTween::Stop(card);
    child.wait(1);
    // The way is 100 long. Easing in and out by a sine covers (1 - cos 45°) / 2 = 0.1464 of it in
    // a quarter of the time, so the card stops at 40 + 14.64; an even speed would have brought it
    // to 65.
    EXPECT_NEAR(card.anchoredPosition().x, 54.64, 0.01);
    EXPECT_EQ(called, "delay");
}

TEST(BrigeTween, PrefabSitsOnItsParentOrAtTheOrigin) {
    auto child = Playtest::fixture(kCard);
    Node& card = child.node("Card");
    const Ref<Node> onCard = BrigeTween::createPrefab(card, "Prefabs/Bone/lulo");
    EXPECT_EQ(onCard->position(), card.position());
    EXPECT_NEAR(onCard->rotation().z, 30, 0.01);
    EXPECT_EQ(BrigeTween::createPrefab({}, "Prefabs/Bone/lulo")->position(), Vec3());

    // This path differs from the one above in letter case alone, and that is enough to get an
    // error and an empty reference.
    child.expectError("prefabs/bone/lulo");
    EXPECT_FALSE(BrigeTween::createPrefab(card, "prefabs/bone/lulo"));
}

TEST(BrigeTween, AMoveAlongOneAxisGoesByTheWorldOrByTheParent) {
    struct Case {
        Tween (*move)(Ref<Node>, float, float);
        Vec3 local;
    };
    // The table stands at (100, 200). A move to 7 in the world therefore ends at 7 - 100 = -93 or
    // 7 - 200 = -193 inside it, while the local moves end at 7 itself.
    for (const Case& each : {Case{BrigeTween::moveX, {-93, 2}},
                             {BrigeTween::moveY, {1, -193}},
                             {BrigeTween::moveLocalX, {7, 2}},
                             {BrigeTween::moveLocalY, {1, 7}}}) {
        auto child = Playtest::fixture("[{name: Table, at: [100, 200], children: [{name: Card, at: [1, 2]}]}]");
        each.move(child.node("Card"), 7, 1);
        child.wait(1);
        EXPECT_EQ(child.node("Card").localPosition(), each.local);
    }
}

} // namespace
} // namespace lessons
