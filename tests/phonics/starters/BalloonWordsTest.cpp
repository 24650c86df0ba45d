/*
 * Checks a card lesson whose pictures drift about as balloons showing words. Two tests play it
 * through, one with right picks and one with misses up to the limit, and compare balloon positions
 * before and after a short wait to tell drifting from standing still. A third follows a single
 * balloon frame by frame to find where and how often it arrives, and the last gives the lesson
 * fewer card slots than cards. The drift helpers let the clock run, so the time they use counts in
 * the expectations that follow them.
 */
#include "phonics/starters/PhonicsLesson.h"
#include "phonics/starters/PhonicsStarters05.h"
#include "phonics/starters/cardPlay.h"

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

constexpr const char* kShortE = "phonicsstart_ShortE";
const List<std::string> kWords{"bed", "egg", "hen", "web"};
// The x of the first card slot. The asked word's card must lie strictly to the right of it.
constexpr float kFirstSlot = -150;
/// Longer than the longest drift, so that every balloon has left the park point and reached a first target.
constexpr float kLongestDrift = 5.5F;

// Places come in the order of the list, so two results for the same list can be compared index by
// index.
List<Vec3> placesOf(const List<Ref<ItemClick>>& balloons) {
    List<Vec3> places;
    for (const Ref<ItemClick>& balloon : balloons) {
        places.push_back(balloon->node().localPosition());
    }
    return places;
}

/// Whether each of them moves in the next moment.
bool allDrift(Playtest& child, const List<Ref<ItemClick>>& balloons) {
    // Uses up 0.2 s of the lesson's time. One balloon at rest is enough for false, while an empty
    // list gives true, so the count has to be checked separately.
    const List<Vec3> before = placesOf(balloons);
    child.wait(0.2F);
    const List<Vec3> after = placesOf(balloons);
    for (int i = 0; i < before.count(); ++i) {
        if (before[i] == after[i]) {
            return false;
        }
    }
    return true;
}

bool noneDrift(Playtest& child, const List<Ref<ItemClick>>& balloons) {
    // Uses up 1 s. This is not the opposite of allDrift: with one balloon moving and two at rest,
    // both return false.
    const List<Vec3> before = placesOf(balloons);
    child.wait(1);
    return placesOf(balloons) == before;
}

