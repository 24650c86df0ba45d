/*
 * Paints five animals in turn: read the colour asked for in the bubble, choose it, dab on some
 * dots and tap Done. The fixture starts the game and waits for the first request, so a test begins
 * with an animal ready. Its helpers look the current animal up through the game's turn counter and
 * therefore move on to the next one by themselves. The tests add wrong colours, repeated taps and
 * the calls of the animals.
 */
#include "minigames/scenegames/SceneGamePlay.h"
#include "minigames/scenegames/colouring/GameContrllerColor.h"

namespace lessons {
namespace {

using com::zqk::GameColor::GameContrllerColor;

class Colouring : public testing::Test {
protected:
    Colouring() {
        child.tap("start");
        child.tryTap("start");
        child.until("Paint me");
    }

    // The turn picks an entry of sttPlayGame, and that entry is the index of the animal, so the
    // order of play need not be the order of the list.
    Node& animal() const { return *game.arrayAnimal[game.sttPlayGame[game.checkPlayGame]]; }
    std::string lines() const { return animal().findChild("Lines")->get<Image>()->picture.name(); }
    // In "Paint me red" the word at index 2 is the colour. Call this while the bubble shows a
    // request, not a refusal.
    std::string colourAsked() const { return split(child.textOf("Bubble"), ' ')[2]; }
    static std::string otherThan(const std::string& colour) { return colour == "red" ? "blue" : "red"; }

    /// Returns how many dots it left.
    int stroke() {
        // The current animal must still have its Paint node, which is gone once Done has been
        // handled.
        const Node& paint = *animal().findChild("Paint");
        const int before = paint.childCount();
        child.press(animal());
        child.moveTo(worldToScreen(animal(), animal().toWorld({50, 20, 0})), 0.2F);
        child.release();
        return paint.childCount() - before;
    }

    // Keep this above game: members are initialised in the order they are declared, and game is
    // looked up in this playtest.
    Playtest child{"gamespremn_PaintTheAnimals"};
    GameContrllerColor& game = child.find<GameContrllerColor>();
};

TEST_F(Colouring, FiveAnimalsArePaintedInTurnHoweverOftenDoneIsTapped) {
    EXPECT_EQ(child.countOf("sound drop"), 5);
    EXPECT_FALSE(child.sees("start"));
    for (int turn = 0; turn < 5; ++turn) {
        ASSERT_EQ(game.checkPlayGame, turn);
        // Kept by reference, because animal() gives the next one as soon as the turn counter
        // moves, and the checks after Done are about this one.
        Node& painted = animal();
        const Vec3 home = painted.localPosition();
        const std::string colour = colourAsked();
        const Color paint = child.get<Image>(colour).color;
        // Until a colour has been chosen, rubbing over the animal leaves no dots.
        EXPECT_EQ(stroke(), 0);
        child.tap(otherThan(colour));
        child.tap(colour);
        child.until([&] { return child.sees("Done"); }, 1.2F);
        EXPECT_EQ(lines(), painted.name() + " happy");

        EXPECT_GE(stroke(), 12);
        EXPECT_GE(stroke(), 12);
        EXPECT_EQ(painted.findChild("Paint/Dot")->get<Image>()->color, paint);
        child.tap("Done");
        // Neither the second tap nor the colour tapped after it may skip an animal; the turn check
        // at the top of the loop would catch that.
        child.tap("Done");
        child.tap(colour);
        child.until([&] { return !child.sees("Done"); }, 0.65F);
        EXPECT_FALSE(painted.findChild("Paint"));
        // The dots are gone, and the animal's own picture now carries the chosen colour.
        EXPECT_EQ(painted.get<Image>()->color, paint);
        EXPECT_LT(distance(painted.localPosition(), home), 0.01F);
    }
    child.mash(10);
    EXPECT_EQ(child.textOf("Bubble"), "The End");
    EXPECT_EQ(child.countOf("sound applause"), 1);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

TEST_F(Colouring, AWrongColourIsRefusedForASecond) {
    const std::string colour = colourAsked();
    child.tap(otherThan(colour));
    EXPECT_EQ(child.textOf("Bubble"), "No, not this color");
    EXPECT_EQ(lines(), animal().name() + " sad");
    EXPECT_NEAR(child.until("Paint me " + colour), 1, kSlack);
    EXPECT_EQ(lines(), animal().name() + " calm");
}

TEST_F(Colouring, OnlyThreeAnimalsCallAndTheyStopAtTheRightColour) {
    for (int turn = 0; turn < 5; ++turn) {
        const std::string name = lowerCase(animal().name());
        child.wait(3.2F);
        child.tap(colourAsked());
        child.wait(4);
        // Those that call have done so twice by the time the colour is tapped, and the four
        // seconds after it must add nothing. The rabbit and the pig stay silent throughout.
        EXPECT_EQ(child.countOf("sound " + name), name == "rabbit" || name == "pig" ? 0 : 2) << name;
        child.tap("Done");
        child.wait(0.7F);
    }
}

} // namespace
} // namespace lessons
