/*
 * Builds a three-picture quiz from a YAML scene and plays it under different settings. quizWith
 * makes the scene, tapCard waits for the turn and taps a picture, and feels reads which mood the
 * mascot shows. The questions come in the fixed order cat, dog, pig, so each test knows which tap
 * is right. The tests cover a finished quiz with one mistake, a game lost by hearts and the
 * movement of a right picture.
 */
#include "core/data/DataEditorMore.h"
#include "effects/boards/EndGame.h"
#include "effects/characters/Moods.h"
#include "support/Playtest.h"

// The lesson's sample is played with its video board, in VideoTVTest. Here it has all of its optional pieces instead.
namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrames = 0.06F;

// The argument is pasted into the settings mapping after a comma, so it must be a list of "key:
// value" pairs. ISNORANDOM stays on because the tests rely on the question order.
Playtest quizWith(std::string_view settings) {
    return Playtest::fixture(concat(R"(
- use: theme/item-event
  controller: Starters02_20_video
  title: Pets
  settings: {Pos: [[0, 268], [-420, 260], [0, 220], [-420, -280]], ISNORANDOM: true, isVideo: false, )",
                                    settings, R"(}
  companions: {EffectChange: {effect: Effect, posEffect: EffectEnd}}
  ItemGame: [Prompt, Prompt, Prompt, Lives, Prompt, Hints, Cue]
  wordLists:
    contents: [cat, dog, pig]
    Words: [{word: A}, {word: A}, {word: A}]
    scenes: [Scenes/*]
    image: [Cards/*]
    clip: [{clipEffect: {use: theme/sound/effects}, clipOne: {for: "word in ['cat', 'dog', 'pig']", value: say:$word}}]
  play:
    - {name: Scenes, children: [{for: i in range(3), name: Scene}]}
    - {use: theme/ui/text, name: Prompt, at: [0, -200], TextEffect: {}}
    - {name: Lives, children: [{use: theme/ui/text, text: "3"}]}
    - {name: Hints, children: [{name: Holder, children: [{name: Hint, hidden: true}]}, {name: Spare}]}
    - {name: Cue, SoundRead: {}, children: [{name: Blink}]}
    - {use: theme/ui/sweep}
    - name: Cards
      children: [{for: i in range(3), use: theme/ui/card, word: cat, name: Touch, at: [$(i * 220 - 220), 0], ItemClick: {}}]
  end: {use: theme/pages/page, EndGame: {}, Brige: {}}
)"));
}

// Indexes wordLists.image, so the order must follow the contents list: cat, dog, pig.
enum Card { kCat, kDog, kPig };

Node& tapCard(Playtest& child, Card which) {
    child.awaitTurn();
    Node& card = child.find<DataEditorMore>().wordLists.image[which]->node();
    child.tap(card);
    return card;
}

bool feels(Playtest& child, MoodHolder::Mood mood) {
    return child.find<pimzo>().childs[mood]->isShown();
}

TEST(ThreePictureQuiz, TheEggsShowTheShareOfFirstTriesAndTellTheHost) {
    auto child = quizWith("isCheckPoint: false, isHeart: true");
    child.tap("start");
    EXPECT_NEAR(child.until([&] { return child.node("Effect").localPosition().x < 0; }), 1.5, kFrames) << "the sweep";
    EXPECT_NEAR(child.awaitTurn(), 3, kFrames);
    EXPECT_TRUE(child.sees("Owner")) << "on the mascot's bar";

    tapCard(child, kDog);
    EXPECT_TRUE(feels(child, MoodHolder::kSad));
    child.wait(1.2F);
    EXPECT_EQ(child.textOf("Lives"), "2");
    EXPECT_TRUE(child.node("Hint").isShown());

    tapCard(child, kCat);
    EXPECT_TRUE(feels(child, MoodHolder::kHappy));
    EXPECT_FALSE(child.node("Hint").isShown());
    EXPECT_EQ(child.textOf("Prompt"), "A cat.");
    EXPECT_NEAR(child.awaitTurn(), 5.5 + 3, kFrames);
    tapCard(child, kDog);
    tapCard(child, kPig);

    EXPECT_NEAR(child.until("sound win"), 5.5, kFrames);
    // The cat was missed once before it was found, so 2 of 3 questions count as first tries.
    EXPECT_FLOAT_EQ(child.find<EndGame>().percent, 2.F / 3);
    child.wait(20);
    EXPECT_TRUE(child.seesText("Well done!"));
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(ThreePictureQuiz, TheLastHeartEndsItAndSilencesTheReadingLoop) {
    auto child = quizWith("IsLoopSound: true, NumberHeart: 2, isPimzo: false");
    child.tap("start");
    child.wait(4);
    EXPECT_EQ(child.countOf("sound cat"), 1);
    EXPECT_NEAR(child.until([&] { return child.node("Blink").isShown(); }), 1, kFrames);
    EXPECT_EQ(child.countOf("sound cat"), 2);

    tapCard(child, kDog);
    // With two hearts, these two mistakes in the cat's turn use up both.
    tapCard(child, kPig);
    EXPECT_NEAR(child.until("sound gameover"), 1, kFrames);
    child.wait(20);
    EXPECT_TRUE(child.seesText("Game over"));
    // The two readings from before the mistakes must stay the only ones, though 20 s have passed.
    EXPECT_EQ(child.countOf("sound cat"), 2);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(ThreePictureQuiz, APictureThatStaysOnTheCollectorSwellsOnce) {
    auto child = quizWith("isShowYes: true");
    child.tap("start");
    const Node& card = tapCard(child, kCat);
    // Catches the card in mid-swell, already on the prompt's spot and about 1.15 times its size; 3
    // s later it must be exactly 1 again and still visible.
    child.wait(1.F / 3 + 0.25F);
    EXPECT_EQ(card.localPosition(), child.node("Prompt").localPosition());
    EXPECT_NEAR(card.localScale().x, 1.15, 0.03);
    child.wait(3);
    EXPECT_EQ(card.localScale().x, 1);
    EXPECT_TRUE(card.isVisible());
}

} // namespace
} // namespace lessons
