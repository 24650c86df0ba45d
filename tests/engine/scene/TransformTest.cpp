/*
 * Builds small node trees from scene text and checks, to within 0.01, how world, local and
 * anchored positions follow from one another.
 */
#include "engine/BareWorld.h"

namespace engine {
namespace {

using Space = BareWorld;

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(distance(actual, expected), 0.01F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Space, ReparentingKeepsTheWorldPose) {
    open("A",
         R"({"name": "from", "at": [100, 0], "turn": 90, "scale": 2, "children": [{"name": "card", "at": [10, 0]}]},
                 {"name": "to", "at": [0, 50], "turn": [0, 180, 0], "scale": 4})");
    Node& card = node("card");
    // The child's 10 along x is doubled and turned by 90 degrees to (0, 20), then added to the
    // parent's (100, 0).
    expectNear(card.position(), {100, 20});
    const Vec3 corner = card.toWorld({1, 2});
    card.setParent(node("to"));
    expectNear(card.position(), {100, 20});
    expectNear(card.toWorld({1, 2}), corner);
    // The card is a child of "to" by now, so this would close a loop in the tree.
    EXPECT_THROW(node("to").setParent(card), std::exception);
}

TEST_F(Space, ZeroScaleBreaksNothing) {
    open("A", R"({"name": "gone", "scale": 0}, {"name": "card", "at": [10, 20]})");
    Node& card = node("card");
    card.setParent(node("gone"));
    // Under a scale of 0 no local position can reach (5, 5), so the local (10, 20) is kept.
    card.setPosition({5, 5});
    node("gone").setLocalScale(1);
    expectNear(card.position(), {10, 20});
    expectNear(card.localScale(), Vec3::all(1));
}

TEST_F(Space, AnchorsTieTheTwoPositionsToTheParentsRectangle) {
    open("A",
         R"({"name": "page", "size": [200, 100], "children": [{"name": "corner", "anchors": [1, 1], "at": [-10, -5]},
                 {"name": "cover", "anchors": "stretch", "size": [-20, 0]}]})");
    // Measured from the page's top right corner, (100, 50).
    expectNear(node("corner").localPosition(), {90, 45});
    expectNear(node("cover").rect().size(), {180, 100});
    node("corner").setLocalPosition({0, 0});
    expectNear(node("corner").anchoredPosition(), {-100, -50});
}

} // namespace
} // namespace engine
