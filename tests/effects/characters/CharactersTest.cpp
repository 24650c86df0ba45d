/*
 * Drives mascots and plain figures through their moods, greetings and walks, and checks the pose,
 * place, scale and sound that result. Most tests build a small scene from inline text, call one
 * component and then let simulated time run, because a mood or a walk ends by itself later. Where
 * a test waits for a condition, the wait gives back the seconds it took, so successive waits
 * measure successive stages.
 */
#include "effects/characters/Figures.h"
#include "effects/characters/Moods.h"
#include "effects/characters/RDMove.h"
#include "effects/characters/Spawners.h"
#include "effects/characters/TweenBone.h"
#include "support/Playtest.h"

#include <set>

namespace lessons {
namespace {

TEST(Characters, EveryMascotHasEveryMoodAndCalmsDownAfterIt) {
    auto child = Playtest::fixture(R"(
- {use: theme/mascot, for: "who in ['lulo', 'luloMiddle', 'pimzo', 'boy', 'girl']", who: $who, CallBone: {}}
- {use: theme/mascot, name: Kid, who: girl, driver: Animator}
)");
    const auto callers = scenes().findAll<CallBone>();
    // Kid has no CallBone, so the five come from the first entry alone.
    ASSERT_EQ(callers.count(), 5);
    for (const char* move : {"speak", "chao_noi", "smile", "right", "yes", "sad", "buon", "no", "jump", "chi"}) {
        for (const auto& caller : callers) {
            const Skeleton& skeleton = *caller->get<Skeleton>();
            caller->Play(move);
            EXPECT_EQ(skeleton.animation(), move);
            // The move starts at once and must give way to "none" within 3 seconds, before the
            // next mascot is tried.
            child.until([&] { return skeleton.animation() == "none"; }, 3);
        }
    }
    // Played straight on the Animator, the mood stays: calming down is the work of CallBone, not
    // of the animation.
    child.get<Animator>("Kid").play("sad");
    child.wait(10);
    EXPECT_EQ(child.get<Animator>("Kid").state(), "sad");
}

TEST(Characters, ThePackagedMascotsCheerAndSulkByTheNumbersThatLessonsUse) {
    auto child = Playtest::fixture("[{name: Stage}]");
    // Plays one entry of the mascot's move table and gives back the name of its eyes picture. The
    // short wait lets the face change while the sound is still running.
    const auto faceAfter = [&](Node& mascot, int entry) {
        mascot.get<RDMove>()->play(entry);
        child.wait(0.3F);
        EXPECT_TRUE(mascot.get<AudioChannel>()->isPlaying());
        return mascot.findChild("Puppet/PuppetFigure/PuppetBody/PuppetHead/PuppetEyes")->get<Image>()->picture.name();
    };
    // The three config lists are read in parallel, so entry i of listYes and listNo must belong to
    // the mascot at i in Bones.
    for (int i = 0; i < config::Bones.count(); ++i) {
        Node& mascot = packaged::findTemplate(config::Bones[i]).instantiate();
        EXPECT_EQ(faceAfter(mascot, config::listYes[i]), "eyes-happy");
        EXPECT_EQ(faceAfter(mascot, config::listNo[i]), "eyes-sad");
    }
}

// The switch is isMute, and true turns the sound on: that node starts its looping entry, "pop", on
// load. The other stays silent until told to play, and then the same entry ends within 5 seconds
// although its table marks it as a loop.
TEST(Characters, AMoveTableLoopsAndStartsByItselfOnlyWithItsSwitch) {
    auto child = Playtest::fixture(R"(
- for: name in ['On', 'Off']
  name: $name
  AudioChannel: {}
  RDMove:
    isMute: $(name == 'On')
    clipByMove: [{id: 0, Move: a, clip: "sfx:click"}, {id: 1, Move: b, clip: "sfx:pop", isLoop: true}]
)");
    EXPECT_THAT(child.sounds(), testing::ElementsAre("pop"));
    child.get<RDMove>("Off").play(1);
    child.wait(5);
    EXPECT_TRUE(child.get<AudioChannel>("On").isPlaying());
    EXPECT_FALSE(child.get<AudioChannel>("Off").isPlaying());
}

TEST(Characters, SpawnersPlaceTheirFigureAndStartItsMove) {
    auto child = Playtest::fixture(R"(
- {for: i in range(8), name: Greeter, BoneLoadStart: {}}
- name: Loader
  at: [5, 6]
  LoadSkeleton: {nameCharacterPrefab: Lulo, nameStateSkeleton: walk, localPos: [3, 4], scaleCharacter: [2, 2, 1]}
)");
    // The set folds eight greeters into their distinct results. Exactly two may remain, so each
    // mascot must keep its own move, scale and height, and both must turn up among the eight.
    std::set<std::string> greetings;
    for (const auto& greeter : scenes().findAll<BoneLoadStart>()) {
        const Node& mascot = greeter->node().child(0);
        greetings.insert(concat(mascot.name(), " ", mascot.get<Skeleton>()->animation(), " ", mascot.localScale().x,
                                " ", mascot.localPosition().y));
    }
    EXPECT_THAT(greetings, testing::ElementsAre("lulo chitay_noi 50 -50", "pimzo chi 40 -90"));
    // One greeting sound for each of the eight; the Loader adds none.
    EXPECT_EQ(child.sounds().size(), 8U);

    EXPECT_EQ(child.get<Skeleton>("Lulo").animation(), "walk");
    // The Loader's place plus localPos: 5 + 3 and 6 + 4.
    EXPECT_EQ(child.node("Lulo").position(), Vec3(8, 10));

    Node& loader = child.node("Loader");
    // The loader serves as both parent and local position, so its own place counts twice: 5 + 5
    // and 6 + 6.
    const auto made =
        InstantiateCharacter::Creat({.Name = comon::_Character::Pimzo, .Parent = loader, .LocalPos = loader});
    EXPECT_EQ(made->name(), "Pimzo");
    EXPECT_EQ(made->position(), Vec3(10, 12));
}

TEST(Characters, AWalkerAppearsWalksOffAndComesRoundAgain) {
    auto child = Playtest::fixture(R"(
- {use: theme/mascot, name: Walker, at: [-100, 0], TweenBone: {begin: [wave, walk]}}
- {use: theme/mascot, name: Once, driver: Animator, TweenBone: {begin: [wave, walk], Type: 1, IsNoLoop: true}}
- {use: theme/mascot, name: Still, TweenBone: {begin: [wave, walk], Type: 2}}
)");
    const Node& walker = child.node("Walker");
    // Type 1 stands at full size from the start, while Walker still has to grow.
    EXPECT_EQ(child.node("Once").localScale().x, 1);
    // These four waits must keep their order, as each starts where the last one ended: growing,
    // waving, crossing to 613 and coming back to -100, about 5.5 seconds in all. The positions are
    // compared exactly, so the walk has to land on its end points.
    EXPECT_NEAR(child.until([&] { return walker.localScale().x == 1; }), 1.25, 0.05);
    EXPECT_NEAR(child.until([&] { return walker.get<Skeleton>()->animation() == "walk"; }), 1.25, 0.05);
    EXPECT_NEAR(child.until([&] { return walker.localPosition().x == 613; }), 2.5, 0.05);
    EXPECT_NEAR(child.until([&] { return walker.localPosition().x == -100; }), 0.5, 0.05);
    child.wait(1);
    // With IsNoLoop the walker stays at the far end instead of coming round.
    EXPECT_EQ(child.node("Once").localPosition(), Vec3(613, -215));
    EXPECT_EQ(child.get<Animator>("Once").speed, 0.5F);
    child.get<TweenBone>("Once").replay();
    // A replay clears the state at once, before the first move begins again.
    EXPECT_EQ(child.get<Animator>("Once").state(), "none");
    // Type 2 does not start by itself, even after the whole walk of the others.
    EXPECT_EQ(child.get<Skeleton>("Still").animation(), "none");
}

TEST(Characters, EachChangeOfMoodSchedulesItsOwnReturnToIdle) {
    auto child = Playtest::fixture(R"(
- {use: theme/mascot, name: Puppet1, driver: Animator, spine: {scale: [2, 2, 2]}}
- {name: Figures, pimzo: {childs: ["Figures/*"]}, children: [{name: Idle}, {name: Happy}, {name: Sad}]}
)");
    const Animator& puppet = child.get<Animator>("Puppet1");
    EXPECT_EQ(puppet.node().localScale().x, 2);
    // Both figures smile at the same moment but show it differently: spine sets a state on the
    // Animator, while pimzo shows one of its children and hides the rest.
    child.find<spine>().smile();
    child.find<pimzo>().smile();
    EXPECT_EQ(puppet.state(), "right");
    EXPECT_TRUE(child.node("Happy").isShown());
    EXPECT_FALSE(child.node("Idle").isShown() || child.node("Sad").isShown());

    child.wait(1);
    child.find<spine>().sad();
    EXPECT_EQ(puppet.state(), "sad");
    // The puppet stands again 1.5 seconds after sad, which is 2.5 after the smile. The pimzo
    // figure, left alone since its smile, goes idle half a second later, at 3.
    EXPECT_NEAR(child.until([&] { return puppet.state() == "stand"; }), 1.5, 0.05);
    EXPECT_NEAR(child.until([&] { return child.node("Idle").isShown(); }), 0.5, 0.05);
}

// Given childs and no Animator, spine shows a mood by switching children, as pimzo does.
TEST(Characters, AMascotWithAFigureForEachMoodShowsOnlyThatOne) {
    auto child = Playtest::fixture(R"(
- {name: Mascot, spine: {childs: ["Mascot/*"]}, children: [{name: Idle}, {name: Happy}, {name: Sad}]}
)");
    child.find<spine>().sad();
    EXPECT_TRUE(child.node("Sad").isShown());
    EXPECT_FALSE(child.node("Idle").isShown() || child.node("Happy").isShown());
}

TEST(Characters, AFittedFigureKeepsItsSizeOnTheStageAndShrinksOnAWiderScreen) {
    auto child = Playtest::fixture("[{name: Figure, scale: 2, FixSizeSkeleton: {}}]");
    EXPECT_NEAR(child.node("Figure").localScale().y, 2, 0.001);
    // The screen here is 2:1, and 0.889 is 16/9 divided by 2. On the test stage the factor is 1,
    // so the authored scale of 2 is kept.
    EXPECT_NEAR(FixSizeSkeleton::factorFor({2000, 1000}), 0.889, 0.001);
}

} // namespace
} // namespace lessons
