/*
 * Plays lessons on a simulated clock from their first tap to their closing boards, and checks what
 * a child would see and hear and what the host is told. The helpers wait for the lesson's turn
 * before they read a word or tap a card, so the tests can answer without knowing beforehand which
 * words come up. Times on the end board are measured from the moment it appears, since the
 * answering before it has no fixed length.
 */
#include "core/relays/ItemClick.h"
#include "engine/video/VideoPlayer.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kWatchAndTap = "gamesst2_WatchAndTap";
// Tolerance in seconds for moments that are found by stepping through frames.
constexpr float kFrames = 0.1F;

/// The word that the lesson says as it opens its input.
std::string awaitWord(Playtest& child) {
    // The wait must come first: the last sound is the lesson's word only once the turn has opened.
    child.awaitTurn();
    return child.sounds().back();
}

// Taps the first card that accepts a tap and whose match with the word equals isRight, so false
// picks a wrong card. A card that refuses the tap is passed over, and the test fails if none is
// left.
void tapCard(Playtest& child, const std::string& word, bool isRight) {
    child.awaitTurn();
    for (const Ref<ItemClick>& card : scenes().findAll<ItemClick>()) {
        if ((card->id == word) == isRight && child.tryTap(card)) {
            return;
        }
    }
    ADD_FAILURE() << "no card to tap for " << word;
}

/// A character for each star on show: "*" when it is lit.
std::string starsOf(Playtest& child, const std::string& panel) {
    std::string stars;
    for (const Ref<Animator>& star : child.node(panel + "/Row").findAllBelow<Animator>()) {
        stars += star->state() == "light" ? '*' : '.';
    }
    return stars;
}

TEST(VideoTV, ReplaysEachAnswersVideoThenLightsTheStarsAndTellsTheHost) {
    Playtest child(kWatchAndTap);
    child.tap("start");
    List<std::string> words;
    for (int question = 0; question < 4; ++question) {
        words.push_back(awaitWord(child));
        // One miss on the second question must not cost its star: four are still expected at the
        // end.
        if (question == 1) {
            tapCard(child, words.back(), false);
        }
        tapCard(child, words.back(), true);
    }
    child.until([&] { return child.sees("End"); });
    const float began = child.now();
    for (int step = 0; step < words.count(); ++step) {
        // Aims at a fixed moment, one second into each video, so that waiting errors don't add up:
        // step 2 is checked at 11 seconds, for a video that began at 10.
        child.wait(began + 5 * static_cast<float>(step) + 1 - child.now());
        EXPECT_NEAR(child.timeOf(concat("video ", words[step], ".mp4")) - began, 5 * step, kFrames);
        EXPECT_THAT(child.textOf("Caption"), testing::EndsWith(concat(" a ", words[step], ".")));
        EXPECT_EQ(child.sounds().back(), words[step]);
    }

    child.until([&] { return child.sees("Gamewin"); });
    // The last video starts at 15 seconds and the board follows 4 seconds later.
    EXPECT_NEAR(child.now() - began, 19, kFrames);
    EXPECT_FALSE(child.sees("Replay"));
    // The stars light one after another: two are lit 1.7 seconds after the board appears, and all
    // four by the host call at 22.5.
    child.wait(1.7F);
    EXPECT_EQ(starsOf(child, "Gamewin"), "**..");
    child.until("host IDFinish game");
    EXPECT_NEAR(child.now() - began, 22.5F, kFrames);
    EXPECT_EQ(starsOf(child, "Gamewin"), "****");
    // The extra time would expose a second call to the host.
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(VideoTV, AGameOverShowsTheStarsEarnedAndTheHostHearsNothing) {
    Playtest child(kWatchAndTap);
    child.tap("start");
    tapCard(child, awaitWord(child), true);
    const std::string word = awaitWord(child);
    // The three misses all fall on the second question, so the star from the first one is all that
    // was earned.
    for (int miss = 0; miss < 3; ++miss) {
        tapCard(child, word, false);
    }
    child.wait(30);
    EXPECT_EQ(starsOf(child, "gameOver"), "*...");
    EXPECT_THAT(child.hostCalls(), IsEmpty());

    child.tap("replay");
    child.awaitTurn();
    EXPECT_TRUE(child.sees("Sentence"));
}

TEST(VideoTV, ALessonWithoutVideosReplaysItsStillScenes) {
    auto child = Playtest::fixture(R"(
- use: theme/item-event
  controller: Starters02_20_video
  title: Stills
  settings: {Pos: [[0, 268], [-420, 260]], ISNORANDOM: true, isVideo: false, isShowYes: true, typeMove: 1}
  ItemGame: [Prompt, Prompt]
  wordLists:
    contents: [cat, dog]
    Words: [{word: A}, {word: A}]
    scenes: [Scenes/*]
    sceneFinishs: [catStill, dogStill]
    image: [Cards/*]
    clip: [{clipEffect: {use: theme/sound/effects}, clipOne: [sfx:bell, sfx:horn]}]
  play:
    - name: Scenes
      children: [{name: First}, {name: Second, children: [{use: theme/ui/card, word: dog, name: Choin, at: [0, 180], ItemClick: {id: dog}}]}]
    - {use: theme/ui/text, name: Prompt, at: [0, -200], TextEffect: {}}
    - name: Cards
      children: [{for: i in range(3), use: theme/ui/card, word: cat, name: Touch, at: [$(i * 220), -80], ItemClick: {}}]
  end:
    use: theme/boards/video
    stills: [{for: "word in ['cat', 'dog']", use: theme/ui/picture, name: $(word)Still, word: $word}]
)");
    child.tap("start");
    tapCard(child, "cat", true);
    child.awaitTurn();
    // This card is tapped by its node name, as it belongs to the second scene and not to the row
    // of answer cards.
    child.tap("Choin");
    child.until([&] { return child.sees("End"); });
    child.wait(1);
    EXPECT_TRUE(child.sees("catStill") && !child.sees("dogStill"));
    EXPECT_EQ(child.textOf("Caption"), "A cat.");
    // Six seconds after the end board opened, the second still has replaced the first, in the same
    // five-second steps as the videos.
    child.wait(5);
    EXPECT_TRUE(!child.sees("catStill") && child.sees("dogStill"));
    EXPECT_EQ(child.textOf("Caption"), "A .... ");
    EXPECT_FALSE(child.get<VideoPlayer>("Replay").isOpen());
    child.wait(7);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

} // namespace
} // namespace lessons
