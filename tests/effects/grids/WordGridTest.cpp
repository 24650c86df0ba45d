/*
 * Lays word buttons out in a grid and checks their places and sizes while they fly in, drop and
 * are offered as answers. Both grid kinds use the scene from gridOf(). Play() must come first,
 * since it makes the buttons that the later calls move.
 */
#include "effects/grids/WordGrid.h"

#include "core/events/ZQKEvent.h"
#include "support/Stage.h"

#include <set>

namespace lessons {
namespace {

// Pos is indexed by the number of words less one: four words use the fourth entry, with scale 2,
// and three answers use the third.
std::string gridOf(std::string_view kind) {
    return concat("{name: Ball, at: [0, -200], hidden: true, children: [{name: Word, Label: {}}]}, {name: Grid, ", kind,
                  R"(: {ball: Ball, gameplay: ., words: [Ant, Bee, Cat, Dog], headPos: {Pos: [{}, {},
                     {girdPos: [[-100, 50], [0, 50], [100, 50]]},
                     {girdPos: [[-150, 0], [-50, 0], [50, 0], [150, 0]], girdscale: [2, 2, 2]}]}}})");
}

TEST(GirdWord, FliesTheWordsIntoTheLayoutForTheirNumber) {
    Stage stage(gridOf("GirdWord"));
    auto& grid = stage.find<GirdWord>();
    // Clearing a grid that has not been played yet must do no harm.
    grid.Destroy();
    grid.Play();
    EXPECT_TRUE(ZQKEvent::Gamelock);
    EXPECT_EQ(stage.child.textOf("bee"), "Bee");
    stage.at(0.6F);
    // Words arrive in turn: cat is in place while dog is still growing.
    EXPECT_THAT(stage.placeOf("cat"), IsAt(50, 0));
    EXPECT_LT(stage.scaleOf("dog"), 1.5);
    stage.at(0.9F);
    EXPECT_THAT(stage.placeOf("dog"), IsAt(150, 0));

    grid.DeActiveBallons();
    grid.showDrop();
    EXPECT_EQ(stage.scaleOf("ant"), 0);
    stage.at(1.4F);
    EXPECT_EQ(stage.scaleOf("ant"), 2);
    EXPECT_EQ(stage.shownIn("Grid"), "ant bee cat dog");
    grid.showDropThree();
    stage.at(2.3F);
    EXPECT_LT(stage.scaleOf("ant"), 2);
    stage.at(2.4F);
    EXPECT_EQ(stage.scaleOf("ant"), 2);

    grid.Destroy();
    grid.words.clear();
    grid.Play();
    stage.at(2.5F);
    EXPECT_EQ(stage["Grid"].childCount(), 0);
}

TEST(ItemGird, OffersTheAskedWordAmongThreeAtAnyPlace) {
    Stage stage(gridOf("ItemGird"));
    auto& grid = stage.find<ItemGird>();
    grid.Play();
    EXPECT_THAT(stage.placeOf("dog"), IsAt(0, -200));
    grid.showDrop();
    stage.at(0.3F);
    EXPECT_THAT(stage.placeOf("dog"), IsAt(150, 0));

    std::set<float> placesOfCat;
    // The order is random, so it takes many questions to see cat at all three places. If each is
    // equally likely, thirty rounds miss one about twice in 100,000 runs.
    for (int question = 0; question < 30; ++question) {
        grid.showDropThree(2);
        stage.child.wait(0.25F);
        // A multiset keeps duplicates, so two buttons on one place would show. The word left out
        // is parked at 14000.
        std::multiset<float> places;
        for (const Ref<Node>& button : grid.ballSaves) {
            places.insert(button->localPosition().x);
        }
        EXPECT_THAT(places, testing::ElementsAre(-100, 0, 100, 14000));
        placesOfCat.insert(stage.placeOf("cat").x);
    }
    EXPECT_THAT(placesOfCat, testing::ElementsAre(-100, 0, 100));
}

} // namespace
} // namespace lessons
