/*
 * Plays each answer-moving style from 0 to 11 through CheckAndPopup and compares what the table
 * shows with a written timetable. table() builds the scene around the mover it is given, a Style
 * row says when the item lands and what is visible afterwards, and the stage's clock is stepped to
 * both sides of each change. The remaining tests cover unknown styles, the row of copies that ends
 * style 7, ShowTweenPopup, and the switches for whole lists of items or places.
 */
#include "core/events/ZQKEvent.h"
#include "core/feedback/CheckAndPopup.h"
#include "core/feedback/MoveTweenToPos.h"
#include "support/Stage.h"

namespace lessons {
namespace {

// The mover is spliced in as a second component beside CheckAndPopup, so it must be complete
// "Name: {fields}" text. The place starts hidden and therefore appears in an expected list only
// once a style has revealed it.
std::string table(std::string_view mover) {
    return concat("{name: Control, @figure, CheckAndPopup: {kids: [.]}, ", mover, "},", R"(
        {name: Table, children: [
            {name: other, at: [-300, 0]}, {name: item, at: [-100, 0], @figure},
            {name: Slot0, at: [0, 200]},
            {name: place, at: [200, 100], @figure, Image: {picture: "emoji:cat"}, hidden: true},
            {name: effect, at: [5, 5]}]},
        {name: Row, children: [{name: Caption, Label: {}}]})");
}

// The two lists are paired by index: plaPlayMove(1) takes item to place, and index 0 would pair
// other with Slot0. The text closes its own braces, so a caller can append a further component
// after it.
std::string mover(int style) {
    return concat(
        "MoveTweenToPos: {beginPos: [other, item], endPos: [Slot0, place], Effect: effect, typeTween: ", style, "}");
}

/// What is on the table from that many seconds after the landing.
struct Moment {
    float seconds;
    // Names in the order of the table's children, separated by spaces and compared as one exact
    // string.
    std::string shown;
    float itemScale = 1;
};

struct Style {
    int number;
    // Seconds from the start of the move to the effectstar trigger. The moments count from here,
    // so style 1 with 0.6 and a moment at 3 changes 3.6 s after the start.
    float landsAt;
    std::string inFlight;
    Vec2 effectAt;
    // Checked even if the item ends up hidden: style 1 leaves it invisible at home.
    Vec2 itemEndsAt;
    // Must be in time order, because each moment is also what is expected just before the next
    // one.
    std::vector<Moment> moments;
};

// These three repeat positions written in table() and must change together with it; kUnmoved is
// where the effect starts.
constexpr Vec2 kHome{-100, 0};
constexpr Vec2 kPlace{200, 100};
constexpr Vec2 kUnmoved{5, 5};

// clang-format off
const Style kStyles[] = {
    {0, 1.6F, "other item Slot0", kUnmoved, kPlace,
     {{0, "other Slot0 effect"}, {2, "other Slot0"}, {7, "other item Slot0"}}},
    {1, 0.6F, "other item Slot0", kPlace, kHome, {{0, "other Slot0 effect"}, {3, "other Slot0 place"}}},
    {2, 1.6F, "other item", kPlace, kPlace, {{0, "other effect"}, {2, "other"}, {3, "other item place"}}},
    {3, 1.6F, "other item Slot0", kUnmoved, kHome,
     {{0, "other Slot0 effect"}, {2, "other Slot0"}, {7, "other item Slot0"}}},
    {4, 1.6F, "other item", kPlace, kPlace,
     {{0, "effect"}, {2, "item", 1.3F}, {5, "other item", 1.3F}, {8, "other item"}}},
    {5, 1.6F, "other item", kPlace, kPlace,
     {{0, "other effect"}, {2, "other"}, {3, "other place"}, {6, "other item place"}}},
    {6, 1.6F, "other item", kPlace, kPlace, {{0, "other place effect"}, {2, "other place"}, {6, "other item place"}}},
    {7, 1.6F, "other item Slot0", kPlace, {200, 80},
     {{0, "other item Slot0 effect", 0.7F}, {2.5F, "other item Slot0", 0.7F}, {6, "other item Slot0"}}},
    {8, 1.5F, "other item", kPlace, kPlace, {{0, "other place effect"}, {1, "other place"}, {4, "other item"}}},
    {9, 0.5F, "other item Slot0", kPlace, kPlace, {{0, "other item Slot0 effect"}, {3, "other item Slot0 place"}}},
    {10, 1.6F, "other item Slot0 effect", kUnmoved, kPlace, {{0, "other Slot0 effect"}, {3, "other Slot0 place"}}},
    {11, 1, "other item Slot0", kPlace, kPlace, {{0, "other item Slot0 effect", 0}, {3, "other item Slot0 place"}}},
};
// clang-format on

class MoveStyle : public testing::TestWithParam<Style> {};
// The style number becomes the test's name suffix, so two rows cannot share a number.
INSTANTIATE_TEST_SUITE_P(, MoveStyle, testing::ValuesIn(kStyles),
                         [](const auto& info) { return concat(info.param.number); });

// Each change is pinned to within 0.05 s on either side. Style 0 lands at 1.6 s and has a moment
// at 2, so the effect must still show at 3.55 s and be gone at 3.65 s.
TEST_P(MoveStyle, KeepsItsTimetableAndAnnouncesTheAnswerOnce) {
    const Style& style = GetParam();
    Stage stage(table(mover(style.number)));
    // Kept as a reference so that triggers fired later are seen; a copy would stay at its first
    // value.
    const int& announced = stage.countTriggers("effectstar");
    stage.find<CheckAndPopup>().plaPlayMove(1);
    EXPECT_EQ(stage.stateOf("item"), style.number == 10 ? "Fire" : "rest");

    const auto expectAt = [&](float sinceLanding, const Moment& moment) {
        SCOPED_TRACE(concat(sinceLanding, " s after the landing"));
        stage.at(style.landsAt + sinceLanding);
        EXPECT_EQ(stage.shownIn("Table"), moment.shown);
        EXPECT_FLOAT_EQ(stage.scaleOf("item"), moment.itemScale);
        EXPECT_EQ(announced, sinceLanding > 0 ? 1 : 0);
    };
    // The flight counts as the state before the first moment, with the default scale of 1, so the
    // first check falls 0.05 s before the landing.
    Moment before{0, style.inFlight};
    for (const Moment& moment : style.moments) {
        expectAt(moment.seconds - 0.05F, before);
        expectAt(moment.seconds + 0.05F, moment);
        before = moment;
    }
    // The longest timetable ends 8 s after the landing, so a late extra step or a second
    // announcement would show up here.
    expectAt(15, before);

    EXPECT_EQ(*ZQKEvent::CountSound, 1);
    EXPECT_THAT(stage.placeOf("effect"), IsAt(style.effectAt.x, style.effectAt.y));
    EXPECT_THAT(stage.placeOf("item"), IsAt(style.itemEndsAt.x, style.itemEndsAt.y));
}

// The proof is the missing trigger: the known styles announce within 1.6 s, so 10 s leaves ample
// time. The last case shows that ShowTweenPopup stays silent too when it is given typeTween 1.
TEST(AnswerMover, AnUnknownStyleMovesNothing) {
    for (const std::string& unknown :
         {mover(12), mover(-1), std::string("ShowTweenPopup: {typeTween: 1, beginPos: [item], endPos: [place]}")}) {
        Stage stage(table(unknown));
        const int& announced = stage.countTriggers("effectstar");
        stage.find<CheckAndPopup>().plaPlayMove(0);
        stage.at(10);
        EXPECT_EQ(announced, 0);
    }
}

TEST(MoveTweenToPos, TheCountingStyleEndsInARowOfCheeringCopies) {
    // The row starts further left as it grows, but not with each copy: 3 and 4 both start at -150.
    // Three copies stand at x = -150, -50 and 50.
    for (const auto& [copies, left] : {std::pair{2, -80.0F}, {3, -150.0F}, {4, -150.0F}, {6, -220.0F}}) {
        Stage stage(table(concat(mover(7), ", ViewByNumber: {scene: Row, content: Caption, NumberMax: [1, ", copies,
                                 "], StringMax: [one, many]}")));
        stage.find<CheckAndPopup>().plaPlayMove(1);
        stage.at(7.5F);
        EXPECT_FALSE(stage["Row"].isShown());

        stage.at(8.2F);
        EXPECT_EQ(stage.textOf("Caption"), concat(copies, " (many)"));
        // Child 0 is the caption, so the copies begin at index 1.
        ASSERT_EQ(stage["Row"].childCount(), 1 + copies);
        for (int i = 0; i < copies; ++i) {
            const Node& copy = stage["Row"].child(1 + i);
            EXPECT_THAT(copy.localPosition(), IsAt(left + 100 * i, -180));
            EXPECT_EQ(copy.get<Animator>()->state(), "win");
            EXPECT_TRUE(copy.get<Image>()->picture);
        }

        stage.at(10.2F);
        EXPECT_FALSE(stage["Row"].isShown());
        // The copies are removed and not merely hidden, which leaves the caption alone in the row.
        EXPECT_EQ(stage["Row"].childCount(), 1);
    }
}

TEST(ShowTweenPopup, ShowsTheAnswerOffAndThenPutsItAway) {
    Stage stage(table("ShowTweenPopup: {beginPos: [other, item], endPos: [Slot0, place]}"));
    const int& announced = stage.countTriggers("effectstar");
    // Hidden beforehand, so finding it visible at 2.85 s proves that the move itself shows it.
    stage["item"].hide();
    stage.find<CheckAndPopup>().plaPlayMove(1);

    stage.at(1.35F);
    EXPECT_EQ(announced, 1);
    EXPECT_THAT(stage.placeOf("item"), IsAt(189, -157));
    stage.at(2.85F);
    EXPECT_TRUE(stage["item"].isShown());
    stage.at(2.95F);
    EXPECT_FALSE(stage["item"].isShown());
    EXPECT_THAT(stage.placeOf("item"), IsAt(200, 100));
    // Hiding does not undo the enlargement: the item keeps scale 2 at the place's position.
    EXPECT_EQ(stage.scaleOf("item"), 2);
}

TEST(MoveTweenToPos, ALessonCanSwitchAllItemsOrAllPlaces) {
    Stage stage(
        R"({name: Mover, MoveTweenToPos: {typeTween: 4, beginPos: [Row/Item], endPos: [Row/Place], Effect: Star}},
                   {name: Star}, {name: Row, children: [{name: Item}, {name: Place}]})");
    // After this call neither node is visible. beginClear(true) then brings back the place alone,
    // and the item stays hidden.
    stage.find<MoveTweenToPos>().whenTypeFour(false);
    EXPECT_EQ(stage.shownIn("Row"), "");
    stage.find<MoveTweenToPos>().beginClear(true);
    EXPECT_EQ(stage.shownIn("Row"), "Place");
}

} // namespace
} // namespace lessons
