/*
 * Plays whole dialogue lessons as a child would and checks sounds, bubbles, balloons and host
 * calls against the lesson's timing. The tests take either the packaged sample, for its real
 * lines, or a small fixture from dialogueOf, where the lines and the clock are chosen to force one
 * situation. Balloons are mostly popped through pop and popLine, which wait for the turn
 * themselves, so a wait measured after them starts at the tap. CLOCKCOMPLETE and YES are also
 * triggered by hand, to show that events at the wrong moment change nothing.
 */
#include "core/events/EventManager.h"
#include "core/events/ZQKEvent.h"
#include "support/Stage.h"
#include "templates/dialogue/DialoguePlay.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace dialogueplay;

constexpr const char* kSample = "gamesst1_Starters0101";

/// A dialogue with these lines and so many seconds on its clock.
Playtest dialogueOf(std::string_view lines, int seconds = 180) {
    // Both arguments are pasted into a YAML flow mapping, so `lines` must be a complete flow list
    // with its own brackets, and a text with a comma in it needs quotes.
    return Playtest::fixture(
        concat("- {use: theme/dialogue/lesson, title: Hi, seconds: ", seconds, ", lines: ", lines, "}"));
}

TEST(Dialogue, ThePoppedLinesLeadThroughTheReplayToTheHostAndBackToTheTitle) {
    Playtest child(kSample);
    child.tap("start");
    const float started = child.now();
    child.wait(1);
    child.tap("start");
    child.until("sound line1");
    // Measured from the first tap: the second one, a second later, must neither restart the intro
    // nor shift it, or line1 would come at 6 s.
    EXPECT_NEAR(child.now(), started + 5, kFrames);
    EXPECT_EQ(child.textOf("TitleCard"), "What is your name? ");

    EXPECT_NEAR(child.until("sound line0"), 4 + 2.5F, kFrames);
    child.wait(1.5F);
    EXPECT_EQ(bubble(child), "Hello! I am Bazu.");
    EXPECT_EQ(child.get<Animator>("Bazu").state(), "BazuSpeak");
    EXPECT_NEAR(child.awaitTurn(), 3.5F + 2.5F, kFrames);
    EXPECT_EQ(bubble(child), "........");

    popLine(child, "What is");
    // The turn comes back 1 s after the right word "is". The bubble then holds the words popped so
    // far, with a blank on either side, in place of the dots.
    EXPECT_NEAR(child.awaitTurn(), 1, kFrames);
    EXPECT_EQ(bubble(child), " What is ");
    popLine(child, "your name?");
    EXPECT_NEAR(child.until("sound line1"), 1, kFrames);
    EXPECT_NEAR(child.awaitTurn(), 5 + 2.5F, kFrames);
    EXPECT_EQ(bubble(child), ".......");
    popLine(child, "My name is Tolmo.");
    popLine(child, "Let's be friends!");

    child.wait(3.6F);
    EXPECT_EQ(child.get<Animator>("Tolmo").state(), "tolmoAction");
    EXPECT_FALSE(child.sees("Clock"));
    // Taken once the clock is gone from the screen. The same count is expected after the replay
    // and 200 s more, so a clock that went on running unseen would show here.
    const int ticks = child.countOf("sound tick");
    EventManager::TriggerEvent(ZQKEvent::CLOCKCOMPLETE); // Too late to end anything.
    EXPECT_NEAR(child.until("sound line0"), 2.4F, kFrames);
    for (const char* next : {"sound line1", "sound line2", "sound line3", "sound line4", "sound win"}) {
        EXPECT_NEAR(child.until(next), 4.5F, kFrames) << next;
    }
    EXPECT_NEAR(child.until("host IDFinish"), 0.5F, kFrames);
    // The lesson has already reported to the host. A clock that completes now must not put
    // GameOver over TheEnd, nor add a second host call.
    EventManager::TriggerEvent(ZQKEvent::CLOCKCOMPLETE);
    child.wait(200);
    EXPECT_TRUE(child.sees("TheEnd"));
    EXPECT_FALSE(child.sees("GameOver"));
    EXPECT_EQ(child.countOf("sound tick"), ticks);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    child.tap("replay");
    child.wait(20);
    EXPECT_TRUE(child.canTap("start"));
}

TEST(Dialogue, TheAskedBalloonCanBeReachedAtEveryMomentOfItsDrift) {
    Playtest child = dialogueOf("[{bazu: one two three four five six seven, balloons: true}, {tolmo: Hi}]");
    child.tap("start");
    // Three of the seven words are tried, so at least four unpopped balloons are still about to
    // cover the asked one.
    for (const char* word : {"one", "two", "three"}) {
        child.awaitTurn();
        // Sixty steps of 0.25 s follow each balloon for 15 s. The words of the line all differ, so
        // the text alone identifies the asked balloon.
        for (int moment = 0; moment < 60; ++moment) {
            const List<Ref<Node>> balloons = child.node("Sky").children();
            const auto asked = std::ranges::find_if(
                balloons, [&](const Ref<Node>& balloon) { return balloon->child(0).get<Label>()->text() == word; });
            ASSERT_TRUE(child.canTap(**asked)) << word << " is covered " << moment * 0.25F << " s into its turn";
            child.wait(0.25F);
        }
        pop(child, word);
    }
}

