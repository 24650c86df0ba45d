/*
 * Plays the spelling lessons ball by ball and checks the slots, the mark, the card, the sentence
 * and the times between them. The helpers read the state from the scene: slots and spelt give the
 * present word, asked finds the lit slot, and ballFor waits for the row and chooses a right or a
 * wrong ball. The first two tests and the last run over kLessons, where the expected times stand;
 * the others build small lessons with spellingLesson to try one setting or one faulty input. A
 * test has to wait for the turn before it reads the slots, since they belong to the word being
 * spelt.
 */
#include "core/events/LearnEvent.h"
#include "core/events/ZQKEvent.h"
#include "phonics/starters/cardPlay.h"

#include <numeric>

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

/// How a spelling lesson plays, measured from the child's taps.
struct Spelling {
    // The tests wait for these moments one after another on a clock that does not go back. In
    // every row the landing must therefore come before the mark's rest, and the copy before the
    // reading, as in 0.5, 1, 3.5 and 4.25 for the first lesson.
    const char* id;
    List<std::string> words;
    float firstOpen;      ///< From the start to the first letter asked.
    float firstHeard;     ///< From the start to the word's first reading, at a later tick of the loop.
    float landing;        ///< From a right ball to its letter in the slot.
    float rightToRest;    ///< From a right ball to the mark's rest.
    float rightToNext;    ///< From a right ball to the next letter asked.
    float wrongToRest;    ///< From a wrong ball to the mark's rest.
    float wrongToOpen;    ///< From a wrong ball to the input's reopening.
    float lastToCopy;     ///< From the word's last ball to the picture's copy in the card.
    float lastToReading;  ///< From the word's last ball to its reading.
    float lastToNextWord; ///< From the word's last ball to the next word's first letter.
    const char* sentence; ///< What the line reads as a word is done, where `*` is the word; or nothing, where the card
                          ///< shows the word.
    bool givesUp;         ///< The third miss on a letter gives it up.
    bool keepsLastBalls;  ///< The balls of the last word stay at the end.
};

// clang-format off
const Spelling kLessons[] = {
    {"phonicsstart_Spelling",       {"cat", "egg", "fox", "bus"},   2.75F, 6, 0.5F, 1, 3, 0.5F,  3.5F,  3.5F, 4.25F, 7.25F,  nullptr,                      false, true},
    {"phonicsstart_LetterByLetter", {"sun", "hen", "pig", "duck"},  4.5F,  6, 1,    3, 6, 3,     6,     7,    10,    16,     nullptr,                      false, true},
    {"gamesst2_Starters0204",       {"dog", "cat", "duck", "frog"}, 4.5F,  5, 0.5F, 1.25F, 4, 1.25F, 4.25F, 5,    6.5F,  13.25F, "I can see a * in the park.", true,  false},
    {"gamesst2_Starters0208",       {"cat", "fish", "bird", "dog"}, 4.5F,  6, 1,    2.5F, 6, 2.5F,  5.5F,  7,    8.5F,  18,     "I have a * at home.",        false, true},
};
// clang-format on

/// What the board writes as it shows each word.
constexpr const char* kCaption = "text Canvas/End/Caption/Label ";

Node& markOf(Playtest& child) {
    return child.node("Mark");
}

std::string markState(Playtest& child) {
    return markOf(child).get<Animator>()->state();
}

// Works for balls and slots alike, as both keep their label in child 0. It reads the text even
// when that child is hidden.
std::string letterOf(const Node& item) {
    return item.child(0).get<Label>()->text();
}

/// The word's slots, in the order of its letters.
std::vector<Node*> slots(Playtest& child) {
    // Child 0 of Slots is not a slot of the word and stays when the word is cleared, so "cat"
    // makes four children. Place 0 in the returned list is thus the node with sibling index 1.
    std::vector<Node*> found;
    for (const Ref<Node>& slot : child.node("Slots").children()) {
        if (slot->siblingIndex() > 0) {
            found.push_back(slot.get());
        }
    }
    return found;
}

