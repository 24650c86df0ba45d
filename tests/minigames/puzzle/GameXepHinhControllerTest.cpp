/*
 * Plays the puzzle by dragging pieces onto slots and reads back their place, tilt, scale and
 * opacity. A piece is found by the number that names its picture, and it fits the slot of the same
 * number. `carry` waits half a second after the drag, so that the piece has come to rest before a
 * test looks at it.
 */
#include "minigames/puzzle/GameXepHinhController.h"

#include "support/Stage.h"

namespace lessons {
namespace {

using namespace testing;
using engine::Ref;

class Puzzle : public Test {
protected:
    Node& piece(int number) const {
        // The result is dereferenced at once, so `number` must be the name of some piece's
        // picture, here 1 to 9.
        return **std::ranges::find(pieces, concat(number),
                                   [](const Ref<Node>& node) { return node->get<Image>()->picture.name(); });
    }
    Node& slot(int number) const { return child.node(concat("Slot", number)); }
    void carry(int number, int slotNumber) {
        child.drag(piece(number), slot(slotNumber));
        child.wait(0.5F);
    }
    static Matcher<Vec3> IsOn(Vec3 place) { return IsAt(place.x, place.y); }

    Playtest child{"gamespre_FarmPuzzle"};
    List<Ref<Node>> pieces = child.node("Pieces").children();
};

TEST_F(Puzzle, APieceFitsOnlyItsOwnSlotAndTheLastOneFinishesThePicture) {
    const Vec3 home = piece(1).localPosition();
    const float tilt = piece(1).localRotation().z;
    carry(1, 2);
    EXPECT_THAT(piece(1).localPosition(), IsOn(home));
    EXPECT_NEAR(piece(1).localRotation().z, tilt, 0.01);
    EXPECT_EQ(piece(1).localScale().x, 0.5F);
    EXPECT_EQ(piece(1).get<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(child.heard("drop")) << "only a piece on its own slot sounds";

    for (int number = 1; number <= 9; ++number) {
        EXPECT_FALSE(child.sees("Finished"));
        carry(number, number);
        EXPECT_EQ(child.countOf("sound drop"), number);
        EXPECT_THAT(piece(number).localPosition(), IsOn(slot(number).localPosition()));
        EXPECT_EQ(piece(number).localScale().x, 1);
        EXPECT_EQ(piece(number).get<CanvasGroup>()->alpha, 0.75F);
        EXPECT_FALSE(child.canTap(piece(number)));
    }
    EXPECT_TRUE(child.sees("Finished"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST_F(Puzzle, APieceThatIsCaughtOnItsWayBackStillReturnsToItsPlaceInTheTray) {
    const Vec3 home = piece(5).localPosition();
    child.drag(piece(5), slot(1));
    // Shorter than the wait in `carry`, so the piece is caught while it is still moving.
    child.wait(0.1F);
    child.swipe(piece(5), {0, 300});
    child.wait(0.5F);
    EXPECT_THAT(piece(5).localPosition(), IsOn(home));
}

TEST_F(Puzzle, AMissLetsAPlacedPieceBeTakenAgainButItReturnsToItsSlot) {
    carry(1, 1);
    carry(2, 9);
    // Piece 2's miss lets placed piece 1 be dragged again. Slot 9 is not its own, so it returns to
    // slot 1, but at the half size of a piece in the tray.
    carry(1, 9);
    EXPECT_THAT(piece(1).localPosition(), IsOn(slot(1).localPosition()));
    EXPECT_EQ(piece(1).localScale().x, 0.5F);
}

} // namespace
} // namespace lessons
