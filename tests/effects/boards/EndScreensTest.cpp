/*
 * Checks the end pages that do more than replay answers on cards or scenes: a page of three
 * boards, a picture show, and the win and game over screens. Each test builds a page, calls the
 * component as a lesson would, and follows the clock to see what shows, what sounds and whether
 * the host hears of it. The tests with `Ending` read a list of sounds from `watch`; the others
 * look just before and just after each expected moment.
 */
#include "Ending.h"
#include "core/events/LearnEvent.h"
#include "effects/bars/Show.h"
#include "effects/boards/EndByChild.h"
#include "effects/boards/EndGame.h"
#include "effects/boards/PhonicsTV.h"
#include "effects/boards/StandFinishStarters02.h"

namespace lessons {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The nine names fill the boards in threes, so the first gets `text 1`, `text 2` and `odd`. The
// page has a bridge, and still the host hears nothing.
TEST(StandFinishStarters02, FillsThreeBoardsInTurnAndNeverTellsTheHost) {
    Ending ending(R"(name: End, StandFinishStarters02: {btnReplay: replay, game: [Boards/*]}, Brige: {}, children: [
        {use: theme/ui/command, command: replay},
        {name: Pictures, children: [{for: "name in ['text 1', 'text 2', 'odd', 'text 1']", name: $name, tag: copy$index}]},
        {name: Boards, children: [{for: b in range(3), name: Board$b, children: [
            {name: Title, Label: {}}, {for: i in range(3), name: Place, at: [$(i * 100), 5]}]}]}])",
                  "Pictures/*");
    ending.noted.contentsOne = {"answer 2", "answer 4", "answer 1"}; // Only the first three answers are titles.
    ending.find<StandFinishStarters02>().PlayEnd(
        ending.noted, ending.data(),
        {"text 1", "text 2", "odd", "text 2", "text 2", "text 1", "odd", "text 1", "text 2"});

    // The title sounds at 1 s and the first picture at 4 s. The bubble part is empty, as this page
    // has no lines.
    EXPECT_THAT(ending.watch("Boards", 5), ElementsAre("1 two2:  (0)", "4 one1:  (0)"));
    EXPECT_EQ(ending.shownIn("Board0"), "Title Place Place Place text 1");
    // Two pictures are called `text 1`, with the tags copy0 and copy3, and the board shows the
    // later one.
    EXPECT_EQ(ending["Board0/text 1"].tag(), "copy3");
    // The second picture already lies on its place, the one at 1 * 100, in its small size, but it
    // is not shown until its turn.
    EXPECT_THAT(ending.placeOf("Board0/text 2"), IsAt(100, 5));
    EXPECT_FLOAT_EQ(ending.scaleOf("Board0/text 2"), 0.7F);
    EXPECT_EQ(ending.textOf("Board2/Title"), "answer 1");

    ending.at(8 - 0.5F);
    // These times count from 7.5 s, so 0.5 is 8 s. A board takes 16 s: the titles sound at 1, 17
    // and 33 s, and the pictures 3, 7 and 11 s after their title. `answer 4` is no title and `odd`
    // is no text of the lesson, and both sound as item 0.
    EXPECT_THAT(ending.watch("Boards", 50),
                ElementsAre("0.5 one2:  (0)", "4.5 one0:  (0)", "9.5 two0:  (0 1)", "12.5 one2:  (0 1)",
                            "16.5 one2:  (0 1)", "20.5 one1:  (0 1)", "25.5 two1:  (0 1 2)", "28.5 one0:  (0 1 2)",
                            "32.5 one1:  (0 1 2)", "36.5 one2:  (0 1 2)"));
    // `watch` counts from its own start, so 42.5 there is 50 s on the page.
    EXPECT_EQ(ending.buttonAt, 50 - 7.5F);
    EXPECT_THAT(ending.child.hostCalls(), IsEmpty());
}

constexpr const char* kPhonicsPage = R"(use: theme/phonics-board, zoom: 2.5,
    patch: {Screen: {children: [{for: "word in ['cat', 'dog']", use: theme/ui/picture, name: $word, word: $word}]}})";

TEST(PhonicsTV, ShowsEachPictureLargeWithItsWordAndSound) {
    Ending ending(kPhonicsPage);
    ending.find<PhonicsTV>().Play(
        {.contents = {"cat", "dog"}, .clips = ending.noted.clips, .games = ending["Screen"].children()}, ending.data());
    // The first picture's sound falls before `watch` starts, so the list below holds the second
    // one alone.
    ending.at(2);
    EXPECT_EQ(ending.child.textOf("Caption"), "cat");
    EXPECT_EQ(ending.shownIn("Screen"), "cat");
    EXPECT_EQ(ending.scaleOf("cat"), 2.5F);
    EXPECT_EQ(ending.stateOf("Stars"), "play");
    ending.at(4);
    EXPECT_FALSE(ending.child.get<Animator>("Stars").isEnabled());

    EXPECT_THAT(ending.watch("Screen", 10), ElementsAre("2.6 noted1:  (1)"));
    EXPECT_EQ(ending.child.textOf("Caption"), "dog");
    EXPECT_EQ(ending.buttonAt, 12 - 4);
    EXPECT_EQ(ending.hostAt, 12.5F - 4);
}