TEST(BalloonWords, TheRightBalloonStopsTheOthersAndFliesIntoItsCard) {
    Playtest child(kShortE);
    const float started = startAndAwaitFirstTurn(child);
    std::vector<std::string> asked;
    for (int turn = 0; turn < 4; ++turn) {
        asked.push_back(wordOfTurn(child, turn, kWords, started, 8));
        const std::string& word = asked.back();
        Node& card = cardOf(child, word, kWords);
        child.wait(kLongestDrift - 2);
        const List<Ref<ItemClick>> balloons = picturesOnStage(child);
        // Fatal on purpose of the loop below, which would check nothing if the list were empty.
        ASSERT_EQ(balloons.count(), 3);
        EXPECT_TRUE(allDrift(child, balloons));
        for (const Ref<ItemClick>& balloon : balloons) {
            const Vec3 at = balloon->node().localPosition();
            EXPECT_TRUE(at.x >= -500 && at.x <= 299 && at.y >= -299 && at.y <= 200) << at.x << ", " << at.y;
            EXPECT_FALSE(balloon->node().get<Image>()->isEnabled()) << "a balloon shows only its word";
        }
        EXPECT_GT(card.localPosition().x, kFirstSlot) << "the word's card never takes the first slot";
        EXPECT_TRUE(showsCue(card));

        const float tapped = child.now();
        Node& picked = pick(child, word, true);
        // A second tap on the same balloon falls into the feedback of the first and must change
        // nothing; the times below still run from the first tap.
        pick(child, word, true);
        child.wait(kFrame);
        EXPECT_EQ(picturesOnStage(child).count(), 1) << "the other balloons go back at once";
        EXPECT_EQ(card.child(2).get<Animator>()->state(), "play");
        // Taken one frame after the tap and compared 0.3 s later, to show that the picked balloon
        // is under way while the others have already gone.
        const Vec3 flying = picked.localPosition();
        child.wait(0.3F);
        EXPECT_NE(picked.localPosition(), flying);
        // The count before the landing is also the index of the copy, because the copy is added as
        // the last child.
        const int copies = card.childCount();
        child.until([&] { return card.childCount() == copies + 1; });
        EXPECT_NEAR(child.now() - tapped, 1, kFrame);
        EXPECT_TRUE(card.child(copies).get<Image>()->isEnabled()) << "the copy is the picture";
        EXPECT_FALSE(card.child(copies).child(0).isShown()) << "without its word";
        EXPECT_FALSE(picked.isShown());
        child.until([&] { return card.child(1).child(0).get<Label>()->text() == word; });
        EXPECT_NEAR(child.now() - tapped, 3, kFrame);
        EXPECT_FALSE(showsCue(card));
        // The fourth turn is followed by the end of the lesson, so there is no further turn to
        // wait for.
        if (turn < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 9.5, kFrame);
        }
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(kWords));
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
    EXPECT_FALSE(child.find<PhonicsLesson>().willPerform("readSoundLoop"));
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(BalloonWords, MissesLeaveTheBalloonsDriftingAndTheLimitStopsThem) {
    Playtest child(kShortE);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child, kWords);
        Node& card = cardOf(child, word, kWords);
        child.wait(kLongestDrift - 2);
        for (int miss = 0; miss < 3; ++miss) {
            const List<Ref<ItemClick>> balloons = picturesOnStage(child);
            const float tapped = child.now();
            pick(child, word, false);
            // The right balloon, tapped during the feedback to a miss, must not win the turn.
            pick(child, word, true);
            child.wait(0.5F);
            EXPECT_TRUE(allDrift(child, balloons)) << "a miss leaves the balloons drifting";
            if (miss == 2) {
                // The 0.5 s wait and the 0.2 s inside allDrift have used 0.7 s, so this reaches
                // 1.5 s after the tap. noneDrift then watches from 1.5 s to 2.5 s.
                child.wait(1.5F - 0.7F);
                EXPECT_TRUE(noneDrift(child, balloons)) << "the limit stops them where they are";
                EXPECT_EQ(picturesOnStage(child).count(), 3);
            }
            if (turn < 3 || miss < 2) {
                child.awaitTurn();
                // A miss reopens the turn after 4.5 s; the third one ends it, and the next turn
                // opens 3 s later than that.
                EXPECT_NEAR(child.now() - tapped, miss < 2 ? 4.5 : 7.5, kFrame);
            }
        }
        EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), "") << "a missed word is not written";
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre());
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(BalloonWords, ABalloonStopsOnAWholePointOfItsBoxAndSetsOffAgainAtOnce) {
    Playtest child(kShortE);
    Node& balloon = child.node("Pictures").child(0);
    // Fly is called directly, without the start tap, so that one balloon is followed with no turn
    // running.
    child.find<phonics05::PhonicsStarters05>().Fly(balloon);
    // Each drift eases in, so that an arrival is the moment at which the balloon, at its fastest, nearly stops.
    std::vector<float> arrivals;
    Vec3 before = balloon.localPosition();
    float speed = 0;
    // 3000 frames of 0.01 s make 30 s. Even if each drift took the longest 5.5 s, five of them
    // would fit into 27.5 s, hence the five arrivals required below.
    for (int frame = 0; frame < 3000; ++frame) {
        child.wait(0.01F);
        const Vec3 at = balloon.localPosition();
        const float step = std::hypot(at.x - before.x, at.y - before.y);
        // A step of 3 points followed by one of 0.5 counts as an arrival; 0.8 followed by 0 does
        // not, as the balloon was already slow. The point reached is before, the position ahead of
        // the slow step, so that is the one checked.
        if (speed > 1 && step < speed / 5) {
            arrivals.push_back(child.now());
            EXPECT_TRUE(before.x == std::round(before.x) && before.y == std::round(before.y)) << before.x;
            EXPECT_TRUE(before.x >= -500 && before.x <= 299 && before.y >= -299 && before.y <= 200)
                << before.x << ", " << before.y;
        }
        speed = step > 0 ? step : speed;
        before = at;
    }
    ASSERT_GE(arrivals.size(), 5);
    // Starts at 1 because a drift is the time between two arrivals, and the first has none before
    // it.
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        const float drift = arrivals[i] - arrivals[i - 1];
        EXPECT_GE(drift, 2.5F - kFrame);
        // Doubling turns 2.5 s into 5 and 3.5 s into 7, so the product must be near a whole
        // number. The tolerance is doubled along with it.
        EXPECT_NEAR(drift * 2, std::round(drift * 2), kFrame * 2) << "drifts last 2.5, 3.5, 4.5 or 5.5 s";
    }
}

TEST(BalloonWords, ACardWithoutASlotIsLoggedAndTheBalloonsStillFly) {
    // Two card slots for the three cards of a turn: the third card stays parked, and the child still has three words.
    Playtest child =
        cardLesson("PhonicsStarters05", "bed, egg, hen, web",
                   "wordBalloons: true\nItemGame: [Opened]\nplay: [{name: Opened}]\nsettings: {MAXITEM: 4}");
    // Announced before the start tap, since the message is logged once the lesson runs.
    child.expectError("no card slot");
    child.tap("start");
    child.awaitTurn();
    child.wait(kLongestDrift + 1);
    EXPECT_EQ(cardsOnStage(child), 2);
    EXPECT_EQ(picturesOnStage(child).count(), 3);
}

} // namespace
} // namespace lessons