/// The word that the slots spell.
std::string spelt(Playtest& child) {
    // The slots carry their letters from the start of the turn, hidden until filled, so this gives
    // the whole word before a ball is tapped. Lower case makes it comparable with the lesson's
    // word list.
    std::string word;
    for (const Node* slot : slots(child)) {
        word += lowerCase(letterOf(*slot));
    }
    return word;
}

/// The letter balls in the row.
std::vector<Node*> row(Playtest& child) {
    std::vector<Node*> balls;
    for (const Ref<Node>& ball : child.node("Letters").children()) {
        // Skips child 0 as in slots, and balls that are hidden or stand 1000 or more from the
        // middle, so what is left is what the child can see.
        if (ball->siblingIndex() > 0 && ball->isShown() && std::abs(ball->localPosition().x) < 1000) {
            balls.push_back(ball.get());
        }
    }
    return balls;
}

/// The asked slot: the one empty slot that is lit.
int asked(Playtest& child) {
    // In a slot, child 0 is the letter and child 1 the light. This relies on a single empty slot
    // being lit, so it cannot be used in a lesson with slotsLit, where all the empty ones are.
    // With none lit the test fails and the result is -1.
    const std::vector<Node*> word = slots(child);
    int found = -1;
    for (int place = 0; place < static_cast<int>(word.size()); ++place) {
        if (word[place]->child(1).isShown() && !word[place]->child(0).isShown()) {
            EXPECT_EQ(found, -1) << "one slot is lit at a time";
            found = place;
        }
    }
    EXPECT_NE(found, -1) << "a slot is lit";
    return found;
}

/// Waits for the row of three, and returns a ball of that letter or, with `rightly` false, of another.
Node& ballFor(Playtest& child, const std::string& letter, bool rightly, int avoid = -1) {
    child.until([&] { return row(child).size() == 3; });
    child.wait(0.4F);
    Node* chosen = nullptr;
    for (Node* ball : row(child)) {
        // The first match is taken whatever its index, and a later match replaces it unless it is
        // the one to avoid. For the first g of "egg", with avoid 2, ball 2 is taken and then
        // replaced by ball 3; for the second g, with avoid 3, ball 2 is kept.
        if ((letterOf(*ball) == letter) == rightly && (!chosen || ball->siblingIndex() != avoid)) {
            chosen = ball;
        }
    }
    EXPECT_NE(chosen, nullptr) << "the row has a ball " << (rightly ? "of " : "other than ") << letter;
    // With no match the failure is already recorded, and the row's parent stands in so that the
    // caller still gets a valid reference.
    return chosen ? *chosen : child.node("Letters");
}

/// Spells the present word without a miss.
void spellRightly(Playtest& child) {
    // The word's slots can be counted once its turn is open. The function returns right after the
    // last tap, without waiting for the feedback, so a caller must wait for whatever it checks
    // next.
    child.awaitTurn();
    const int length = static_cast<int>(slots(child).size());
    for (int letter = 0; letter < length; ++letter) {
        child.awaitTurn();
        const int slot = asked(child);
        if (slot < 0) {
            return;
        }
        child.tap(ballFor(child, letterOf(*slots(child)[slot]), true));
    }
}

/// A spelling lesson made for one test.
Playtest spellingLesson(std::string_view controller, std::string_view words, std::string_view fields = "") {
    // The fields are pasted in behind the word list as they are, so they need an indent of two
    // spaces and a line break at the end to belong to the same entry.
    return Playtest::fixture(concat("- use: theme/phonics/spelling-lesson\n  controller: ", controller,
                                    "\n  title: Spell\n  words: [", words, "]\n", fields));
}

