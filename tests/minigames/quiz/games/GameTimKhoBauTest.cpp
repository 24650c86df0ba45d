/*
 * Drives the treasure hunt by carrying its tools from their resting places to the chests. The node
 * names True and False tell the right chest from the wrong ones, so the tests can choose a hit or
 * a miss. A dig is a carry followed by a release and a short wait, while the glass is held over a
 * chest to peek. Timings, animations and sound counts then show that repeated or interrupted
 * gestures have no second effect.
 */
#include "minigames/quiz/games/treasure/GameTimKhoBau.h"

#include "engine/ui/Canvas.h"
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

constexpr int kTreasureHunt = 22;

Vec2 onScreen(const Node& node) {
    return worldToScreen(node.position());
}

/// Carries a tool along below the chests and then up to one, and holds it there.
void carry(Playtest& child, std::string_view tool, const Node& chest) {
    // A straight diagonal could pass over a neighbouring chest, and the shovel reacts to the first
    // chest it meets. Moving sideways at the tool's own height first keeps the others out of its
    // path.
    const Vec2 goal = onScreen(chest);
    child.press(tool);
    child.moveTo(Vec2{goal.x, onScreen(child.node(tool)).y});
    child.moveTo(goal);
}

void dig(Playtest& child, const Node& chest) {
    carry(child, "Shovel", chest);
    // Letting go over the chest is what digs. The wait lets the game react before the caller
    // checks the result or reaches for the shovel again.
    child.release();
    child.wait(0.4F);
}

TEST(GameTimKhoBau, ThreeTreasuresEndOnThreeStars) {
    Playtest child = Playtest::quiz(kTreasureHunt);
    const Vec3 pirateStart = child.node("Pirate").position();
    for (const char* word : {"crab", "parrot", "monkey"}) {
        child.until([&] { return !child.sees("TransitionPopup"); });
        EXPECT_EQ(child.node("Pirate").position(), pirateStart);
        dig(child, child.node("False"));
        EXPECT_EQ(child.get<Skeleton>("Turtle").animation(), "rua_buon");

        const Node& treasure = child.node("True");
        const auto index = static_cast<float>(treasure.siblingIndex());
        carry(child, "Shovel", treasure);
        const float dug = child.now();
        child.release();
        child.wait(0.4F);
        dig(child, treasure); // A second dig starts nothing.
        child.until([&] { return child.sees("ShowItemPopup"); });
        // The delay grows by a second with the chest's sibling index: 5.15 seconds at index 0,
        // 7.15 at index 2. It counts from the first release, so a second dig that restarted the
        // sequence would show up here.
        EXPECT_NEAR(child.now() - dug, 5.15 + index, 0.1);
        EXPECT_EQ(treasure.position(), Vec3());
        EXPECT_EQ(treasure.localScale().x, 4);
        EXPECT_EQ(child.textOf("ItemWord"), word);
        child.until("sound page");
        EXPECT_EQ(child.countOf(concat("sound ", word)), 1);
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
    // One wrong dig in each of the three rounds makes three.
    EXPECT_EQ(child.countOf("sound no"), 3);
    EXPECT_EQ(child.countOf("sound page"), 3);
}

TEST(GameTimKhoBau, TheGlassPeeksOnlyWhileItIsOverAChestAndAlwaysGoesHome) {
    Playtest child = Playtest::quiz(kTreasureHunt);
    const Vec3 home = child.node("Glass").position();
    carry(child, "Glass", child.node("True"));
    child.wait(0.4F);
    EXPECT_NEAR(child.node("True/Item").localScale().x, 0.7, 0.001);
    EXPECT_FALSE(child.sees("False/Item"));

    child.release();
    child.wait(0.2F);
    child.press("Glass"); // Caught on its way back.
    child.release();
    child.wait(1);
    EXPECT_FALSE(child.sees("Item"));
    // Home is where the glass first lay. If the second press took the place where the glass was
    // caught as its new home, it would come to rest short of this point.
    EXPECT_LT(distance(child.node("Glass").position(), home), 0.001);
}

TEST(GameTimKhoBau, TheShovelSpringsBackFromTheFirstChestAndAShakenChestEndsUpright) {
    Playtest child = Playtest::quiz(kTreasureHunt);
    const Vec3 home = child.node("Shovel").position();
    const Node& decoy = child.node("False");
    dig(child, decoy);
    carry(child, "Shovel", decoy);
    // The pointer is still down while it goes on to the right chest. The shovel must already have
    // left it at the decoy, so the treasure stays shut and the pirate keeps standing.
    child.moveTo(onScreen(child.node("True")), 1.5F);
    EXPECT_LT(distance(child.node("Shovel").position(), home), 0.001);
    EXPECT_EQ(child.countOf("sound no"), 2);
    EXPECT_EQ(child.get<Skeleton>("Pirate").animation(), "stand_cuop_bien");
    EXPECT_EQ(decoy.localRotation(), Vec3());
}

TEST(GameTimKhoBau, RoundsThatDoNotFitTheChestsAreSkippedAndSpareChestsAreHidden) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    child.expectError("round 2 is skipped: it has more than 4 answers");
    // The second round has five answers, one more than the four chests can hold. The third has two
    // and is the one that gets played.
    serveDocument(child, R"({"Ctype": 22, "IsEnglish": true, "Waves": [{"Questions": [
        {"Answers": [{}]},
        {"Answers": [{"Value": true}, {}, {}, {}, {}]},
        {"Answers": [{}, {"Value": true}]}]}]})");
    child.launchQuiz(kTreasureHunt);
    // Two answers need one wrong chest beside the right one. Nodes named Chest are counted too, so
    // a spare chest left in view would push the sum above 1.
    EXPECT_EQ(scenes().findNodes("False").count() + scenes().findNodes("Chest").count(), 1);
    dig(child, child.node("True"));
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

} // namespace
} // namespace lessons
