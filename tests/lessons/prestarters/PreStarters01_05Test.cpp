/*
 * Plays a colour lesson in which the child hears a sentence such as "The apple is red." and taps
 * the matching paint. The helpers of ColourPlay.h read the wanted thing and colour from the
 * bubble, so the tests can answer in whatever order the questions come. Three tests run the real
 * lesson through right answers, repeated misses and a start without its intro. The last drives the
 * shared base with CarelessPainter, which makes surplus calls, to show that a turn and the ending
 * each count once.
 */
#include "lessons/prestarters/PreStarters01_05.h"

#include "ColourPlay.h"
#include "core/relays/LearnClick.h"

namespace lessons {
namespace {

using namespace colours;

constexpr const char* kId = "gamespre_PreStarters0105";
constexpr float kFrames = 0.1F;

Color paintOf(const Playtest& child, const std::string& picture) {
    return child.get<Image>(picture + "/Paint").color;
}

TEST(PreStarters01_05, PaintsEachPictureAndFilesItForTheBoard) {
    Playtest child(kId);
    child.tap("start");
    EXPECT_NEAR(child.until("sound effect"), 1.5, kFrames);
    for (int turn = 0; turn < 5; ++turn) {
        // Just the beginning of the sentence is given, since the order of the questions is not
        // fixed in this test.
        EXPECT_NEAR(child.until("sound The "), 2.2, kFrames);
        EXPECT_NEAR(child.awaitTurn(), 1.8, kFrames);
        const Thing thing = thingAsked(child);
        const std::string picture = "Pictures/" + thing.word;
        // Read before the tap, as the change is recognised by comparing with this colour.
        const Color blank = paintOf(child, picture);

        tapPaint(child, thing.colour);
        const float tapped = child.now();
        EXPECT_NEAR(child.until([&] { return paintOf(child, picture) != blank; }), 3.5, kFrames);
        EXPECT_EQ(paintOf(child, picture), child.get<Image>("Load").color);
        // The board's scene is numbered by turn and not by picture: if the fish comes first, its
        // paint must appear under Finish0/fish.
        EXPECT_EQ(paintOf(child, concat("Finish", turn, "/", thing.word)), paintOf(child, picture));

        child.until(turn < 4 ? "sound effect" : "sound win");
        EXPECT_NEAR(child.now() - tapped, turn < 4 ? 7.5 : 9.5, kFrames);
    }
    // Five scenes of 5 s and 2.5 s to close, 27.5 s after the win sound.
    EXPECT_NEAR(child.until("host IDFinish"), 5 * 5 + 2.5, kFrames);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_TRUE(child.sees("Finish4"));

    child.tap("replay");
    child.wait(1);
    EXPECT_TRUE(child.canTap("start"));
}

TEST(PreStarters01_05, WrongColoursAreRetriedWithoutLimit) {
    Playtest child(kId);
    child.find<PreStarters01_05>().ISNORANDOM = true;
    child.tap("start");
    child.awaitTurn();
    for (int miss = 0; miss < 4; ++miss) {
        tapPaint(child, "blue");
        const float tapped = child.now();
        // The right colour, tapped while the input is closed after the miss. It must be ignored,
        // which the missing "yes" after the loop confirms.
        tapPaint(child, "red");
        EXPECT_TRUE(child.sees("apple/Face/Sad"));
        child.awaitTurn();
        EXPECT_NEAR(child.now() - tapped, 3, kFrames);
        EXPECT_EQ(thingAsked(child).word, "apple");
    }
    EXPECT_EQ(child.countOf("sound no"), 4);
    EXPECT_FALSE(child.heard("yes"));
    tapPaint(child, "red");
    EXPECT_TRUE(child.heard("yes"));
}

TEST(PreStarters01_05, SkipsItsIntroOnceAnotherLessonHasBeenReplayed) {
    Playtest child;
    // Set before the launch, which is why the child is created without a lesson here.
    LearnClick::isReplay = true;
    child.launch(kId);
    EXPECT_FALSE(child.sees("Intro"));
    // The same 1.5 + 2.2 + 1.8 s as in a run begun with the start button.
    EXPECT_NEAR(child.awaitTurn(), 5.5, kFrames);
}

/// A careless member of the board lessons: it decides each turn again, moves on twice and asks for the end twice.
class CarelessPainter final : public ColourLesson {
public:
    static void describe(Schema& schema) { ColourLesson::describe(schema); }

    int asked = 0;
    List<List<int>> boards; ///< The right answers handed to each board.

private:
    void PlayGame() override {
        ++asked;
        prompt(question(), {});
    }
    void paint(int /*asked*/) override {
        // Tries to turn the result into a miss after the tap was right. The first decision must
        // stand, so the board still receives three right answers.
        decideTurn(false);
        changeScene();
        changeScene();
    }
    void checkFail() override { openInput(); }
    void showResults(const List<int>& ListEnds) override {
        boards.push_back(ListEnds);
        after(config::Delay, [this] { BoardLesson::finishGame(); });
    }
};
// Registered under the name that the fixture below gives as its controller.
ENGINE_COMPONENT(CarelessPainter, "CarelessPainter");

TEST(BoardLesson, ATurnTakesOneResultAndOneStepOnAndTheLessonEndsOnce) {
    auto child = Playtest::fixture(R"(
use: theme/colour-lesson
controller: CarelessPainter
title: Colours
things: {apple: red, fish: blue, star: yellow}
)");
    child.tap("start");
    for (int turn = 0; turn < 3; ++turn) {
        child.awaitTurn();
        tapPaint(child, thingAsked(child).colour);
        child.wait(1);
    }
    // Long enough for a surplus question or a second board to appear before the counts are read.
    child.wait(30);
    const auto& lesson = child.find<CarelessPainter>();
    EXPECT_EQ(lesson.asked, 3);
    // Asserted rather than expected, because the next line indexes the first board.
    ASSERT_EQ(lesson.boards.count(), 1);
    EXPECT_EQ(lesson.boards[0].count(), 3);
}

} // namespace
} // namespace lessons
