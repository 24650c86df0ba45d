/*
 * Plays text effects on a label, stops at chosen moments and reads the label's letter poses, which
 * are gone again once the effect has ended or its node is hidden.
 */
#include "engine/animation/TextEffect.h"

#include "support/Stage.h"

namespace lessons {
namespace {

std::string wordWith(std::string_view text, std::string_view effect) {
    return concat("{name: Word, size: [400, 80], Label: {text: '", text, "'}, TextEffect: ", effect, "}");
}

bool isInPlace(const LetterPose& pose) {
    return length(pose.offset) < 0.01F && pose.scale == 1 && pose.alpha == 1;
}

TEST(TextEffect, EveryStyleTakesTheCharactersInTurnAndLeavesTheLabelPlain) {
    for (const char* style : {"pop", "wave", "typewriter", "fade", "drop"}) {
        SCOPED_TRACE(style);
        Stage stage(wordWith("<b>cá</b>t", concat("{slots: [{}, {seconds: 0.5, stagger: 0.5, style: ", style, "}]}")));
        const List<LetterPose>& poses = stage.find<Label>().letterPoses;
        stage.find<TextEffect>().play(1);
        // Letters start 0.5 seconds apart and take 0.5 each, so at 0.75 the first has landed, the
        // second is midway and the third has yet to start; all end by 1.5. Tags get no pose, hence
        // three.
        stage.at(0.75F);
        ASSERT_EQ(poses.count(), 3);
        EXPECT_TRUE(isInPlace(poses[0]));
        EXPECT_FALSE(isInPlace(poses[1]) && isInPlace(poses[2]));
        stage.at(1.6F);
        EXPECT_TRUE(poses.empty());
    }
}

TEST(TextEffect, ALongTextIsHurriedAndHidingEndsTheEffect) {
    Stage stage(wordWith(std::string(200, 'a'), "{playOnShow: true}"));
    auto& effect = stage.find<TextEffect>();
    EXPECT_NEAR(stage.child.until([&] { return !effect.isPlaying(); }), 1.55, 0.05);

    effect.play(7);
    EXPECT_FALSE(effect.isPlaying());
    effect.play();
    stage.child.frames(5);
    stage["Word"].hide();
    EXPECT_TRUE(stage.find<Label>().letterPoses.empty());
}

} // namespace
} // namespace lessons
