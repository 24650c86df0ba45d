/*
 * Mends a picture cut into six slices by dragging them into order, with slice 0 at the top. The
 * helpers convert between rows and positions, so a test can read the present order and drag from
 * one row to another. Further tests check the swaps along a drag and the waves that are skipped.
 */
#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

constexpr int kRows = 6;

// The middle of a row, counted from the top: row 0 is at 625 and row 5 at 125.
Vec2 rowAt(int row) {
    return {667, 625 - 100.0F * static_cast<float>(row)};
}

// Rounds to the nearest row, so a height of 430 gives 1.95 and thus row 2.
int rowOf(Playtest& child, int slice) {
    return roundToInt((rowAt(0).y - child.node(concat("Slice", slice)).position().y) / 100);
}

std::vector<int> slicesFromTheTop(Playtest& child) {
    std::vector<int> slices(kRows);
    for (int slice = 0; slice < kRows; ++slice) {
        slices.at(rowOf(child, slice)) = slice;
    }
    return slices;
}

void mend(Playtest& child) {
    child.until([&] { return child.canTap("Slice0"); });
    child.frames(1);
    // Slices are placed from the top down, and a drag upwards moves just the rows it passes, so
    // those already placed stay. With three slices, 2 0 1 becomes 0 2 1 and then 0 1 2. The loop
    // ends early when the picture is whole, as slices then refuse taps.
    for (int slice = 0; slice < kRows && child.canTap("Slice0"); ++slice) {
        child.drag(rowAt(rowOf(child, slice)), rowAt(slice), 1);
    }
    EXPECT_TRUE(child.sees("Confetti"));
}

TEST(SliceOrder, MendingEachWavesPictureEndsOnThreeStars) {
    Playtest child = Playtest::quiz(7);
    child.wait(0.1F);
    EXPECT_EQ(child.countOf("screen portrait"), 1);
    child.tap("Slice0");
    EXPECT_EQ(child.countOf("sound flip"), 1);
    EXPECT_FALSE(child.sees("Confetti"));

    for (const std::string word : {"giraffe", "rocket", "snowman"}) {
        child.until([&] { return child.canTap("Slice0"); });
        EXPECT_EQ(child.get<Image>("Slice3/Window/Band").picture.name(), word);
        mend(child);
        EXPECT_FALSE(child.canTap("Slice0"));
        EXPECT_THAT(child.sounds(), testing::Contains(testing::HasSubstr(word)));
    }
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_FALSE(child.heard("page"));
}

TEST(SliceOrder, ASliceChangesPlacesWithEachThatItPassesHoweverQuickTheFinger) {
    Playtest child = Playtest::quiz(7);
    child.wait(0.1F);
    const std::vector<int> was = slicesFromTheTop(child);
    child.press(rowAt(0));
    // Ends 45 below the middle of row 3 and 40 to the side, which is still nearest to row 3. Three
    // rows were passed, hence three flips, and on release the slice must settle on the exact
    // middle.
    child.moveTo(rowAt(3) - Vec2{40, 45}, 1);
    EXPECT_EQ(child.countOf("sound flip"), 3);
    child.release();
    EXPECT_LT(distance(child.node(concat("Slice", was[0])).position(), rowAt(3)), 0.5);
    EXPECT_THAT(slicesFromTheTop(child), testing::ElementsAre(was[1], was[2], was[3], was[0], was[4], was[5]));

    // Covers 85 of the 100 between the rows, which is not enough to change places.
    child.drag(rowAt(3), rowAt(2) - Vec2{0, 15}, 1);
    EXPECT_EQ(rowOf(child, was[0]), 3) << "it stopped short";
    // Jumps over three rows in a single move, and each must still be swapped in turn for the first
    // order to come back.
    child.drag(rowAt(3), rowAt(0) + Vec2{0, 45}, 0);
    EXPECT_EQ(slicesFromTheTop(child), was);
}

TEST(SliceOrder, WavesWithoutAPictureAreSkippedAndOneWithoutAVoiceRestsASecond) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no question");
    child.expectError("round 2 is skipped: it has no picture");
    // Adds two unplayable waves in front and renames the key of the first real wave's voice, so
    // that it has none.
    editDocument(child, R"("Waves":[{"Questions":[{"AudioQues")",
                 R"("Waves":[{},{"Questions":[{}]},{"Questions":[{"x")");
    child.launchQuiz(7);
    mend(child);
    EXPECT_NEAR(child.until([&] { return child.canTap("Slice0"); }), 1, 0.05);
    EXPECT_EQ(child.get<Image>("Slice0/Window/Band").picture.name(), "rocket");
}

} // namespace
} // namespace lessons
