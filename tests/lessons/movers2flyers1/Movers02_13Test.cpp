/*
 * Plays a spelling lesson in which balloons with letters are popped to fill a line of blanks, and
 * times what follows. kWords gives each word with its clue and the sentence read after it, in the
 * order of the turns. pop and popAll shoot the letters, and lineOf shows how far the word has
 * come, from blanks to the full spelling. One test goes through a clean run and the other begins
 * with a misspelling; both end in the same helper, which checks the board and the call to the
 * host.
 */
#include "lessons/movers2flyers1/Movers02_13/Movers02_13.h"

#include "lessons/BalloonWordPlay.h"

namespace lessons::movers02_13 {
namespace {

using namespace balloonwords;
using testing::ElementsAre;

constexpr const char* kId = "gamemv2_Movers0213";
struct Word {
    std::string word;
    std::string clue;
    std::string says;
};
const std::vector<Word> kWords = {{"frog", "It is green and it can jump.", "A frog can jump very well."},
                                  {"apple", "It is a red or green fruit.", "An apple is a fruit."},
                                  {"bread", "We make toast with it.", "We eat bread for breakfast."},
                                  {"sheep", "It gives us wool.", "The sheep lives on a farm."}};

// Splits a word into strings of one letter, the form that popAll takes. Repeated letters stay:
// apple gives a, p, p, l, e.
std::vector<std::string> lettersOf(const std::string& word) {
    std::vector<std::string> letters;
    for (const char letter : word) {
        letters.emplace_back(1, letter);
    }
    return letters;
}

/// Every word asked ends spelt right, so the board replays them all, each with its sentence, and then tells the host.
void expectEveryWordReplayedAndTheHostToldOnce(Playtest& child) {
    child.until([&] { return child.sees("End"); });
    EXPECT_THAT(boardSteps(child, 4), ElementsAre(std::pair{kWords[0].says, std::string("Finish0")},
                                                  std::pair{kWords[1].says, std::string("Finish1")},
                                                  std::pair{kWords[2].says, std::string("Finish2")},
                                                  std::pair{kWords[3].says, std::string("Finish3")}));
    child.until("host IDFinish", 60);
    // Waits on after the first call, so that a second one would show up in the list.
    child.wait(5);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

class Child : public Playtest {
public:
    Child() : Playtest(kId) { startInOrder<Movers02_13>(*this); }
};

TEST(Movers02_13, TheLettersArePoppedInTheirOrderEvenWhereALetterComesTwice) {
    Child child;
    for (int turn = 0; turn < 4; ++turn) {
        const Word& word = kWords[turn];
        // A line of nothing but blanks marks a fresh turn; for apple it is five underscores.
        child.until([&] { return lineOf(child) == std::string(word.word.size(), '_'); });
        const float asked = child.now();
        EXPECT_EQ(balloonsInSight(child), static_cast<int>(word.word.size())) << "the letters come at once";
        EXPECT_EQ(trimmed(child.textOf("Clue")), word.clue);
        EXPECT_TRUE(child.heard(word.word)) << "SOUNDBEIGN says the word as the turn starts";
        const Label& line = child.get<Label>("Line/Label");
        for (int blank = 1; blank < static_cast<int>(word.word.size()); ++blank) {
            // Each blank must end left of where the next begins, so the child can count them; frog
            // takes three comparisons.
            EXPECT_LT(line.letterBox(blank - 1).max.x, line.letterBox(blank).min.x) << "the blanks run together";
        }

        // The first letter is popped alone, so that its way to the line can be timed before the
        // others follow.
        const float shot = pop(child, word.word.substr(0, 1));
        EXPECT_NEAR(child.now() - asked, 0, 0.2) << "the balloons opened the input as they came";
        // Waits for the first change of the line, 1 s after the shot; the next check then expects
        // f___ for frog.
        child.until([&] { return lineOf(child) != std::string(word.word.size(), '_'); });
        EXPECT_NEAR(child.now() - shot, 1, kFrames);
        EXPECT_EQ(lineOf(child), word.word.substr(0, 1) + std::string(word.word.size() - 1, '_'));

        const std::vector<std::string> letters = lettersOf(word.word);
        // Starts at the second letter, since the first is already on the line.
        popAll(child, {letters.begin() + 1, letters.end()});
        child.until("sound yes");
        const float judged = child.now();
        EXPECT_EQ(lineOf(child), word.word);
        EXPECT_NEAR(child.until(concat("sound ", word.says)), 0.5, kFrames);
        child.frames(2);
        EXPECT_EQ(trimmed(child.textOf("Speech/Label")), word.says);
        // Word and clue must both be gone, 0.5 s after the sentence began and so 1 s after the
        // verdict.
        child.until([&] { return lineOf(child).empty() && trimmed(child.textOf("Clue")).empty(); });
        EXPECT_NEAR(child.now() - judged, 1, kFrames) << "cleared 0.5 s after the reading";
        if (turn < 3) {
            child.until([&] { return !lineOf(child).empty(); });
            // The parts add up to about 4.33 s from the verdict: 1 s until the line is cleared,
            // then 2.5 s and a third of 2.5 s.
            EXPECT_NEAR(child.now() - judged, 1 + 2.5 + 2.5 / 3, kFrames);
        }
    }
    expectEveryWordReplayedAndTheHostToldOnce(child);
}

TEST(Movers02_13, AMisspeltWordBringsTheLettersBackAfterAMomentAndCostsNothing) {
    Child child;
    child.until([&] { return balloonsInSight(child) == 4; });
    // The letters of frog with two swapped, so every balloon is used and the order alone is wrong.
    popAll(child, {"f", "o", "r", "g"});
    child.until("sound no");
    const float judged = child.now();
    EXPECT_EQ(lineOf(child), "forg");
    child.until([&] { return stateOf(child, "Mark") == "No"; });
    EXPECT_NEAR(child.now() - judged, 1, kFrames);
    // All four balloons are back at 1.5 s, half a second after the mark, and the line is blank
    // again.
    child.until([&] { return balloonsInSight(child) == 4; });
    EXPECT_NEAR(child.now() - judged, 1.5, kFrames) << "half the TIMEDELAY";
    EXPECT_EQ(lineOf(child), "____");
    // The misspelling is not added to the fail count.
    EXPECT_EQ(child.find<Movers02_13>()._countFail, 0);
    popAll(child, {"f", "r", "o", "g"});
    child.until("sound yes");
    EXPECT_EQ(lineOf(child), "frog");

    // The retried word counts as any other: the rest of the run, the board and the host go on as after a clean one.
    for (int turn = 1; turn < 4; ++turn) {
        const Word& word = kWords[turn];
        child.until([&] { return lineOf(child) == std::string(word.word.size(), '_'); });
        popAll(child, lettersOf(word.word));
        child.until("sound yes");
    }
    // The single miss is the one made on purpose; the later words bring no other.
    EXPECT_EQ(child.countOf("sound no"), 1);
    expectEveryWordReplayedAndTheHostToldOnce(child);
}

} // namespace
} // namespace lessons::movers02_13