TEST(Spelling, EachLetterIsAskedOnceAmongBallsOfTheWordAndDropsIntoItsSlot) {
    for (const Spelling& lesson : kLessons) {
        SCOPED_TRACE(lesson.id);
        Playtest child(lesson.id);
        child.tap("start");
        const float started = child.now();
        EXPECT_NEAR(child.awaitTurn(), lesson.firstOpen, kFrame);
        firstWord(child, lesson.words);
        EXPECT_NEAR(child.now() - started, lesson.firstHeard, kFrame) << "the loop's first tick is silent";
        std::vector<std::string> asks;
        float tapped = 0;
        for (int turn = 0; turn < lesson.words.count(); ++turn) {
            child.awaitTurn();
            if (turn > 0) {
                // Here tapped still holds the last ball of the previous word, because it is
                // declared outside the loop over the turns.
                EXPECT_NEAR(child.now() - tapped, lesson.lastToNextWord, kFrame);
            }
            const std::string word = spelt(child);
            ASSERT_TRUE(lesson.words.contains(word)) << word;
            EXPECT_TRUE(std::ranges::find(asks, word) == asks.end()) << "each word once";
            asks.push_back(word);
            Node& card = cardOf(child, word, lesson.words);
            // Counted before the word is spelt, so that one more child later on means the
            // picture's copy has arrived.
            const int copies = card.childCount();
            EXPECT_FALSE(card.child(1).isShown()) << "the card's label is away while the word is spelt";
            std::vector<int> order;
            for (int letter = 0; letter < static_cast<int>(word.size()); ++letter) {
                if (letter > 0) {
                    child.awaitTurn();
                    EXPECT_NEAR(child.now() - tapped, lesson.rightToNext, kFrame);
                }
                const int slot = asked(child);
                if (letter == 0) {
                    EXPECT_NE(slot, 0) << "never in the word's order";
                }
                order.push_back(slot);
                Node& place = *slots(child)[slot];
                // Of a letter that the word has twice, the ball of the other place is just as right.
                Node& ball = ballFor(child, letterOf(place), true, slot + 1);
                // Wrong balls also come from the word itself: for "cat" the row can offer no
                // letter but c, a and t. The case is levelled first, since the balls may be in
                // capitals.
                for (const Node* offered : row(child)) {
                    EXPECT_NE(word.find(lowerCase(letterOf(*offered))), std::string::npos) << "balls of the word";
                }
                child.tap(ball);
                tapped = child.now();
                EXPECT_EQ(markState(child), "yes");
                EXPECT_EQ(child.sounds().back(), "yes");
                // Gamelock is true while the child may answer and false while the input is closed,
                // the reverse of what the name suggests.
                EXPECT_FALSE(ZQKEvent::Gamelock) << "closed during the feedback";
                // The event is sent directly, without a tap, to show that the lesson itself
                // ignores the ball. The 0.4 that ballFor waits ends before the earliest landing,
                // 0.5, so the landing can still be timed below.
                dispatch(LearnEvent::EVENTITEMS, ballFor(child, letterOf(place), false));
                EXPECT_EQ(markState(child), "yes") << "a ball during the feedback is not judged";
                child.until([&] { return place.child(0).isShown(); });
                EXPECT_NEAR(child.now() - tapped, lesson.landing, kFrame);
                EXPECT_FALSE(ball.isShown());
                EXPECT_FALSE(place.child(1).isShown());
                child.until([&] { return markState(child) == "none"; });
                EXPECT_NEAR(child.now() - tapped, lesson.rightToRest, kFrame);
            }
            // Sorted, the asked places must be 0, 1, 2 and so on. For "fox" an order of 2, 0, 1
            // passes, while a place asked twice or left out does not.
            std::vector<int> places(word.size());
            std::iota(places.begin(), places.end(), 0);
            std::ranges::sort(order);
            EXPECT_EQ(order, places) << "every letter once";
            child.until([&] { return card.childCount() == copies + 1; });
            EXPECT_NEAR(child.now() - tapped, lesson.lastToCopy, kFrame);
            child.until(concat("sound ", word));
            EXPECT_NEAR(child.now() - tapped, lesson.lastToReading, kFrame);
            if (lesson.sentence) {
                EXPECT_EQ(child.textOf("Advice/Label"), replaceAll(lesson.sentence, "*", word));
            } else {
                EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), word);
                EXPECT_TRUE(card.child(1).isShown());
            }
            EXPECT_FALSE(showsCue(card));
        }
        child.until("host IDFinish");
        EXPECT_EQ(child.textOf("replay"), "Replay");
        // Child 0 of Letters remains in any case, so a count above 1 means that balls are left.
        EXPECT_EQ(child.node("Letters").childCount() > 1, lesson.keepsLastBalls);
        std::vector<std::string> board;
        for (const playtest::TraceLine& line : child.lines()) {
            if (line.event().starts_with(kCaption)) {
                // The prefix ends with a space, so what remains of the line is the bare word, such
                // as "cat".
                board.push_back(line.event().substr(std::string_view(kCaption).size()));
            }
        }
        EXPECT_EQ(board, asks) << "the board shows the words in the order they were spelt";
        EXPECT_THAT(litStars(child), testing::Contains(2));
        child.wait(25);
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    }
}

