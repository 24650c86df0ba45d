/*
 * Drives a lesson in which a sentence is finished by shooting one of three targets, and compares
 * the steps with their expected times. The lesson picks the right end, so Child reads the choice
 * from it: variant() indexes a question's ends and kPlaces alike, and right() names the target.
 * shooting::shoot returns the moment from which the word's flight, the reading, the move of the
 * targets and the next question are timed. The pairs that the board must replay are collected turn
 * by turn, while each choice can still be read. The last test compares the click of a shot in
 * three lessons.
 */
#include "lessons/movers2flyers1/Movers02_12/Movers02_12.h"

#include "lessons/ShootingPlay.h"
#include "support/DebugLog.h"
#include "support/Stage.h"

namespace lessons::movers02_12 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamemv2_Movers0212";
// Stands where the end is missing; its spaces are part of the text that awaitQuestion matches.
constexpr const char* kGap = " ........... ";
/// The sentences' starts and their three ends, in the order of the content and of the targets.
struct Question {
    const char* start;
    const char* ends[3];
};
constexpr Question kQuestions[] = {
    {"In the park, this person is", {"running", "cycling", "walking"}},
    {"At the beach, this person is", {"swimming", "surfing", "rowing"}},
    {"In the gym, this person is", {"lifting", "climbing", "juggling"}},
    {"In the hall, this person is", {"dancing", "fencing", "bouncing"}},
};
// In the order of kQuestions, so one turn number picks both the picture and the sentence.
constexpr const char* kPictures[] = {"park", "beach", "gym", "hall"};
// Enters the gun's expected height as 2 * y - kYY: a target at y 50 puts the gun at 100 + 80 =
// 180.
constexpr float kYY = -80; // The sample's.
// The targets' first x in the order of kPlaces; targetsMoved compares them index by index.
constexpr float kStartX[] = {-300, 0, 300};

class Child : public Playtest {
public:
    // failMax is the number of misses that reveals the answer. Both settings are made before the
    // tap on start, so the first question already follows them.
    explicit Child(int failMax = 2) : Playtest(kId) {
        lesson().ISNORANDOM = true;
        lesson().FAILMAX = failMax;
        tap("start");
        started = now();
    }

    float started = 0;

    Movers02_12& lesson() const { return find<Movers02_12>(); }
    std::string right() const { return lesson().current; }
    // Left gives Right and any other place gives Left, so the result is never the right target.
    std::string wrong() const { return right() == "Left" ? "Right" : "Left"; }
    // From 0 to 2; the same number picks the end, the target and the picture's blinking place.
    int variant() const { return lesson()._choinOneFromThree; }

    /// Waits for question `turn`, and returns the moment that it began.
    float awaitQuestion(int turn) {
        until(concat("Speech/Label ", kQuestions[turn].start, kGap));
        return now();
    }
    std::string sentence(int turn) const {
        // Question 0 with variant 1 gives "In the park, this person is cycling."
        return concat(kQuestions[turn].start, " ", kQuestions[turn].ends[variant()], ".");
    }
    /// True when no target stands where it began.
    bool targetsMoved() const {
        const std::vector<Vec3> places = targetPlaces();
        for (int k = 0; k < 3; ++k) {
            // The comparison is with the places at the start of the game, not with the last ones,
            // and one target still at its first x is enough for false.
            if (places[k].x == kStartX[k]) {
                return false;
            }
        }
        return true;
    }
    std::vector<Vec3> targetPlaces() const {
        std::vector<Vec3> places;
        // The order of kPlaces has to be kept, since the caller matches the positions with kStartX
        // by index.
        for (const char* place : kPlaces) {
            places.push_back(node(target(place)).localPosition());
        }
        return places;
    }
};

TEST(Movers02_12, TheMarkStandsClearOfTheSoundButtons) {
    Child child;
    child.awaitTurn();
    // The findings come back as text, so a failure prints what is covered.
    EXPECT_EQ(whatTheMarksCover(child), "");
}

