/*
 * Plays a real lesson and small made-up ones through Playtest and checks when cards, animals,
 * star, cart and clock change. A test starts the lesson, waits for a turn, reads the word being
 * asked from EventCheck::CurrentName, taps, and measures delays from that tap on the play clock.
 * CurrentName moves on with the next question, so a word needed later is copied before the turn
 * changes. The real lesson covers the ride on the cart; toys() builds lessons without one to try
 * the wait between questions, a lone owner, the countdown and a silent review.
 */
#include "StepPlay.h"

#include <map>

// The sentence lesson with a cart, a star for each answer and a clock.
namespace lessons {
namespace {

constexpr const char* kFarm = "gamesst2_Starters0215";

// The lookups use at(), which throws for a word that is not listed, so a meal added to the lesson
// needs its animal here too.
const std::map<std::string, std::string> kAnimalOf{
    {"carrot", "rabbit"}, {"banana", "monkey"}, {"bone", "dog"}, {"fish", "cat"}};

// Depth is ignored, and x and y may each be off by just under 0.05. The place has to come from
// position(), not localPosition(), since that is what it is compared with.
bool isAt(Playtest& child, const std::string& node, Vec3 place) {
    const Vec3 here = child.node(node).position();
    return std::abs(here.x - place.x) < 0.05F && std::abs(here.y - place.y) < 0.05F;
}

/// A car and a kite, with no cart, and with these settings, companions and further nodes.
Playtest toys(std::string_view settings, std::string_view companions, std::string_view play = "") {
    // The pieces are pasted in as they are: settings and play continue a list that already ends in
    // a comma, and companions fills a map of their own. Callers therefore pass entries without a
    // leading comma. An empty piece merely leaves a trailing comma, which the flow style accepts.
    return Playtest::fixture(
        concat("- {use: theme/steps/sentence-steps, controller: Starters02_15_New, title: Toys, places: false, ",
               "items: [{word: car, sentence: I like my car.}, {word: kite, sentence: I like my kite.}], ",
               "settings: {Pos: [Spot, Spot], ", settings, "}, companions: {", companions, "}, ",
               "play: [{name: Spot, at: [0, 80]}, {name: Star, Animator: {}}, ", play, "]}"));
}

// Each owner node carries its toy's word, so a test can tell whose owner appeared. The delay is
// text because it is pasted into the settings.
Playtest withoutCart(std::string_view delay) {
    return toys(concat("DelayChangeScene: ", delay),
                "Starters02_15.SpeakControl: {baby: Asker, adminalShow: [Owners/*], star: Star}",
                "{name: Owners, children: [{name: car owner}, {name: kite owner}]}");
}

TEST(CartSentences, EachMealRidesTheCartHomeTheAnimalAppearsAndOnlyTheWholeRunIsReported) {
    Playtest child(kFarm);
    child.tap("start");
    // Taken before the first turn, so the last check of the test covers the whole run: 180 seconds
    // is the 03:00 the clock starts from.
    const float started = child.now();
    EXPECT_EQ(child.textOf("Clock/Time"), "03:00");
    child.awaitTurn();
    EXPECT_FALSE(child.sees("TimeUp"));
    for (int i = 0; i < 4; ++i) {
        // Kept as a copy because awaitTurn() below moves on to the next question while this meal
        // is still on its way home.
        const std::string meal = EventCheck::CurrentName;
        const std::string animal = kAnimalOf.at(meal);
        EXPECT_EQ(child.textOf("Prompt"), "The " + animal + " wants a " + meal + ".");
        EXPECT_FALSE(child.sees("Animals/" + animal));
        child.wait(0.05F);
        // Resting places are read before the tap, as the later checks compare the card, the meal
        // and the animal with them.
        const Vec3 card = child.node("Things/" + meal).position();
        const Vec3 home = child.node(meal + " shadow").position();
        const Vec3 animalHome = child.node("Animals/" + animal).localPosition();
        // Remembering how many sounds came before leaves just those the tap itself caused. Both
        // iterators below are taken from one local variable, because a range must begin and end in
        // the same container.
        const std::size_t heard = child.sounds().size();
        child.tap(meal);
        const float tapped = child.now();
        const auto sounds = child.sounds();
        EXPECT_THAT(std::vector(sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end()),
                    testing::ElementsAre("yes"))
            << "a tap says no word";
        EXPECT_TRUE(child.sees("Meals/" + meal + " meal"));
        child.wait(0.1F);
        EXPECT_TRUE(isAt(child, "Mark", child.node("CartSpot").position())) << "the mark is on the cart";
        child.until([&] { return child.sees("Animals/" + animal); });
        // Times in a round count from the tap and not from the step before, so small delays do not
        // add up: the animal comes at 1 second, the star goes at 3 and the cart's glow at 3.6.
        EXPECT_NEAR(child.now() - tapped, 1, kStepSlack);
        // The animal starts 130 above its resting height. The margin of 5 leaves room for any fall
        // before the check is made.
        EXPECT_NEAR(child.node("Animals/" + animal).localPosition().y, animalHome.y + 130, 5) << "it drops in";
        EXPECT_EQ(child.sounds().back(), meal);
        EXPECT_TRUE(child.sees("Star"));
        EXPECT_TRUE(child.sees("CartGlow"));
        EXPECT_TRUE(isAt(child, "Things/" + meal, card)) << "the tapped card stays where it is";
        child.until([&] { return !child.sees("Star"); });
        EXPECT_NEAR(child.now() - tapped, 3, kStepSlack);
        // The star goes out in the middle of the ride, so the meal is still turned here; 0.6
        // seconds later it has to lie on its shadow with a rotation of exactly 0.
        EXPECT_NE(child.node("Meals/" + meal + " meal").localRotation().z, 0) << "it rides turned along its way";
        // The fourth meal has no next turn to wait for. After the others the next question opens
        // at 3 seconds, before the meal has landed, and the animal is already put away.
        if (i < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, 3, kStepSlack);
            EXPECT_FALSE(child.sees("Animals/" + animal));
        }
        child.until([&] { return !child.sees("CartGlow"); });
        EXPECT_NEAR(child.now() - tapped, 3.6F, kStepSlack);
        EXPECT_TRUE(isAt(child, "Meals/" + meal + " meal", home));
        EXPECT_EQ(child.node("Meals/" + meal + " meal").localRotation().z, 0);
    }
    EXPECT_NE(child.textOf("Clock/Time"), "03:00");