TEST(Spelling, AWrongBallIsMarkedAndTriedAgainWhileThePicturesAndTheirCopiesAreNotJudged) {
    for (const Spelling& lesson : kLessons) {
        SCOPED_TRACE(lesson.id);
        Playtest child(lesson.id);
        child.tap("start");
        // Holds the copy made in the turn before, and is null in the first turn, when no card has
        // one yet. Sending it as an answer shows that an old copy is not judged.
        Node* firstCopy = nullptr;
        for (int turn = 0; turn < lesson.words.count(); ++turn) {
            child.awaitTurn();
            const std::string word = spelt(child);
            Node& card = cardOf(child, word, lesson.words);
            const int copies = card.childCount();
            int givenUp = -1;
            for (int letter = 0; letter < static_cast<int>(word.size()); ++letter) {
                child.awaitTurn();
                const int slot = asked(child);
                Node& place = *slots(child)[slot];
                if (letter == 0) {
                    child.wait(2); // the picture's flight to the middle
                    pick(child, word, true);
                    if (firstCopy) {
                        dispatch(LearnEvent::EVENTITEMS, *firstCopy);
                    }
                    EXPECT_EQ(markState(child), "none") << "the picture and a copy are no letters";
                    EXPECT_TRUE(ZQKEvent::Gamelock);
                }
                // Three misses on one letter are tried once, on the first letter of the second
                // word, in the lesson that gives letters up. By then one word has been spelt, so
                // the loss counts and the end reads "Play Again"; before any word it would cost
                // nothing, as a later test shows.
                const bool givesUp = lesson.givesUp && turn == 1 && letter == 0;
                for (int miss = 0; miss < (givesUp ? 3 : 1); ++miss) {
                    child.tap(ballFor(child, letterOf(place), false));
                    const float missed = child.now();
                    EXPECT_EQ(markState(child), "no");
                    EXPECT_EQ(child.sounds().back(), "no");
                    // The letters are noted in their order while the mark is still up, so the
                    // comparison after the reopening finds a changed ball as well as a changed
                    // place.
                    std::vector<std::string> offered;
                    for (const Node* ball : row(child)) {
                        offered.push_back(letterOf(*ball));
                    }
                    child.until([&] { return markState(child) == "none"; });
                    EXPECT_NEAR(child.now() - missed, lesson.wrongToRest, kFrame);
                    if (miss < 2 || !givesUp) {
                        child.awaitTurn();
                        EXPECT_NEAR(child.now() - missed, lesson.wrongToOpen, kFrame);
                        EXPECT_EQ(asked(child), slot) << "the same letter is asked again";
                        std::vector<std::string> again;
                        for (const Node* ball : row(child)) {
                            again.push_back(letterOf(*ball));
                        }
                        EXPECT_EQ(again, offered) << "with the same balls";
                    } else {
                        child.awaitTurn();
                        // Giving up takes longer than a retry in this lesson, 5.75 against 4.25,
                        // and the turn that opens then asks the next letter.
                        EXPECT_NEAR(child.now() - missed, 5.75, kFrame) << "the third miss gives the letter up";
                        givenUp = slot;
                    }
                }
                // The lesson has already moved on to another letter, so a ball for the old place
                // must not be tapped here.
                if (givenUp == slot) {
                    continue;
                }
                EXPECT_EQ(markState(child), "none");
                child.tap(ballFor(child, letterOf(place), true));
                EXPECT_EQ(markState(child), "yes");
            }
            child.until([&] { return card.childCount() == copies + 1; });
            firstCopy = &card.child(copies);
            if (givenUp >= 0) {
                EXPECT_FALSE(slots(child)[givenUp]->child(0).isShown()) << "a given-up letter's slot stays empty";
            }
        }
        child.until("host IDFinish");
        EXPECT_EQ(child.textOf("replay"), lesson.givesUp ? "Play Again" : "Replay");
        child.wait(25);
        EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

        child.tap("replay");
        child.until("scene ");
        // The time runs from the loading of the scene and equals the one measured after the start
        // button in the first test.
        EXPECT_NEAR(child.awaitTurn(), lesson.firstOpen, kFrame) << "a replay needs no start button";
    }
}

