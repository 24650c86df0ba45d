/*
 * Plays the review lessons whose items are more than plain pictures, such as melons, balls, a
 * claw, cards and a shop, with the taps and waits of a child. A test starts its game and answers
 * mainly through helpers that first wait for an open question, then reads texts, positions and
 * visibility off the stage. Hearts are the running account: where a test ends in expectWin, the
 * number given there is what its deliberate mistakes must have left.
 */
#include "ReviewPlay.h"
#include "effects/claw/LineTip.h"
#include "effects/shop/Buy.h"
#include "engine/ui/Canvas.h"

namespace lessons::reviewtest {
namespace {

TEST(ReviewKinds, TwoWordsAreAskedInTurnInHalfAsManyQuestions) {
    Playtest child("gamespre_ReviewTwoWords");
    start(child);
    for (int round = 0; round < 2; ++round) {
        awaitQuestion(child);
        const std::string sentence = child.find<ReviewGame>().sentence();
        const std::string first = sentence.substr(8, 3);
        const std::string second = sentence.substr(18, 3);
        EXPECT_EQ(child.textOf("sub"), "I see a ...  and a ... .");
        // Whatever is not the first word is a miss here, be it the second word's own picture. One
        // heart goes in each of the two rounds, hence the 3 at the end.
        miss(child, first, "DouleTouch");
        choose(child, first, "DouleTouch");
        child.wait(1);
        EXPECT_EQ(child.textOf("sub"), "I see a " + first + " and a ... .");
        EXPECT_EQ(child.node("Arrow").anchoredPosition(), Vec3(140, 40));
        choose(child, second, "DouleTouch");
        child.wait(1);
        EXPECT_EQ(child.textOf("sub"), sentence);
        EXPECT_FALSE(child.sees("Arrow"));
    }
    expectWin(child, "3");
}

TEST(ReviewKinds, MelonsBreakRightOrWrongAndAreWholeForTheNextQuestion) {
    Playtest child("gamespre_ReviewMelons");
    start(child);
    EXPECT_EQ(child.textOf("sub"), "...  is a farmer.");
    choose(child, "She", "Melon");
    // Tapped at once, without the wait that choose makes, while the wrong melon is being judged.
    // It must stay whole, and only one heart may go.
    child.tap("It/Melon");
    child.wait(0.3F);
    EXPECT_FALSE(child.sees("She/Melon/Whole"));
    EXPECT_TRUE(child.sees("It/Melon/Whole"));

    choose(child, "He", "Melon");
    child.until("He is a farmer.");
    awaitQuestion(child);
    EXPECT_TRUE(child.sees("She/Melon/Whole"));
    choose(child, "She", "Melon");
    choose(child, "It", "Melon");
    expectWin(child, "4");
}

TEST(ReviewKinds, TheBallThatTellsTheTruthRollsAndANoLeadsToThePictures) {
    int noes = 0;
    int yeses = 0;
    // Whether a question tells the truth varies with the seed, so the two counters add up sixteen
    // questions and ask only that each case came up.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Playtest child("gamespre_ReviewBalls", {.seed = seed});
        start(child);
        for (const std::string animal : {"lion", "monkey", "zebra", "giraffe"}) {
            awaitQuestion(child);
            const bool isTrue = child.textOf("sub") == "Is it a " + animal + "?";
            const std::string right = isTrue ? "Yes/Ball" : "No/Ball";
            const std::string wrong = isTrue ? "No/Ball" : "Yes/Ball";
            // A wrong ball disappears but costs nothing: four are tapped in each game, and it is
            // still won with 5 hearts.
            child.tap(wrong);
            EXPECT_FALSE(child.sees(wrong));
            child.tap(right);
            // The second tap must not be taken as an answer to whatever comes next.
            child.tap(right);
            EXPECT_NEAR(child.until(isTrue ? "sound Yes, it is." : "sound No, it isn't."), 1, 0.1F);
            ++(isTrue ? yeses : noes);
            if (!isTrue) {
                awaitQuestion(child);
                EXPECT_EQ(child.textOf("sub"), "It is ... ");
                choose(child, animal);
            }
        }
        expectWin(child, "5");
    }
    EXPECT_GT(noes, 0);
    EXPECT_GT(yeses, 0);
}

TEST(ReviewKinds, YesIsRightWhereThereIsNoOtherQuestionToAsk) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        // All three sentences are the same, so there is no other one to ask about falsely, and Yes
        // has to be right under every seed.
        auto child = Playtest::fixture(gameOf("game", R"(
            settings: {Type: 1, isSub: true},
            sentences: [It is red., It is red., It is red.],
            data: {wordClip: [{clipOne: [Is it, Is it, Is it], clipTwo: [It is, It is, It is]}]},
            play: [{name: Yes, size: [90, 90], Image: {}, ItemClickStep: {}}])"),
                                       {.seed = seed});
        start(child);
        child.tap("Yes");
        child.tap("Yes");
        child.wait(10);
        // One step on from cat, the first word. Had the second tap counted as well, the game would
        // have passed dog.
        EXPECT_EQ(child.find<ReviewGame>().answer(), "dog");
    }
}

/// Aims and shoots with one tap, and runs until the claw is back.
void shootAt(Playtest& child, Vec2 point) {
    awaitQuestion(child);
    const LineTip& arm = child.find<LineTip>();
    child.tap(point);
    child.until([&arm] { return arm.typeAction == TypeDig::Stop; });
}