TEST(Movers02_12, ARightShotFinishesTheSentenceAndTheBoardReplaysEveryOne) {
    Child child;
    // Filled during the turns, because the choice is read from the lesson and the board is checked
    // after the last one.
    std::vector<std::pair<std::string, std::string>> expected;
    for (int turn = 0; turn < 4; ++turn) {
        const float asked = child.awaitQuestion(turn);
        if (turn == 0) {
            EXPECT_NEAR(asked - child.started, 1.5, kFrames) << "from the start";
        }
        const std::string picture = concat("Pictures/", kPictures[turn]);
        EXPECT_FALSE(child.sees(picture));
        // until returns the seconds waited, so the picture comes 1.5 s after the question, and the
        // input opens 1.5 s after that.
        EXPECT_NEAR(child.until([&] { return child.sees(picture); }), 1.5, kFrames);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(child.node(concat(picture, "/Place", k, "/Glow/Ring")).isShown(), k == child.variant())
                << "only the line of the right place blinks";
        }
        child.awaitTurn();
        EXPECT_NEAR(child.now() - asked, 3, kFrames);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(labelOf(child, kPlaces[k]), kQuestions[turn].ends[k]);
        }
        EXPECT_EQ(child.right(), kPlaces[child.variant()]);

        // The place and its position are copied before the shot, because the targets move
        // afterwards and the next question sets a new right place.
        const std::string place = child.right();
        const Vec3 at = child.node(target(place)).localPosition();
        const float shot = shooting::shoot(child, place);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_TRUE(child.sees("Gun"));
        EXPECT_THAT(child.node("Gun").localPosition(), IsAt(at.x, 2 * at.y - kYY)) << "twice the height, as written";
        child.until([&] { return child.sees("Flying"); });
        EXPECT_NEAR(child.now() - shot, 0.5, kFrames);
        EXPECT_EQ(child.textOf("Flying"), kQuestions[turn].ends[child.variant()]);
        child.until([&] { return child.get<Animator>("Mark").state() == "yes"; });
        EXPECT_NEAR(child.now() - shot, 0.5, kFrames) << "the mark with the word's flight";
        // Looked up in the trace, since that moment has already passed when the mark is seen.
        EXPECT_NEAR(child.timeOf("sound gun") - shot, 0.5, kFrames) << "the shot is heard after its verdict";
        EXPECT_EQ(stateOf(child, target(place)), "Fire");
        EXPECT_FALSE(child.sees("Gun"));
        const std::string sentence = child.sentence(turn);
        // Counted from the flight at 0.5 s, so the sentence is read 1.5 s after the shot.
        EXPECT_NEAR(child.until(concat("sound ", sentence)), 1, kFrames);
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), sentence);
        child.until([&] { return stateOf(child, target(place)) == "none"; });
        EXPECT_NEAR(child.now() - shot, 2, kFrames);
        EXPECT_TRUE(child.targetsMoved()) << "every target goes to another's place";
        EXPECT_FALSE(child.node(concat(picture, "/Place", child.variant(), "/Glow/Ring")).isShown())
            << "the line stops with them";
        expected.emplace_back(sentence, concat("Finish", turn));
        if (turn < 3) {
            child.awaitQuestion(turn + 1);
            EXPECT_NEAR(child.now() - shot, 7.75, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 4), testing::ElementsAreArray(expected));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_FALSE(child.heard("win")) << "no finish sound of its own";
}

