/*
 * Checks the helpers that put things in random order, draw choices for a question and take texts
 * apart. Two kinds of shuffle are told apart: `createList` and `choinRD` give orders in which no
 * item keeps its place, while `ShuffleArrayItem` and `BrexRandom` make every place equally likely.
 * Chances are checked by `shareOf`, which repeats a draw and compares the share of hits with the
 * expected one.
 */
#include "core/ShuffleArray.h"
#include "core/BrexRandom.h"
#include "core/data/DataGame.h"
#include "core/text/splitext.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// At a chance of one half, 2000 draws spread by about 0.011 around it, so the margin of 0.05 used
// below is more than four times that.
constexpr int kDraws = 2000;

/// The share of many draws that passes the test.
double shareOf(const std::function<bool()>& draw) {
    int passed = 0;
    for (int i = 0; i < kDraws; ++i) {
        passed += draw() ? 1 : 0;
    }
    return static_cast<double>(passed) / kDraws;
}

TEST(ShuffleArray, AnOrderIsOneCycleThroughAllItsPlaces) {
    const Playtest player;
    EXPECT_THAT(ShuffleArray::createList(0), IsEmpty());
    EXPECT_THAT(ShuffleArray::createList(1), ElementsAre(0));
    EXPECT_THAT(ShuffleArray::choinRD(false, 3), ElementsAre(0, 1, 2));
    for (int i = 0; i < kDraws; ++i) {
        // The lengths go from 2 to 7.
        const List<int> order = ShuffleArray::choinRD(true, 2 + i % 6);
        int steps = 1;
        // Follows the order from place 0 until it leads back there: [1, 2, 0] goes 0, 1, 2, 0 and
        // takes 3 steps. The bound ends a walk that never returns: [1, 1] stops at 3 steps, which
        // is not its length of 2.
        for (int place = order[0]; place != 0 && steps <= order.count(); place = order[place]) {
            ++steps;
        }
        ASSERT_EQ(steps, order.count());
    }
    // Three places allow two such cycles, [1, 2, 0] and [2, 0, 1], so half of the orders start
    // with 1.
    EXPECT_NEAR(shareOf([] { return ShuffleArray::createList(3)[0] == 1; }), 0.5, 0.05);
}

TEST(ShuffleArray, TwoObjectsKeepTheirOrderAndThreeDoHalfTheTime) {
    const Playtest player;
    const List<Ref<Node>> two{Node::create("a"), Node::create("b")};
    const List<Ref<Node>> three{two[0], two[1], Node::create("c")};
    EXPECT_EQ(shareOf([&] { return ShuffleArray::shuffleGameObject(two) == two; }), 1);
    EXPECT_NEAR(shareOf([&] { return ShuffleArray::shuffleRect(three) == three; }), 0.5, 0.05);
}

TEST(ShuffleArray, TheUniformShufflesMayLeaveAnItemInPlace) {
    const Playtest player;
    const auto firstItemStays = [] {
        // The list is built anew for each draw, so that every shuffle starts from the same order.
        List<common::Item> items{{.id = 1}, {.id = 2}, {.id = 3}};
        ShuffleArray::ShuffleArrayItem(items);
        return items[0].id == 1;
    };
    EXPECT_NEAR(shareOf(firstItemStays), 1.0 / 3, 0.05);
    // The argument is the highest number and not the count: 3 gives the four numbers 0 to 3, so
    // the chance is a quarter, and -1 gives none.
    EXPECT_NEAR(shareOf([] { return BrexRandom::creatArr1(3)[0] == 0; }), 0.25, 0.05);
    EXPECT_THAT(BrexRandom::creatArr1(3), UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(BrexRandom::creatArr1(-1), IsEmpty());
}

TEST(ShuffleArray, ChoicesHoldTheRightAnswerOnceAmongDifferentOthers) {
    const Playtest player;
    const List<Ref<Node>> animals{Node::create("dog"), Node::create("cat"), Node::create("cat"), Node::create("hen")};
    for (int i = 0; i < 50; ++i) {
        // The answer 7 is itself in the pool, so it has to be kept from being drawn a second time
        // as a wrong choice.
        const List<int> numbers = ShuffleArray::choinXinArray(3, 7, {5, 6, 7, 8, 9});
        ASSERT_THAT(numbers, testing::SizeIs(3));
        ASSERT_TRUE(numbers.contains(7));
        ASSERT_TRUE(numbers[0] != numbers[1] && numbers[1] != numbers[2] && numbers[0] != numbers[2]);
        // Two nodes are called "cat". The result holds the first of them in place of the one
        // passed in, so its three names are all different.
        ASSERT_THAT(ShuffleArray::FindThreeItem(animals[2], animals),
                    UnorderedElementsAre(animals[0], animals[1], animals[3]));
    }
    for (const int number : ShuffleArray::makeNumberChoin(kDraws)) {
        // Multiples of 11 are left out, so no number has two equal digits.
        ASSERT_TRUE(number >= 1 && number <= 99 && number % 11 != 0) << number;
    }
}

TEST(ShuffleArray, LooksUpWordsAndSplitsLinks) {
    const List<std::string> words{"cat", "dog", "cat", "hen"};
    // The last match wins. A word that is not found gives 0, the same as a match in the first
    // place, so the result alone does not prove a hit.
    EXPECT_EQ(ShuffleArray::findIdbyContent("cat", words), 2);
    EXPECT_EQ(ShuffleArray::findIdbyContent("cow", words), 0);
    // These are the places of the words that differ from the given one.
    EXPECT_THAT(ShuffleArray::choinOneFromArry("cat", words), ElementsAre(1, 3));

    // The cut comes after the last slash, which stays with the folder; a link without a slash
    // throws.
    EXPECT_THAT(ShuffleArray::paths("mp3/bg/bg"), testing::FieldsAre("bg", "mp3/bg/"));
    EXPECT_THAT(ShuffleArray::paths("mp3/bg/"), testing::FieldsAre("", "mp3/bg/"));
    EXPECT_THROW(ShuffleArray::paths("meadow.mp3"), std::invalid_argument);
}

TEST(ShuffleArray, SingleDrawsAreEven) {
    const Playtest player;
    // An order of three starts with 1 and 2, or with 2 and 0.
    EXPECT_NEAR(shareOf([] { return ShuffleArray::choinOne(3) == 2; }), 0.5, 0.05);
    // Taking either of the first two entries with equal chance gives 1, 2, 2 or 0, so 2 comes up
    // in two of four cases and 0 in one.
    EXPECT_NEAR(shareOf([] { return ShuffleArray::choinOne(3) == 0; }), 0.25, 0.05);
    EXPECT_NEAR(shareOf([] { return ShuffleArray::makeBoolChoin(3)[2]; }), 0.5, 0.05);
    EXPECT_THAT(ShuffleArray::DisBool({true, false}), ElementsAre(false, true));
}

TEST(Sentences, GetAGapForEachMissingWordAndComeApartByLetter) {
    // A gap brings a space on both of its sides, so two spaces stand between neighbours.
    EXPECT_EQ(ShuffleArray::makeSpace(2), " ___  ___ ");
    EXPECT_EQ(ShuffleArray::makeSpace(-1), "");
    EXPECT_THAT(splitext::proccess("a//cat"), ElementsAre("a", "", "cat"));
    // "è" takes more than one byte in UTF-8 but must come out as one piece.
    EXPECT_THAT(splitext::proccessByChar("mèo"), ElementsAre("m", "è", "o"));
}

} // namespace
} // namespace lessons
