/*
 * Plays two bedroom lessons through and compares what is seen, heard and reported with the times
 * in a Lesson. The helpers build on each other: hearWord learns which word is asked, findThings
 * and pop tap through it, playWord joins them, and playAll repeats this to the last word. Each
 * wait starts where the one before ended, so a test that goes on from a helper counts from that
 * moment.
 */
#include "core/Brige.h"
#include "engine/widgets/Button.h"
#include "grade/balloons/WordBalloon.h"
#include "grade/bedroom/BedroomPlay.h"
#include "grade/g2_12/letters.h"
#include "support/Stage.h"

#include <optional>
#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 0.04F;

// The values are the numbers in the balloons' node names. kOne to kThree must stay consecutive,
// because word() adds to kOne.
enum Balloon { kThere, kIs, kAre, kOne, kTwo, kThree, kInMyBedroom, kBalloons };

// The balloons are in the order in which they must be popped. The sentence has no full stop; the
// board adds one.
struct Word {
    std::string word;
    std::string instruction;
    List<std::string> things;
    List<int> balloons;
    std::string sentence;
};

/// A bedroom lesson, and the timings in which it differs from the others.
struct Lesson {
    std::string name;
    std::string sample;
    std::string embeddedSample;
    List<Word> words;
    float firstPopSound;                  ///< From the play scene's start.
    float boardClears;                    ///< From the sentence's voice.
    float endingDelay;                    ///< From the next-word step after the last word.
    std::optional<float> silhouettesGrow; ///< The first sound of the ending's silhouettes growing in.
    float silhouetteFlight;               ///< In the ending.
    float sentencePause;                  ///< From a word's last arrival to the next sentence.
    bool soundsOnArrival;                 ///< In the ending, a silhouette's sound plays when it lands.
    float bubbleGrowth;
    int voicesEach; ///< Keys in each of the play scene's voice tables, the unplayed ones too.
    Vec3 landing;   ///< Where a flying word reaches the board, beside the balloons.

    // For g2_12, scene(3) is "scene g2_12_s3". Number 2 is the play scene and 3 the ending.
    std::string scene(int number) const { return concat("scene ", name, "_s", number); }
    /// From one sentence of the ending to the next, or to the replay button.
    float sentenceTakes(const Word& word) const {
        // Each further silhouette adds 0.25 s: the three stools of g2_13 take 1 + 0.3 + 0.5 + 0.8
        // = 2.6 s.
        return 1 + 0.3F + 0.25F * static_cast<float>(word.things.count() - 1) + silhouetteFlight;
    }
};

// GoogleTest finds this by its name and prints the parameter with it instead of as raw bytes.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// Takes one to three things, as amounts has no more entries. Three pillows give the balloons
// kThere, kAre, kThree and kInMyBedroom, and "There are three pillows in my bedroom". For a single
// thing the plural is not used.
Word word(std::string name, List<std::string> things, const std::string& plural) {
    const int count = things.count();
    const List<std::string> amounts{"is one", "are two", "are three"};
    const std::string noun = count > 1 ? plural : name;
    return {std::move(name),
            "Click on the " + noun + ".",
            std::move(things),
            {kThere, count > 1 ? kAre : kIs, kOne + count - 1, kInMyBedroom},
            "There " + amounts[count - 1] + " " + noun + " in my bedroom"};
}

const Lesson kG212{
    .name = "g2_12",
    .sample = "gamesst2_G212",
    .embeddedSample = "gamesst2_G212Views",
    .words = {word("blanket", {"blanket3", "blanket7"}, "blankets"),
              word("pillow", {"pillow6", "pillow4", "pillow5"}, "pillows"), word("curtain", {"curtain0"}, ""),
              word("lamp", {"lamp1"}, ""), word("mirror", {"mirror2"}, "")},
    .firstPopSound = 0.5F,
    .boardClears = 4,
    .endingDelay = 2.5F,
    .silhouetteFlight = 0.5F,
    .sentencePause = 2.5F,
    .soundsOnArrival = false,
    .bubbleGrowth = 0.3F,
    .voicesEach = 5,
    .landing = {-51, -102, 0},
};

const Lesson kG213{
    .name = "g2_13",
    .sample = "gamesst2_G213",
    .embeddedSample = "gamesst2_G213Views",
    .words = {word("bookcase", {"bookcase0"}, ""), word("stool", {"stool2", "stool5", "stool6"}, "stools"),
              word("armchair", {"armchair1"}, ""), word("fan", {"fan3"}, ""), word("carpet", {"carpet4"}, "")},
    .firstPopSound = 0.5F + 0.4F,
    .boardClears = 2,
    .endingDelay = 3,
    .silhouettesGrow = 0.5F + 0.8F,
    .silhouetteFlight = 0.8F,
    .sentencePause = 3,
    .soundsOnArrival = true,
    .bubbleGrowth = 0.2F,
    .voicesEach = 6,
    .landing = {-46.26F, -100, 0},
};

