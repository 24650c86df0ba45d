/*
 * Checks how createItem copies a node under a new parent: what the copy takes over, what is
 * switched off on it, and that the original stays as it was. Copier makes the method callable from
 * here, and the fixtures supply an original and a shelf.
 */
#include "templates/itemevent/ItemEventLesson.h"

#include "core/relays/ItemClick.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

/// Opens the copying to the test.
struct Copier : ItemEventLesson {
    using ItemEventLesson::createItem;
};

TEST(CreateItem, MakesAStillCopyUnderItsNewParent) {
    auto child = Playtest::fixture(R"(
- name: Original
  at: [200, 100]
  scale: 1.5
  Image: {picture: emoji:pear}
  ItemClick: {id: apple}
  Animator: {states: {none: {}}}
  children: [{name: Face, Animator: {states: {none: {}}}}]
- {name: Shelf, at: [-300, 0]}
)");
    Node& copy = Copier::createItem(child.node("Original"), child.node("Shelf"), {10, 20, 0}, 0.7F);

    EXPECT_EQ(copy.parent().get(), &child.node("Shelf"));
    // The place counts from the shelf, and the scale replaces the original's 1.5 instead of
    // multiplying it, which would give 1.05.
    EXPECT_EQ(copy.localPosition(), Vec3(10, 20, 0));
    EXPECT_FLOAT_EQ(copy.localScale().x, 0.7F);
    EXPECT_EQ(copy.get<ItemClick>()->id, "apple");
    // The tap component comes along with its id but is disabled, so the copy keeps its identity
    // without answering.
    EXPECT_FALSE(copy.get<ItemClick>()->isEnabled());
    EXPECT_FALSE(copy.get<Animator>()->isEnabled());
    EXPECT_TRUE(copy.child(0).get<Animator>()->isEnabled()) << "only the copy's own animator stops";
    EXPECT_TRUE(child.get<ItemClick>("Original").isEnabled());
    EXPECT_TRUE(child.get<Animator>("Original").isEnabled());
    EXPECT_EQ(child.node("Original").localPosition(), Vec3(200, 100, 0));
}

TEST(CreateItem, CopiesAPictureThatHasNeitherTapNorAnimator) {
    auto child = Playtest::fixture(R"(
- {name: Original, Image: {picture: emoji:pear}}
- {name: Shelf}
)");
    // Neither component exists here, so switching them off must be skipped.
    Node& copy = Copier::createItem(child.node("Original"), child.node("Shelf"), {}, 1);
    EXPECT_EQ(child.node("Shelf").childCount(), 1);
    EXPECT_EQ(copy.get<ItemClick>(), nullptr);
}

} // namespace
} // namespace lessons
