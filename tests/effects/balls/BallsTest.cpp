/*
 * Checks the balloon, shooting and throwing effects on small stages that are written as inline
 * text. A test starts an effect, moves the stage's clock to chosen moments and compares places,
 * scales, animator states and sounds. `at` takes a time since the start and not a step, so the
 * moments within a test must grow. Many of them come in pairs just before and just after an
 * expected change, which pins down its time to about a tenth of a second.
 */
#include "core/events/LearnEvent.h"
#include "effects/balls/Ball.h"
#include "effects/balls/BalloonFly.h"
#include "effects/balls/Shoot.h"
#include "effects/balls/throws.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;

// The balloon's own scale is 0.5, so a motion stirs it if it is wider than that after 0.4 s. Type
// 3 has no motion of its own and serves as the comparison: the balloon turns idle but keeps its
// size.
TEST(Ball, EachMotionStirsTheBalloonAndComesToRest) {
    struct Motion {
        int type;
        bool stirs;
        float restWidth; ///< A sway leaves a balloon a tenth wider than its own width.
        float restY;
    };
    for (const Motion& motion : {Motion{Ball::Pulse, true, 0.5F, 0}, Motion{Ball::GrowIn, false, 0.5F, 0},
                                 Motion{Ball::Sway, true, 0.55F, 2}, Motion{3, false, 0.5F, 0}}) {
        SCOPED_TRACE(motion.type);
        // `stt` counts from zero, so 1 picks `idle` from the two names.
        Stage stage(
            concat("{name: B, scale: 0.5, @figure, Ball: {NameBalls: [none, idle], stt: 1, type: ", motion.type, "}}"));
        stage.at(0.4F);
        EXPECT_EQ(stage.stateOf("B"), "idle");
        EXPECT_EQ(stage.scaleOf("B") > 0.5F, motion.stirs);
        stage.at(4.6F);
        EXPECT_FLOAT_EQ(stage.scaleOf("B"), motion.restWidth);
        // Only the width may differ at rest. The height is 0.5 again after each motion, the sway
        // included.
        EXPECT_EQ(stage.child.node("B").localScale().y, 0.5F);
        EXPECT_THAT(stage.placeOf("B"), IsAt(0, motion.restY));
    }
}

constexpr const char* kSwaying = "{name: B, scale: 0.5, @figure, Ball: {NameBalls: [none, idle], stt: 1, type: 2}}";

TEST(Ball, ASwayWidensFromTheBalloonsOwnWidthThreeTimesEachFromTheStart) {
    {
        Stage stage(kSwaying);
        float widest = 0;
        int restarts = 0;
        float last = stage.scaleOf("B");
        // Three plays of 1.3 s end at 3.9 s, so samples up to 4.6 s cover them and some of the
        // rest.
        for (float at = 0.05F; at < 4.6F; at += 0.05F) {
            stage.at(at);
            const float width = stage.scaleOf("B");
            widest = std::max(widest, width);
            // A width below the last sample means that a new play has begun. Three plays give two
            // such drops, because the last one stays at its widest.
            restarts += width < last ? 1 : 0;
            EXPECT_GE(width, 0.5F) << "at " << at << " s";
            last = width;
        }
        EXPECT_FLOAT_EQ(widest, 0.55F);
        EXPECT_EQ(restarts, 2) << "three plays, each one widening all the way";
    }
    Stage stage(kSwaying);
    // Half of the 1.3 s play. In-sine has covered 1 - cos(45°) = 0.29 of the way there, which
    // gives a width of about 0.515, while an even pace would already be at 0.525.
    stage.at(0.65F);
    EXPECT_LT(stage.scaleOf("B"), 0.52F) << "in-sine: slow at first";
    stage.at(1.25F);
    EXPECT_NEAR(stage.scaleOf("B"), 0.55F, 0.005F) << "one play lasts 1.3 s";
    // 0.1 s into the second play the curve has covered less than a hundredth of the way, hence the
    // narrow limit.
    stage.at(1.4F);
    EXPECT_LT(stage.scaleOf("B"), 0.501F) << "the second play starts again from its own width";
    stage.at(3.8F);
    EXPECT_LT(stage.scaleOf("B"), 0.55F);
    stage.at(4);
    EXPECT_FLOAT_EQ(stage.scaleOf("B"), 0.55F) << "over after three plays";
}