TEST(Spelling, TheFirstWordOfSevenLightsTheFirstStarOnlyWhereTheLessonSaysSo) {
    struct Stars {
        const char* controller;
        std::vector<int> lit;
    };
    for (const Stars& lesson : {Stars{"PhonicsStarters04", {0}}, Stars{"Starters02_18", {}}}) {
        Playtest child = spellingLesson(lesson.controller, "cat, dog, pig, hen, bus, fox, sun");
        child.tap("start");
        spellRightly(child);
        // One child left means that the word's slots have been cleared, and the stars are read at
        // that point. With seven words a single one is a small share of the score, and the two
        // controllers differ in whether it lights a star.
        child.until([&] { return child.node("Slots").childCount() == 1; });
        EXPECT_EQ(litStars(child), lesson.lit) << lesson.controller;
    }
}

TEST(Spelling, ALetterGivenUpBeforeAnyWordIsSpeltCostsNothing) {
    Playtest child = spellingLesson("Starters02_04", "cat, dog, pig",
                                    "  sentence: true\n  wordLists: {contentAnswer: [I have a, at home, ...]}\n");
    child.tap("start");
    child.awaitTurn();
    const int length = static_cast<int>(slots(child).size());
    Node& place = *slots(child)[asked(child)];
    for (int miss = 0; miss < 3; ++miss) {
        child.awaitTurn();
        child.tap(ballFor(child, letterOf(place), false));
    }
    // Starts at 1 because the given-up letter has used one of the word's turns: for "cat" two
    // letters are left to spell.
    for (int letter = 1; letter < length; ++letter) {
        child.awaitTurn();
        Node& next = *slots(child)[asked(child)];
        child.tap(ballFor(child, letterOf(next), true));
    }
    EXPECT_FALSE(place.child(0).isShown()) << "its slot stays empty";
    spellRightly(child);
    spellRightly(child);
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay") << "the score ends at every word";
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
}

TEST(Spelling, ASlotThatIsLitFromTheStartStaysLitUntilItsLetterDrops) {
    Playtest child = spellingLesson("Starters02_18", "cat, dog, pig", "  slotsLit: true\n");
    child.tap("start");
    child.awaitTurn();
    const std::vector<Node*> word = slots(child);
    child.until([&] { return row(child).size() == 3; });
    child.wait(0.4F);
    // With every slot lit, asked cannot tell which letter is wanted, so the balls are tried in
    // turn. One of the three is right, so at most two misses come first, and the same balls return
    // after a miss.
    for (Node* ball : row(child)) {
        child.awaitTurn();
        child.tap(*ball);
        if (markState(child) == "yes") {
            break;
        }
    }
    child.until(
        [&] { return std::ranges::count_if(word, [](const Node* slot) { return slot->child(0).isShown(); }) == 1; });
    for (const Node* slot : word) {
        // Exactly one of the two may show in a slot: the letter where it has dropped, the light
        // where it has not.
        EXPECT_NE(slot->child(0).isShown(), slot->child(1).isShown()) << "lit until filled";
    }
}

