/*
 * Drives controlNumber directly on a small stage and checks that the calls for a question and for
 * its end write to separate month labels at once and show their object 2 seconds later.
 */
#include "lessons/movers1/steps/Movers01_04/companions.h"
#include "support/Stage.h"

namespace lessons::movers0104 {
namespace {

// Each content list has a gap where the other has an object, so mixing up the two lists would show
// the wrong node or none.
constexpr const char* kMonths = R"(
    {name: Numbers, controlNumber: {Months: [January, February], sttMonth: Month, sttMonthEnds: MonthEnd,
                                    soundContents: [Snow, ~], soundContentEnds: [~, Flower]}},
    {name: Month, Label: {}}, {name: MonthEnd, Label: {}},
    {name: Snow, hidden: true}, {name: Flower, hidden: true})";

TEST(ControlNumber, WritesEachQuestionsLabelAndShowsItsObjectTwoSecondsLater) {
    Stage stage(kMonths);
    auto& numbers = stage.find<controlNumber>();
    numbers.readMonth(1);
    EXPECT_EQ(stage.textOf("Month"), "February");
    EXPECT_EQ(stage.textOf("MonthEnd"), "");

    stage.restartClock();
    numbers.readAndViewContent(0);
    // The question without an object must neither fail nor cancel Snow, which is still waiting for
    // its 2 seconds.
    numbers.readAndViewContent(1); // has none
    stage.at(1.9F);
    EXPECT_FALSE(stage["Snow"].isShown());
    stage.at(2.1F);
    EXPECT_TRUE(stage["Snow"].isShown());
    EXPECT_FALSE(stage["Flower"].isShown());

    numbers.readAndViewContentEnd(1);
    EXPECT_EQ(stage.textOf("MonthEnd"), "February");
    EXPECT_EQ(stage.textOf("Month"), "February");
    // Times count from restartClock(): the call was made at 2.1, so Flower is due at 4.1.
    stage.at(4.2F);
    EXPECT_TRUE(stage["Flower"].isShown());
    stage.at(10);
    EXPECT_TRUE(stage["Snow"].isShown()) << "nothing hides them again";
}

} // namespace
} // namespace lessons::movers0104
