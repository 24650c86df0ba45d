/*
 * Checks where rows, columns and grids put their children, both when arranged by a direct call and
 * when left to the next frame. Expected positions are those of a child's pivot, measured from the
 * middle of the parent.
 */
#include "engine/draw/DrawnWorld.h"
#include "engine/ui/layout/FitToContent.h"

namespace engine {
namespace {

using Layouts = DrawnWorld;

TEST_F(Layouts, ARowCentresItsShownChildrenAndFreezesWhenDisabled) {
    Node& row = place(canvas, "row");
    auto& layout = row.add<RowLayout>();
    layout.spacing = 10;
    Node& first = place(row, "first");
    place(row, "hidden").hide();
    Node& last = place(row, "last", {}, {50, 20});
    last.setPivot({0, 0});
    layout.arrange();
    EXPECT_THAT(first.localPosition(), IsNear(-30, 0));
    // The row is 100 + 10 + 50 wide and starts at -80; the hidden child takes neither room nor
    // spacing. The last child's pivot is its lower left corner, hence 30 and -10.
    EXPECT_THAT(last.localPosition(), IsNear(30, -10));

    layout.setEnabled(false);
    first.hide();
    runFrames(1);
    EXPECT_THAT(last.localPosition(), IsNear(30, -10));
    layout.setEnabled(true);
    runFrames(1);
    EXPECT_THAT(last.localPosition(), IsNear(-25, -10));
}

TEST_F(Layouts, NestedSizesSettleInOneFrame) {
    Node& column = place(canvas, "column");
    column.add<FitToContent>();
    auto& layout = column.add<ColumnLayout>();
    layout.padding = {5, 5};
    layout.align = Layout::Align::Left;
    for (const char* word : {"horse", "ox"}) {
        Node& line = place(column, word);
        auto& label = line.add<Label>();
        label.fontSize = 20;
        label.setText(word);
        line.add<FitToContent>();
    }
    runFrames(1);

    // The labels must be fitted before the column measures them: 50 + 2 * 5 wide and 2 * 23 + 2 *
    // 5 high.
    EXPECT_THAT(column.size(), IsNear(60, 56));
    EXPECT_THAT(column.child(1).localPosition(), IsNear(-15, -11.5));
}

TEST_F(Layouts, AGridTakesItsColumnsFromItsRowsOrItsWidth) {
    Node& board = place(canvas, "board", {}, {340, 300});
    auto& grid = board.add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {20, 10};
    for (int card = 0; card < 5; ++card) {
        place(board, "card");
    }
    grid.arrange();
    EXPECT_THAT(board.child(0).size(), IsNear(100, 50));
    EXPECT_THAT(board.child(0).localPosition(), IsNear(-120, 30));
    // Three columns fit, as 3 * 100 + 2 * 20 = 340. The second row has two cards and is centred by
    // itself, at -60 and 60.
    EXPECT_THAT(board.child(4).localPosition(), IsNear(60, -30));

    grid.rows = 3;
    grid.arrange();
    // Five cards in three rows need two columns.
    EXPECT_THAT(board.child(1).localPosition(), IsNear(60, 60));
}

} // namespace
} // namespace engine