    untilEnd(child);
    const float ended = child.now();
    // Read at the end and compared again about 35 seconds later, which a clock that was still
    // running would not survive.
    const std::string clock = child.textOf("Clock/Time");
    EXPECT_EQ(child.textOf("replay"), "replay");
    for (int i = 0; i < 4; ++i) {
        child.until("End/Recap/Label");
        // The review lines begin at 1, 9, 17 and 25 seconds, and the replay button follows at 35.
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        const std::string line = child.textOf("Recap/Label");
        EXPECT_EQ(child.get<Animator>("EndAsker").state(), "speak");
        // Just over 2 seconds into a line the figure has stopped speaking and shows a mood, which
        // depends on how that line begins.
        child.wait(2.05F);
        EXPECT_EQ(child.get<Animator>("EndAsker").state(), line.starts_with("Yum") ? "smile" : "sad") << line;
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 35, kStepSlack);
    EXPECT_EQ(child.textOf("Clock/Time"), clock) << "the clock stops at the end";
    // until() gives back the seconds it waited, so the host is told half a second after the button
    // appears.
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_THAT(child.hostCalls(), testing::ElementsAre("game"));
    EXPECT_LT(child.now() - started, 180);
}

TEST(CartSentences, AGivenUpMealLeavesFromTheCartAndTheTryAgainTellsNobody) {
    Playtest child(kFarm, {.seed = 6});
    child.tap("start");
    child.awaitTurn();
    const std::string meal = EventCheck::CurrentName;
    child.tapOtherThan(meal);
    EXPECT_EQ(child.get<Animator>("Asker").state(), "sad");
    child.wait(0.1F);
    EXPECT_TRUE(isAt(child, "Mark", child.node("CartSpot").position()));
    // With the 0.1 seconds already waited, the second try opens 1.25 seconds after the miss.
    EXPECT_NEAR(child.awaitTurn(), 1.15F, kStepSlack);
    child.tapOtherThan(meal);
    const float missed = child.now();
    child.until([&] { return child.sees("Meals/" + meal + " meal"); });
    // The second miss is judged after the same 1.25 seconds, but now the meal is given away. The
    // animal follows 2 seconds later at 3.25, where a right tap needs 1, and the next turn opens
    // at 4.25.
    EXPECT_NEAR(child.now() - missed, 1.25F, kStepSlack);
    EXPECT_TRUE(isAt(child, "Meals/" + meal + " meal", child.node("CartSpot").position()));
    EXPECT_TRUE(child.sees("Things/" + meal)) << "with a cart the card stays";
    EXPECT_FALSE(child.heard("yes"));
    child.until([&] { return child.sees("Animals/" + kAnimalOf.at(meal)); });
    EXPECT_NEAR(child.now() - missed, 3.25F, kStepSlack);
    EXPECT_EQ(child.sounds().back(), meal);
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);

