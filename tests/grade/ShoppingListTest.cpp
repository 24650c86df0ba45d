/*
 * Plays two shopping-list lessons from the start button to the ending, holding both to one
 * parameterised suite, and then checks what is particular to the shelves of one and the strip of
 * the other. A Lesson record carries what differs, above all a function that brings an item within
 * reach of a tap. A typical test starts the play, finds or misses items through the fixture's
 * helpers, and hands over to a check of the won or lost ending. Those ending checks measure
 * delays, so they must be called just as the ending appears or be told when it did. Helpers that
 * wait also run the game clock down, which matters wherever the remaining time is tested.
 */
#include "core/events/LearnEvent.h"
#include "engine/events/Dispatcher.h"
#include "engine/widgets/Button.h"
#include "grade/embeddedViews.h"
#include "grade/g3_02/G3_02.h"
#include "support/Stage.h"

namespace lessons {
namespace {

using grade::ItemsPlay;
using testing::ElementsAre;
using testing::IsEmpty;

// Tolerance, in seconds, of the timing checks.
constexpr float kFrame = 0.04F;
// Seconds from the tap on a listed item until countWin rises, 1.3 in all; find measures it.
constexpr float kFlight = 0.3F + 1;

/// A shopping-list lesson, and how its shelves bring an item into view.
struct Lesson {
    // Part of the scene names, and the suffix of the test instance's name.
    std::string name;
    // The variant whose play and ending are scenes of their own.
    std::string sample;
    // The variant that shows IntroView, PlayView and EndingView instead of changing scenes.
    std::string embeddedSample;
    // An item's number is its index here. The same text names its copy in the basket, its sound
    // and its line in the speech bubble.
    List<std::string> items;   ///< All that the presentation names.
    // Item numbers. The position in this list, not the item number, picks the "Line" label: with
    // {2, 4, 6, ...}, finding item 6 turns Line2 red.
    List<int> wanted;          ///< The list's items, in its order.
    // Item numbers too. At least one is needed, because the time-out test misses others[0].
    List<int> others;          ///< Items on the shelves that are not on the list.
    std::string intro;         ///< The presentation's opening words.
    std::string replayCommand; ///< What the ending's buttons send when embedded.
    // A local y. With 0 the checks before and after the rise expect the same height, so they also
    // fit characters that stay put.
    float charactersFrom;      ///< Where the ending's characters stand before they come up, if they do.
    /// Moves the shelves until a copy of the item can be tapped, and names it.
    std::function<std::string(Playtest&, int item)> reach;

    // Number 2 is the play and 3 the ending, so scene(2) gives "scene g3_02_s2" for the first
    // lesson. The text serves both to wait for a scene and to count how often it came.
    std::string scene(int number) const { return concat("scene ", name, "_s", number); }
};

/// From now on, while the embedded lesson's scene lasts: the commands that it sends to its view switch.
std::shared_ptr<List<std::string>> commandsOf(Playtest& child) {
    // Shared between the caller and the listener, so the list lives until both have let go of it.
    auto sent = std::make_shared<List<std::string>>();
    // Call this before the first tap that matters: a command sent earlier is not recorded, and the
    // tests expect "start" at the head of the list.
    systemOf<Dispatcher>().add(LearnEvent::EVENTGAME, child.node("Views"), {},
                               [sent](const Payload& payload) { sent->push_back(payload.text()); });
    return sent;
}

class ShoppingList : public testing::TestWithParam<Lesson> {
protected:
    const Lesson& lesson = GetParam();

    // Looked up again at each call, so that after a replay it gives the play that is running then.
    ItemsPlay& play(Playtest& child) const { return child.find<ItemsPlay>(); }

    void start(Playtest& child) const {
        child.tap("start");
        child.until(lesson.scene(2));
        // The clock text is expected to read 02:29 from this frame on.
        child.frames(1);
    }

