/*
 * Drags digit tiles into the slots of a three-digit sum and checks what a wrong, a right and a
 * misplaced digit do. The numbers are drawn at random, so the tests read them back from the
 * pictures in the rows and work out the sum themselves. Slots fill from right to left, and the
 * helpers that place tiles keep to that order.
 */
#include "engine/animation/Particles.h"
#include "minigames/addition/GameControllerDrag.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using namespace testing;
using com::zqk::mathG3::G3U01::GameControllerDrag;
using engine::Ref;

class Addition : public Test {
protected:
    /// The start button is tapped twice, and must bring one sum.
    void open() {
        child.tap("start");
        child.tap("start");
        child.until("sound ready3");
        child.wait(2.6F);
    }
    std::string read(std::string_view row) const {
        std::string digits;
        for (const Ref<Node>& digit : child.node(row).children()) {
            digits += digit->get<Image>()->picture.name();
        }
        return replaceAll(digits, "question", "?");
    }
    // Both rows must hold digits already: stoi throws on an empty row.
    int sum() const { return std::stoi(read("First")) + std::stoi(read("Second")); }
    // Relies on the tiles lying in order from 0 to 9, so that '7' - '0' finds the child at 7.
    void place(char digit, int slot) { child.drag(child.node("Tiles").child(digit - '0'), answerSlot(slot)); }
    // Needs three digits, and places the last one first: "472" goes in as 2, 7, 4. From the left,
    // the first two would be refused.
    void answer(const std::string& digits) {
        for (int slot = 2; slot >= 0; --slot) {
            place(digits[slot], slot);
        }
    }
    Node& answerSlot(int slot) const { return child.node("Answer").child(slot); }
    bool isFalling(std::string_view effect) const { return child.node(effect).findBelow<Particles>()->isPlaying(); }

    Playtest child{"vocabsmath01_Addition"};
};

TEST_F(Addition, AWrongSumIsAskedAgainAndTheRightOneBringsTheResultBoard) {
    open();
    const std::string first = read("First");
    const std::string second = read("Second");
    // Exact counts, as a second start would add to them.
    EXPECT_EQ(child.countOf("sound ClickPowerUp"), 10);
    EXPECT_EQ(child.countOf("sound (all cho"), 5);

    // Surely wrong, as two numbers of at least 100 make 200 or more.
    answer("111");
    EXPECT_EQ(read("Answer"), "111");
    EXPECT_TRUE(isFalling("DropRain"));
    child.until([&] { return read("Answer") == "???"; });
    EXPECT_NEAR(child.now() - child.timeOf("sound fail"), 3.25, 0.05);
    EXPECT_FALSE(child.sees("Wrong"));
    EXPECT_EQ(read("Tiles"), "0123456789");

    answer(concat(sum()));
    child.wait(3);
    EXPECT_TRUE(child.heard("victory_1"));
    EXPECT_TRUE(child.seesText(concat(first, " + ", second, " = ", sum())));
    EXPECT_TRUE(child.sees("Right"));
    EXPECT_TRUE(isFalling("Firework"));
    EXPECT_FALSE(isFalling("DropRain"));

    place('0', 2);
    EXPECT_EQ(read("Answer"), concat(sum()));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST_F(Addition, OnlyTheRightmostEmptySlotTakesATile) {
    open();
    Node& tile = child.node("Tile7");
    const Vec3 home = tile.localPosition();
    // Slot 2 is still empty, so the tile has to go back; the wait gives it time to get home.
    place('7', 1);
    child.wait(0.4F);
    EXPECT_EQ(read("Answer"), "???");
    EXPECT_THAT(tile.localPosition(), IsAt(home.x, home.y));
    EXPECT_EQ(tile.get<Image>()->color.a, 0);

    place('7', 2);
    // Refused as well, because slot 1 is the next to fill.
    place('4', 0);
    EXPECT_EQ(read("Answer"), "??7");
    place('3', 1);
    EXPECT_EQ(read("Answer"), "?37");
}

TEST_F(Addition, BothNumbersAndTheirSumAlwaysHaveThreeDigits) {
    GameControllerDrag& game = child.find<GameControllerDrag>();
    for (int draw = 0; draw < 300; ++draw) {
        // read joins all children of a row, so digits left from the last draw would make the
        // numbers longer.
        for (const char* row : {"First", "Second", "Answer"}) {
            child.node(row).destroyChildren();
        }
        child.frames();
        game.randomPhepTinh();
        // The first number runs from 100 to 799 and the second from 100 to 899, but three slots
        // hold 999 at most: 799 leaves room for no more than 200.
        ASSERT_THAT(concat(read("First"), "+", read("Second"), "=", read("Answer")),
                    MatchesRegex(R"([1-7][0-9]{2}\+[1-8][0-9]{2}=\?{3})"));
        ASSERT_EQ(game.tong, sum());
    }
}

} // namespace
} // namespace lessons
