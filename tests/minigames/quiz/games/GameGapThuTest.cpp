/*
 * Steers a claw machine with lever and button and checks what is caught, kept or let go, and that
 * the claw always comes back. The helpers lean the lever until the claw hangs over a prize, let go
 * and press the grab button. Prizes need some seconds to settle after a round starts, so some
 * tests wait for that and others act during it on purpose.
 */
#include "minigames/quiz/games/claw/GameGapThu.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

// Seconds until the prizes of a new round lie still and can be caught.
constexpr float kSettleSeconds = 4.1F;

Ref<Node> prize(std::string_view pictureName) {
    for (const Ref<Node>& item : scenes().findNodes("Item")) {
        if (item->get<Sprite>()->picture.name() == pictureName) {
            return item;
        }
    }
    return {};
}

// Leaves the lever pressed, so the carriage keeps moving until the caller releases it. A side of 1
// leans right, -1 left.
void leanLever(Playtest& child, float side) {
    child.press("Lever");
    child.moveTo(worldToScreen(child.node("Lever").position() + Vec3(side, 1)), 0);
}

void lowerOnto(Playtest& child, std::string_view pictureName) {
    // Measured anew at each call, because the claw moves while the lever is held.
    const auto gap = [&] { return prize(pictureName)->position().x - child.node("Claw").position().x; };
    const float side = gap() > 0 ? 1 : -1;
    leanLever(child, side);
    // Multiplying by side makes one test serve both directions: a prize 2 units to the left gives
    // -2 * -1 = 2, which shrinks to under 0.15 as the claw arrives.
    child.until([&] { return gap() * side < 0.15F; }, 5);
    child.release();
    child.tap("GrabButton");
}

// Catches the right prize and waits until its popup has closed, so that the next catch can start.
void win(Playtest& child, std::string_view pictureName) {
    lowerOnto(child, pictureName);
    child.until("sound pop", 4);
    EXPECT_TRUE(child.sees("Confetti"));
    EXPECT_NEAR(child.until([&] { return child.sees("ShowItemPopup"); }), 2.8, 0.1);
    child.until([&] { return !child.sees("ShowItemPopup"); });
}

TEST(GameGapThu, OnlyTheNamedPrizeIsKeptAndTwoRoundsEndOnThreeStars) {
    Playtest child = Playtest::quiz(1);
    child.wait(kSettleSeconds);
    EXPECT_TRUE(child.heard("teddy"));
    EXPECT_EQ(child.textOf("Word"), "teddy");

    for (const char* other : {"soccer-ball", "robot"}) {
        lowerOnto(child, other);
        // A wrong prize is lifted too and hangs on the claw for a while. It is let go later, so
        // the count of 4 prizes stays the same.
        child.until([&] { return prize(other)->parent()->name() == "Claw"; }, 4);
        EXPECT_FALSE(child.canTap("GrabButton"));
        // The button is off while the claw holds the prize and comes back 1.4 seconds later.
        EXPECT_NEAR(child.until([&] { return child.canTap("GrabButton"); }), 1.4, 0.05);
        child.wait(2);
        EXPECT_EQ(child.node("Prizes").childCount(), 4);
    }
    EXPECT_EQ(child.countOf("sound no"), 2);

    win(child, "teddy-bear");
    // The robot was refused while the teddy was asked for and is now the word itself, so it had to
    // be still in the machine.
    EXPECT_EQ(child.textOf("Word"), "robot");
    win(child, "robot");
    child.wait(kSettleSeconds);
    EXPECT_EQ(child.node("Prizes").childCount(), 5);
    win(child, "kite");
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(GameGapThu, TheCarriageStaysInTheMachineWhileThePrizesSettle) {
    Playtest child = Playtest::quiz(1);
    leanLever(child, 1);
    const float from = child.node("Carriage").position().x;
    child.wait(1);
    EXPECT_NEAR(child.node("Carriage").position().x - from, 3, 0.1);
    // The carriage covers about 3 units a second, so these 2.5 seconds would add 7.5 more if
    // nothing stopped it before 5.
    child.wait(2.5F);
    EXPECT_LT(child.node("Carriage").position().x, 5);
    child.release();
    EXPECT_EQ(child.node("Lever").localRotation(), Vec3());
}

TEST(GameGapThu, AClawSentDownWhileThePrizesSettleComesBackEmpty) {
    Playtest child = Playtest::quiz(1);
    const float top = child.node("Claw").position().y;
    // Well short of the settling time, so the claw goes down among prizes that cannot be caught
    // yet.
    child.wait(2);
    lowerOnto(child, "teddy-bear");
    child.wait(6.4F);
    EXPECT_NEAR(child.node("Claw").position().y, top, 0.01);
    // An empty trip is neither a hit nor a mistake, and the same prize can be won afterwards.
    EXPECT_EQ(child.countOf("sound pop") + child.countOf("sound no"), 0);
    win(child, "teddy-bear");
}

TEST(GameGapThu, AClawSentDownAgainOnItsWayUpStillReturnsToTheTop) {
    Playtest child = Playtest::quiz(1);
    child.wait(kSettleSeconds);
    const float top = child.node("Claw").position().y;
    lowerOnto(child, "robot");
    child.until("sound no");
    // The complaint sounds before the claw is back up, so this sends it down again from partway.
    // It must still return to the height it started from, not to the one where it turned round.
    child.tap("GrabButton");
    child.wait(12);
    EXPECT_NEAR(child.node("Claw").position().y, top, 0.01);
    EXPECT_TRUE(child.canTap("GrabButton"));
}

TEST(GameGapThu, RoundsWithNothingToCatchAreSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    child.expectError("round 2 is skipped: a right answer has no picture");
    serveDocument(child, R"({"Ctype": 1, "Waves": [{"Questions": [
        {"Answers": [{}]}, {"Answers": [{"Value": true}]}]}]})");
    child.call("LoadGame", "1");
    // Both rounds are skipped, so the end menu has to appear without any catch.
    child.until([&] { return child.sees("GameOverMenu"); }, 2);
}

} // namespace
} // namespace lessons