    /// Taps a listed item and watches it fly into the basket.
    void find(Playtest& child, int listed) const {
        const int item = lesson.wanted[listed];
        // Reaching comes before the count and the time are taken, since it may turn pages or
        // scroll for seconds.
        const std::string copy = lesson.reach(child, item);
        // Waiting for a rise above this count works for any number of items found before.
        const int found = play(child).countWin;
        child.tap(copy);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "yes");
        EXPECT_FALSE(child.canTap("previous")) << "the arrows rest while an item flies";
        EXPECT_FALSE(child.canTap("next"));
        const float tapped = child.now();
        // The count rises on landing, not on the tap, so this wait spans the whole flight.
        child.until([&] { return play(child).countWin > found; });
        EXPECT_NEAR(child.now() - tapped, kFlight, kFrame);
        EXPECT_TRUE(child.sees(lesson.items[item])) << "in the basket";
        EXPECT_FALSE(child.sees(copy));
        // Red marks the line as done.
        EXPECT_EQ(child.get<Label>(concat("Line", listed)).color, (Color{1, 0, 0, 1}));
        EXPECT_TRUE(child.node("previous").get<Button>()->interactable);
    }

    /// A wrong item changes nothing but the mark.
    void miss(Playtest& child, int other) const {
        const std::string copy = lesson.reach(child, other);
        const int found = play(child).countWin;
        // Earlier misses have sounded too, so the check is for one more refusal rather than for a
        // total.
        const int refusals = child.countOf("sound no");
        child.tap(copy);
        EXPECT_EQ(child.countOf("sound no"), refusals + 1);
        EXPECT_EQ(child.get<Animator>("Mark").state(), "No");
        // Longer than a flight, 1.34 s against 1.3: an item taken by mistake would have landed and
        // been counted by now.
        child.wait(kFlight + kFrame);
        EXPECT_EQ(play(child).countWin, found);
        EXPECT_TRUE(child.sees(copy));
    }

    /// Finds every listed item, with a wrong one before each of the first few.
    void findAll(Playtest& child) const {
        // With six wanted and four others, rounds 0 to 3 miss and then find, while rounds 4 and 5
        // only find. Each find after a miss also shows that the mark goes from "No" back to "yes".
        for (int listed = 0; listed < lesson.wanted.count(); ++listed) {
            if (listed < lesson.others.count()) {
                miss(child, lesson.others[listed]);
            }
            find(child, listed);
        }
    }

    void watchWin(Playtest& child) const {
        // The wait is measured from the call, so the caller must stand at the moment when the
        // ending came.
        EXPECT_NEAR(child.until("sound win"), 0.5, kFrame);
        EXPECT_TRUE(child.sees("replay"));
        EXPECT_TRUE(child.node("Happy").isShown());
        EXPECT_FALSE(child.node("Sorry").isShown());
        EXPECT_FALSE(child.sees("tryagain"));
        // At the first sound the characters have not moved yet.
        EXPECT_NEAR(charactersY(child), lesson.charactersFrom, 0.01);
        EXPECT_NEAR(child.until("host IDFinish"), 1.5, kFrame);
        // The report and the end of the rise both fall 1.5 s after the sound, so one more frame
        // lets the movement finish.
        child.frames(1);
        EXPECT_NEAR(charactersY(child), 0, 0.01) << "they come up from half a second after the first sound, in 1 s";
    }

    static float charactersY(const Playtest& child) { return child.node("Characters").localPosition().y; }

    // For callers that stand at the very moment when the ending came.
    void watchLoss(Playtest& child) const { watchLoss(child, child.now()); }

