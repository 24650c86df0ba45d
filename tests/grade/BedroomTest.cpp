#include "core/Brige.h"
#include "engine/widgets/Button.h"
#include "grade/balloons/WordBalloon.h"
#include "grade/g2_12/letters.h"
#include "support/Stage.h"

#include <set>

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBedroom = "gamesst2_G212";
constexpr const char* kEmbedded = "gamesst2_G212Views";
constexpr float kFrame = 0.04F;

enum Balloon { kThere, kIs, kAre, kOne, kTwo, kThree, kInMyBedroom, kBalloons };

struct Word {
    std::string word;
    std::string instruction;
    List<std::string> things;
    List<int> balloons;
    std::string sentence;
};

const List<Word> kWords{
    {"blanket",
     "Click on the blankets.",
     {"blanket3", "blanket7"},
     {kThere, kAre, kTwo, kInMyBedroom},
     "There are two blankets in my bedroom"},
    {"pillow",
     "Click on the pillows.",
     {"pillow6", "pillow4", "pillow5"},
     {kThere, kAre, kThree, kInMyBedroom},
     "There are three pillows in my bedroom"},
    {"curtain",
     "Click on the curtain.",
     {"curtain0"},
     {kThere, kIs, kOne, kInMyBedroom},
     "There is one curtain in my bedroom"},
    {"lamp", "Click on the lamp.", {"lamp1"}, {kThere, kIs, kOne, kInMyBedroom}, "There is one lamp in my bedroom"},
    {"mirror",
     "Click on the mirror.",
     {"mirror2"},
     {kThere, kIs, kOne, kInMyBedroom},
     "There is one mirror in my bedroom"},
};

std::string balloon(int id) {
    return concat("Balloon", id);
}

const Word& hearWord(Playtest& child) {
    child.until("sound Click on the");
    return *std::ranges::find(kWords, child.textOf("Bubble"), &Word::instruction);
}

void findThings(Playtest& child, const Word& word) {
    int found = 0;
    for (const std::string& thing : word.things) {
        child.tap(thing);
        EXPECT_NEAR(child.until(concat("Found/Text ", ++found, "/", word.things.count())), 1, kFrame);
    }
    EXPECT_EQ(child.textOf("Bubble"), "How many " + word.word + "s are there?");
    EXPECT_EQ(child.textOf("Board"), "");
}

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

/// Plays up to the last sentence's voice, and returns the words in the order they were asked.
List<std::string> playAll(Playtest& child) {
    List<std::string> order;
    while (order.count() < kWords.count()) {
        const Word& word = hearWord(child);
        order.push_back(word.word);
        playWord(child, word);
    }
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), kWords.size());
    return order;
}

void expectRefused(Playtest& child, const std::string& wrong) {
    const int refusals = child.countOf("sound no");
    child.tap(wrong);
    EXPECT_EQ(child.countOf("sound no"), refusals + 1) << wrong;
    EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
}

TEST(Bedroom, FiveSentencesLeadToTheEndingOneReportAndAReplayInANewOrder) {
    Playtest child(kBedroom);
    child.tap("start");
    const auto order = playAll(child);
    EXPECT_NEAR(child.until("scene g2_12_s3"), 2 + 2.5, kFrame);

    float expectedWait = 3;
    for (const Word& word : kWords) {
        EXPECT_NEAR(child.until("sound " + word.sentence), expectedWait, kFrame);
        EXPECT_EQ(child.textOf("Bubble"), word.sentence);
        EXPECT_FALSE(child.sees(word.things[0]) || child.sees("replay"));
        expectedWait = 1 + 0.3F + 0.25F * static_cast<float>(word.things.count() - 1) + 0.5F + 2.5F;
    }
    EXPECT_NEAR(child.until([&] { return child.sees("replay"); }), 1.8, kFrame);
    EXPECT_NEAR(child.until("host IDFinish"), 0.5, kFrame);
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
    EXPECT_TRUE(child.sees("pillow6") && child.sees("mirror2"));

    child.tap("replay");
    child.until("scene g2_12_s2");
    EXPECT_NE(playAll(child), order);
}

