#include "minigames/quiz/games/tree/GameRungCayRungLa.h"

#include "minigames/quiz/QuizSupport.h"
#include "playtest/Sight.h"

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

/// The picture farthest from the foot of the paths.
Ref<Node> highest(const List<Ref<Node>>& pictures) {
    return std::ranges::max(pictures, {}, [](const Ref<Node>& picture) { return picture->position().y; });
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
        const Ref<Node> last = highest(berries); // Not the one whose drift ends the round.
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
    List<Ref<Node>> wrong = drifting("grapes");
    for (const char* word : {"lemon", "banana"}) {
        const List<Ref<Node>> more = drifting(word);
        wrong.insert(wrong.end(), more.begin(), more.end());
    }
    child.tap(highest(wrong));
    const int heard = child.countOf("sound banana");
    child.until([&] { return child.countOf("sound banana") > heard; }, 1.6F); // The next round's word.
    EXPECT_FALSE(tapsAreHeldOff());
    EXPECT_FALSE(child.sees("Dizzy"));
}

TEST(ShakeTheTree, NoTwoPicturesDriftOverEachOther) {
    constexpr float kLook = 0.25F;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(concat("seed ", seed));
        Playtest child = Playtest::quiz(10, {.seed = seed});
        // How long each pair has stood closer than a picture's side, until now.
        std::map<std::pair<const Node*, const Node*>, float> together;
        float longest = 0;
        while (roundOf(child) == 0) {
            List<Ref<Node>> pictures = scenes().findNodes("Drifter");
            std::erase_if(pictures, [](const Ref<Node>& picture) { return !picture->get<Image>()->catchesPointer; });
            const playtest::Sight sight;
            for (int one = 0; one < pictures.count(); ++one) {
                const Node& a = *pictures[one];
                const std::string obstacle = sight.aim(playtest::Target(pictures[one])).obstacle;
                EXPECT_TRUE(tapsAreHeldOff() || !obstacle.starts_with("is covered"))
                    << obstacle << " at " << child.now();
                for (int other = one + 1; other < pictures.count(); ++other) {
                    const Node& b = *pictures[other];
                    const Vec3 gap = a.localPosition() - b.localPosition();
                    const float side = a.size().x * a.localScale().x;
                    float& seconds = together[{&a, &b}];
                    seconds = std::abs(gap.x) < side && std::abs(gap.y) < side ? seconds + kLook : 0;
                    longest = std::max(longest, seconds);
                }
            }
            child.wait(kLook);
        }
        EXPECT_LE(longest, 1) << "two pictures travelled together";
    }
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