    /// The ending view or scene having come at `shown`.
    void watchLoss(Playtest& child, float shown) const {
        child.until("sound gameover");
        // Measured from `shown`, because a caller may already have used up part of the half
        // second.
        EXPECT_NEAR(child.now() - shown, 0.5, kFrame);
        EXPECT_TRUE(child.sees("tryagain"));
        EXPECT_TRUE(child.node("Sorry").isShown());
        EXPECT_FALSE(child.node("Happy").isShown());
        EXPECT_FALSE(child.node("replay").isShown());
        EXPECT_NEAR(charactersY(child), lesson.charactersFrom, 0.01);
        // A won game reports 1.5 s after its sound, so 30 s leaves ample time for an unwanted
        // report to turn up.
        child.wait(30);
        EXPECT_NEAR(charactersY(child), 0, 0.01);
        EXPECT_THAT(child.hostCalls(), IsEmpty()) << "a lost game is not reported";
    }
};

TEST_P(ShoppingList, FindingEveryListedItemWinsAndTheEndingReportsOnce) {
    Playtest child(lesson.sample);
    start(child);
    // The clock shows whole seconds: once a first frame has been taken from 150 s, 149 are left,
    // which is 02:29.
    EXPECT_EQ(child.textOf("Clock/Text"), "02:29") << "after the first frame";
    findAll(child);
    const float won = child.now();
    const float left = play(child).timeRemain;
    // Must stay below the 0.2 s that pass before the ending, while the play can still be asked for
    // its time.
    child.wait(0.12F);
    EXPECT_EQ(play(child).timeRemain, left) << "a win stops the clock";
    child.until(lesson.scene(3));
    EXPECT_NEAR(child.now() - won, 0.2, kFrame);
    watchWin(child);
    // Gives a second report time to appear; the list below must hold exactly one.
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));

    // Replay has to start with nothing carried over: no count, a full clock and an empty basket.
    child.tap("replay");
    child.until(lesson.scene(2));
    child.frames(1);
    EXPECT_EQ(play(child).countWin, 0);
    EXPECT_EQ(child.textOf("Clock/Text"), "02:29");
    for (const int item : lesson.wanted) {
        EXPECT_FALSE(child.sees(lesson.items[item])) << "the basket is empty again";
    }
}

TEST_P(ShoppingList, RunningOutOfTimeLosesOnceWithoutAReport) {
    Playtest child(lesson.sample);
    start(child);
    // One find and one miss first, so that the game is lost with a count that is neither zero nor
    // full.
    find(child, 0);
    miss(child, lesson.others[0]);
    // Over a minute passes here, hence the explicit limit of a whole game's seconds.
    child.until([&] { return play(child).timeRemain < 66; }, ItemsPlay::kSeconds);
    EXPECT_EQ(child.textOf("Clock/Text"), "01:05");
    const int found = play(child).countWin;
    child.until([&] { return play(child).timeRemain <= 0; }, ItemsPlay::kSeconds);
    EXPECT_EQ(child.textOf("Clock/Text"), "00:00");
    // The accepted range runs from 0.2 s to 0.28 s, as zero is seen one frame before the play acts
    // on it.
    EXPECT_NEAR(child.until(lesson.scene(3)), 0.2 + kFrame, kFrame) << "the frame after zero, and 0.2 s on";
    EXPECT_EQ(found, 1);
    watchLoss(child);
    // Counted after the 30 s inside watchLoss, so a second ending set off late would show.
    EXPECT_EQ(child.countOf(lesson.scene(3)), 1);
    EXPECT_EQ(child.countOf("sound gameover"), 1);

    child.tap("tryagain");
    child.until(lesson.scene(2));
    child.frames(1);
    EXPECT_EQ(child.textOf("Clock/Text"), "02:29");
    // A loss must not spoil the next round: the same play is now won in full.
    findAll(child);
    child.until(lesson.scene(3));
    watchWin(child);
}

TEST_P(ShoppingList, AnItemInFlightOrFoundIsNotCountedAgain) {
    Playtest child(lesson.sample);
    start(child);
    // Leaves the last listed item on the shelves, so a double count would end the game too early
    // and be noticed.
    for (int listed = 0; listed + 1 < lesson.wanted.count(); ++listed) {
        const std::string copy = lesson.reach(child, lesson.wanted[listed]);
        child.tap(copy);
        // 0.5 s is well inside the 1.3 s flight, so the second tap meets the item in the air.
        child.wait(0.5F);
        child.tap(copy);
        child.until([&] { return !child.sees(copy); });
        EXPECT_EQ(play(child).countWin, listed + 1);
    }
    // One sound for each item, five for a list of six, although each was tapped twice.
    EXPECT_EQ(child.countOf("sound yes"), lesson.wanted.count() - 1);
    // Enough for a pending flight and the 0.2 s before an ending, had a second tap been accepted.
    child.wait(5);
    EXPECT_EQ(child.countOf(lesson.scene(3)), 0) << "one item is still on the shelves";
    find(child, lesson.wanted.count() - 1);
    child.until(lesson.scene(3));
    watchWin(child);
}

