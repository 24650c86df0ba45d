/*
 * Reads a picture book as a child would, by swipes, corner drags and buttons, and checks the page
 * shown, the words lit, the sounds and the calls to the host. A page is read aloud before the book
 * takes the next turn, so the tests wait for the controller's done flag through awaitReading, and
 * swipeTo joins a swipe, that wait and a check of the visible page.
 */
#include "engine/animation/Skeleton.h"
#include "vocabulary/Census.h"
#include "vocabulary/book/PageBookController.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBook = "vocabsst1_RedBalloon";
constexpr Vec2 kMiddle{667, 375};
// Moving to the left, with a negative x, turns to the next page.
constexpr Vec2 kOnward{-300, 0};
constexpr Vec2 kBack{300, 0};
constexpr float kFrame = 0.04F;
// Each sentence is both the text on a page and the name of its sound. The index starts at 0 while
// the nodes start at Page1, so kStory[3] belongs to Page4.
const List<std::string> kStory{"Lulo has a red balloon.", "Oh no! It flies away.", "The balloon is in a tree.",
                               "A little bird can help!", "Thank you, little bird!"};

float awaitReading(Playtest& child) {
    return child.until([&] { return child.find<PageBookController>().done; });
}

/// Swipes, and expects that page to be read and then to fill the stage alone.
void swipeTo(Playtest& child, Vec2 way, int page) {
    child.swipe(kMiddle, way);
    // The flag is still set from the page before when the swipe is made, so the new sentence must
    // be heard before waiting for done.
    child.until("sound " + kStory[page], 2);
    awaitReading(child);
    for (int other = 0; other < kStory.count(); ++other) {
        EXPECT_EQ(child.seesText(kStory[other]), other == page) << "page " << other << ", going to " << page;
    }
}

TEST(PictureBook, IsReadWordByWordToItsEndAndThenTheHostIsTold) {
    Playtest child(kBook);
    child.until("sound " + kStory[0]);
    // Words follow each other every 0.33 s, so 0.4 s falls within the second one. "has" is
    // therefore in the green of the current word and the rest in red.
    child.wait(0.4F);
    EXPECT_THAT(child.get<Label>("Page1/Words/English").text(),
                testing::AllOf(testing::StartsWith("<color=#CC0033>Lulo </color><color=#009933>has </color>"),
                               testing::EndsWith("<color=#CC0033>balloon.</color>")));
    EXPECT_TRUE(child.seesText("Lulo có một quả bóng bay đỏ."));
    child.swipe(kMiddle, kOnward);
    child.tap("next");
    awaitReading(child);
    // Five words at 0.33 s and a rest of 0.35 s make 2 s. The swipe and the tap above came during
    // that time and must have no effect.
    EXPECT_NEAR(child.now() - child.timeOf("sound " + kStory[0]), 5 * 0.33 + 0.35, kFrame);
    EXPECT_EQ(child.get<Label>("Page1/Words/English").text(), kStory[0]);
    EXPECT_FALSE(child.heard("page")) << "the book is locked while it is read";

    swipeTo(child, kOnward, 1);
    swipeTo(child, kOnward, 2);
    EXPECT_EQ(child.get<Skeleton>("Cue/Mascot").animation(), "chi");
    swipeTo(child, kOnward, 3);
    EXPECT_TRUE(child.sees("Page4/Surprise/Picture"));
    swipeTo(child, kOnward, 4);
    EXPECT_NEAR(child.until("host IDFinish"), 2, kFrame);
    // Once the host has been told, another swipe must not bring a second call.
    child.swipe(kMiddle, kOnward);
    child.wait(20);
    EXPECT_TRUE(child.heard("win"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PictureBook, GoesBackAndForthAndRepeatsWithoutGrowing) {
    Playtest child(kBook);
    awaitReading(child);
    const auto soundsBefore = child.sounds();
    // None of these may turn or repeat a page: back from the first page, a diagonal, and a
    // vertical swipe with a positive y.
    for (const Vec2 idle : {kBack, Vec2{-200, -200}, Vec2{0, 200}}) {
        child.swipe(kMiddle, idle);
        child.wait(2);
    }
    EXPECT_EQ(child.sounds(), soundsBefore);

    std::vector<decltype(census())> counts;
    for (int round = 0; round < 3; ++round) {
        for (const int page : {1, 2, 3}) {
            swipeTo(child, kOnward, page);
        }
        // A vertical swipe with a negative y reads the same page again.
        swipeTo(child, {0, -200}, 3);
        for (const int page : {2, 1, 0}) {
            swipeTo(child, kBack, page);
        }
        // Each round ends on page 0, so the counts can be compared. The first is taken after a
        // full round, so anything a page creates when first shown is already in it. The last page
        // is left out because reading it ends the book.
        counts.push_back(census());
    }
    EXPECT_THAT(counts, testing::Each(counts[0]));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(PictureBook, ACornerTurnsThePageOrFallsBack) {
    Playtest child(kBook);
    awaitReading(child);
    // A drag of 100 lets the page fall back without reading it again, while the 600 below turns
    // it.
    child.swipe("RightCorner", {-100, 0});
    awaitReading(child);
    EXPECT_TRUE(child.seesText(kStory[0]));
    EXPECT_EQ(child.countOf("sound " + kStory[0]), 1);

    child.swipe("RightCorner", {-600, 0});
    child.until("sound " + kStory[1], 1);
    awaitReading(child);
    swipeTo(child, kOnward, 2);
    child.tap("previous");
    awaitReading(child);
    child.swipe("LeftCorner", {600, 0});
    child.until("sound " + kStory[0], 1);
    // The first page, index 0 in kStory, goes with currentPaper 1.
    EXPECT_EQ(child.find<BookView>().currentPaper, 1);
}

TEST(PictureBook, AnIdleChildGetsOneHintAndThePauseButtonHoldsTheReading) {
    Playtest child(kBook);
    awaitReading(child);
    EXPECT_NEAR(child.until([&] { return child.sees("Finger"); }), 7, kFrame);
    EXPECT_NEAR(child.until([&] { return !child.sees("Finger"); }), 2, kFrame);

    child.tap("next");
    child.until("sound " + kStory[1]);
    child.tap("pause");
    // Far longer than a sentence takes, so done would be set by now if the reading went on during
    // the pause.
    child.wait(10);
    EXPECT_FALSE(child.find<PageBookController>().done);
    EXPECT_FALSE(child.get<AudioChannel>("Voice").isPlaying() || child.get<AudioChannel>("Music").isPlaying());
    child.tap("pause");
    EXPECT_TRUE(child.get<AudioChannel>("Voice").isPlaying() && child.get<AudioChannel>("Music").isPlaying());
    awaitReading(child);

    // The lesson is left while still paused, and the clock must run at normal speed afterwards.
    child.tap("pause");
    child.call("ComBackGame");
    child.frames(2);
    EXPECT_EQ(gameClock().timeScale(), 1) << "the next lesson is not frozen";
}

TEST(PictureBook, ABookOfOnePageEnds) {
    auto child = Playtest::fixture(R"(
- use: theme/vocabulary/book
  pages: [{use: theme/vocabulary/book-page, name: Only, english: Hello, vietnamese: Xin chào}]
)");
    child.until("sound Hello");
    EXPECT_EQ(child.get<Label>("English").text(), "<color=#009933>Hello</color>");
    // 0.45 s for the single word, then the same 2 s before the host call as at the end of the
    // longer book.
    EXPECT_NEAR(child.until("host IDFinish game"), 0.45 + 2, kFrame);
}

} // namespace
} // namespace lessons
