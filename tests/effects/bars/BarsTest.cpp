/*
 * Checks the score bars: which mark a percentage earns, how the line grows, and when a mark lights
 * up. The marks are read back as a short text by `litMarks`, so one comparison covers the whole
 * row. The theme's score bar serves most tests, and the plain bars are built from inline text.
 */
#include "core/events/LearnEvent.h"
#include "effects/bars/BarControl.h"
#include "effects/bars/HealthBarController.h"
#include "engine/animation/Particles.h"
#include "support/Stage.h"

namespace lessons {
namespace {

// Gives one letter for each mark, in the order of the bar's images: full red counts as lit, so
// "O.O" means the first and the third.
std::string litMarks(const Stage& stage) {
    std::string lit;
    for (const Ref<Image>& mark : stage.find<BarControl>().images) {
        lit += mark->color.r == 1 ? 'O' : '.';
    }
    return lit;
}

TEST(BarControl, EachTypeEarnsItsMarksAtItsOwnThresholds) {
    const List<List<float>> thresholds{{60, 90}, {40, 60, 80}, {30, 45, 60, 75, 90}, {50, 85}};
    Stage stage("{use: theme/ui/score-bar}");
    auto& bar = stage.find<BarControl>();
    // The bar's own field is the counter, so after the loop it is one past the last known type,
    // which the final check relies on.
    for (bar.Type = 0; bar.Type < thresholds.count(); ++bar.Type) {
        for (int mark = 0; mark < thresholds[bar.Type].count(); ++mark) {
            EXPECT_EQ(bar.getID(thresholds[bar.Type][mark] - 0.5F), mark);
            EXPECT_EQ(bar.getID(thresholds[bar.Type][mark]), mark + 1);
        }
    }
    EXPECT_EQ(bar.getID(100), 0) << "an unknown type";
}

TEST(BarControl, TheLineGrowsAndOnlyTheEarnedMarkLightsUp) {
    Stage stage("{use: theme/ui/score-bar}");
    auto& bar = stage.find<BarControl>();
    EXPECT_EQ(stage["Line"].size().x, 0);
    bar.call(60); // It has no star.
    bar.getPercent(20);
    bar.getPercent(100);
    EXPECT_FLOAT_EQ(stage["Line"].size().x, 260);
    // The middle mark stays dark, although 100 is past it too: a call lights the mark it reaches
    // and not those before it.
    EXPECT_EQ(litMarks(stage), "O.O");
    EXPECT_THAT(stage.placeOf("Sparkles"), IsAt(104, 2));
    EXPECT_TRUE(stage.find<Particles>().isPlaying());
}

TEST(BarControl, ItsStarFliesToTheMarkBeforeTheMarkLightsUp) {
    // `isZeroScale` makes the bar start at size 0, and `scale` then lets it grow.
    Stage stage(R"({use: theme/ui/score-bar, BarControl: {star: Flyer, isZeroScale: true},
                    children: [{name: Flyer, at: [300, 100], ItemClick: {}}]})");
    const auto& effects = stage.record(LearnEvent::SOUNDEFFECT);
    EXPECT_EQ(stage.scaleOf("ScoreBar"), 0);
    stage.find<BarControl>().scale({1, 1, 1});
    stage.at(1);
    EXPECT_THAT(effects, testing::ElementsAre("click"));
    EXPECT_FALSE(stage["Flyer"].isShown());

    // The call comes at 1 s. The star sets out from its own place, is still in the air 0.4 s later
    // with no mark lit, and has landed on the middle mark by 0.55 s.
    stage.find<BarControl>().call(60);
    EXPECT_THAT(stage["Flyer"].position(), IsAt(300, 100));
    stage.at(1.4F);
    EXPECT_TRUE(stage["Flyer"].isShown());
    EXPECT_EQ(litMarks(stage), "...");
    stage.at(1.55F);
    EXPECT_FALSE(stage["Flyer"].isShown());
    EXPECT_THAT(stage.placeOf("Flyer"), IsAt(26, 2));
    EXPECT_EQ(litMarks(stage), ".O.");
}

// The page gives the line a width of 50 and the fill 70 percent, so the zeros show that both bars
// empty themselves at the start.
TEST(PlainBars, StartEmptyAndFollowTheScore) {
    Stage stage(R"({name: Line, size: [50, 50], BarBase: {Line: .}},
                   {name: Health, Image: {fill: right}, ProgressBar: {fill: ., percent: 70}, HealthBarController: {}})");
    EXPECT_EQ(stage["Line"].size().x, 0);
    EXPECT_EQ(stage.child.get<Image>("Health").fillAmount, 0);
    stage.find<BarBase>().getPercent(40);
    stage.find<HealthBarController>().setHealth(40);
    stage.child.frames();
    EXPECT_THAT(stage["Line"].size(), testing::FieldsAre(80, 15));
    EXPECT_FLOAT_EQ(stage.child.get<Image>("Health").fillAmount, 0.4F);
}

} // namespace
} // namespace lessons