TEST(Dialogue, OnceTheBalloonsRestEveryWordIsWholeOnItsOwnBalloonAndCanBeTapped) {
    // Six words, the most a line has room for, and the longest ones of the samples.
    Playtest child = dialogueOf("[{bazu: 'Thank you, Tolmo! Nice picture, friends!', balloons: true}, {tolmo: Hi}]");
    child.tap("start");
    child.until("Sky/Ball5/textContent");
    // They fly into a row, drift to new places 1 s later and rest there from 3.5 s to 6 s.
    child.wait(4.5F);
    const List<Ref<Node>> balloons = child.node("Sky").children();
    ASSERT_EQ(balloons.count(), 6);
    for (int one = 0; one < balloons.count(); ++one) {
        const Node& holder = balloons[one]->child(0);
        const Label& word = *holder.get<Label>();
        // A word may be shrunk to nine tenths of its natural width at most: one that wants 100
        // units needs a holder of 90 or more.
        EXPECT_GE(holder.size().x / word.preferredSize().x, 0.9F) << word.text() << " is squeezed";
        EXPECT_LE(holder.size().x, balloons[one]->size().x) << word.text() << " is wider than its balloon";
        EXPECT_TRUE(child.canTap(*balloons[one])) << word.text();
        // Starting behind `one` compares each pair once, 15 pairs for six balloons, and never a
        // balloon with itself.
        for (int other = one + 1; other < balloons.count(); ++other) {
            EXPECT_FALSE(overlapOnScreen(*balloons[one], *balloons[other]))
                << word.text() << " and " << balloons[other]->child(0).get<Label>()->text();
        }
    }
}

TEST(Dialogue, WrongPopsCostOnlyTimeAndTheClockEndsTheGameUnreported) {
    Playtest child(kSample);
    child.tap("start");
    for (int miss = 0; miss < 5; ++miss) {
        // The line begins with "What", so "your" is out of turn. It is popped five times over, and
        // as pop takes whole balloons only, a miss must not use the balloon up.
        pop(child, "your");
        EXPECT_EQ(child.get<Animator>("Play/Face").state(), "sad");
        EXPECT_NEAR(child.awaitTurn(), 0.5F, kFrames);
    }
    EXPECT_EQ(bubble(child), "........");
    child.until("Time 00: 10", 200);
    EXPECT_NEAR(child.until("sound gameover"), 10, 0.2F);
    child.wait(1);
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Dialogue, GameOverBetweenLinesIsFinal) {
    auto child = dialogueOf("[{bazu: Hi}, {tolmo: Hello}]", 1);
    child.tap("start");
    child.until("sound gameover");
    // Long enough for the second line to be spoken if anything still led on to it; gameover must
    // remain the last sound.
    child.wait(60);
    EXPECT_EQ(child.sounds().back(), "gameover");
    EXPECT_TRUE(child.sees("GameOver"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Dialogue, APauseHoldsThroughFeedbackAndIntoTheNextLine) {
    auto child = dialogueOf("[{bazu: Hi you, balloons: true}, {tolmo: Hello, balloons: true}]");
    child.tap("start");
    // Pauses right after a pop, while its feedback is still running. For 20 s the clock must not
    // tick and a tap on the balloon must not pop it; continuing then brings exactly one tick at
    // once.
    const auto expectHeld = [&](const char* balloon) {
        child.tap("pause");
        const int ticks = child.countOf("sound tick");
        const int pops = child.countOf("sound pop");
        child.wait(20);
        child.tap(balloon);
        EXPECT_EQ(child.countOf("sound pop"), pops);
        EXPECT_EQ(child.countOf("sound tick"), ticks);
        child.tap("continue");
        EXPECT_EQ(child.countOf("sound tick"), ticks + 1);
    };
    pop(child, "Hi");
    expectHeld("Ball1");
    pop(child, "you");
    // "you" was the last word of its line, so this pause falls on the change to the second line,
    // which must still come up playable afterwards.
    expectHeld("Ball0");
    pop(child, "Hello");
    child.until("host IDFinish");
}

TEST(Dialogue, ARepeatedWordPopsFromEitherBalloonAndContinueCountsNoWordTwice) {
    auto child = dialogueOf("[{bazu: bye bye, balloons: true}, {tolmo: Hi}]");
    child.tap("start");
    child.awaitTurn();
    child.wait(4);
    EXPECT_EQ(child.node("Ball0").localPosition().x, -160);
    EXPECT_EQ(child.node("Ball1").localPosition().x, -280);

    // The second balloon answers for the first "bye". Pausing, continuing, tapping the other
    // balloon and a stray YES all fall into the feedback of that one pop, and none may count as
    // the second word: the bubble still reads " bye " once, and Ball0 is left to be popped.
    child.tap("Ball1");
    child.tap("pause");
    child.tap("continue");
    child.tap("Ball0");
    EventManager::TriggerEvent(ZQKEvent::YES);
    child.awaitTurn();
    EXPECT_FALSE(child.canTap("Ball1"));
    child.wait(2);
    EXPECT_FALSE(child.sees("Ball1"));
    EXPECT_EQ(bubble(child), " bye ");

    child.tap("Ball0");
    child.until("sound line0");
    EXPECT_EQ(bubble(child), " bye bye ");
}

TEST(Dialogue, TheInstructionsCanBeClosedAfterTenSecondsAndTheSwitchMutes) {
    Playtest child(kSample);
    child.tap("help");
    EXPECT_TRUE(child.heard("instructions"));
    EXPECT_FALSE(child.canTap("start"));
    EXPECT_NEAR(child.until([&] { return child.sees("close"); }), 10, kFrames);
    child.tap("close");
    EXPECT_TRUE(child.canTap("help"));

    child.tap("allon");
    EXPECT_TRUE(child.get<AudioChannel>("VoiceChannel").muted);
    child.tap("alloff");
    EXPECT_FALSE(child.get<AudioChannel>("VoiceChannel").muted);
}

} // namespace
} // namespace lessons
