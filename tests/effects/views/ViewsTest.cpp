/*
 * Shows pictures, labels, cards and items in the ways a lesson presents them, then checks which
 * children are visible and where they stand. Most tests choose an entry by its zero-based place in
 * a list, move the clock and look on both sides of a change. Several make a second choice while
 * the first is still in force, to see that the later one replaces it.
 */
#include "effects/views/ViewByNumber.h"
#include "effects/views/contentViews.h"
#include "effects/views/itemShows.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(ViewByNumber, ASecondRowReplacesTheFirstAndLeavesNothingBehind) {
    Stage stage(R"({name: Control, ViewByNumber: {scene: Row, content: ., NumberMax: [5, 2], StringMax: [five, two]},
                    Label: {}}, {name: Row}, {name: Cat, @figure, Image: {}})");
    stage.find<ViewByNumber>().PlayView(stage["Cat"], 0);
    stage.at(1);
    // Index 1 asks for 2 copies where index 0 asked for 5. Any left from the first row would raise
    // the count above 2.
    stage.find<ViewByNumber>().PlayView(stage["Cat"], 1);
    stage.at(2);
    EXPECT_EQ(stage["Row"].childCount(), 2);
    stage.at(5);
    EXPECT_EQ(stage["Row"].childCount(), 0);
}

TEST(ViewContents, ShowsTheQuestionsLabelAloneUnlessLabelsAreKept) {
    for (const std::string keeps : {"false", "true"}) {
        Stage stage("{name: Board, ViewContents: {contents: [A, B], timeDeplay: 1, Isclear: " + keeps + "}," +
                    "children: [{name: A, Label: {}}, {name: B, Label: {}, hidden: true}]}");
        stage.find<ViewContents>().ViewToContent(1);
        stage.at(0.95F);
        // Without Isclear the old label goes at once and the board stays empty until the 1 s delay
        // is over. With it, A stays and B joins it.
        EXPECT_EQ(stage.shownIn("Board"), keeps == "true" ? "A" : "");
        stage.at(1.05F);
        EXPECT_EQ(stage.shownIn("Board"), keeps == "true" ? "A B" : "B");
    }
}

TEST(SceneViewAnimator, OpensAndClosesTheChosenPictureAndSlidesItEveryTime) {
    Stage stage(R"({name: Views, sceneViewAnimator: {scenes: [A, B], statics: [begin, win]},
                    children: [{name: A, @figure}, {name: B, @figure, Effects.SceneMove: {type: 1}}]})");
    auto& view = stage.find<sceneViewAnimator>();
    // A and B are not authored hidden, so the component has hidden them itself.
    EXPECT_EQ(stage.shownIn("Views"), "");
    for (int time = 0; time < 2; ++time) {
        view.choin(0);
        // Follows the first choice with no frame between, so A must give way at once.
        view.choin(1);
        stage.child.wait(1);
        EXPECT_EQ(stage.shownIn("Views"), "B");
        EXPECT_EQ(stage.stateOf("B"), "begin");
        EXPECT_LT(stage.placeOf("B").x, -350);
        view.choinEnd();
        stage.child.wait(2);
        EXPECT_EQ(stage.stateOf("B"), "win");
    }
}

TEST(SceneViewFlipFlop, TheCardFlipsBringsItsPictureToTheMiddleAndGoesHome) {
    Stage stage(R"({name: Control, sceneViewFlipFLop: {FlipCard: [Card], scenes: [Picture]}}, {name: Picture},
        {name: Card, at: [200, 100], FlipFlopCard: {cards: [Front, Back]}, children: [{name: Front}, {name: Back}]})");
    stage.find<sceneViewFlipFLop>().PlayGame(0);

    stage.at(3);
    EXPECT_EQ(stage.shownIn("Card"), "Back");
    // Half of the authored (200, 100): the card is half way to the middle, where Picture stands.
    EXPECT_THAT(stage.placeOf("Card"), IsAt(100, 50));
    EXPECT_EQ(stage.scaleOf("Picture"), 0);
    stage.at(4.05F);
    EXPECT_TRUE(stage["Picture"].isShown());
    EXPECT_EQ(stage.scaleOf("Picture"), 1);
    EXPECT_EQ(stage.shownIn("Card"), "Front");
    EXPECT_THAT(stage.placeOf("Card"), IsAt(200, 100));
}