class Bedroom : public testing::TestWithParam<Lesson> {
protected:
    const Lesson& lesson = GetParam();
    // Must stay below lesson, from which it is initialised.
    const List<Word>& kWords = lesson.words;

    // The order differs between games, so the bubble tells which word it is, and it must hold one
    // of the instructions. The result refers into kWords, so tests can compare addresses.
    const Word& hearWord(Playtest& child) const {
        child.until("sound Click on the");
        return *std::ranges::find(kWords, child.textOf("Bubble"), &Word::instruction);
    }

    /// Plays up to the last sentence's voice, and returns the words in the order they were asked.
    List<std::string> playAll(Playtest& child) const;
};

std::string balloon(int id) {
    return concat("Balloon", id);
}

// Each thing takes a second from the tap until the count changes, as in "1/3". The question adds
// an s even for a single thing.
void findThings(Playtest& child, const Word& word) {
    int found = 0;
    for (const std::string& thing : word.things) {
        child.tap(thing);
        EXPECT_NEAR(child.until(concat("Found/Text ", ++found, "/", word.things.count())), 1, kFrame);
    }
    EXPECT_EQ(child.textOf("Bubble"), "How many " + word.word + "s are there?");
    EXPECT_EQ(child.textOf("Board"), "");
}

// It takes two seconds in all from the tap to the word on the board. The board's text begins with
// "There" after every balloon, so one pattern fits all.
void pop(Playtest& child, int id) {
    child.tap(balloon(id));
    EXPECT_NEAR(child.until("sound pop"), 0.5, kFrame);
    EXPECT_NEAR(child.until("Board/txt There"), 1.5, kFrame);
}

void playWord(Playtest& child, const Word& word) {
    findThings(child, word);
    for (const int id : word.balloons) {
        pop(child, id);
    }
    EXPECT_EQ(child.textOf("Board"), word.sentence + ".");
    EXPECT_NEAR(child.until("sound " + word.sentence), 1, kFrame);
}

List<std::string> Bedroom::playAll(Playtest& child) const {
    List<std::string> order;
    while (order.count() < kWords.count()) {
        const Word& word = hearWord(child);
        order.push_back(word.word);
        playWord(child, word);
    }
    // A set drops duplicates, so equal sizes mean that no word was asked twice.
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), kWords.size());
    return order;
}

// Compares counts, so earlier refusals don't matter, and does not wait, so the refusal must come
// at once.
void expectRefused(Playtest& child, const std::string& wrong) {
    const int refusals = child.countOf("sound no");
    child.tap(wrong);
    EXPECT_EQ(child.countOf("sound no"), refusals + 1) << wrong;
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
}

TEST_P(Bedroom, FiveSentencesLeadToTheEndingOneReportAndAReplayInANewOrder) {
    Playtest child(lesson.sample);
    child.tap("start");
    const auto order = playAll(child);
    // The next-word step comes 2 s after the last sentence's voice, and endingDelay counts from
    // there.
    EXPECT_NEAR(child.until(lesson.scene(3)), 2 + lesson.endingDelay, kFrame);
    float wait = 3;
    if (lesson.silhouettesGrow) {
        EXPECT_NEAR(child.until("sound pick"), *lesson.silhouettesGrow, kFrame);
        // The 3 s run from the scene's start, so what has passed is taken off: 3 - 1.3 = 1.7 for
        // g2_13.
        wait -= *lesson.silhouettesGrow;
    }
    // In g2_12 the first sound comes 1.3 s after the voice, in g2_13 only on landing, at 2.1 s.
    const float firstSound = 1 + 0.3F + (lesson.soundsOnArrival ? lesson.silhouetteFlight : 0);
    for (const Word& word : kWords) {
        EXPECT_NEAR(child.until("sound " + word.sentence), wait, kFrame);
        EXPECT_EQ(child.textOf("Bubble"), word.sentence);
        EXPECT_FALSE(child.sees(word.things[0]) || child.sees("replay"));
        EXPECT_NEAR(child.until("sound pick"), firstSound, kFrame);
        // This is what is left until the next voice. For the two blankets: 2.05 - 1.3 + 2.5 = 3.25
        // s.
        wait = lesson.sentenceTakes(word) - firstSound + lesson.sentencePause;
    }
    // No pause follows the last sentence: 0.5 s are left in g2_12 and none in g2_13.
    EXPECT_NEAR(child.until([&] { return child.sees("replay"); }), lesson.sentenceTakes(kWords.back()) - firstSound,
                kFrame);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrame);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_TRUE(child.sees(kWords[1].things[0]) && child.sees(kWords.back().things[0]));

    child.tap("replay");
    child.until(lesson.scene(2));
    EXPECT_NE(playAll(child), order);
}

