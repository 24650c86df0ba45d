/*
 * Plays four word-button lessons and checks for each what happens to a found word, to one given
 * away after two misses, and at the end. The lessons differ in their timing, in whether the review
 * covers single words, pairs or nothing, and in when the host is told. Checks common to two of
 * them sit in expectGivenAway, which takes the differences as a GivingUp; smaller helpers find out
 * which figure is in sight or speaking. Other tests build short lessons from inline text for
 * optional companions. A tap or the end page is noted first, and the waits after it run in the
 * order in which the lesson acts.
 */
#include "StepPlay.h"
#include "core/events/ZQKEvent.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kKitchen = "gamespre_PreStarters0111";
constexpr int kFood = 4;

/// Waits for the sentence of that word, and returns the seconds waited.
float untilSentence(Playtest& child, const std::string& word) {
    // The clip of the sentence goes by the bare word, and the comparison is exact, so the clip
    // with " alone" after it does not end the wait. A sentence that is already the latest sound
    // does.
    return child.until([&] { return child.sounds().back() == word; });
}

/// How a lesson gives a word away, in seconds from the second miss.
struct GivingUp {
    // With the word egg and " alone" here, the latest sound after a miss must be "egg alone".
    std::string missSays; ///< What follows the wanted word in the clip that a miss plays.
    float retry;          ///< From the first miss to the next try.
    float cheers;         ///< To the right-answer sound.
    float lands;          ///< To the word in its place, as `hasLanded` sees it.
    float goesOn;         ///< To the next question.
};

/// Misses twice, and watches the word given away without the sound of a found one. `afterMiss` looks at the lesson
/// after the first miss.
void expectGivenAway(
    Playtest& child, const std::string& word, const GivingUp& times, const std::function<bool()>& hasLanded,
    const std::function<void()>& afterMiss = [] {}) {
    // The steps follow the lesson's own order. The cheer, the landing and the next question all
    // count from the second miss, and each wait starts where the last one stopped, so the three
    // times have to rise.
    child.tapOtherThan(word);
    EXPECT_EQ(child.sounds().back(), word + times.missSays) << "a miss says the wanted word";
    // Runs before the wait for the retry, while the lesson still shows its reaction to the miss,
    // such as a sad face.
    afterMiss();
    EXPECT_NEAR(child.awaitTurn(), times.retry, kStepSlack);
    child.tapOtherThan(word);
    const float missed = child.now();
    child.until("sound yes");
    EXPECT_NEAR(child.now() - missed, times.cheers, kStepSlack) << "giving up sounds right";
    // Counted between the cheer and the landing, so a landing sound is the only thing that could
    // change the number.
    const int sweeps = child.countOf("sound effect");
    child.until(hasLanded);
    EXPECT_NEAR(child.now() - missed, times.lands, kStepSlack);
    EXPECT_EQ(child.countOf("sound effect"), sweeps) << "no landing sound for a word that was given";
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, times.goesOn, kStepSlack);
}

