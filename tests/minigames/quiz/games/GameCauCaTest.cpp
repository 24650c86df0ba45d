/*
 * Fishes for picture bubbles and checks which are reeled in, which burst, and how the hook and the
 * stream of bubbles are timed. Bubbles rise and vanish by themselves, so a test first waits for
 * one with the wanted picture and then taps it. The Ref to a bubble turns empty when the bubble is
 * destroyed, which is how bursting and landing are observed.
 */
#include "minigames/quiz/games/fishing/PondLife.h"

#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

// Waits until a bubble with this picture has grown past half size and can be tapped, because a
// fresh one is too small and a busy hook blocks them all.
Ref<Node> awaitBubble(Playtest& child, std::string_view pictureName) {
    Ref<Node> found;
    child.until([&] {
        for (const auto& bubble : scenes().findAll<BongBongController>()) {
            if (bubble->ItemSprite->picture.name() == pictureName && bubble->node().localScale().x > 0.5F &&
                child.canTap(bubble)) {
                found = bubble->node();
            }
        }
        return static_cast<bool>(found);
    });
    return found;
}

void miss(Playtest& child, std::string_view pictureName) {
    const Ref<Node> bubble = awaitBubble(child, pictureName);
    child.tap(bubble);
    EXPECT_NEAR(child.until("sound no"), 0.65, 0.04);
    child.wait(0.4F);
    EXPECT_FALSE(bubble);
}

// Taps the right bubble. After 1.1 seconds it must hang on the hook, and the wait for its end
// keeps the next tap from coming too early.
void reelIn(Playtest& child, std::string_view pictureName) {
    const Ref<Node> bubble = awaitBubble(child, pictureName);
    child.tap(bubble);
    EXPECT_NEAR(child.until("sound star"), 1.1, 0.04);
    EXPECT_LT(distance(bubble->position(), child.node("Hook").position()), 0.01);
    child.until([&] { return !bubble; });
}

TEST(GameCauCa, OnlyTheNamedPictureIsReeledInEvenWhenAllShareTheQuestionsVoice) {
    Playtest child = Playtest::quiz(4);
    child.until("sound crab");
    miss(child, "frog");
    // The turtle is a right answer of this round too, but it is refused as long as the crab is the
    // one asked for.
    miss(child, "turtle");
    reelIn(child, "crab");
    EXPECT_TRUE(child.heard("turtle"));
    reelIn(child, "turtle");

    child.until("sound Catch");
    miss(child, "key");
    reelIn(child, "red-apple");
    EXPECT_EQ(starsAtTheEnd(child), 3);
}

TEST(GameCauCa, BubblesComeEveryThreeSecondsAndBurstAtTheSurface) {
    Playtest child = Playtest::quiz(4);
    Node& bubbles = child.node("Bubbles");
    child.until([&] { return bubbles.childCount() == 1; });
    // New bubbles are added at the end, so child 0 is the oldest and the first to reach the
    // surface.
    const Ref<Node> first = bubbles.child(0);
    EXPECT_NEAR(child.until([&] { return bubbles.childCount() == 2; }), 3, 0.04);
    child.until([&] { return !first; }, 6);
    EXPECT_TRUE(child.node("Splash").isShown());
}

TEST(GameCauCa, ABubbleTappedDuringAnEmptyReturnIsTheOnlyOneFished) {
    Playtest child = Playtest::quiz(4);
    // With a bubble every 3 seconds, this wait lets more than one into the pond.
    child.wait(5);
    child.tap(awaitBubble(child, "frog"));
    child.until("sound no");
    child.wait(0.2F);
    Node& bubbles = child.node("Bubbles");
    // The hook is on its way back empty when the newest bubble is tapped. That tap must count and
    // lock the others, so none can be tapped a moment later.
    child.tap(bubbles.child(bubbles.childCount() - 1));
    child.wait(0.4F);
    for (const Ref<Node>& bubble : bubbles.children()) {
        EXPECT_FALSE(child.canTap(bubble));
    }
}

TEST(GameCauCa, ARoundWithoutARightAnswerIsSkipped) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    serveDocument(child, R"({"Ctype": 4, "Waves": [{"Questions": [
        {"Answers": [{}]}, {"Answers": [{"Value": true}]}]}]})");
    child.launchQuiz(4);
    // The answer has no picture, so its bubble is found by the empty name. It is the only answer
    // left to catch, and reeling it in ends the game.
    child.tap(awaitBubble(child, ""));
    child.wait(1.5F);
    EXPECT_TRUE(child.sees("GameOverMenu"));
}

} // namespace
} // namespace lessons