// The wait comes before the position is read, because an item still on its way would be aimed at
// where it no longer is.
Vec2 placeOf(Playtest& child, const std::string& word) {
    awaitQuestion(child);
    const Node& item = child.node(word + "/Dig");
    return worldToScreen(item, item.position());
}

void catchEach(Playtest& child, const List<std::string>& words) {
    for (const std::string& word : words) {
        shootAt(child, placeOf(child, word));
    }
}

TEST(ReviewKinds, TheClawCatchesWhatItIsAimedAtAndAnEmptyShotCostsNothing) {
    Playtest child("gamespre_ReviewClaw");
    start(child);
    const std::string other = child.sees("turtle/Dig") ? "turtle" : "octopus";
    shootAt(child, placeOf(child, other));
    child.wait(0.7F);
    EXPECT_NEAR(child.node(other + "/Dig").position().y, -3.5F, 0.01F);

    // Nothing hangs at this point. The 4 hearts are those left by the wrong catch before it, and
    // the same question is still open ten seconds later.
    shootAt(child, {1250, 400});
    child.wait(10);
    EXPECT_EQ(child.textOf("Hearts"), "4");
    EXPECT_EQ(child.textOf("sub"), "Catch the ... ") << "neither the aim nor the return has moved the game on";
    EXPECT_FALSE(child.sees("Intro"));

    catchEach(child, {"crab", "octopus", "turtle", "shrimp"});
    expectWin(child, "4");
}

void openPair(Playtest& child, const std::string& word) {
    choose(child, word + "-picture", "Card");
    child.tap(word + "-word/Card");
}

TEST(ReviewKinds, AWrongPairOfCardsIsJudgedOnceAndTurnsBack) {
    Playtest child("gamespre_ReviewCards");
    start(child);
    child.tap("apple-word/Card");
    child.tap("apple-word/Card");
    child.tap("banana-picture/Card");
    child.tap("banana-picture/Card");
    child.wait(1.3F);
    EXPECT_TRUE(child.seesText("apple") && child.sees("banana-picture/Card/Back"));
    child.tap("banana-picture/Card");
    child.tap("lemon-picture/Card");
    child.wait(6);
    // One heart for one wrong pair, although its cards were tapped twice each and two more taps
    // came while it was judged.
    EXPECT_EQ(child.textOf("Hearts"), "7");
    for (const char* card : {"apple-word", "banana-picture", "lemon-picture"}) {
        EXPECT_TRUE(child.sees(concat(card, "/Card/Front"))) << card;
    }

    openPair(child, "apple");
    // A further tap on a card already matched neither spoils the pair nor holds up its prize.
    child.tap("apple-word/Card");
    EXPECT_NEAR(child.until([&] { return child.sees("Prizes/apple"); }), 3, 0.15F);
    openPair(child, "banana");
    openPair(child, "lemon");
    expectWin(child, "7");
}

TEST(ReviewKinds, WithNoViewLimitEveryCardIsDealt) {
    auto child = Playtest::fixture(gameOf("cards", "settings: {NumberView: 0}"));
    start(child);
    const Data& data = child.find<ReviewGame>().data();
    EXPECT_THAT(data.images, testing::Each(testing::Truly([](Ref<Node> card) { return card->position().y < 100; })));
}

TEST(ReviewKinds, TheCustomerOrdersAndIsServedTheRightDrink) {
    Playtest child("gamespre_ReviewShop");
    start(child);
    EXPECT_TRUE(child.heard("I'd like some tea, please."));
    EXPECT_TRUE(child.sees("Items/tea/Touch/Pictures/tea"));
    EXPECT_FALSE(child.sees("Items/tea/Touch/Pictures/milk"));
    miss(child, "tea");
    child.wait(0.5F);
    // The reference is kept across the next answer, so that the smile is looked for on the same
    // customer who was sad, wherever _current points by then.
    const Animator& customer = *child.find<Buy>()._current;
    EXPECT_EQ(customer.state(), "sad");

    choose(child, "tea");
    child.wait(1.2F);
    EXPECT_EQ(child.node("Cup").position(), child.node("tea/Touch").position() + Vec3(0, -60));
    child.wait(1.5F);
    EXPECT_FALSE(child.sees("Cup/Glass"));
    EXPECT_EQ(customer.state(), "smile");
    EXPECT_EQ(child.textOf("sub"), "I'd like some tea.");
    for (const char* drink : {"milk", "coffee", "coke"}) {
        choose(child, drink);
    }
    expectWin(child, "4");
}

TEST(ReviewKinds, TheVideoVariantPlaysCardsAndTheClaw) {
    {
        auto child = Playtest::fixture(gameOf("cards", "controller: PreStarters01U08Video"));
        start(child);
        for (const char* word : {"cat", "dog", "pig"}) {
            openPair(child, word);
        }
        expectWin(child, "8");
    }
    auto child = Playtest::fixture(gameOf("claw", "controller: PreStarters01U08Video"));
    start(child);
    // The first question asks for the cat, so the first dog is a wrong catch. It costs a heart,
    // and the dog must still be there for its own question.
    catchEach(child, {"dog", "cat", "dog", "pig"});
    expectWin(child, "4");
}

} // namespace
} // namespace lessons::reviewtest