TEST_P(ShoppingList, AWinJustBeforeTheTimeRunsOutStaysAWin) {
    Playtest child(lesson.sample);
    start(child);
    for (int listed = 0; listed + 1 < lesson.wanted.count(); ++listed) {
        find(child, listed);
    }
    // Brought into view before the wait, because turning or scrolling takes time that the last
    // moments do not have.
    const std::string last = lesson.reach(child, lesson.wanted.back());
    // The tap comes with about 1.4 s left. The flight takes 1.3 s, so the item lands with about
    // 0.1 s to go, and zero would fall inside the 0.2 s before the ending.
    child.until([&] { return play(child).timeRemain <= kFlight + 0.1F; }, ItemsPlay::kSeconds);
    child.tap(last);
    child.until([&] { return play(child).countWin == lesson.wanted.count(); });
    EXPECT_GT(play(child).timeRemain, 0);
    EXPECT_LT(play(child).timeRemain, 0.2F) << "the time would run out before the ending comes";
    child.until(lesson.scene(3));
    EXPECT_EQ(child.countOf(lesson.scene(3)), 1);
    watchWin(child);
    // Goes far past the moment when the time would have run out, to show that no loss follows the
    // win.
    child.wait(30);
    EXPECT_THAT(child.hostCalls(), ElementsAre("game"));
}

TEST_P(ShoppingList, TheNoteButtonShowsAndHidesTheList) {
    Playtest child(lesson.sample);
    start(child);
    EXPECT_TRUE(child.sees("Note"));
    // The list is open at the start, so the first tap hides it and the second brings it back.
    child.tap("list");
    EXPECT_FALSE(child.sees("Note"));
    child.tap("list");
    EXPECT_TRUE(child.sees("Note"));
}

TEST_P(ShoppingList, ThePresentationNamesTheItemsOneByOneAndLeadsToThePlay) {
    Playtest child(lesson.sample);
    child.tap("words");
    child.until(concat("scene ", lesson.name, "_s11"));
    // Each wait in this test starts where the last one ended, so the numbers are gaps between
    // events, not times since the scene began.
    EXPECT_NEAR(child.until("sound " + lesson.intro), 3, kFrame);
    for (int item = 0; item < lesson.items.count(); ++item) {
        // The first name comes 3.5 s after the intro sound, later ones 1.5 s after the sound
        // before. With 0.4 s from text to sound, items follow each other every 1.9 s.
        EXPECT_NEAR(child.until("text Canvas/Bubble/txt " + lesson.items[item]), item == 0 ? 3.5 : 1.5, kFrame);
        EXPECT_TRUE(child.sees(concat("Item", item)));
        EXPECT_NEAR(child.until("sound " + lesson.items[item]), 0.4, kFrame);
        // Lines add up and stay: at item 2, Word0 to Word2 show and Word3 onwards do not.
        for (int line = 0; line < lesson.items.count(); ++line) {
            EXPECT_EQ(child.sees(concat("Word", line)), line <= item);
        }
        // The last item is left out, since the button grows in after its sound.
        if (item + 1 < lesson.items.count()) {
            EXPECT_EQ(child.node("next").localScale().x, 0);
        }
    }
    EXPECT_NEAR(child.until([&] { return child.node("next").localScale().x >= 1; }), 0.4, kFrame);
    child.tap("next");
    child.until(lesson.scene(2));
}