TEST(Bedroom, MistakesAreMarkedAndCostNothing) {
    Playtest child(kBedroom);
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

TEST(Bedroom, PressesAreRefusedDuringAFlightAndTheClockStopsWithTheSentence) {
    Playtest child(kBedroom);
    child.tap("start");
    child.until("scene g2_12_s2");
    const float opened = child.now();
    const Word& word = hearWord(child);
    EXPECT_NEAR(child.now() - opened, 5, kFrame);
    child.frames(2);
    EXPECT_EQ(child.textOf("Clock"), "119");

    for (const std::string& thing : word.things) {
        child.tap(thing);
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
        }
    }
    EXPECT_EQ(child.textOf("Board"), word.sentence + ".");
    const std::string clock = child.textOf("Clock");
    child.until("sound There");
    EXPECT_NEAR(child.until([&] { return child.textOf("Board").empty(); }), 4, kFrame);
    EXPECT_EQ(child.textOf("Clock"), clock);
    EXPECT_EQ(child.countOf("sound no"), 0);
}

TEST(Bedroom, AChildWhoTapsNothingStillReachesTheEndingWhichReportsOnlyThroughABridge) {
    Playtest child(kBedroom);
    child.tap("start");
    for (int turn = 0; turn < kWords.count(); ++turn) {
        hearWord(child);
        EXPECT_NEAR(child.until("sound no", 121), 120, 2 * kFrame);
        EXPECT_EQ(child.textOf("Clock"), "0");
    }
    EXPECT_NEAR(child.until("scene g2_12_s3"), 2 + 2.5, kFrame);
    EXPECT_EQ(child.countOf("sound no"), kWords.count());
    child.find<Brige>().removeFromNode();
    child.wait(40);
    EXPECT_TRUE(child.canTap("replay"));
    EXPECT_THAT(child.hostCalls(), IsEmpty());
}

TEST(Bedroom, ATimeOutDuringAFlightEndsTheWordOnce) {
    for (const bool lastBalloon : {false, true}) {
        Playtest child(kBedroom);
        child.tap("start");
        const Word& word = hearWord(child);
        if (lastBalloon) {
            findThings(child, word);
            for (int slot = 0; slot < 3; ++slot) {
                pop(child, word.balloons[slot]);
            }
        }
        child.until("Clock/Text 0", 121);
        child.wait(0.5F);
        child.tap(lastBalloon ? balloon(kInMyBedroom) : word.things[0]);
        child.until("sound no");
        child.wait(2);
        EXPECT_FALSE(child.sees("FlyingWord"));
        EXPECT_EQ(child.sees(balloon(kOne)) || child.sees(balloon(kTwo)), lastBalloon);

        for (int turn = 1; turn < kWords.count(); ++turn) {
            playWord(child, hearWord(child));
        }
        child.until("scene g2_12_s3");
        EXPECT_EQ(child.countOf("sound Click on the"), kWords.count());
    }
}

TEST(Bedroom, EmbeddedViewsTakeTurnsInOneSceneAndAReplayStartsThemAfresh) {
    Playtest child(kEmbedded);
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
    const float waited = stage.child.until([&] { return balloon.enableFly; });
    EXPECT_THAT(waited, testing::AllOf(testing::Ge(0.6 - kFrame), testing::Le(2.1 + kFrame)));
    stage.child.frames(201 * 20 + 100);
    EXPECT_THAT(stage.placeOf("Balloon"), IsAt(0, 20));
    balloon.dungLai();
    stage.child.frames(50);
    EXPECT_THAT(stage.placeOf("Balloon"), IsAt(0, 20));
}

TEST(HiddenLetter, ShowsFromItsRevealUntilItIsReset) {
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

} // namespace
} // namespace lessons
