/*
 * Plays short scored tests built from taps and drags, from launch to the report the host receives,
 * and checks points, clock, hints and sound channels. The helpers chain along one question: the
 * asked word is read from the subtitle, its card is tapped, and in drag tests the same word is
 * then carried to its place. The order matters, since the drag opens after its tap has been
 * answered or has run out of time. Each run that is played out ends by comparing the one host call
 * with a string of the form points|total.
 */
#include "core/events/LearnEvent.h"
#include "core/sound/SoundSources.h"
#include "server/SampleServer.h"
#include "support/Playtest.h"
#include "templates/tests/LevelTest.h"

#include <vector>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrames = 0.08F;
constexpr float kPhaseSeconds = 31; ///< The samples' clock, and the tick after zero.

/// The thing that the subtitle's first sentence asks for: "Tap the cat. Then put it on the rug." asks for the cat.
std::string wordAsked(Playtest& child) {
    // For "Tap the cat. Then put it on the rug.", "the " is found at 4, so the word starts at 8
    // and stops before the full stop at 11, which gives "cat". The text must hold a lower-case
    // "the " before the word.
    const std::string text = child.textOf("Subtitle");
    const std::size_t start = text.find("the ") + 4;
    return text.substr(start, text.find_first_of(".?", start) - start);
}

/// Taps the right card, after a wrong one if asked to, and returns its word.
std::string tapAnswer(Playtest& child, bool missesFirst = false) {
    child.awaitTurn();
    const std::string word = wordAsked(child);
    // After a miss the same question stays open, so the word read before it is still the one to
    // tap once the turn comes back.
    if (missesFirst) {
        child.tapOtherThan(word);
        EXPECT_TRUE(child.sees("Mark/Wrong"));
        child.awaitTurn();
    }
    child.tap(word);
    EXPECT_TRUE(child.sees("Mark/Right"));
    return word;
}

// Needs the tap of the same question to be over. The card vanishes on a good drop and its target
// turns fully opaque, which is how the drop is recognised.
void dragToPlace(Playtest& child, const std::string& word) {
    child.awaitTurn();
    child.wait(0.5F); // The card slides to its slot.
    EXPECT_TRUE(child.sees("DragPanel"));
    child.drag(word, word + "Target");
    EXPECT_FALSE(child.sees(word));
    EXPECT_EQ(child.get<Image>(word + "Target").color.a, 1);
}

// The long wait after the finish is there to catch a second report: the list of host calls must
// still hold a single entry a minute later.
void expectReport(Playtest& child, const std::string& result) {
    child.until([&] { return !child.sees("Game"); }, 400);
    EXPECT_NEAR(child.until("host IDFinish"), 2.5F, kFrames);
    child.wait(60);
    EXPECT_THAT(child.hostCalls(), ElementsAre(result));
}

TEST(LevelTests, EveryTapEarnsAPointHoweverManyTriesItTook) {
    for (const char* id : {"gamesexam_Pets", "gamesexam_Fruit", "gamesexam_Wheels", "gamesexam_Zoo"}) {
        SCOPED_TRACE(id);
        Playtest child(id);
        List<std::string> asked;
        for (int question = 0; question < 5; ++question) {
            // The second question is answered wrongly first, yet the total stays 5|5, so a miss
            // costs no point.
            const std::string word = tapAnswer(child, question == 1);
            EXPECT_FALSE(asked.contains(word));
            asked.push_back(word);
        }
        expectReport(child, "5|5");
        EXPECT_THAT(child.warnings(), IsEmpty());
    }
}

TEST(LevelTests, ADragQuestionEarnsTwoPointsAndAStrayDropSnapsBack) {
    for (const char* id : {"gamesexam_TidyRoom", "gamesexam_Picnic", "gamesexam_PetShop", "gamesexam_School"}) {
        SCOPED_TRACE(id);
        Playtest child(id);
        for (int question = 0; question < 3; ++question) {
            const std::string word = tapAnswer(child, question == 1);
            child.awaitTurn();
            const Vec3 waiting = child.node(word).position();
            // The panel is not the word's target, so the card must return to exactly the position
            // noted before the drag, from where the real drag follows.
            child.drag(word, "DragPanel");
            EXPECT_EQ(child.node(word).position(), waiting);
            dragToPlace(child, word);
        }
        expectReport(child, "6|6");
        EXPECT_THAT(child.warnings(), IsEmpty());
    }
}

TEST(LevelTests, TheCharacterHelpsAndDemonstratesBeforeItAsks) {
    Playtest child("gamesexam_Wheels");
    child.until("video intro.mp4");
    EXPECT_FALSE(child.sees("Game"));
    child.until("video 0.mp4");
    child.until("video 1.mp4");
    EXPECT_NEAR(child.until("sound drop"), 3.5F, 2 * kFrames);
    EXPECT_EQ(child.node("Hand").position(), child.node("star").position());
    child.until("video 2.mp4");
    // This tap falls into the demonstration, before the first turn. It must not count as an
    // answer, although the same card is tapped again later as a real one.
    child.tap("bus");
    EXPECT_FALSE(child.heard("right"));

    child.awaitTurn();
    EXPECT_FALSE(child.sees("Character"));
    child.tap("taxi");
    EXPECT_LT(child.until("video sad.mp4"), kFrames) << "the reactions are stored ahead";
    child.awaitTurn();
    child.tap("bus");
    child.wait(2);
    EXPECT_FALSE(child.sees("ScoreBar"));
}