TEST_P(ShoppingList, EmbeddedViewsStartAfreshOnEachReplay) {
    Playtest child(lesson.embeddedSample);
    child.tap("words");
    child.until([&] { return child.node("IntroView").isShown(); });
    child.until([&] { return child.canTap("next"); });
    child.tap("next");
    child.until([&] { return child.node("PlayView").isShown(); });
    // Three seconds from 150 leave a little under 147, shown as 02:26: the clock starts with the
    // view, not while the presentation runs.
    child.wait(3);
    EXPECT_EQ(child.textOf("Clock/Text"), "02:26");
    findAll(child);
    child.until([&] { return child.node("EndingView").isShown(); });
    watchWin(child);
    child.tap("replay");
    child.wait(1);
    playEmbeddedTwice(child, [&](int round) {
        child.frames(1);
        EXPECT_EQ(child.textOf("Clock/Text"), "02:29");
        findAll(child);
        child.until([&] { return child.node("EndingView").isShown(); });
        watchWin(child);
        // The game won above has already reported once, so round 1 brings the count to 2 and round
        // 2 to 3.
        EXPECT_EQ(child.countOf("host IDFinish"), 1 + round);
    });
}

TEST_P(ShoppingList, AnEmbeddedTimeOutShowsTheEndingOnce) {
    Playtest child(lesson.embeddedSample);
    const auto commands = commandsOf(child);
    child.tap("start");
    // The wait also covers the step from the tap to the play, hence one second more than a full
    // game.
    child.until([&] { return child.node("EndingView").isShown(); }, ItemsPlay::kSeconds + 1);
    watchLoss(child);
    EXPECT_EQ(child.countOf("sound gameover"), 1);
    EXPECT_EQ(child.countOf("sound parade"), 1) << "the ending view's music starts once";
    child.tap("tryagain");
    // In order: the start button, the play asking for the ending, and the ending's own button. A
    // second request for the ending would add another "replay".
    EXPECT_THAT(*commands, ElementsAre("start", "replay", lesson.replayCommand)) << "the ending is asked for once";
    child.wait(1);
    EXPECT_TRUE(child.canTap("start"));
}

TEST_P(ShoppingList, AnEmbeddedTimeOutDuringTheLastFlightStaysALoss) {
    Playtest child(lesson.embeddedSample);
    const auto commands = commandsOf(child);
    child.tap("start");
    child.until([&] { return child.node("PlayView").isShown(); });
    child.frames(1);
    for (int listed = 0; listed + 1 < lesson.wanted.count(); ++listed) {
        find(child, listed);
    }
    const std::string last = lesson.reach(child, lesson.wanted.back());
    // With at most 1 s left and a flight of 1.3 s, zero comes about 0.3 s before the landing.
    child.until([&] { return play(child).timeRemain <= 1; }, ItemsPlay::kSeconds);
    child.tap(last);
    child.until([&] { return child.node("EndingView").isShown(); });
    // Kept because the ending's half second is already running while the test waits for the item
    // to land.
    const float shown = child.now();
    child.until([&] { return play(child).countWin == lesson.wanted.count(); });
    EXPECT_LT(child.now() - shown, 0.5) << "the last item lands after the time-out, before the ending decides";
    watchLoss(child, shown);
    EXPECT_EQ(child.countOf("sound win"), 0);
    // Neither the late landing nor the full count may send a second request.
    EXPECT_THAT(*commands, ElementsAre("start", "replay"));
}