    answerAtOnce(child, 3);
    // 27 is 8 * 3 + 3, while the faultless run above needs 8 * 4 + 3 = 35, so the meal that was
    // given up takes no time in the review.
    expectTryAgain(child, 27);
    // A faultless run tells the host half a second after the button, so 3 seconds are long enough
    // for an empty list to mean something.
    child.wait(3);
    EXPECT_THAT(child.hostCalls(), testing::IsEmpty());
}

// With a delay of 0.5 the next question opens 2.25 seconds after the second miss, but the revealed
// toy lands at 3.25. The landing therefore has to remember its own word: going by CurrentName at
// that moment would show the wrong owner and hide the wrong toy.
TEST(CartSentences, AShortWaitLetsAGivenUpThingLandOnItsOwnQuestionAfterTheNextHasBegun) {
    auto child = withoutCart("0.5");
    child.tap("start");
    child.awaitTurn();
    const std::string revealed = EventCheck::CurrentName;
    const std::string next = revealed == "car" ? "kite" : "car";
    missTwice(child, revealed);
    const float missed = child.now();
    child.until([&] { return !child.sees("Things/" + revealed); });
    EXPECT_NEAR(child.now() - missed, 1.25F, kStepSlack) << "without a cart the thing is hidden at once";
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 2.25F, kStepSlack);
    // An assertion that stops the test, because the checks below rest on the other toy being asked
    // now.
    ASSERT_EQ(*EventCheck::CurrentName, next);
    child.until([&] { return child.sees(revealed + " owner"); });
    EXPECT_NEAR(child.now() - missed, 3.25F, kStepSlack);
    EXPECT_EQ(child.sounds().back(), revealed) << "it lands with its own word";
    EXPECT_FALSE(child.sees(next + " owner"));
    EXPECT_TRUE(child.sees("Things/" + next)) << "and the next question's thing is left alone";
    EXPECT_FALSE(child.sees("Things/" + revealed));
}

TEST(CartSentences, ALoneAnimalStaysAndTheClockRunsOutWhileTheLessonGoesOn) {
    auto child = toys("",
                      "Starters02_15.SpeakControl: {baby: Asker, adminalShow: [Owner], star: Star}, "
                      "TimeControl: {txtClock: Clock/Time, timeline: Clock/Dial, audioMp3: Clock, totalTime: 3, "
                      "gameOver: TimeUp}",
                      "{name: Owner}, {use: theme/dialogue/clock, ClockControl: remove}, {name: TimeUp}");
    child.tap("start");
    child.awaitTurn();
    EXPECT_TRUE(child.sees("Owner")) << "one animal is never put away";
    EXPECT_FALSE(child.sees("TimeUp"));
    // The countdown is set to 3 seconds, so it has run out shortly after the first turn opened,
    // with the question still unanswered.
    child.wait(3.1F);
    EXPECT_EQ(child.textOf("Clock/Time"), "00:00");
    EXPECT_TRUE(child.sees("TimeUp"));
    child.tap(*EventCheck::CurrentName);
    EXPECT_TRUE(child.heard("yes")) << "running out of time changes nothing else";
    child.awaitTurn();
    // The owner has to be there at the second turn as well. With several animals, the one shown is
    // hidden again by then.
    EXPECT_TRUE(child.sees("Owner"));
}

TEST(CartSentences, WithoutTheFigureTheReviewIsSilent) {
    auto child = toys("", "");
    child.tap("start");
    answerAtOnce(child, 2);
    untilEnd(child);
    // Counted at the end and compared once the host is told, which comes after the review, so a
    // sound from any card in between would show up.
    const std::size_t heard = child.sounds().size();
    child.until("host");
    EXPECT_EQ(child.sounds().size(), heard) << "no card says anything";
    EXPECT_EQ(child.textOf("Recap/Label"), "Look and listen!");
}

} // namespace
} // namespace lessons
