/*
 * Plays the lesson in which a ball is shot at the target bearing the right preposition, using the
 * steps shared by the shooting lessons. A word's place is looked up by the word, and that place
 * names both the target and the picture shown after the shot. The tests follow a run without
 * misses, a turn lost by two misses, a start without the intro, and a scene that lacks required
 * parts.
 */
#include "lessons/starters1/Starters01_15/Starters01_15.h"

#include "core/relays/LearnClick.h"
#include "lessons/Refusals.h"
#include "lessons/ShootingPlay.h"

namespace lessons::starters0115 {
namespace {

using namespace shooting;
using testing::ElementsAre;

constexpr const char* kId = "gamesst1_Starters0115";
// In the order of the content, so the index is also the number in the board's Finish name. The
// first text is the word on the target, the second the sentence spoken for it.
constexpr Thing kThings[] = {{"in", "The ball is in the box."},
                             {"on", "The ball is on the chair."},
                             {"under", "The ball is under the table."},
                             {"next to", "The ball is next to the slide."}};

TEST(Starters01_15, TheBallFliesAtTheRightWordAndItsPictureBouncesAway) {
    Playtest child(kId);
    startInOrder<Starters01_15>(child);
    EXPECT_NEAR(child.until(concat("sound ", kThings[0].says)), 1.5, kFrames);
    std::string before;
    for (int turn = 0; turn < 4; ++turn) {
        const Thing& thing = kThings[turn];
        EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
        if (turn > 0) {
            EXPECT_THAT(statesShown(child), ElementsAre(before)) << "the last shot's picture stays until the next tap";
        }
        // Asked anew for each turn, so the test does not depend on where a word stands.
        const std::string place = placeOf(child, thing.word);
        const float tapped = shoot(child, place);
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_TRUE(statesShown(child).empty());
        EXPECT_EQ(stateOf(child, "Shooter"), "none") << "the ball has no moods";
        EXPECT_THAT(child.node("Shooter").localPosition(),
                    IsAt(child.node(target(place)).localPosition().x, child.node(target(place)).localPosition().y));
        EXPECT_NEAR(child.until(concat("sound ", thing.says)), 1, kFrames);
        child.until([&] { return stateOf(child, target(place)) == "Fire"; });
        EXPECT_NEAR(child.now() - tapped, 2.5, kFrames);
        EXPECT_TRUE(child.heard("gun"));
        EXPECT_THAT(statesShown(child), ElementsAre(place + "Right"));
        // The picture appears with the hit at 2.5 s, so this ends about 4.1 s after the tap. The
        // next sentence is due at 4 s, which is why its logged time is compared below and not the
        // current one.
        child.wait(1.6F);
        EXPECT_THAT(child.node(place + "Right").localPosition(), IsAt(430, 80)) << "at the end of its path";
        before = place + "Right";
        if (turn < 3) {
            const std::string next = concat("sound ", kThings[turn + 1].says);
            child.until(next);
            EXPECT_NEAR(child.timeOf(next) - tapped, 4, kFrames);
        }
    }
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{"in", "Finish0"}, std::pair{"on", "Finish1"},
                                                  std::pair{"under", "Finish2"}, std::pair{"next to", "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters01_15, TheSecondMissRevealsTheWordAndTheBoardKeepsOnlyTheRightAnswers) {
    Playtest child(kId);
    startInOrder<Starters01_15>(child);
    child.awaitTurn();
    const std::string right = placeOf(child, "in");
    const std::string wrong = wrongPlace(child, "in");
    const float missed = shoot(child, wrong);
    EXPECT_TRUE(child.heard("no"));
    // Just past the hit at 2.5 s; the input opens again at 3.25 s for a second try at the same
    // word.
    child.wait(2.6F);
    EXPECT_THAT(statesShown(child), ElementsAre(wrong + "Wrong"));
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 3.25, kFrames);
    EXPECT_EQ(stateOf(child, target(wrong)), "none");

    const float failed = shoot(child, wrong);
    child.until([&] { return child.sees("Flying"); });
    // The second miss gives no third try: the word flies in 6.25 s after the shot, and the next
    // sentence follows 3 s later.
    EXPECT_NEAR(child.now() - failed, 3.75 + 2.5, kFrames);
    EXPECT_EQ(child.textOf("Flying"), "in");
    EXPECT_TRUE(child.heard("The ball is in the box.")) << "the reveal and the recap come together";
    child.wait(0.5F);
    EXPECT_LT(child.get<Image>(target(right)).color.a, 1) << "the right target blinks";
    child.until("sound The ball is on the chair.");
    EXPECT_NEAR(child.now() - failed, 9.25, kFrames);

    answerTheRest(child, 3);
    child.until([&] { return child.sees("End"); });
    // The lost turn leaves a gap and the others are not renumbered, so the board begins at
    // Finish1.
    EXPECT_THAT(boardSteps(child, 3), ElementsAre(std::pair{"on", "Finish1"}, std::pair{"under", "Finish2"},
                                                  std::pair{"next to", "Finish3"}));
    child.until("host IDFinish", 60);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters01_15, StartsByItselfOnceALessonHasBeenReplayed) {
    // Built without an id, so that the replay flag can be set before the lesson is launched and
    // finds it.
    Playtest child;
    LearnClick::isReplay = true;
    child.launch(kId);
    EXPECT_FALSE(child.sees("Intro"));
    // The order is random here, so the wait names just the words that the four sentences have in
    // common.
    EXPECT_NEAR(child.until("sound The ball is"), 1.5, kFrames);
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
}

TEST(Starters01_15, ASceneWithoutThePopupOrThePictureViewIsRefused) {
    // The camera is supplied, which leaves the popup and the picture view as the parts to be
    // missed.
    expectNeedsPopupAndView("Starters01_15: {camera: Eye}", "- {name: Eye, Camera: {}}\n");
}

} // namespace
} // namespace lessons::starters0115