TEST(ShoppingListClock, ShowsMinutesAndSecondsAndHoursFromAnHourOn) {
    // 3725 is 3600 + 2 * 60 + 5, hence 01:02:05. Below 3600 the hours are left out altogether, as
    // 125 shows with 02:05.
    const List<std::pair<int, std::string>> cases{{150, "02:30"},      {125, "02:05"},     {65, "01:05"},
                                                  {0, "00:00"},        {3600, "01:00:00"}, {3725, "01:02:05"},
                                                  {35999, "09:59:59"}, {36000, "10:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ItemsPlay::swapTime(seconds), text) << seconds;
    }
}

// The index is the number in node names such as Left2 and Right2.
const List<std::string> kPicnic{"A lunchbox",        "A bag",         "Pineapples", "Oranges", "Fish", "Chicken",
                                "A box of biscuits", "Cups of jelly", "Chopsticks", "Spoons"};

/// Turns the shelves' pages in turn until one of them shows the item. Each shelf passes over the other's page.
std::string reachOnShelves(Playtest& child, int item) {
    for (int turn = 0; turn < 12; ++turn) {
        for (const char* side : {"Left", "Right"}) {
            // An item may show on either shelf, and the left copy is taken first.
            const std::string copy = concat(side, item);
            if (child.sees(copy)) {
                return copy;
            }
        }
        // The arrows alternate, because "previous" turns the left shelf and "next" the right one.
        child.tap(turn % 2 == 0 ? "previous" : "next");
        // Lets the page turn finish before the next look.
        child.wait(0.8F);
    }
    // This does not stop the test; the empty name goes back to the caller.
    ADD_FAILURE() << "no shelf shows item " << item;
    return {};
}

// Arrow presses from a fresh start, and the pages that the left and right shelf must then show.
struct Paging {
    List<std::string> arrows;
    int shelf1;
    int shelf2;
};

TEST(Shelves, SlideInWhenThePlayStarts) {
    Playtest child("gamesst2_G302");
    child.tap("start");
    child.until("scene g3_02_s2");
    // Positions are read right after the start, before the slide has carried anything inwards.
    child.frames(1);
    EXPECT_NEAR(child.node("Shelf1").localPosition().x, -285.26, 0.01);
    EXPECT_NEAR(child.node("Shelf2").localPosition().x, 262.05, 0.01);
    EXPECT_NEAR(child.node("Hum").localPosition().y, 104.4, 0.01);
    EXPECT_NEAR(child.node("Buttons").localPosition().y, -68.79, 0.01);
    child.wait(1.3F);
    EXPECT_NEAR(child.node("Shelf1").localPosition().x, -8.96, 0.01);
    EXPECT_NEAR(child.node("Shelf2").localPosition().x, -4.5, 0.01);
    EXPECT_NEAR(child.node("Hum").localPosition().y, 0, 0.01);
    EXPECT_NEAR(child.node("Buttons").localPosition().y, 1.26, 0.01);
}

TEST(Shelves, TurnTheirPagesDownPassingOverTheOtherShelfsPage) {
    // The start is page 1 left and page 2 right, and pages run 5, 4, 3, 2, 1 and round again. One
    // "next" would take the right shelf from 2 to 1, but the left one shows 1, so it goes on to 5.
    // Four times "previous" gives 5, 4, 3, then skips 2 and ends at 1.
    const List<Paging> cases{
        {{"previous"}, 5, 2},
        {{"next"}, 1, 5},
        {{"previous", "next"}, 5, 1},
        {{"previous", "next", "next"}, 5, 4},
        {{"previous", "previous", "previous", "previous"}, 1, 2},
        {{"next", "next", "next", "next", "next"}, 1, 5},
    };
    for (const Paging& paging : cases) {
        // A new playtest for each case, so that the pages always start from 1 and 2.
        Playtest shelves("gamesst2_G302");
        shelves.tap("start");
        shelves.until("scene g3_02_s2");
        shelves.wait(1.3F);
        for (const std::string& arrow : paging.arrows) {
            shelves.tap(arrow);
            shelves.wait(0.8F);
        }
        const auto& play = shelves.find<g3_02::Sence2_g3_02>();
        EXPECT_EQ(play.act1, paging.shelf1) << paging.arrows.count() << " presses";
        EXPECT_EQ(play.act2, paging.shelf2) << paging.arrows.count() << " presses";
        // On each side exactly one page may show, which catches an old page left behind after a
        // turn.
        for (int page = 1; page <= 5; ++page) {
            EXPECT_EQ(shelves.sees(concat("LeftPage", page)), page == paging.shelf1);
            EXPECT_EQ(shelves.sees(concat("RightPage", page)), page == paging.shelf2);
        }
        EXPECT_NEAR(shelves.node("Shelf1").localPosition().x, -8.96, 0.01);
        EXPECT_NEAR(shelves.node("Shelf2").localPosition().x, -4.5, 0.01);
    }
}

// Must stand below kPicnic: it copies the list as the program starts, and objects in one source
// file are built from top to bottom.
const Lesson kG302{.name = "g3_02",
                   .sample = "gamesst2_G302",
                   .embeddedSample = "gamesst2_G302Views",
                   .items = kPicnic,
                   .wanted = {2, 4, 6, 9, 1, 7},
                   .others = {0, 3, 5, 8},
                   .intro = "Let's get ready for a picnic.",
                   .replayCommand = "intro",
                   .charactersFrom = -420,
                   .reach = reachOnShelves};

// The index is the number in the strip's node names, Item0 to Item9.
const List<std::string> kShop{"Broccoli",        "Beef",
                              "Cabbage",         "Umbrella",
                              "Towel",           "A bottle of cooking oil",
                              "Cups of yoghurt", "A box of juice",
                              "A box of milk",   "A bottle of fish sauce"};

/// Scrolls the strip until the item stands well inside the screen.
std::string reachOnStrip(Playtest& child, int item) {
    const std::string name = concat("Item", item);
    // Four scrolls cross the whole strip, so the fifth pass looks at the far end.
    for (int scroll = 0; scroll < 5; ++scroll) {
        // Items lie on the strip and move with it, so the place on screen is the sum of both
        // positions.
        const float x = child.node(name).localPosition().x + child.node("Strip").localPosition().x;
        // The range is 800 wide and a scroll covers 700, so an item cannot slip between two stops.
        if (std::abs(x) < 400) {
            return name;
        }
        // "next" moves the strip to the left, which brings in what lies to the right.
        child.tap(x > 0 ? "next" : "previous");
        // The arrows come back when the scroll is over, so this waits just as long as needed.
        child.until([&] { return child.node("next").get<Button>()->interactable; });
    }
    ADD_FAILURE() << "the strip does not bring item " << item << " into view";
    return {};
}

// These characters do not rise, hence the 0, and replaying sends "reset" where the other lesson
// sends "intro".
const Lesson kG311{.name = "g3_11",
                   .sample = "gamesst2_G311",
                   .embeddedSample = "gamesst2_G311Views",
                   .items = kShop,
                   .wanted = {0, 3, 5, 8, 2, 6},
                   .others = {1, 7, 4, 9},
                   .intro = "We are going shopping.",
                   .replayCommand = "reset",
                   .charactersFrom = 0,
                   .reach = reachOnStrip};

TEST(Strip, ScrollsSevenHundredAtATimeAndStopsAtItsEnds) {
    Playtest child("gamesst2_G311");
    child.tap("start");
    child.until("scene g3_11_s2");
    EXPECT_NEAR(child.until("sound pick"), 0.2, kFrame) << "the strip says it is there";
    const auto x = [&] { return child.node("Strip").localPosition().x; };
    EXPECT_NEAR(x(), -20, 0.01);
    child.tap("previous");
    child.wait(1.2F);
    EXPECT_NEAR(x(), -20, 0.01) << "nothing lies left of the left end";
    // A press without effect must not leave the arrows resting.
    EXPECT_TRUE(child.node("next").get<Button>()->interactable);

    const auto scroll = [&](const char* arrow, const List<float>& stops) {
        for (const float stop : stops) {
            child.tap(arrow);
            EXPECT_FALSE(child.node("previous").get<Button>()->interactable) << "both arrows rest while it scrolls";
            EXPECT_FALSE(child.node("next").get<Button>()->interactable);
            EXPECT_NEAR(child.until([&] { return child.node("next").get<Button>()->interactable; }), 1, kFrame);
            EXPECT_NEAR(x(), stop, 0.01);
        }
    };
    // From -20 in steps of 700; the fourth would reach -2820 and is held at -2650.
    scroll("next", {-720, -1420, -2120, -2650});
    child.tap("next");
    child.wait(1.2F);
    EXPECT_NEAR(x(), -2650, 0.01);
    // The way back starts from -2650, so its stops differ from those of the way out; the last
    // would be 150 and is held at -20.
    scroll("previous", {-1950, -1250, -550, -20});
}

TEST(Strip, AFoundItemLandsOverTheBasketWhereverTheStripStands) {
    Playtest child("gamesst2_G311");
    child.tap("start");
    child.until("scene g3_11_s2");
    // Items from different parts of the strip, so that it stands elsewhere when they are tapped.
    for (const int item : {0, 5, 6}) {
        const std::string name = reachOnStrip(child, item);
        child.tap(name);
        child.until([&] { return !child.sees(name); });
        // The landing place is fixed on the screen, not on the strip: with the strip at -720, the
        // item must end at 713 on it to give -7.
        const float x = child.node(name).localPosition().x + child.node("Strip").localPosition().x;
        EXPECT_NEAR(x, -7, 0.01) << name << " with the strip at " << child.node("Strip").localPosition().x;
        EXPECT_NEAR(child.node(name).localPosition().y, -120, 0.01);
    }
}

TEST(Strip, AnItemFoundWhileTheStripScrollsKeepsTheArrowsRestingUntilItLands) {
    Playtest child("gamesst2_G311");
    child.tap("start");
    child.until("scene g3_11_s2");
    child.tap("next");
    // The scroll has 0.8 s left and the flight takes 1.3 s, so the scroll ends first and must not
    // wake the arrows.
    child.wait(0.2F);
    child.tap("Item0");
    const float tapped = child.now();
    child.until([&] { return child.node("Strip").localPosition().x <= -720; });
    // Gives the end of the scroll time to release the arrows, if it were going to.
    child.frames(2);
    EXPECT_FALSE(child.node("next").get<Button>()->interactable) << "the item is still flying";
    child.until([&] { return child.node("next").get<Button>()->interactable; });
    EXPECT_NEAR(child.now() - tapped, kFlight, kFrame) << "when it lands";
    EXPECT_EQ(child.find<ItemsPlay>().countWin, 1);
}

TEST(Presentations, BringOnTheirCharactersAndPicture) {
    {
        Playtest child("gamesst2_G302");
        child.wait(2);
        EXPECT_THAT(child.node("Hum").localPosition(), IsAt(0, 0));
        child.tap("words");
        child.until("text Canvas/Bubble/txt A lunchbox");
        // Still at nothing when the text appears, so the growth measured next begins here.
        EXPECT_EQ(child.node("Picnic").localScale().x, 0);
        EXPECT_NEAR(child.until([&] { return child.node("Picnic").localScale().x >= 1; }), 0.4, kFrame)
            << "the picture grows in with the first item";
    }
    {
        Playtest child("gamesst2_G311");
        child.wait(2);
        EXPECT_NEAR(child.node("Hum").localPosition().y, -30, 0.01);
        child.tap("words");
        child.until("scene g3_11_s11");
        // Catches both at their starting places, before they have moved noticeably.
        child.frames(1);
        EXPECT_THAT(child.node("Shopper").localPosition(), IsAt(160.9F, -227.1F));
        EXPECT_THAT(child.node("Note").localPosition(), IsAt(-3.49F, 375.2F));
        // By now the shopper has moved in from the lower left and the note has come down from
        // above.
        child.wait(3.1F);
        EXPECT_THAT(child.node("Shopper").localPosition(), IsAt(310.9F, -100));
        EXPECT_NEAR(child.node("Note").localPosition().y, -10.89, 0.01);
    }
}

// The lesson's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, ShoppingList, testing::Values(kG302, kG311),
                         [](const testing::TestParamInfo<Lesson>& info) { return info.param.name; });

} // namespace
} // namespace lessons