TEST(LevelTests, TheClockPausesForAMissHintsAndThenMovesOnWithoutAPoint) {
    Playtest child("gamesexam_Fruit");
    child.awaitTurn();
    const std::string word = wordAsked(child);
    child.wait(3);
    child.tapOtherThan(word);
    // Read straight after the miss and compared once the turn is back, about 2.5 seconds later, so
    // a clock that ran on during the feedback would show another text.
    const std::string timeLeft = child.textOf("Clock");
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kFrames);
    EXPECT_EQ(child.textOf("Clock"), timeLeft);
    EXPECT_FALSE(child.node(word + "/Glow").isShown());
    child.wait(8);
    EXPECT_TRUE(child.node(word + "/Glow").isShown());

    // Nothing is tapped here. The question changes because its time runs out, and since the rest
    // of the run gets no taps either, the report is 0|5.
    child.until([&] { return wordAsked(child) != word; }, kPhaseSeconds);
    EXPECT_FALSE(child.node(word + "/Glow").isShown());
    EXPECT_NEAR(child.awaitTurn(), 5, kFrames);
    expectReport(child, "0|5");
}

TEST(LevelTests, AnEffectTakesTheFreeOneOfItsTwoChannelsWhenTheOtherSounds) {
    // The clock's last tick and the winning cheer, whose voice says "You did it!", come in one frame, each drawn to
    // one of the same two channels.
    Playtest child("gamesexam_Fruit");
    child.awaitTurn();
    const List<Ref<AudioChannel>>& channels = child.find<LevelTest>().editor->soundManager->soundSources;
    // One minute of samples at 44100 per second keeps channel 7 busy through all the rounds below.
    channels[7]->playClip(Sound::fromSamples("tick", std::vector<float>(44100 * 60, 0.1F), 44100));
    child.frames();
    // One round could pass by a lucky draw of the free channel, so the effect is played eight
    // times with channel 8 freed before each.
    for (int round = 0; round < 8; ++round) {
        channels[8]->stop();
        dispatch(LearnEvent::SOUNDEFFECT, "win");
        child.frames();
        EXPECT_EQ(channels[8]->clip.name(), "win") << round;
    }
    EXPECT_EQ(channels[7]->clip.name(), "tick");
    EXPECT_EQ(child.countOf("busy win"), 0);
}

TEST(LevelTests, ADragStillScoresAfterItsTapRanOutOfTime) {
    Playtest child("gamesexam_Picnic");
    child.awaitTurn();
    child.until([&] { return child.sees("HintPanel"); }, kPhaseSeconds);
    child.until([&] { return child.sees("DragPanel"); }, kPhaseSeconds);
    EXPECT_NEAR(child.awaitTurn(), 6.25F + 1 + 1 + 2.5F + 0.5F + 6.25F, kFrames);
    dragToPlace(child, "sandwich");
    // The first tap ran out and its drag scored; the remaining questions are left to time out, so
    // one point of six is reported.
    expectReport(child, "1|6");
}

TEST(LevelTests, ADragTestMayReportMorePointsThanItems) {
    auto child = Playtest::fixture(R"(
use: theme/tests/drag
talking: false
intro: false
things: [{word: cat, place: rug, top: 0}, {word: dog, place: desk, top: 0}, {word: duck, place: table, top: 0}]
others: [kite, drum]
)");
    for (int question = 0; question < 3; ++question) {
        dragToPlace(child, tapAnswer(child));
    }
    // Three drag questions at two points make 6, while the three things and two others make 5
    // items.
    expectReport(child, "6|5");
}

TEST(LevelTests, InputLeftOpenByAnEarlierLessonDoesNotScore) {
    Playtest child("gamespre_Animals");
    child.tap("start");
    child.awaitTurn();
    child.launch("gamesexam_Picnic");
    child.tap("sandwich");
    EXPECT_FALSE(child.sees("Mark/Right"));
}

TEST(LevelTests, WithoutItsVideosATestStillKeepsItsOrderAndReports) {
    Playtest child;
    // Requests for other paths keep the reply they came with; just the videos fail.
    child.server().setHandler([](const std::string& path, server::Reply& reply) {
        if (path.ends_with(".mp4")) {
            reply = {.status = 404};
        }
    });
    child.launch("gamesexam_TidyRoom");
    const std::string first = tapAnswer(child);
    EXPECT_GT(child.awaitTurn(), 10) << "the drag demonstration comes first";
    dragToPlace(child, first);
    for (int question = 1; question < 3; ++question) {
        dragToPlace(child, tapAnswer(child, true));
    }
    expectReport(child, "6|6");
}

} // namespace
} // namespace lessons
