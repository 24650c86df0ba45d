#include "minigames/quiz/games/tree/GameRungCayRungLa.h"

#include "minigames/quiz/QuizSupport.h"

namespace lessons {
namespace {

using testing::ElementsAre;

/// The pictures of that word that have not been tapped.
List<Ref<Node>> drifting(std::string_view word) {
    List<Ref<Node>> pictures = scenes().findNodes("Drifter");
    std::erase_if(pictures, [word](const Ref<Node>& picture) {
        const Image& image = *picture->get<Image>();
        return image.picture.name() != word || !image.catchesPointer;
    });
    return pictures;
}

void pick(Playtest& child, std::string_view word) {
    child.until([&] {
        return std::ranges::any_of(drifting(word), [&](const Ref<Node>& picture) { return child.tryTap(picture); });
    });
}

bool tapsAreHeldOff() {
    return static_cast<bool>(CanvasManager::IsSpecificUIShown(GlobalInfo::BlockUIPoup));
}

int roundOf(Playtest& child) {
    return child.find<GameRungCayRungLa>().waveCurrent;
}

/// When the sample's first round ends if nobody taps.
float secondsOfAnIdleRound() {
    Playtest child = Playtest::quiz(10);
    return child.until([&] { return roundOf(child) == 1; });
}

TEST(ShakeTheTree, RightPicturesEndTheRoundAtOnceAndAWrongOneFalls) {
    Playtest child = Playtest::quiz(10);
    child.wait(6);
    EXPECT_THAT(child.sounds(), ElementsAre("meadow", "strawberry", "rustle"));

    const Ref<Node> lemon = drifting("lemon")[0];
    pick(child, "lemon");
    const Vec3 tappedAt = lemon->localPosition();
    EXPECT_EQ(child.sounds().back(), "lemon");
    EXPECT_TRUE(child.sees("Dizzy"));
    EXPECT_NEAR(child.until([] { return !tapsAreHeldOff(); }), 2.8, 0.04);
    EXPECT_NEAR(lemon->localPosition().y, tappedAt.y - 1000, 0.1);
    EXPECT_EQ(child.node("Dizzy").localPosition(), lemon->localPosition());
    EXPECT_FALSE(child.node("Dizzy").isShown());

    for (int berry = 0; berry < 3; ++berry) {
        pick(child, "strawberry");
    }
    child.until("sound banana", 2);
    EXPECT_EQ(child.countOf("sound strawberry"), 4);
    EXPECT_EQ(child.get<Skeleton>("Lulo").animation(), "shake");
    pick(child, "banana");
    pick(child, "banana");
    EXPECT_EQ(starsAtTheEnd(child), 3);
    EXPECT_EQ(child.countOf("sound rustle"), 2);
    EXPECT_FALSE(child.heard("page"));
}

TEST(ShakeTheTree, ARoundThatEndsDuringTheLastWordEndsOnce) {
    const float idle = secondsOfAnIdleRound();
    EXPECT_THAT(idle, testing::AllOf(testing::Ge(24.5), testing::Le(48.6)));

    // The word ends before the drift's own ending comes, and then after it.
    for (const float lead : {0.95F, 0.6F}) {
        Playtest child = Playtest::quiz(10);
        const float start = child.now();
        child.wait(idle - 6);
        const List<Ref<Node>> berries = drifting("strawberry");
        const Ref<Node> last =
            std::ranges::min(berries, {}, [](const Ref<Node>& berry) { return berry->position().x; });
        for (const Ref<Node>& berry : berries) {
            if (berry != last) {
                child.tap(berry);
            }
        }
        child.wait(start + idle - lead - child.now());
        child.tap(last);
        child.wait(5);
        ASSERT_FALSE(tapsAreHeldOff());
        EXPECT_EQ(roundOf(child), 1);
        pick(child, "banana");
        child.wait(3);
        EXPECT_FALSE(child.heard("cheer"));
    }
}

TEST(ShakeTheTree, ARoundThatEndsDuringAFallLeavesNothingInTheWay) {
    const float idle = secondsOfAnIdleRound();
    Playtest child = Playtest::quiz(10);
    child.wait(idle - 1.5F);
    pick(child, "grapes");
    child.until("sound banana", 1.6F);
    EXPECT_FALSE(tapsAreHeldOff());
    EXPECT_FALSE(child.sees("Dizzy"));
}

TEST(ShakeTheTree, ARoundWithoutARightAnswerIsSkippedAndAPathCanBeExtended) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    editDocument(child, R"("Questions":[)", R"("Questions":[{"Answers":[{}]},)");
    child.launchQuiz(10);
    child.until("sound strawberry", 1);

    auto& game = child.find<GameRungCayRungLa>();
    child.node("PathPen").setLocalPosition({12, 34});
    game.perform("AddLocalPathUI", "1");
    EXPECT_EQ(game.ListLocalPathUI[1].listLocalPathUI.back(), Vec3(12, 34));
}

} // namespace
} // namespace lessons
