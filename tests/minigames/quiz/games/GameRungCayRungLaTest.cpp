/*
 * Plays a game in which pictures drift out of a tree along paths and the right ones must be tapped
 * before they are gone. Short tests check right and wrong taps, and two of them time a tap against
 * the end of a round that was first measured with nobody playing. The longest test samples the
 * positions of all pictures, works out which path each one took and then checks who may cover
 * whom. A last one covers a skipped round and the extension of a path.
 */
#include "minigames/quiz/games/tree/GameRungCayRungLa.h"

#include "minigames/quiz/QuizSupport.h"
#include "playtest/Sight.h"

namespace lessons {
namespace {

using testing::ElementsAre;

/// The pictures of that word that have not been tapped.
List<Ref<Node>> drifting(std::string_view word) {
    List<Ref<Node>> pictures = scenes().findNodes("Drifter");
    // A tapped picture may still be in the scene, but it no longer catches the pointer, so it is
    // dropped from the list here.
    std::erase_if(pictures, [word](const Ref<Node>& picture) {
        const Image& image = *picture->get<Image>();
        return image.picture.name() != word || !image.catchesPointer;
    });
    return pictures;
}

// Pictures move and can cover each other, so this tries again until one tap gets through. The
// search stops at the first success, which makes it one picture per call.
void pick(Playtest& child, std::string_view word) {
    child.until([&] {
        return std::ranges::any_of(drifting(word), [&](const Ref<Node>& picture) { return child.tryTap(picture); });
    });
}

/// The picture farthest from the foot of the paths.
Ref<Node> highest(const List<Ref<Node>>& pictures) {
    // The list must not be empty, as the maximum of nothing is undefined.
    return std::ranges::max(pictures, {}, [](const Ref<Node>& picture) { return picture->position().y; });
}

bool tapsAreHeldOff() {
    return static_cast<bool>(CanvasManager::IsSpecificUIShown(GlobalInfo::BlockUIPoup));
}

// Counts from zero: the first round is 0, and a value of 1 means that the second has begun.
int roundOf(Playtest& child) {
    return child.find<GameRungCayRungLa>().waveCurrent;
}

/// When the sample's first round ends if nobody taps.
float secondsOfAnIdleRound() {
    // Callers apply this length to a new game started in the same way, so it relies on both runs
    // drawing the same drifts.
    Playtest child = Playtest::quiz(10);
    return child.until([&] { return roundOf(child) == 1; });
}

TEST(ShakeTheTree, RightPicturesEndTheRoundAtOnceAndAWrongOneFalls) {
    Playtest child = Playtest::quiz(10);
    child.wait(6);
    EXPECT_THAT(child.sounds(), ElementsAre("meadow", "strawberry", "rustle"));

    // Taken before the tap, because afterwards the picture is no longer in the drifting list.
    const Ref<Node> lemon = drifting("lemon")[0];
    pick(child, "lemon");
    const Vec3 tappedAt = lemon->localPosition();
    EXPECT_EQ(child.sounds().back(), "lemon");
    EXPECT_TRUE(child.sees("Dizzy"));
    // The wait returns the seconds that passed, so a wrong tap holds off others for about 2.8 s,
    // the time of the fall.
    EXPECT_NEAR(child.until([] { return !tapsAreHeldOff(); }), 2.8, 0.04);
    EXPECT_NEAR(lemon->localPosition().y, tappedAt.y - 1000, 0.1);
    EXPECT_EQ(child.node("Dizzy").localPosition(), lemon->localPosition());
    EXPECT_FALSE(child.node("Dizzy").isShown());

    for (int berry = 0; berry < 3; ++berry) {
        pick(child, "strawberry");
    }
    child.until("sound banana", 2);
    // One is the question at the start of the round, and the other three are the berries tapped.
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
        // Six seconds before the idle end the berries are still drifting, so all but one can be
        // cleared early and the last kept for the critical moment.
        child.wait(idle - 6);
        const List<Ref<Node>> berries = drifting("strawberry");
        const Ref<Node> last = highest(berries); // Not the one whose drift ends the round.
        for (const Ref<Node>& berry : berries) {
            if (berry != last) {
                child.tap(berry);
            }
        }
        // Subtracting the present time takes out whatever the earlier taps used. With an idle
        // round of 30 s and a lead of 0.6, the last tap comes 29.4 s after the start.
        child.wait(start + idle - lead - child.now());
        child.tap(last);
        child.wait(5);
        ASSERT_FALSE(tapsAreHeldOff());
        // Both the last right tap and the end of the drift could finish the round. If both did,
        // the count would have moved past 1, or the single banana below could be followed by the
        // final cheer.
        EXPECT_EQ(roundOf(child), 1);
        pick(child, "banana");
        child.wait(3);
        EXPECT_FALSE(child.heard("cheer"));
    }
}

TEST(ShakeTheTree, ARoundThatEndsDuringAFallLeavesNothingInTheWay) {
    const float idle = secondsOfAnIdleRound();
    Playtest child = Playtest::quiz(10);
    // A fall takes about 2.8 s, so one begun in the last 1.5 s is cut off by the end of the round.
    child.wait(idle - 1.5F);
    List<Ref<Node>> wrong = drifting("grapes");
    for (const char* word : {"lemon", "banana"}) {
        const List<Ref<Node>> more = drifting(word);
        wrong.insert(wrong.end(), more.begin(), more.end());
    }
    child.until(
        [&] { return std::ranges::any_of(wrong, [&](const Ref<Node>& picture) { return child.tryTap(picture); }); });
    // The wrong picture tapped may itself have been a banana and said its word, so the next round
    // is recognised by a rise in the count and not by the sound alone.
    const int heard = child.countOf("sound banana");
    child.until([&] { return child.countOf("sound banana") > heard; }, 1.6F); // The next round's word.
    EXPECT_FALSE(tapsAreHeldOff());
    EXPECT_FALSE(child.sees("Dizzy"));
}

/// How far the point is from the nearest leg of the line.
float awayFrom(Vec3 point, const List<Vec3>& line) {
    // Each leg is measured at the point on it nearest to the given one. The share is clamped so
    // that the ends count as well: on a leg from (0,0) to (10,0), the point (4,3) has share 0.4
    // and is 3 away, while (13,4) has 1.3, clamped to 1, and is 5 away. The lower bound of 1
    // avoids dividing by zero when two points coincide. A line with fewer than two points gives
    // the largest float.
    float nearest = std::numeric_limits<float>::max();
    const auto dot = [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y; };
    for (int leg = 0; leg + 1 < line.count(); ++leg) {
        const Vec3 from = line[leg];
        const Vec3 along = line[leg + 1] - from;
        const float share = std::clamp(dot(point - from, along) / std::max(dot(along, along), 1.0F), 0.0F, 1.0F);
        const Vec3 gap = point - (from + along * share);
        nearest = std::min(nearest, std::hypot(gap.x, gap.y));
    }
    return nearest;
}

/// The path that each picture has followed, judged by where it has been: the one it kept nearest to on the whole.
std::vector<int> pathsFollowed(const GameRungCayRungLa& game, Vec3 start,
                               const std::vector<std::vector<Vec3>>& places) {
    std::vector<int> paths;
    for (const std::vector<Vec3>& seen : places) {
        float nearest = std::numeric_limits<float>::max();
        int path = 0;
        for (int index = 0; index < game.ListLocalPathUI.count(); ++index) {
            List<Vec3> line = game.ListLocalPathUI[index].listLocalPathUI;
            // The shared starting place is put in front, so that the way from the crown to the
            // first point of the path counts as a leg too.
            line.insert(line.begin(), start);
            float away = 0;
            for (const Vec3 place : seen) {
                away += awayFrom(place, line);
            }
            // Distances are summed over all places, so a moment near another path does not decide
            // the matter. On a tie the lower index stays.
            if (away < nearest) {
                nearest = away;
                path = index;
            }
        }
        paths.push_back(path);
    }
    return paths;
}

// Every picture sets out from one place in the crown, along a path drawn for it alone, so that two can share one.
// Those on different paths part as they leave and never meet again; those on one path travel together until their
// speeds part them.
TEST(ShakeTheTree, OnlyPicturesOnOnePathDriftOverEachOther) {
    constexpr float kLook = 0.25F;
    constexpr int kLooks = 96;    // A round lasts at least 24 s.
    constexpr float kLeaving = 5; // The longest that two pictures bound for different paths take to part.
    int sharedPaths = 0;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(concat("seed ", seed));
        Playtest child = Playtest::quiz(10, {.seed = seed});
        const List<Ref<Node>> pictures = scenes().findNodes("Drifter");
        const int count = pictures.count();
        const Vec3 start = pictures[0]->localPosition();
        // The width as drawn, in the same local units as the positions. It serves for both axes,
        // so two pictures are near when squares of this side would overlap.
        const float side = pictures[0]->size().x * pictures[0]->localScale().x;
        std::vector<std::vector<Vec3>> places(count);
        // Indexed by look, then by the two pictures. A picture is always near itself, which is why
        // the check for its own path has to leave it out.
        std::vector<std::vector<std::vector<bool>>> near(kLooks, std::vector<std::vector<bool>>(count));
        std::vector<std::vector<bool>> covered(kLooks);
        for (int look = 0; look < kLooks; ++look) {
            child.wait(kLook);
            // The pictures followed belong to the first round, so the samples mean nothing once
            // the next one has begun.
            ASSERT_EQ(roundOf(child), 0);
            const playtest::Sight sight;
            for (int one = 0; one < count; ++one) {
                places[one].push_back(pictures[one]->localPosition());
                // Rests on the wording of the obstacle, which begins this way when something lies
                // over the picture.
                covered[look].push_back(sight.aim(playtest::Target(pictures[one])).obstacle.starts_with("is covered"));
                for (int other = 0; other < count; ++other) {
                    const Vec3 gap = pictures[one]->localPosition() - pictures[other]->localPosition();
                    near[look][one].push_back(std::abs(gap.x) < side && std::abs(gap.y) < side);
                }
            }
        }

        // Paths can be judged only now, since each choice needs the whole track of a picture.
        const std::vector<int> path = pathsFollowed(child.find<GameRungCayRungLa>(), start, places);
        for (int one = 0; one < count; ++one) {
            float hidden = 0;
            for (int other = one + 1; other < count; ++other) {
                SCOPED_TRACE(concat("pictures ", one, " and ", other, " on paths ", path[one], " and ", path[other]));
                EXPECT_TRUE(near[0][one][other]) << "they set out apart";
                // Pictures on one path may overlap at any time, so the pair is counted and not
                // checked further.
                if (path[one] == path[other]) {
                    ++sharedPaths;
                    continue;
                }
                for (int look = 0; look < kLooks; ++look) {
                    // Look 19 is at 0.25 * 20 = 5 s and may still find the two together. From look
                    // 20, at 5.25 s, they must be apart.
                    EXPECT_TRUE(!near[look][one][other] || kLook * (look + 1) <= kLeaving)
                        << "together at " << kLook * (look + 1) << " s";
                }
            }
            // Hidden behind a picture bound elsewhere, where nothing of its own path is near it.
            for (int look = 0; look < kLooks; ++look) {
                bool byItsOwn = false;
                for (int other = 0; other < count; ++other) {
                    byItsOwn = byItsOwn || (other != one && path[other] == path[one] && near[look][one][other]);
                }
                // Adds up an unbroken stretch and starts again at zero as soon as the picture is
                // visible or has one of its own path near. Four looks in a row make 1 s and pass,
                // while a fifth makes 1.25 s and fails.
                hidden = covered[look][one] && !byItsOwn ? hidden + kLook : 0;
                EXPECT_LE(hidden, 1) << "picture " << one << " hidden at " << kLook * (look + 1) << " s";
            }
        }
    }
    // Without a shared path among the seeds, the rule for pictures that travel together would not
    // have been exercised at all.
    EXPECT_GT(sharedPaths, 0) << "no two pictures drew one path";
}

TEST(ShakeTheTree, ARoundWithoutARightAnswerIsSkippedAndAPathCanBeExtended) {
    Playtest child;
    child.expectError("round 1 is skipped: it has no right answer");
    // Puts a question whose one answer is not marked right in front of the sample's first, which
    // then has to start without delay.
    editDocument(child, R"("Questions":[)", R"("Questions":[{"Answers":[{}]},)");
    child.launchQuiz(10);
    child.until("sound strawberry", 1);

    auto& game = child.find<GameRungCayRungLa>();
    child.node("PathPen").setLocalPosition({12, 34});
    // The argument is the index of the path, and the pen's local position becomes its new last
    // point.
    game.perform("AddLocalPathUI", "1");
    EXPECT_EQ(game.ListLocalPathUI[1].listLocalPathUI.back(), Vec3(12, 34));
}

} // namespace
} // namespace lessons