TEST_P(Bedroom, MistakesAreMarkedAndCostNothing) {
    Playtest child(lesson.sample);
    child.tap("start");
    for (int turn = 0; turn < kWords.count(); ++turn) {
        const Word& word = hearWord(child);
        for (const Word& other : kWords) {
            if (&other != &word) {
                expectRefused(child, other.things[0]);
            }
        }
        EXPECT_NEAR(child.until([&] { return child.get<Animator>("Mark").state() == "none"; }), 1.2, kFrame);
        findThings(child, word);
        for (const int right : word.balloons) {
            for (int id = 0; id < kBalloons; ++id) {
                // A balloon that is right later in the sentence is still wrong now. Only those in
                // view are tried.
                if (id != right && child.sees(balloon(id))) {
                    expectRefused(child, balloon(id));
                }
            }
            pop(child, right);
        }
        EXPECT_EQ(child.textOf("Board"), word.sentence + ".");
    }
    child.until("host IDFinish");
}

TEST_P(Bedroom, PressesAreRefusedDuringAFlightAndTheClockStopsWithTheSentence) {
    Playtest child(lesson.sample);
    child.tap("start");
    child.until(lesson.scene(2));
    EXPECT_NEAR(child.until("sound pick"), lesson.firstPopSound, kFrame);
    const auto& play = child.find<grade::BedroomPlay>();
    for (const auto& [table, first] : {std::pair{&play.arrThoai, 1}, {&play.arrThoai1, 11}, {&play.arrThoai2, 21}}) {
        EXPECT_EQ(table->count(), lesson.voicesEach);
        EXPECT_EQ(table->front(), concat("S_", first));
    }
    const float opened = child.now() - lesson.firstPopSound;
    child.until("Bubble/txt Click on the");
    EXPECT_NEAR(child.until([&] { return child.node("Bubble").localScale().x >= 1; }), lesson.bubbleGrowth, kFrame);
    const Word& word = hearWord(child);
    EXPECT_NEAR(child.now() - opened, 5, kFrame);
    child.frames(2);
    EXPECT_EQ(child.textOf("Clock"), "119");

    for (const std::string& thing : word.things) {
        child.tap(thing);
        // The second tap falls into the first one's flight. It must neither count nor be marked as
        // a mistake, as the counts of "yes" and "no" show.
        child.tap(thing);
        child.wait(1);
    }
    EXPECT_EQ(child.countOf("sound yes"), word.things.count());
    for (const int id : word.balloons) {
        child.tap(balloon(id));
        child.tap(balloon(id));
        child.wait(2);
        if (id == kThere) {
            EXPECT_THAT(child.textOf("Board"), testing::MatchesRegex("There _{5} _{6} [a-z]+ _{11}\\."));
            const Vec3 landed = child.node("FlyingWord").localPosition();
            EXPECT_NEAR(landed.x, lesson.landing.x, 0.01);
            EXPECT_NEAR(landed.y, lesson.landing.y, 0.01);
        }
    }
    EXPECT_EQ(child.textOf("Board"), word.sentence + ".");
    // Read before the voice and compared after the board has cleared, so a running clock would
    // differ.
    const std::string clock = child.textOf("Clock");
    child.until("sound There");
    EXPECT_NEAR(child.until([&] { return child.textOf("Board").empty(); }), lesson.boardClears, kFrame);
    EXPECT_EQ(child.textOf("Clock"), clock);
    EXPECT_EQ(child.countOf("sound no"), 0);
}