TEST(Spelling, AWordThatTheSceneCannotSpellIsLoggedAndPassedOver) {
    Playtest child = spellingLesson("PhonicsStarters04", "ox, cat, crocodile");
    child.expectError("cannot be spelt");
    child.tap("start");
    spellRightly(child);
    EXPECT_EQ(spelt(child), "cat");
    child.until("host IDFinish");
    // Two of the three words are refused, "ox" and "crocodile", and each is logged once. Spelling
    // "cat" without a miss is then not enough for "Replay".
    EXPECT_EQ(child.countOf("cannot be spelt"), 2);
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(15);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(Spelling, TheSentenceHasAGapUntilTheWordIsSpeltAndThenTheWordInTheCaseOfItsLesson) {
    struct Sentence {
        const char* controller;
        const char* written;
    };
    for (const Sentence& lesson :
         {Sentence{"Starters02_04", "I have a CAT at home."}, Sentence{"Starters02_08", "I have a cat at home."}}) {
        Playtest child =
            spellingLesson(lesson.controller, "cat, dog, pig",
                           "  sentence: true\n  settings: {ISNORANDOM: true}\n"
                           "  wordLists: {contents: [CAT, DOG, PIG], contentAnswer: [I have a, AT HOME, ...]}\n");
        child.tap("start");
        child.awaitTurn();
        // The parts are listed as lead, tail and gap but shown as lead, gap and tail. The tail
        // keeps its capitals until the word is spelt, and then appears as "at home" with a full
        // stop.
        EXPECT_EQ(child.textOf("Advice/Label"), "I have a ... AT HOME");
        spellRightly(child);
        // Waits for any change of the line, not for the expected text, so that a wrong sentence
        // shows up in the comparison below.
        child.until([&] { return child.textOf("Advice/Label") != "I have a ... AT HOME"; });
        EXPECT_EQ(child.textOf("Advice/Label"), lesson.written) << lesson.controller;
    }
}

TEST(Spelling, ASentenceWithoutItsThreePartsIsLoggedAndTheWordsAreSpeltAllTheSame) {
    // A lead alone, and a lead and a tail without the gap.
    for (const char* parts : {"[I have a]", "[I have a, at home]"}) {
        SCOPED_TRACE(parts);
        Playtest child = spellingLesson("Starters02_04", "cat, dog, pig",
                                        concat("  sentence: true\n  wordLists: {contentAnswer: ", parts, "}\n"));
        child.expectError("the sentence needs three parts");
        child.tap("start");
        spellRightly(child);
        child.until("sound yes");
        // The line still holds its instruction after the first right ball, as no sentence could be
        // built from one or two parts.
        EXPECT_EQ(child.textOf("Advice/Label"), "Listen, and spell the word!");
        spellRightly(child);
        spellRightly(child);
        child.until("host IDFinish");
        EXPECT_THAT(litStars(child), testing::Contains(2));
    }
}

TEST(Spelling, IntroShowsTheEndPageOnlyInTheLessonsOfThePhonicsCourse) {
    for (const Spelling& lesson : kLessons) {
        Playtest child(lesson.id);
        child.tap("start");
        child.awaitTurn();
        dispatch(LearnEvent::EVENTGAME, "intro");
        child.wait(kFrame);
        // In kLessons the two phonicsstart lessons are the ones without a sentence, so this field
        // also tells the courses apart.
        const bool showsEnd = lesson.sentence == nullptr;
        EXPECT_EQ(child.node("End").isShown(), showsEnd) << lesson.id;
        EXPECT_EQ(child.node("Play").isShown(), !showsEnd) << lesson.id;
    }
}

} // namespace
} // namespace lessons
