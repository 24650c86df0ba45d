/*
 * Plays slide shows and checks when slides, sounds and buttons come and go. The show runs by
 * itself, so the tests mostly wait: `until` returns the seconds that passed while it waited, and
 * these are compared with the timetable. An expected time therefore counts from the last tap, wait
 * or event, and a step put in between shifts the times after it.
 */
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::IsEmpty;

constexpr const char* kWeather = "vocabsst2_Weather";
constexpr float kFrame = 0.06F;

float untilSeen(Playtest& child, const char* name) {
    return child.until([&] { return child.node(name).isVisible(); });
}

const std::string& textUnder(Playtest& child, const std::string& word) {
    return child.get<Label>(word + "/Words/Label").text();
}

TEST(SlideShow, RunsOnItsTimeLineThroughAPauseAndStartsOverWithoutAWordToTheHost) {
    Playtest child(kWeather);
    child.tap("start");
    EXPECT_NEAR(child.until("sound sun"), 4, kFrame);
    EXPECT_FALSE(child.sees("previous"));
    child.wait(0.5F);
    EXPECT_EQ(textUnder(child, "sun"), "<color=black>It </color><color=red>is </color><color=black>sunny. </color>");
    EXPECT_NEAR(untilSeen(child, "Slide2"), 4.5, kFrame);

    child.tap("pause");
    // Far longer than the slide has left, so a show that ran on behind the pause would no longer
    // be at Slide2.
    child.wait(60);
    EXPECT_TRUE(child.sees("Slide2"));
    EXPECT_FALSE(child.sees("next"));
    child.tap("continue");
    EXPECT_NEAR(child.until("sound umbrella"), 9, kFrame);
    EXPECT_NEAR(untilSeen(child, "Slide3"), 5, kFrame);
    EXPECT_NEAR(untilSeen(child, "Slide4"), 14, kFrame);
    EXPECT_FALSE(child.sees("next"));
    EXPECT_NEAR(child.until("scene Weather"), 9, kFrame);
    child.wait(5);
    EXPECT_TRUE(child.sees("start"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(SlideShow, ButtonsAndSoundIconsSetTheSlidesTimeAnew) {
    Playtest child(kWeather);
    child.tap("start");
    untilSeen(child, "sun/speaker");
    child.tap("sun/speaker");
    // The first test counts 4 + 0.5 + 4.5 = 9 seconds from the start to Slide2, so 9 here means
    // that the tap gave the slide its whole time again.
    EXPECT_NEAR(untilSeen(child, "Slide2"), 9, kFrame);
    untilSeen(child, "umbrella/speaker");
    child.tap("umbrella/speaker");
    EXPECT_EQ(child.get<Animator>("umbrella/speaker").state(), "SoundRun");
    EXPECT_NEAR(untilSeen(child, "Slide3"), 1.5 + 7, kFrame);

    child.tap("previous");
    child.wait(2);
    child.tap("next");
    EXPECT_NEAR(untilSeen(child, "Slide4"), 14, kFrame);
}

TEST(SlideShow, ASlideThatIsBroughtBackDuringItsReadingKeepsItsPlainText) {
    Playtest child(kWeather);
    child.tap("start");
    child.until("sound sun");
    child.tap("next");
    child.tap("previous");
    EXPECT_NEAR(child.until("sound sun"), 4, kFrame);
    child.wait(4);
    // The reading was cut off while its colour tags were in the label; they must not be taken for
    // the text itself.
    EXPECT_EQ(textUnder(child, "sun"), "It is sunny.");
}

TEST(SlideShow, AShowOfOneSlideOffersNoNextAndStartsOver) {
    auto child = Playtest::fixture(R"(
- {use: theme/vocabulary/slide-show, title: One, slides: [[{word: sun, text: sun}]]}
)");
    child.tap("start");
    child.wait(1);
    EXPECT_FALSE(child.sees("next") || child.sees("previous"));
    EXPECT_NEAR(child.until("scene Fixture"), 8, kFrame);
}

} // namespace
} // namespace lessons