TEST(Movers02_12, TheSecondMissRevealsTheAnswerAndTheBoardKeepsOnlyTheRightOnes) {
    Child child;
    std::vector<std::pair<std::string, std::string>> expected;
    for (int turn = 0; turn < 4; ++turn) {
        child.awaitQuestion(turn);
        child.awaitTurn();
        // Odd turns are shot right at once and even ones are missed twice, so the board should
        // keep Finish1 and Finish3.
        if (turn % 2 == 1) {
            const float shot = shooting::shoot(child, child.right());
            expected.emplace_back(child.sentence(turn), concat("Finish", turn));
            if (turn < 3) {
                child.awaitQuestion(turn + 1);
                EXPECT_NEAR(child.now() - shot, 7.75, kFrames);
            }
            continue;
        }
        const std::string right = child.right();
        // A count, not zero, is the base: by turn 2 the right shot of turn 1 has already been
        // praised.
        const int praised = child.countOf("sound yes");
        const float missed = shooting::shoot(child, child.wrong());
        EXPECT_TRUE(child.heard("no"));
        child.tap(target(right));
        EXPECT_EQ(child.countOf("sound yes"), praised) << "the input stays closed during the feedback";
        child.until([&] { return child.get<Animator>("Mark").state() == "No"; });
        EXPECT_NEAR(child.now() - missed, 1.5, kFrames);
        child.awaitTurn();
        EXPECT_NEAR(child.now() - missed, 3.75, kFrames);
        EXPECT_TRUE(child.targetsMoved()) << "the targets change places for the retry";
        EXPECT_EQ(child.right(), right) << "the same place is asked again";
        EXPECT_EQ(labelOf(child, right), kQuestions[turn].ends[child.variant()]);

        const float failed = shooting::shoot(child, child.wrong());
        // Read again after the second miss, because the targets changed places for the retry.
        const Vec3 at = child.node(target(right)).localPosition();
        // The gun of the child's own shot has to vanish first; otherwise the next wait would end
        // at once on that gun instead of the one that reveals the answer.
        child.until([&] { return !child.sees("Gun"); });
        child.until([&] { return child.sees("Gun"); });
        EXPECT_NEAR(child.now() - failed, 3.75, kFrames) << "the gun shoots the right target itself";
        EXPECT_THAT(child.node("Gun").localPosition(), IsAt(at.x, 2 * at.y - kYY));
        child.until([&] { return stateOf(child, target(right)) == "Fire"; });
        // Half a second after the gun appears at 3.75 s, the same delay as between a child's shot
        // and its hit.
        EXPECT_NEAR(child.now() - failed, 4.25, kFrames);
        const std::string sentence = child.sentence(turn);
        // Counted from the hit at 4.25 s, so the sentence is read at 6.25 s; the targets move at
        // 7.25 s.
        EXPECT_NEAR(child.until(concat("sound ", sentence)), 2, kFrames);
        EXPECT_EQ(child.textOf("Flying"), kQuestions[turn].ends[child.variant()]);
        child.tap(target(right));
        EXPECT_EQ(child.countOf("sound yes"), praised) << "no third try";
        child.until([&] { return stateOf(child, target(right)) == "none"; });
        EXPECT_NEAR(child.now() - failed, 7.25, kFrames) << "a second after the sentence, the targets move";
        EXPECT_TRUE(child.targetsMoved());
        // Only turns 0 and 2 get here, so turn + 1 is at most 3 and needs no bound.
        child.awaitQuestion(turn + 1);
        EXPECT_NEAR(child.now() - failed, 12.5, kFrames);
    }
    child.until([&] { return child.sees("End"); });
    // Without the filter the board would pair the second picture with the first question's sentence.
    EXPECT_THAT(boardSteps(child, 2), testing::ElementsAreArray(expected));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Movers02_12, WithAFailLimitOfOneTheFirstMissReveals) {
    Child child(1);
    child.awaitQuestion(0);
    child.awaitTurn();
    const std::string right = child.right();
    const float missed = shooting::shoot(child, child.wrong());
    child.until([&] { return stateOf(child, target(right)) == "Fire"; });
    // The same 4.25 s as after the second miss under a limit of two: the reveal depends on
    // reaching the limit, not on the number itself.
    EXPECT_NEAR(child.now() - missed, 4.25, kFrames);
    EXPECT_NEAR(child.until(concat("sound ", child.sentence(0))), 2, kFrames);
}

TEST(GunShotLesson, AShotsClickPlaysNothingAndIsNotedInTheLogExceptByTheCloudLesson) {
    struct Case {
        const char* id;
        // Tried in this order until one takes the tap; the cloud lesson lists four because the
        // test does not fix which of them can be hit.
        std::vector<std::string> targets;
        bool notes;
    };
    for (const Case& each :
         {Case{kId, {"Targets/Left"}, true}, Case{"gamefl1_Flyers0110", {"Targets/farm"}, true},
          Case{"gamefl1_Flyers0114", {"Cloud/Target0", "Cloud/Target1", "Cloud/Target2", "Cloud/Target3"}, false}}) {
        SCOPED_TRACE(each.id);
        // Built before the Playtest, which is given the log's options.
        DebugLog log;
        Playtest child(each.id, log.options());
        child.tap("start");
        child.awaitTurn();
        const auto noted = [&] { return std::ranges::count(log.lines, std::string("none sound")); };
        // Earlier clicks, such as the one on start, may have left notes too, so the tap is judged
        // by the difference.
        const auto before = noted();
        const int sounds = child.countOf("sound ");
        // any_of stops at the first target that takes the tap, so a single shot is counted by the
        // two checks below.
        EXPECT_TRUE(std::ranges::any_of(each.targets, [&](const std::string& name) { return child.tryTap(name); }));
        EXPECT_EQ(noted() - before, each.notes ? 1 : 0) << "the click of the tap";
        EXPECT_EQ(child.countOf("sound "), sounds + 1) << "only the verdict sounds";
    }
}

} // namespace
} // namespace lessons::movers02_12