TEST(Ball, ABalloonResetDuringOrAfterItsSwaySwaysAgainFromItsOwnWidth) {
    for (const float resetAt : {0.4F, 5.0F}) {
        SCOPED_TRACE(resetAt);
        Stage stage(kSwaying);
        stage.at(resetAt);
        ASSERT_GT(stage.scaleOf("B"), 0.5F);
        stage.find<Ball>().Reset();
        EXPECT_FLOAT_EQ(stage.find<Ball>().beginScale.x, 0.5F);
        stage.at(resetAt + 0.4F);
        EXPECT_GT(stage.scaleOf("B"), 0.5F);
        EXPECT_LT(stage.scaleOf("B"), 0.55F);
        stage.at(resetAt + 5);
        EXPECT_FLOAT_EQ(stage.scaleOf("B"), 0.55F);
    }
}

// Two balloons share the name `cat`, so that a choice of words has a twin to deal with. The
// wildcard lists the children in order: cat, dog, cat, fish.
constexpr const char* kField = R"({name: Sky, BalloonFly: {Balloons: ["Sky/*"]}, children: [
    {name: cat, at: [-100, 0], @ball}, {name: dog, @ball}, {name: cat, at: [100, 0], @ball},
    {name: fish, at: [200, 0], @ball}]})";

TEST(BalloonFly, BalloonsWanderWithinTheSkyUntilTheyBurst) {
    Stage stage(kField);
    stage.find<BalloonFly>().flyAll();
    for (int second = 1; second <= 60; ++second) {
        const Vec3 before = stage.placeOf("dog");
        stage.at(second);
        EXPECT_NE(stage.placeOf("dog"), before);
        // The second pair of parentheses keeps the commas within the braces from splitting the
        // macro's argument.
        EXPECT_TRUE((Box{{-500, -299}, {299, 200}}.contains(stage.placeOf("dog").xy())));
    }

    const Vec3 dog = stage.placeOf("dog");
    const Vec3 fish = stage.placeOf("fish");
    stage.child.get<Ball>("dog").Boom();
    stage.at(70);
    EXPECT_EQ(stage.stateOf("dog"), "Boom");
    EXPECT_EQ(stage.placeOf("dog"), dog);
    // The fish shows that the sky still moves, so the dog stands still because it burst.
    EXPECT_NE(stage.placeOf("fish"), fish);
}

// With `cat` chosen, the first cat, the dog and the fish share the three places in some order, and
// the other cat is parked far above the screen.
TEST(BalloonFly, AChoiceOfThreeSkipsTheWordsTwin) {
    Stage stage(kField);
    auto& field = stage.find<BalloonFly>();
    field.view("cat");

    // The first cat is taken from the list, since its name alone would not tell it from its twin.
    const std::vector places{field.Balloons[0]->localPosition(), stage.placeOf("dog"), stage.placeOf("fish")};
    EXPECT_THAT(places, testing::UnorderedElementsAre(IsAt(-100, 0), IsAt(0, 0), IsAt(100, 0)));
    EXPECT_GT(field.Balloons[2]->position().y, 70000);
    field.clear(false);
    EXPECT_EQ(stage.shownIn("Sky"), "");
}

// The shot waits 150 below the melon: 100 - 150 = -50. Between 0.45 and 0.55 s the fire passes
// from the shot to the melon, and the shot is hidden.
TEST(Shoot, SetsATargetOnFireFromBelowAndSetsItUpAgain) {
    Stage stage(R"({name: Control, Shoot: {targets: [Melon], shoot: Shot}},
                   {name: Melon, at: [40, 100], @ball}, {name: Shot, @figure})");
    auto& shoot = stage.find<Shoot>();
    shoot.play(0);
    stage.at(0.45F);
    EXPECT_THAT(stage.placeOf("Shot"), IsAt(40, -50));
    // The two states are joined, so that a failure shows both: the shot is on `Fire` and the melon
    // still `idle`.
    EXPECT_EQ(stage.stateOf("Shot") + stage.stateOf("Melon"), "Fireidle");
    stage.at(0.55F);
    EXPECT_EQ(stage.stateOf("Melon"), "Fire");
    EXPECT_FALSE(stage["Shot"].isShown());

    // `posOut` parks the target far above the screen, and `changePos` brings it back to the place
    // it had on the page and puts out its fire.
    shoot.posOut();
    EXPECT_THAT(stage.placeOf("Melon"), IsAt(0, 80000));
    shoot.changePos();
    EXPECT_THAT(stage.placeOf("Melon"), IsAt(40, 100));
    EXPECT_EQ(stage.stateOf("Melon"), "none");
}

// No frame passes between showing the ball and throwing it, so the throw has to work on a node
// that has just been shown.
TEST(DotBall, ShownAndThrownInOneStepItFliesAndAnnouncesItself) {
    Stage stage(R"({name: Dot, hidden: true, AudioChannel: {}, DotBall: {clips: ["say:up", "say:down"]}})");
    // The recording has to start before the flight, as it notes only what is sent from then on.
    const auto& arrived = stage.record(LearnEvent::EVENTITEMSSTEP);
    stage["Dot"].show();
    stage.find<DotBall>().begin();

    stage.at(0.95F);
    EXPECT_TRUE(arrived.empty());
    stage.at(1.05F);
    EXPECT_THAT(arrived, ElementsAre("Dot"));
    EXPECT_FALSE(stage["Dot"].isShown());
    EXPECT_THAT(stage["Dot"].position(), IsAt(367.3165F, 47.09184F));
    EXPECT_THAT(stage.child.sounds(), ElementsAre("up", "up", "up"));
}

// The player's pose follows the number `run`: 5 leads to the pose `run` and 1 to `wait`.
constexpr const char* kCourt = R"(
    {name: Court, AudioChannel: {}, Baket: {human: Player, ball: Ball, clips: ["say:up", "say:down"]}},
    {name: Player, TestAmin: {}, Animator: {states: {rest: {}, run: {}, wait: {}},
        transitions: [{to: run, when: run, is: 5}, {to: wait, when: run, is: 1}]}},
    {name: Ball})";

// Nothing sounds up to 2.45 s, and by 7.55 s the ball is at rest. Each path has three rising
// sounds; the last one has seven falling sounds where the others have eight. The first two paths
// share their end and their counts.
TEST(Baket, ThrowsAlongTheChosenPathWithASoundAtEveryBend) {
    struct Path {
        Vec2 end;
        int falls;
    };
    const Path paths[] = {
        {{-10.408F, 0.448F}, 8}, {{-10.408F, 0.448F}, 8}, {{13.047F, 0.274F}, 8}, {{10.152F, -1.65F}, 7}};
    for (int s = 0; s < 4; ++s) {
        Stage stage(kCourt);
        stage.find<Baket>().s = s;
        stage["Court"].send("begin");
        stage.at(2.45F);
        EXPECT_TRUE(stage.child.sounds().empty());
        stage.at(7.55F);
        EXPECT_THAT(stage["Ball"].position(), IsAt(paths[s].end.x, paths[s].end.y));
        EXPECT_EQ(stage.child.countOf("sound up"), 3);
        EXPECT_EQ(stage.child.countOf("sound down"), paths[s].falls);
    }
}

TEST(TestAmin, KeysChooseThePose) {
    Stage stage(kCourt);
    stage.child.key(Key::Z, 0.1F);
    EXPECT_EQ(stage.stateOf("Player"), "run");
    stage.child.key(Key::A, 0.1F);
    EXPECT_EQ(stage.stateOf("Player"), "wait");
}

// Index 1 is the second item, B. After 1 s it is beyond the cart's 100, and half a second later it
// is back on it.
TEST(BakeMoveCart, TheChosenItemOvershootsAndSettlesInTheCart) {
    Stage stage("{name: Cart, at: [100, 0], BakeMoveCart: {bakes: [A, B], pos: .}}, {name: A}, {name: B}");
    stage.find<BakeMoveCart>().PlayMove(1);
    stage.at(1);
    EXPECT_GT(stage.placeOf("B").x, 100);
    stage.at(1.5F);
    EXPECT_THAT(stage.placeOf("B"), IsAt(100, 0));
}

// The two balloons trade places, so the check cannot pass on balloons that were left where they
// stood.
TEST(BalloonFly, AFieldOfTwoOffersBoth) {
    Stage stage("{name: Sky, BalloonFly: {Balloons: [cat, dog]}}, {name: cat, @ball}, {name: dog, at: [90, 0], @ball}");
    stage.find<BalloonFly>().view("dog");
    EXPECT_THAT(stage.placeOf("dog"), IsAt(0, 0));
    EXPECT_THAT(stage.placeOf("cat"), IsAt(90, 0));
}

} // namespace
} // namespace lessons