TEST(StaticScene, OnlyTheLatestChoiceLeavesTheIdleState) {
    Stage stage(R"({name: Control, StaticScene: {scenes: [A, B], status: [idle, win]}},
                   {name: A, @figure}, {name: B, @figure})");
    stage.find<StaticScene>().Play(0);
    stage.find<StaticScene>().Play(1);
    EXPECT_EQ(stage.stateOf("A") + stage.stateOf("B"), "idlewin");
}

TEST(ShowItem, PresentsEachItemWithItsSoundAndThenBeginsTheLesson) {
    Stage stage(R"({name: Control, ShowItem: {items: [Cat, Mute, Dog], ShowGameObject: Panel}},
        {name: Panel, children: [{name: Cat, AudioChannel: {clip: "say:cat"}}, {name: Mute},
                                 {name: Dog, at: [200, 0], AudioChannel: {clip: "say:dog"}}]})");
    // A reference, so that it follows the count as triggers arrive; a copy would stay at 0.
    const int& begun = stage.countTriggers("begin");
    // Sound times are on the child's own clock, so the start is subtracted from them.
    const float start = stage.child.now();
    EXPECT_FALSE(stage["Panel"].isShown());
    stage.find<ShowItem>().Begin();

    stage.at(9.9F);
    // An item waiting for its turn is kept far out of sight and has its authored place back by the
    // time it has been presented.
    EXPECT_THAT(stage.placeOf("Dog"), IsAt(0, 80000));
    stage.at(16.9F);
    EXPECT_THAT(stage.placeOf("Dog"), IsAt(200, 0));
    EXPECT_NEAR(stage.child.timeOf("sound cat") - start, 0.5, 0.02);
    // Items take 5 s each and the silent one takes its turn as well: Cat sounds at 0.5, Mute would
    // at 5.5, Dog does at 10.5.
    EXPECT_NEAR(stage.child.timeOf("sound dog") - start, 10.5, 0.02);
    EXPECT_EQ(begun, 0);
    stage.at(17.1F);
    EXPECT_EQ(begun, 1);
    EXPECT_FALSE(stage["Panel"].isShown());
}

TEST(ShowItemStarters02, ItemsGrowInTurnComeBackFromSlotsAndAreFoundByName) {
    Stage stage(R"({name: Row, showItemStarters02: {showItem: ["Row/*"], pos: [Slot]},
                    children: [{name: pen}, {name: bag}, {name: cup, at: [50, 0]}, {name: bag}]},
                   {name: Slot, at: [0, 200]})");
    auto& row = stage.find<showItemStarters02>();
    EXPECT_EQ(stage.scaleOf("pen"), 0);
    row.MoveTo(row.findIt("cup"), 0);
    stage.at(0.5F);
    EXPECT_THAT(stage.placeOf("cup"), IsAt(0, 200));

    row.Show();
    stage.at(1);
    EXPECT_THAT(stage.placeOf("cup"), IsAt(50, 0));
    EXPECT_EQ(stage.scaleOf("pen"), 1);
    // Half a second after Show the pen has full size while the cup, two places later, is still
    // growing.
    EXPECT_NEAR(stage.scaleOf("cup"), 0.75, 0.01);

    // Two children are named bag, at 1 and 3, and the last one wins.
    EXPECT_EQ(row.findInt("bag"), 3);
    // 0 is also the index of pen, so findInt cannot tell a missing name from the first item;
    // findIt can.
    EXPECT_EQ(row.findInt("hat"), 0);
    EXPECT_TRUE(row.findIt("pen"));
    EXPECT_FALSE(row.findIt("hat"));
}

} // namespace
} // namespace lessons
