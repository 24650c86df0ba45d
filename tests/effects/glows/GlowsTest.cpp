/*
 * Watches glowing images and outlines over time, reading their alpha, their visibility and whether
 * a tween still runs on them. Two controllers are compared: one lets several outlines glow
 * together, the other replaces the outline shown before.
 */
#include "effects/glows/lines.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(Glow, FadesInFromNothingAgainAndAgain) {
    struct Kind {
        const char* type;
        float delay;
        float cycle;
    };
    for (const Kind& kind : {Kind{"Glow", 0.5F, 1}, Kind{"GlowByDelay", 1, 2.5F}}) {
        SCOPED_TRACE(kind.type);
        Stage stage(concat("{name: Halo, Image: {}, ", kind.type, ": {}}"));
        stage.at(kind.delay - 0.1F);
        EXPECT_EQ(stage.alphaOf("Halo"), 0);
        // Ten cycles on, the alpha is high just before the turn and near zero just after, so it
        // drops back instead of fading out. For Glow the turn is at 0.5 + 10 * 1 = 10.5 seconds.
        stage.at(kind.delay + 10 * kind.cycle - 0.1F);
        EXPECT_GT(stage.alphaOf("Halo"), 0.8F);
        stage.at(kind.delay + 10 * kind.cycle + 0.1F);
        EXPECT_LT(stage.alphaOf("Halo"), 0.1F);
    }
}

TEST(Glow, TheShakingKindGoesAfterFiveShakes) {
    Stage stage("{name: Halo, Image: {}, Glow: {type: 1}}");
    stage.at(1.2F);
    EXPECT_TRUE(stage["Halo"].isShown());
    stage.at(1.3F);
    EXPECT_FALSE(stage["Halo"].isShown());
}

TEST(ControlLineEffect, OutlinesGlowTogetherUntilAllAreCleared) {
    Stage stage(R"({name: Lines, ControlLineEffect: {line: [A, B]}, children: [
        {name: A, Image: {}, LineGlow: {line: .}}, {name: B, Image: {}, LineGlow: {line: .}}]})");
    auto& lines = stage.find<ControlLineEffect>();
    EXPECT_EQ(stage.shownIn("Lines"), "");
    lines.Play(0);
    lines.Play(1);
    stage.at(15.9F);
    EXPECT_EQ(stage.shownIn("Lines"), "A B");
    EXPECT_NEAR(stage.alphaOf("A"), 0.9, 0.02);

    lines.clear();
    EXPECT_EQ(stage.shownIn("Lines"), "");
    // Hiding is not enough: a tween left running would go on changing the alpha of a hidden
    // outline.
    EXPECT_FALSE(tween::isTweening(stage["A"]));
}

TEST(ControlLineEffectGlow, ShowsOneOutlineAtATime) {
    Stage stage(R"({name: Lines, ControlLineEffectGlow: {line: [A, B]}, children: [
        {name: A, TweenLine: {line: Edge}, children: [{name: Edge, Image: {}}]},
        {name: B, TweenLine: {line: Edge}, children: [{name: Edge, Image: {}}]}]})");
    EXPECT_EQ(stage.shownIn("Lines"), "");
    stage.find<ControlLineEffectGlow>().Play(0);
    stage.find<ControlLineEffectGlow>().Play(1);
    EXPECT_EQ(stage.shownIn("Lines"), "B");
    EXPECT_TRUE(stage["B/Edge"].isVisible());
    // Starting B must also stop the tween on A's edge, which is a child of the node being hidden.
    EXPECT_FALSE(tween::isTweening(stage["A/Edge"]));
}

} // namespace
} // namespace lessons