// Without pictures the button comes at 2 s instead of 12, and the host is told half a second after
// it, as in the full show.
TEST(PhonicsTV, WithNothingCollectedItOnlyShowsItsButton) {
    Ending ending(kPhonicsPage);
    ending.find<PhonicsTV>().Play({}, ending.data());
    EXPECT_THAT(ending.watch("Screen", 3), IsEmpty());
    EXPECT_EQ(ending.buttonAt, 2);
    EXPECT_EQ(ending.hostAt, 2.5F);
}

// Any red at all counts as lit here, so an unlit egg must have none.
std::string litEggs(const Stage& stage) {
    std::string lit;
    for (const Ref<Node>& egg : stage.find<Show>().eggs) {
        lit += egg->get<Image>()->color.r > 0 ? 'O' : '.';
    }
    return lit;
}

// The middle egg lights at each score, the left one from 0.3 and the right one from 0.9. Each
// limit is tried just below and exactly on it.
TEST(EndGame, AWinLightsTheEggsByTheScoreAndThenTellsTheHost) {
    for (const auto& [percent, lit] : {std::pair{0.29F, ".O."}, {0.3F, "OO."}, {0.89F, "OO."}, {0.9F, "OOO"}}) {
        // As in the review game, the page is shown only after the call.
        Stage stage("{use: theme/pages/page, name: End, EndGame: {}, Brige: {}}");
        stage.find<EndGame>().percent = percent;
        stage.find<EndGame>().win();
        stage["End"].show();
        stage.at(0.45F);
        EXPECT_EQ(stage.shownIn("End"), "winGame");
        // The page holds two screens, of which the win screen alone is shown.
        EXPECT_EQ(stage["End"].childCount(), 2);
        EXPECT_EQ(litEggs(stage), "...");
        // The eggs light up about 0.5 s after the win, and the host is told about 3.5 s after it.
        stage.at(0.55F);
        EXPECT_EQ(litEggs(stage), lit) << percent;
        stage.at(3.45F);
        EXPECT_THAT(stage.child.hostCalls(), IsEmpty());
        stage.at(3.55F);
        EXPECT_THAT(stage.child.hostCalls(), ElementsAre("game"));
        stage.child.tap("replay");
    }
}

// Searches the hidden parts as well, because a screen may be closed when it is measured. A screen
// without a face gives 0.
float faceWidthIn(Node& screen) {
    for (const Ref<Node>& part : screen.descendants(Search::All)) {
        if (part->name() == "PuppetFace") {
            return part->size().x;
        }
    }
    return 0;
}

// The mascot next to the page is the model. Each screen must have a face as wide as the model's,
// also the one that is not shown.
TEST(EndGame, AGameOverShowsTheChosenMascotAndTheHostHearsNothing) {
    for (const std::string who : {"pimzo", "lulo"}) {
        Stage stage(concat("{use: theme/mascot, name: Model, who: ", who, "}, {name: End, anchors: stretch, Brige: {},",
                           "EndGame: {isPimzo: ", who == "pimzo" ? "true" : "false", "}}"));
        EXPECT_EQ(stage.shownIn("End"), "");
        stage.find<EndGame>().GameOver();
        stage.at(5);
        EXPECT_EQ(stage.shownIn("End"), "GameOver");
        for (const Ref<Node>& screen : stage["End"].children()) {
            EXPECT_EQ(faceWidthIn(*screen), faceWidthIn(stage["Model"])) << screen->name();
        }
        EXPECT_TRUE(stage.child.canTap("replay"));
        EXPECT_THAT(stage.child.hostCalls(), IsEmpty());
    }
}

// The second case has another component in place of the bridge, and the third has the bridge but
// loses. Either is enough to keep both the sound and the host silent.
TEST(EndByChild, OnlyAWinWithABridgeIsCheeredAndToldToTheHost) {
    struct Case {
        bool wins;
        const char* bridge;
        const char* effect;
        int hostCalls;
    };
    for (const Case& each :
         {Case{true, "Brige", "win", 1}, {true, "EndWithSprite", "", 0}, {false, "Brige", "gameover", 0}}) {
        Stage stage(concat("{name: End, EndByChild: {_winGame: Won, _GameOver: Lost}, ", each.bridge,
                           ": {}, children: [{name: Won, hidden: true}, {name: Lost, hidden: true}]}"));
        const auto& effects = stage.record(LearnEvent::SOUNDEFFECT);
        // The screen is shown at once, the sound follows after about 0.5 s, and the host is told
        // after about 3 s.
        each.wins ? stage.find<EndByChild>().win() : stage.find<EndByChild>().GameOver();
        EXPECT_EQ(stage.shownIn("End"), each.wins ? "Won" : "Lost");
        stage.at(0.45F);
        EXPECT_THAT(effects, IsEmpty());
        stage.at(0.55F);
        // Joining turns a list without effects into an empty text, so one comparison serves all
        // three cases.
        EXPECT_EQ(join(effects, " "), each.effect);
        stage.at(2.95F);
        EXPECT_THAT(stage.child.hostCalls(), IsEmpty());
        stage.at(3.05F);
        EXPECT_EQ(stage.child.countOf("host"), each.hostCalls);
    }
}

} // namespace
} // namespace lessons