TEST(PreStarters0111, EachWordFliesToItsPlaceAndAnAllRightRunTellsTheHost) {
    Playtest child(kKitchen);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    List<std::string> words;
    for (int i = 0; i < kFood; ++i) {
        const float asked = child.now();
        // Waits for the word to be spoken, which ends the first 1.5 s of a question; the check
        // below measures that.
        const std::string word = child.wordHeard();
        words.push_back(word);
        EXPECT_NEAR(child.now() - asked, 1.5F, kStepSlack);
        // The beginning stops at "a", so it fits a sentence with "an" as well.
        EXPECT_THAT(child.textOf("Prompt/Label"), testing::StartsWith("I can see a"));
        EXPECT_THAT(child.textOf("Prompt/Label"), testing::EndsWith(word + "."));
        EXPECT_EQ(child.get<Animator>("Window").state(), "DoorOpen");
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), word + " alone");
        EXPECT_TRUE(child.heard("yes"));
        EXPECT_EQ(child.get<Animator>("Asker").state(), "smile");
        // The tap has just played the other clip of this word, so the wait ends only when the
        // whole sentence is said again.
        untilSentence(child, word);
        EXPECT_NEAR(child.now() - tapped, 2, kStepSlack) << "the sentence again as the word lands";
        EXPECT_FALSE(child.sees("Cards/" + word));
        child.until([&] { return child.get<Animator>("Window").state() == "DoorClose"; });
        EXPECT_NEAR(child.now() - tapped, 3, kStepSlack);
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        // The last word leads to the end page, which comes 5 s after the tap; between two
        // questions it is 3.75 s.
        EXPECT_NEAR(child.now() - tapped, i + 1 < kFood ? 3.75F : 5, kStepSlack);
    }

    untilEnd(child);
    const float ended = child.now();
    for (int i = 0; i < kFood; ++i) {
        child.until([&] { return child.textOf("Recap/Label").ends_with(words[i] + "."); });
        // Eight seconds for each word after a first second: the third, i = 2, is due at 17 s. Its
        // card is not in sight yet at that moment, and is looked for again 2 s later.
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        EXPECT_FALSE(child.sees(words[i] + " card")) << "it pops up from nothing";
        child.wait(2);
        EXPECT_TRUE(child.sees(words[i] + " card"));
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 8 * kFood + 3, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_FALSE(child.sees("Crying"));
    // Waits long enough for a second ending to show itself before the calls are compared with
    // exactly one.
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PreStarters0111, TheSecondMissPlacesTheWordAndOnlyFoundOnesAreReviewed) {
    Playtest child(kKitchen, {.seed = 3});
    child.tap("start");
    const std::string revealed = nextWord(child);
    // The sentence marks the landing here. From the second miss the cheer comes at 2.5 s, the
    // sentence 2 s later, and the next question at 6.25 s.
    expectGivenAway(
        child, revealed, {" alone", 2.5F, 2.5F, 4.5F, 6.25F}, [&] { return child.sounds().back() == revealed; },
        [&] { EXPECT_EQ(child.get<Animator>("Asker").state(), "sad"); });
    EXPECT_NEAR(untilSeen(child, "Cards/" + revealed), 2, kStepSlack) << "every card comes back";

    const List<std::string> found = findWords(child, kFood - 1);
    untilEnd(child);
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    // Only the three found words are reviewed, so the button comes after 8 * 3 + 3 = 27 s; a run
    // without a miss takes 35 s.
    EXPECT_NEAR(untilSeen(child, "replay"), 8 * (kFood - 1) + 3, kStepSlack);
    EXPECT_TRUE(child.sees("Crying"));
    EXPECT_TRUE(child.sees(found[0] + " card"));
    EXPECT_FALSE(child.sees(revealed + " card"));
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

/// The apple and then the egg, said by two speakers, and a car that they ride into.
Playtest talkersAndCar() {
    // The cards, the seats and their way points are matched by position in their lists: the apple
    // is first and belongs to Seat0, the egg to Seat1. The first speaker's bubble has a fixed
    // question, while the second one's label starts without text and is filled with the sentence
    // of the item.
    return Playtest::fixture(R"(
- use: theme/steps/placed-words
  controller: PreStarters01_11
  title: Shopping
  words: [apple, egg]
  sentence: It is {a word}.
  settings: {lockPosRandom: true}
  companions:
    ControlSpeak: {contents: [Asks, Answers], baby: [First, Second], babyEnds: [First, Second], contentEnds: [Asks, Answers]}
    MoveToCar: {Item: [Cards/*], Pos: [Car/*/In], pos1: [Car/*/Leave], pos2: [Car/*/Arrive], shopCar: Car}
  play:
    - {name: First, Animator: {states: {none: {}, speak: {}, smile: {}, sad: {}}}, children: [{name: Asks, size: [200, 40], Label: {text: What is it?}}]}
    - {name: Second, Animator: {states: {none: {}, speak: {}, smile: {}, sad: {}}}, children: [{name: Answers, size: [300, 40], Label: {}}]}
    - name: Car
      at: [420, -200]
      children:
        - for: spot in [-30, 30]
          name: $('Seat' + index)
          children: [{name: In, at: [$spot, 0]}, {name: Leave, at: [-200, 300]}, {name: Arrive, at: [0, 200]}]
)");
}

TEST(PreStarters0111, TwoSpeakersTakeTurnsAndTheAnswerRidesIntoTheCar) {
    auto child = talkersAndCar();
    child.tap("start");
    child.awaitTurn();
    const float asked = child.now();
    const std::string first = EventCheck::CurrentName;
    // Both words begin with a vowel, so "an" is right whichever of them is asked first.
    const std::string sentence = "It is an " + first + ".";
    EXPECT_EQ(child.get<Animator>("First").state(), "speak");
    EXPECT_EQ(child.get<Animator>("Second").state(), "none");
    EXPECT_EQ(child.textOf("Answers"), sentence);
    // The question runs on a clock of its own: the sentence is heard at 1.5 s, the second speaker
    // takes over at 3 s and falls silent at 5 s, all counted from its opening.
    untilSentence(child, first);
    EXPECT_NEAR(child.now() - asked, 1.5F, kStepSlack);
    child.until([&] { return child.get<Animator>("Second").state() == "speak"; });
    EXPECT_NEAR(child.now() - asked, 3, kStepSlack);
    EXPECT_EQ(child.get<Animator>("First").state(), "none");
    child.until([&] { return child.get<Animator>("Second").state() == "none"; });
    EXPECT_NEAR(child.now() - asked, 5, kStepSlack);

    // Looked up before the tap and kept as a reference, because the card moves under the car later
    // and its path below Cards no longer leads to it.
    Node& card = child.node("Cards/" + first);
    child.tap(first);
    const float tapped = child.now();
    EXPECT_EQ(child.get<Animator>("First").state(), "smile");
    EXPECT_EQ(child.get<Animator>("Second").state(), "smile");
    // The change of parent marks the start of the ride. The card has to stay in sight for it, and
    // is in its seat 1.6 s later.
    child.until([&] { return card.parent()->name() == "Car"; });
    EXPECT_NEAR(child.now() - tapped, 3.5F, kStepSlack) << "it lands, and then waits before it rides";
    EXPECT_TRUE(card.isVisible());
    child.wait(1.6F);
    // The seat goes with the word's position in the list and not with the order of asking, so it
    // is chosen by name.
    const Vec3 seat = child.node(first == "apple" ? "Seat0/In" : "Seat1/In").position();
    EXPECT_NEAR(card.position().x, seat.x, 0.5F);
    EXPECT_NEAR(card.position().y, seat.y, 0.5F);

    // The inner call runs first and waits for the second question, which is then given away. That
    // leaves the first word as the only one for the review.
    missTwice(child, nextWord(child));
    untilEnd(child);
    // The third star sound is the point from which the sentence in the review is timed.
    child.until([&] { return child.heard("star") && child.countOf("sound star") == 3; });
    // The second question has put its own sentence in this bubble since, so finding the first one
    // again shows that the review has set it.
    EXPECT_EQ(child.textOf("Answers"), sentence) << "the review says the found one";
    EXPECT_NEAR(untilSentence(child, first), 1.5F, kStepSlack);
}

constexpr const char* kPets = "gamesst1_Starters0105";
// The order has to be that of the lesson's items, because the names of the speakers are made from
// a word's position here.
const List<std::string> kPetWords{"cat", "dog", "fish", "bird"};

/// Which of the item's two speakers is in sight: the boy, the girl or nobody.
std::string speakerOf(Playtest& child, const std::string& word) {
    // Boys are numbered from 0, and the girls go on after the last boy. The fish is item 2 of
    // four, so its speakers are boy2 and girl6.
    const int item = static_cast<int>(std::ranges::find(kPetWords, word) - kPetWords.begin());
    if (child.sees(concat("boy", item))) {
        return "boy";
    }
    return child.sees(concat("girl", item + kPetWords.count())) ? "girl" : "";
}

TEST(Starters0105, AFoundWordStaysOnItsPlaceAndItsSpeakerComesBackInTheReview) {
    Playtest child(kPets);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    List<std::string> words;
    List<std::string> speakers;
    for (int i = 0; i < kFood; ++i) {
        const std::string word = child.wordHeard();
        words.push_back(word);
        EXPECT_EQ(child.textOf("Sentence/Label"), "I have got a " + word + ".");
        child.wait(2.1F);
        // Counted before the tap, so the landing must add exactly one.
        const int sweeps = child.countOf("sound effect");
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), word + " alone");
        EXPECT_TRUE(child.heard("yes"));
        child.until([&] { return !speakerOf(child, word).empty(); });
        EXPECT_NEAR(child.now() - tapped, 1, kStepSlack) << "a speaker as the word lands";
        EXPECT_EQ(child.countOf("sound effect"), sweeps + 1);
        // Either figure can belong to an item, so the one seen now is kept and compared with the
        // one in the review.
        speakers.push_back(speakerOf(child, word));
        // The speaker comes with the landing at 1 s and stays 2 s. The card is on its place all
        // this time and remains there, unlike in the kitchen lesson, where it goes.
        child.until([&] { return speakerOf(child, word).empty(); });
        EXPECT_NEAR(child.now() - tapped, 3, kStepSlack) << "and gone after its time";
        EXPECT_TRUE(child.sees("Cards/" + word)) << "the card stays on its place";
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        EXPECT_NEAR(child.now() - tapped, i + 1 < kFood ? 3.75F : 5, kStepSlack);
    }

    untilEnd(child);
    const float ended = child.now();
    for (int i = 0; i < kFood; ++i) {
        child.until("Sentence/Label I have got a " + words[i]);
        EXPECT_NEAR(child.now() - ended, 8 * i + 1, kStepSlack);
        child.until([&] { return !speakerOf(child, words[i]).empty(); });
        // The sentence comes first, and its speaker 2.5 s after it: for the second word, i = 1,
        // that is at 9 s and at 11.5 s.
        EXPECT_NEAR(child.now() - ended, 8 * i + 3.5F, kStepSlack);
        EXPECT_EQ(speakerOf(child, words[i]), speakers[i]) << "the same speaker as in play";
    }
    untilSeen(child, "replay");
    EXPECT_NEAR(child.now() - ended, 8 * kFood + 3, kStepSlack);
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters0105, TheSecondMissPlacesTheWordQuietlyAndLeavesItOutOfTheReview) {
    Playtest child(kPets, {.seed = 5});
    child.tap("start");
    const std::string revealed = nextWord(child);
    child.tapOtherThan(revealed);
    EXPECT_EQ(child.sounds().back(), revealed + " alone");
    EXPECT_NEAR(child.awaitTurn(), 0.5F, kStepSlack);
    child.tapOtherThan(revealed);
    const float missed = child.now();
    // Counted after the second miss, so the clip of that tap is already in the number. It must be
    // unchanged when the speaker appears 4.5 s later.
    const int sounds = static_cast<int>(child.sounds().size());
    child.until([&] { return !speakerOf(child, revealed).empty(); });
    EXPECT_NEAR(child.now() - missed, 4.5F, kStepSlack);
    EXPECT_EQ(static_cast<int>(child.sounds().size()), sounds) << "giving up is silent";
    EXPECT_TRUE(child.sees("Cards/" + revealed));
    child.awaitTurn();
    EXPECT_NEAR(child.now() - missed, 6.25F, kStepSlack);

    findWords(child, kFood - 1);
    untilEnd(child);
    EXPECT_EQ(child.textOf("replay"), "TryAgain");
    EXPECT_NEAR(untilSeen(child, "replay"), 8 * (kFood - 1) + 3, kStepSlack);
    EXPECT_TRUE(child.sees("Crying"));
    EXPECT_FALSE(child.sees(revealed + " card"));
    child.wait(5);
    // The sorry figure and the speaker still in sight stand apart.
    const auto part = [&](const std::string& figure, std::string_view of) -> const Node& {
        // Builds the path to one part of a figure. The written return type matters: without it the
        // lambda would return the node by value and not a reference to the one on the stage.
        return child.node(concat(figure, "/Puppet/PuppetFigure/", of));
    };
    // Goes through both speakers of every item with the numbering of speakerOf: 0 to 3 are boys
    // and 4 to 7 are girls.
    for (int speaker = 0; speaker < 2 * kPetWords.count(); ++speaker) {
        const std::string name = concat(speaker < kPetWords.count() ? "boy" : "girl", speaker);
        for (const std::string_view its :
             {"PuppetBody/PuppetTrunk", "PuppetBody/PuppetHead/PuppetFace", "PuppetLegLeft", "PuppetLegRight"}) {
            for (const std::string_view sorrys : {"PuppetBody/PuppetTrunk", "PuppetBody/PuppetHead/PuppetFace"}) {
                // The overlap is worked out only for a speaker in sight. The figures are compared
                // part by part, so empty space around them does not count as touching.
                EXPECT_FALSE(child.sees(name) && overlapOnScreen(part("Crying/Mascot", sorrys), part(name, its)))
                    << "the sorry figure's " << sorrys << " stands in " << name << "'s " << its;
            }
        }
    }
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Starters0105, AShowOfTheThingsPutsTheFirstStepOffAndASilentSceneSaysNothing) {
    auto child = Playtest::fixture(R"(
- use: theme/steps/placed-words
  controller: Starters01_05
  title: Pets
  words: [cat, dog]
  settings: {noneBeginSound: true}
  companions: {ShowItem: {items: [Show/*], ShowGameObject: Show}}
  over: [{name: Show, children: [{name: One}, {name: Two}]}]
)");
    child.tap("start");
    EXPECT_TRUE(child.sees("Show"));
    // The show of the two things takes up the start, so the first question opens after 2.5 s and
    // not after the usual 1 s.
    EXPECT_NEAR(child.awaitTurn(), 2.5F, kStepSlack);
    child.wait(3);
    EXPECT_FALSE(child.heard("cat"));
    EXPECT_FALSE(child.heard("dog"));
    const std::string word = EventCheck::CurrentName;
    child.tap(word);
    // The setting silences the opening of a question only; a tap still says its word.
    EXPECT_TRUE(child.heard(word + " alone"));
}

constexpr const char* kToyShop = "gamesst1_Starters0109";

/// The speaker whose bubble has the text, or nobody.
std::string speakerSaying(Playtest& child, const std::string& text) {
    for (const char* speaker : {"Boy", "Girl"}) {
        // The whole text has to match, so a bubble with the gap and one with the word filled in
        // are told apart.
        if (child.textOf(concat(speaker, "/Says/Bubble/Label")) == text) {
            return speaker;
        }
    }
    return "";
}

TEST(Starters0109, SpeakersTakeTurnsByTheItemAndAnAllRightRunTellsTheHostAtOnce) {
    Playtest child(kToyShop);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    const List<std::string> toys{"robot", "kite", "ball", "teddy"};
    for (int i = 0; i < kFood; ++i) {
        const std::string word = EventCheck::CurrentName;
        // The speaker depends on the word's position in this list and not on the question's
        // number: robot and ball are 0 and 2 and go to the boy, kite and teddy to the girl.
        const int item = static_cast<int>(std::ranges::find(toys, word) - toys.begin());
        const std::string speaker = item % 2 == 0 ? "Boy" : "Girl";
        EXPECT_EQ(child.sounds().back(), word + " sentence");
        EXPECT_EQ(speakerSaying(child, "I want a ____."), speaker);
        child.wait(2.6F);
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), word);
        EXPECT_EQ(child.get<Animator>(speaker + "/Figure").state(), "smile");
        // The tap comes while the bubble is still fading in: it is hidden all the same, until the word lands.
        bool gapInSight = false;
        // The condition does two jobs. On each look it notes whether the sentence with the gap is
        // in sight, and a single sighting stays noted; it ends the wait once the same speaker has
        // the full sentence.
        child.until([&] {
            gapInSight = gapInSight || child.seesText("I want a ____.");
            return speakerSaying(child, "I want a " + word + ".") == speaker;
        });
        EXPECT_FALSE(gapInSight) << "the bubbles are hidden at the tap";
        EXPECT_NEAR(child.now() - tapped, 2, kStepSlack);
        EXPECT_EQ(child.sounds().back(), word + " sentence");
        EXPECT_FALSE(child.sees("Cards/" + word));
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        // This lesson takes 7 s from the tap to the next question and to the end page alike, so
        // the last word needs no value of its own.
        EXPECT_NEAR(child.now() - tapped, 7, kStepSlack);
    }
    untilEnd(child);
    EXPECT_NEAR(untilSeen(child, "replay"), 0, kStepSlack) << "nothing is reviewed";
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    child.wait(10);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters0109, ARevealedWordEndsOnPlayAgainWithoutTellingTheHost) {
    Playtest child(kToyShop, {.seed = 6});
    child.tap("start");
    const std::string revealed = nextWord(child);
    // Noted before any miss, because the star moves to a word that is found and must not move for
    // one that is given away.
    const Vec3 star = child.node("Star").position();
    // Nothing is spoken that would mark the landing alone, so the card going out of sight is used
    // for it.
    expectGivenAway(child, revealed, {"", 2.5F, 2.5F, 4.5F, 9.5F}, [&] { return !child.sees("Cards/" + revealed); });
    EXPECT_EQ(child.node("Star").position(), star) << "no marker for a word that was given";

    findWords(child, kFood - 1);
    untilEnd(child);
    EXPECT_NEAR(untilSeen(child, "replay"), 0, kStepSlack);
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    EXPECT_FALSE(child.sees("Crying"));
    child.wait(10);
    // One word given away is enough for the host to be told nothing, even though the other three
    // were found.
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

constexpr const char* kLikes = "gamesst1_Starters0108";
// Two neighbours make a pair: items 0 and 1 belong to the first name below, 2 and 3 to the second,
// so an item's pair is its position divided by two.
const List<std::string> kLiked{"carrots", "bananas", "bones", "fish"};
const List<std::string> kPairs{"Rabbit and monkey", "Dog and cat"};

TEST(Starters0108, PairsEndOnTheirWinSceneAndTheReviewGoesByPairs) {
    Playtest child(kLikes);
    child.tap("start");
    EXPECT_NEAR(child.awaitTurn(), 1, kStepSlack);
    for (int item = 0; item < kFood; ++item) {
        const std::string& word = kLiked[item];
        // The pairs are worked out from the loop's number, which holds only if the questions come
        // in this order.
        ASSERT_EQ(*EventCheck::CurrentName, word) << "the items keep their order";
        EXPECT_TRUE(child.sees(word + " picture"));
        EXPECT_THAT(child.textOf("Before"), testing::EndsWith("likes ____."));
        child.tap(word);
        const float tapped = child.now();
        EXPECT_EQ(child.sounds().back(), word) << "the tapped word is said";
        child.until("sound " + word + " sentence");
        EXPECT_NEAR(child.now() - tapped, 1.6F, kStepSlack);
        EXPECT_THAT(child.textOf("Before"), testing::EndsWith("likes " + word + "."));
        EXPECT_TRUE(child.node("Sparkles").isVisible());
        // Odd items complete a pair. Its scene comes 4 s after the landing, at 5.6 s, and reads
        // the earlier word first and this one 2 s later.
        if (item % 2 == 1) {
            const std::string& pair = kPairs[item / 2];
            untilSeen(child, pair);
            EXPECT_NEAR(child.now() - tapped, 5.6F, kStepSlack);
            EXPECT_EQ(child.sounds().back(), kLiked[item - 1]) << "both of the pair are read again";
            child.until([&] { return child.sounds().back() == word; });
            EXPECT_NEAR(child.now() - tapped, 7.6F, kStepSlack);
        }
        child.until([&] { return ZQKEvent::Gamelock || hasEnded(child); });
        const bool isLast = item + 1 == kFood;
        // The first word of a pair takes 4.6 s and the second 9.6 s because of the scene. The very
        // last one needs 2 s more before the end page, 11.6 s in all.
        EXPECT_NEAR(child.now() - tapped, (item % 2 == 1 ? 9.6F : 4.6F) + (isLast ? 2 : 0), kStepSlack);
        EXPECT_FALSE(child.sees(kPairs[item / 2]));
        EXPECT_FALSE(child.node("Sparkles").isVisible());
    }

    const float ended = child.now();
    for (int pair = 0; pair < 2; ++pair) {
        child.until([&] { return child.sounds().back() == kLiked[2 * pair]; });
        // A pair gets 12 s, with its words 3 s apart: the second pair is read at 13 s and at 16 s
        // after the end page.
        EXPECT_NEAR(child.now() - ended, 12 * pair + 1, kStepSlack);
        EXPECT_TRUE(child.node(kPairs[pair] + " card").isShown());
        child.until([&] { return child.sounds().back() == kLiked[2 * pair + 1]; });
        EXPECT_NEAR(child.now() - ended, 12 * pair + 4, kStepSlack);
    }
    EXPECT_GT(child.node("Board").position().x, 800) << "the board has slid away";
    untilSeen(child, "replay");
    // Four items make 12 * 4 + 1.5 = 49.5 s, so the button comes long after the second pair has
    // been read.
    EXPECT_NEAR(child.now() - ended, 12 * kFood + 1.5F, kStepSlack) << "a card's time for every item, not every pair";
    EXPECT_NEAR(child.until("host"), 0.5F, kStepSlack);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Starters0108, ARevealAfterThreeSecondsStillEndsThePairAndTheHostIsTold) {
    Playtest child(kLikes);
    child.tap("start");
    child.awaitTurn();
    // The first question wants the carrots, so this and the fish below are its two misses.
    child.tap("bones");
    EXPECT_EQ(child.sounds().back(), "bones");
    EXPECT_NEAR(child.awaitTurn(), 3, kStepSlack);
    child.tap("fish");
    const float missed = child.now();
    child.until("sound yes");
    EXPECT_NEAR(child.now() - missed, 3, kStepSlack) << "giving up sounds right";
    EXPECT_EQ(child.sounds().back(), "carrots");
    // Counted after the cheer, so that a sound at the landing would be noticed.
    const int sweeps = child.countOf("sound effect");
    child.until("sound carrots sentence");
    EXPECT_NEAR(child.now() - missed, 4.6F, kStepSlack);
    EXPECT_FALSE(child.node("Sparkles").isVisible());
    EXPECT_EQ(child.countOf("sound effect"), sweeps);
    child.awaitTurn();
    // The 4.6 s of a right answer with the 3 s before giving up added in front.
    EXPECT_NEAR(child.now() - missed, 7.6F, kStepSlack);

    // The bananas complete the first pair. Both of its words have been given away by now, and its
    // scene has to come all the same.
    missTwice(child, "bananas");
    untilSeen(child, "Rabbit and monkey");
    findWords(child, 2);
    untilEnd(child);
    untilSeen(child, "replay");
    // Two words were missed, yet the button has the label of a run without misses and no crying
    // figure appears: this lesson has a single ending.
    EXPECT_EQ(child.textOf("replay"), "replay");
    EXPECT_FALSE(child.sees("Crying"));
    child.wait(1);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game")) << "the one ending tells the host whatever happened";
}

TEST(Starters0108, ASceneSlidesAsideAndBackWhenItFirstAppears) {
    auto child = Playtest::fixture("- {name: Picture, at: [100, 20], Starters01_08.SceneMove: {type: 1}}");
    // Starts at the picture's resting place and keeps the smallest value seen, since the turning
    // point falls somewhere inside the wait.
    float farthest = 100;
    child.until(
        [&] {
            // The condition is used to look at the picture again and again: it records the
            // position each time and stops the wait only once 2.1 s have passed.
            farthest = std::min(farthest, child.node("Picture").localPosition().x);
            return child.now() > 2.1F;
        },
        3);
    // The picture goes 480 to the left of its place at 100, to -380, and is then back where it
    // started, with its height unchanged.
    EXPECT_NEAR(farthest, -380, 1);
    EXPECT_NEAR(child.node("Picture").localPosition().x, 100, 1);
    EXPECT_NEAR(child.node("Picture").localPosition().y, 20, 1);
}

} // namespace
} // namespace lessons