TEST_P(Bedroom, AChildWhoTapsNothingStillReachesTheEndingWhichReportsOnlyThroughABridge) {
    Playtest child(lesson.sample);
    child.tap("start");
    for (int turn = 0; turn < kWords.count(); ++turn) {
        hearWord(child);
        EXPECT_NEAR(child.until("sound no", 121), 120, 2 * kFrame);
        EXPECT_EQ(child.textOf("Clock"), "0");
    }
    EXPECT_NEAR(child.until(lesson.scene(3)), 2 + lesson.endingDelay, kFrame);
    EXPECT_EQ(child.countOf("sound no"), kWords.count());
    child.find<Brige>().removeFromNode();
    // Longer than either ending: g2_13 needs about 26 s up to the replay button.
    child.wait(40);
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST_P(Bedroom, ATimeOutDuringAFlightEndsTheWordOnce) {
    for (const bool lastBalloon : {false, true}) {
        Playtest child(lesson.sample);
        child.tap("start");
        const Word& word = hearWord(child);
        if (lastBalloon) {
            findThings(child, word);
            for (int slot = 0; slot < 3; ++slot) {
                pop(child, word.balloons[slot]);
            }
        }
        child.until("Clock/Text 0", 121);
        // The clock shows 0 during its last second, so about half a second is left. A tapped thing
        // needs 1 s and a balloon's word 2 s, so time runs out on the way.
        child.wait(0.5F);
        child.tap(lastBalloon ? balloon(kInMyBedroom) : word.things[0]);
        child.until("sound no");
        child.wait(2);
        EXPECT_FALSE(child.sees("FlyingWord"));
        // At most one number has been popped, so in the last-balloon case One or Two is still in
        // view. In the other case neither may appear, even if the tapped thing was the word's only
        // one.
        EXPECT_EQ(child.sees(balloon(kOne)) || child.sees(balloon(kTwo)), lastBalloon);

        for (int turn = 1; turn < kWords.count(); ++turn) {
            playWord(child, hearWord(child));
        }
        child.until(lesson.scene(3));
        // One instruction per word shows that the time-out neither skipped a word nor asked one
        // twice.
        EXPECT_EQ(child.countOf("sound Click on the"), kWords.count());
    }
}

TEST_P(Bedroom, EmbeddedViewsTakeTurnsInOneSceneAndAReplayStartsThemAfresh) {
    Playtest child(lesson.embeddedSample);
    for (int round = 1; round <= 2; ++round) {
        const int scenesLoaded = child.countOf("scene ");
        child.tap("start");
        playAll(child);
        child.until("host IDFinish");
        EXPECT_EQ(child.countOf("scene "), scenesLoaded);
        EXPECT_FALSE(child.node("PlayView").isShown());
        EXPECT_EQ(child.countOf("host IDFinish"), round);

        if (round == 1) {
            child.tap("replay");
        } else {
            // The check comes straight after the click, because the reload would end in the title
            // view too.
            child.get<Button>("replay").click();
            EXPECT_TRUE(child.node("TitleView").isShown()) << "the view switch hears \"intro\" before the reload";
        }
        child.wait(1);
        EXPECT_TRUE(child.canTap("start"));
    }
}

TEST(WordBalloon, BobsTwentyUnitsWithoutDriftingUntilItIsStopped) {
    Stage stage(R"({name: Balloon, g2_12.Bong_G2_12: {txt: ., bgb: ., enableFly: false}, Label: {},
                    Animator: {states: {ballNormal: {}}}})");
    auto& balloon = stage.find<grade::WordBalloon>();
    balloon.bongBay();
    // The start is delayed by 0.6 to 2.1 s, give or take a frame.
    const float waited = stage.child.until([&] { return balloon.enableFly; });
    EXPECT_THAT(waited, testing::AllOf(testing::Ge(0.6 - kFrame), testing::Le(2.1 + kFrame)));
    // Twenty times 201 frames and 100 more, so that even a small drift in each round would add up
    // and show.
    stage.child.frames(201 * 20 + 100);
    EXPECT_THAT(stage.placeOf("Balloon"), IsAt(0, 20));
    balloon.dungLai();
    stage.child.frames(50);
    EXPECT_THAT(stage.placeOf("Balloon"), IsAt(0, 20));
}

TEST(HiddenLetter, ShowsFromItsRevealUntilItIsReset) {
    // The label starts as x, so seeing b shows that the component set the text.
    Stage stage(R"({name: Slot, g2_12.LetterHide_G2_12: {txt: txt, cha: b}, g2_12.Letter_G2_12: {ch: b, id: 1},
                    children: [{name: txt, size: [60, 60], Label: {text: x}}]})");
    auto& letter = stage.find<g2_12::LetterHide_G2_12>();
    EXPECT_FALSE(stage.child.sees("txt"));
    letter.playEffect();
    stage.child.wait(2);
    EXPECT_TRUE(stage.child.seesText("b") && letter.open);
    letter.reset();
    EXPECT_FALSE(stage.child.sees("txt") || letter.open);
}

// A new lesson must be added here. Its name ends the test names, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, Bedroom, testing::Values(kG212, kG213),
                         [](const testing::TestParamInfo<Lesson>& info) { return info.param.name; });

} // namespace
} // namespace lessons
