/*
 * Checks text helpers on Vietnamese and malformed input, and the bounds of random integers.
 */
#include "engine/BareWorld.h"

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;
using Basics = BareWorld;

TEST(Text, GoesByCharacterInVietnameseToo) {
    EXPECT_EQ(upperCase("con mèo đẹp, Ước mơ"), "CON MÈO ĐẸP, ƯỚC MƠ");
    EXPECT_EQ(lowerCase("ĐƯỜNG × Ý"), "đường × ý");
    EXPECT_THAT(characters("vịt"), ElementsAre("v", "ị", "t"));
    // The two bytes begin a three-byte character that is cut short, and give one replacement
    // character together.
    EXPECT_THAT(characters("a\xE1\xBB"), ElementsAre("a", "\uFFFD"));
    EXPECT_THAT(split("a__b_", '_'), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(replaceAll("cat", "", "x"), "cat");
    EXPECT_EQ(parseInt(" +007 "), 7);
    EXPECT_FALSE(parseInt("99999999999") || parseInt("7a") || parseInt("") || parseFloat("nan"));
}

TEST_F(Basics, RandomRangesMayBeEmptyOrReversed) {
    std::set<int> forwards;
    std::set<int> backwards;
    for (int draw = 0; draw < 100; ++draw) {
        forwards.insert(randomInt(-1, 2));
        backwards.insert(randomInt(2, -1));
    }
    EXPECT_THAT(forwards, ElementsAre(-1, 0, 1));
    // The first bound can be drawn and the second cannot, in either direction: from 2 down to -1
    // gives 2, 1 and 0.
    EXPECT_THAT(backwards, ElementsAre(0, 1, 2));
    EXPECT_EQ(randomInt(4, 4), 4);
}

} // namespace
} // namespace engine
