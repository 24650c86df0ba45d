/*
 * Checks the timing of card flips by moving a stage clock to chosen moments on either side of the
 * swap of faces. The times given to the stage count from its start, not from the previous check,
 * so a later call on a card shifts its own swap by the time already gone.
 */
#include "effects/cards/flipCards.h"

#include "support/Stage.h"

namespace lessons {
namespace {

constexpr const char* kCard =
    "{name: Card, Card: {}, children: [{name: Front}, {name: Back, children: [{name: Picture}]}]}";

TEST(Card, TurnsOpenAfterAPause) {
    Stage stage(kCard);
    stage.find<Card>().Open();
    EXPECT_TRUE(stage.find<Card>().IsLock);

    // Halfway through the turn the front is still on show at 45 degrees; the back takes over at
    // about one second.
    stage.at(0.75F);
    EXPECT_EQ(stage.shownIn("Card"), "Front");
    EXPECT_NEAR(stage["Front"].localRotation().y, 45, 0.1);
    stage.at(1.05F);
    EXPECT_EQ(stage.shownIn("Card"), "Back");
    EXPECT_EQ(stage["Picture"].localRotation(), Vec3(0, 180));
}

TEST(Card, ClosedWhileOpeningItEndsFrontUpAndUnturned) {
    Stage stage(kCard);
    stage.find<Card>().Open();
    // Closing at 0.2 seconds frees the lock at once but does not stop the opening: the back still
    // appears, and the front returns about a second after the call, near 1.2.
    stage.at(0.2F);
    stage.find<Card>().Close();
    EXPECT_FALSE(stage.find<Card>().IsLock);

    stage.at(1.15F);
    EXPECT_EQ(stage.shownIn("Card"), "Back");
    stage.at(1.25F);
    EXPECT_EQ(stage.shownIn("Card"), "Front");
    EXPECT_EQ(stage["Front"].localRotation(), Vec3());
    EXPECT_EQ(stage["Back"].localRotation(), Vec3());
}

// With a single child there is nothing to turn to, so both calls must leave it on show.
TEST(Card, WithoutTwoFacesItDoesNothing) {
    Stage stage("{name: Card, Card: {}, children: [{name: Front}]}");
    stage.find<Card>().Open();
    stage.find<Card>().Close();
    stage.at(2);
    EXPECT_EQ(stage.shownIn("Card"), "Front");
}

TEST(FlipFlopCard, FlipsToItsBackAndKeepsItsFrontsAuthoredTilt) {
    Stage stage(R"({name: Card, FlipFlopCard: {cards: [Front, Back]},
                    children: [{name: Front, turn: 10}, {name: Back}]})");
    stage.find<FlipFlopCard>().FLipflop();
    stage.at(0.95F);
    EXPECT_EQ(stage.shownIn("Card"), "Front");
    stage.at(1.05F);
    EXPECT_EQ(stage.shownIn("Card"), "Back");
    EXPECT_EQ(stage["Front"].localRotation(), Vec3(0, 0, 10));

    // Turns the front away by hand so that conback has something to undo. It must return to the
    // authored 10 degrees, not to zero.
    stage["Front"].setLocalRotation({0, 90});
    stage.find<FlipFlopCard>().conback();
    stage.at(1.6F);
    EXPECT_EQ(stage["Front"].localRotation(), Vec3(0, 0, 10));
}

} // namespace
} // namespace lessons
