/*
 * Plays the card lessons as a child would and checks when every response comes, measured from the
 * tap that caused it. QuickPicks runs two tests over the rows of kRoads: one answers four turns
 * rightly, the other misses three times in every turn. Helpers such as listen, cardOf and pick
 * find the turn's word, its card and a picture, while the Playtest keeps the clock and a record of
 * sounds and host calls. The other tests cover settings that cannot be laid out and the intro
 * event.
 */
#include "core/events/LearnEvent.h"
#include "phonics/starters/PhonicsLesson.h"
#include "phonics/starters/cardPlay.h"

namespace lessons {
namespace {

using namespace cardplay;
using testing::ElementsAre;

/// Between the first slot of a row and the second.
constexpr float kFirstSlot = -150;
// Each list has four words because the tests play four turns and expect every word to be asked
// once. The first test also compares road.words with kShortO by content to tell the lesson that
// lays out a single card.
const List<std::string> kShortO{"dog", "fox", "frog", "octopus"};
const List<std::string> kShortI{"pig", "fish", "milk", "ring"};
const List<std::string> kShortU{"bus", "sun", "duck", "drum"};

/// The lessons whose feedback is quicker than the model's, and whose picks are timed from the tap.
struct Road {
    const char* id;
    List<std::string> words;
    float firstWord;     ///< From the start.
    float landing;       ///< The copy in the card, from a right pick.
    float written;       ///< The word on the card.
    float nextAfterWin;  ///< The next turn's input, from a right pick.
    float reopened;      ///< From a miss below the limit.
    float nextAfterLoss; ///< The next turn's input, from the miss that reaches the limit.
    float ownSound;      ///< When a tapped picture says its own word; below 0 when it says nothing.
    bool restsOnCard;    ///< A right picture stays on its card until the word is written.
};

const Road kRoads[] = {
    {"phonicsstart_ShortO", kShortO, 8, 0.5F, 2, 8, 3.5F, 6.5F, -1, false},
    {"phonicsstart_ShortI", kShortI, 5.5F, 0.5F, 2, 8, 4.5F, 7.5F, 0.5F, false},
    {"phonicsstart_ShortU", kShortU, 8, 1, 1.5F, 7.5F, 4.5F, 7.5F, 1.5F, true},
};

class QuickPicks : public testing::TestWithParam<Road> {};

TEST_P(QuickPicks, RightPicksKeepTheirTimesAndTheWordsStayOnTheirCards) {
    const Road& road = GetParam();
    Playtest child(road.id);
    child.tap("start");
    const float started = child.now();
    EXPECT_NEAR(child.awaitTurn(), 4.5, kFrame);
    // The input opens at 4.5, before the word is first heard: for ShortI the word comes at 5.5,
    // one later. The first turn is therefore timed from the start, and later turns use listen.
    std::vector<std::string> asked{firstWord(child, road.words)};
    EXPECT_NEAR(child.now() - started, road.firstWord, kFrame);
    for (int turn = 0; turn < 4; ++turn) {
        if (turn > 0) {
            asked.push_back(listen(child, road.words));
        }
        const std::string& word = asked.back();
        Node& card = cardOf(child, word, road.words);
        EXPECT_TRUE(showsCue(card)) << "the word's card shows its cue while the child answers";
        child.wait(2);
        EXPECT_EQ(picturesOnStage(child).count(), 3);
        EXPECT_EQ(cardsOnStage(child), road.words == kShortO ? 1 : 3)
            << "the first lesson lays out only the word's card";
        for (const Ref<ItemClick>& shown : picturesOnStage(child)) {
            if (shown->id == word) {
                EXPECT_GT(shown->node().localPosition().x, kFirstSlot)
                    << "the word's picture never takes the first slot";
            }
        }
        if (road.words == kShortO) {
            EXPECT_NEAR(card.localPosition().x, 0, 1) << "the only card stands in the middle";
        } else {
            EXPECT_GT(card.localPosition().x, kFirstSlot);
        }
        const float tapped = child.now();
        Node& picture = pick(child, word, true);
        // Counted after the first pick but before its copy can land, as the earliest landing is
        // 0.5. The second pick comes while the first is still being answered and must not shift
        // that time.
        const int copies = card.childCount();
        pick(child, word, true);

        EXPECT_NEAR(child.until([&] { return card.childCount() == copies + 1; }), road.landing, kFrame);
        EXPECT_EQ(picture.isShown(), road.restsOnCard);
        EXPECT_FALSE(card.child(copies).get<ItemClick>()->isEnabled());
        // Both conditions must hold at once, so the time checked below is that of the later one.
        child.until([&] { return card.child(1).child(0).get<Label>()->text() == word && !showsCue(card); });
        EXPECT_NEAR(child.now() - tapped, road.written, kFrame);
        EXPECT_FALSE(picture.isShown());
        EXPECT_EQ(card.child(2).get<Animator>()->state(), "play");
        if (road.ownSound >= 0) {
            // The time is looked up in the record because the sound may already have passed: for
            // ShortI it comes at 0.5, while the word is written at 2.
            EXPECT_NEAR(child.timeOf(concat("sound ", word)) - tapped, road.ownSound, kFrame);
        }
        if (turn < 3) {
            child.awaitTurn();
            EXPECT_NEAR(child.now() - tapped, road.nextAfterWin, kFrame);
            EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), word) << "the word stays written";
        }
    }
    EXPECT_THAT(asked, testing::UnorderedElementsAreArray(road.words));
    child.until("host IDFinish");
    EXPECT_EQ(child.textOf("replay"), "Replay");
    EXPECT_THAT(litStars(child), ElementsAre(0, 1, 2));
    EXPECT_FALSE(child.find<PhonicsLesson>().willPerform("readSoundLoop")) << "the word loop ends with the lesson";
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST_P(QuickPicks, MissesReopenTheTurnUntilTheLimitAndTheHostIsToldAnyway) {
    const Road& road = GetParam();
    Playtest child(road.id);
    child.tap("start");
    for (int turn = 0; turn < 4; ++turn) {
        const std::string word = listen(child, road.words);
        Node& card = cardOf(child, word, road.words);
        for (int miss = 0; miss < 3; ++miss) {
            const float tapped = child.now();
            Node& other = pick(child, word, false);
            // The count runs over the whole lesson, three misses to a turn: the second miss of the
            // third turn gives 3 * 2 + 1 + 1 = 8.
            EXPECT_EQ(child.countOf("sound no"), 3 * turn + miss + 1) << "a wrong pick sounds no";
            const std::string otherWord = other.get<ItemClick>()->id;
            if (road.ownSound >= 0) {
                child.until(concat("sound ", otherWord));
                EXPECT_NEAR(child.now() - tapped, road.ownSound, kFrame) << "a wrong picture says its own word";
            }
            // The third miss of the fourth turn ends the lesson, so no further input opens and
            // waiting for one would fail.
            if (turn < 3 || miss < 2) {
                child.awaitTurn();
                EXPECT_NEAR(child.now() - tapped, miss < 2 ? road.reopened : road.nextAfterLoss, kFrame);
            }
        }
        EXPECT_FALSE(child.heard("yes"));
        EXPECT_TRUE(showsCue(card)) << "nothing hides the cue of a missed word";
        // ShortI, the second row, has its word on the card even after three misses; the other two
        // lessons leave the label empty.
        EXPECT_EQ(card.child(1).child(0).get<Label>()->text(), road.id == kRoads[1].id ? word : "")
            << "a missed word is not written";
    }
    child.until("host IDFinish");
    EXPECT_THAT(litStars(child), ElementsAre());
    EXPECT_EQ(child.textOf("replay"), "Play Again");
    child.wait(20);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST(PhonicsLesson, ATurnThatTheSceneCannotLayOutIsLoggedAndLeftEmpty) {
    struct Broken {
        const char* controller;
        const char* settings;
        const char* error;
    };
    // The three words have the indexes 0 to 2, so 7 in the second row points at no card or
    // picture. The first row gives two numbers, which leaves one word besides the turn's own where
    // two are needed.
    const Broken kBroken[] = {
        {"PhonicsStarters11", "Numbers: [0, 1]", "two words besides its own"},
        {"PhonicsStarters11", "Numbers: [0, 1, 7]", "a card or a picture"},
        {"PhonicsStarters11", "MAXITEM: 10", "lacks slot"},
        {"PhonicsStarters07", "MAXITEM: 2", "needs a middle slot"},
    };
    for (const Broken& broken : kBroken) {
        Playtest child = cardLesson(broken.controller, "bus, sun, duck", concat("settings: {", broken.settings, "}"));
        child.expectError(broken.error);
        child.tap("start");
        child.awaitTurn();
        child.wait(3);
        EXPECT_EQ(picturesOnStage(child).count(), 0) << broken.settings;
    }
}

TEST(PhonicsLesson, IntroShowsTheEndPageAloneInTheMiddleOfATurn) {
    for (const char* id : {"phonicsstart_LongE", "phonicsstart_WordCards", "phonicsstart_ShortE"}) {
        Playtest child(id);
        child.tap("start");
        child.awaitTurn();
        dispatch(LearnEvent::EVENTGAME, "intro");
        child.wait(kFrame);
        EXPECT_TRUE(child.node("End").isShown()) << id;
        EXPECT_FALSE(child.node("Play").isShown()) << id;
        EXPECT_FALSE(child.node("Intro").isShown()) << id;
    }
}

// Cuts the 13 characters of "phonicsstart_" from the id, so the first row's tests are named
// ShortO.
INSTANTIATE_TEST_SUITE_P(PhonicsLesson, QuickPicks, testing::ValuesIn(kRoads),
                         [](const auto& road) { return std::string(road.param.id).substr(13); });

} // namespace
} // namespace lessons
