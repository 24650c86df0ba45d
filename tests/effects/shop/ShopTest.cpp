/*
 * Follows a customer, a cup and a drink picture through the calls a shop game makes on them, and
 * checks states, places, colours and visibility. The customer's test steps its own Playtest by
 * waiting, while the others use a Stage with moments counted from its start.
 */
#include "effects/shop/Buy.h"
#include "effects/shop/Cup.h"
#include "effects/shop/Drinks.h"
#include "support/Stage.h"

namespace lessons {
namespace {

TEST(Buy, TheCustomerStaysAfterAWrongDrinkAndLeavesAfterTheRightOne) {
    auto child = Playtest::fixture(R"([{name: Customer, at: [1, -1], Buy: {animator: [Customer/*]}, children: [
        {for: "who in ['Boy', 'Girl']", name: $who, hidden: true, Animator: {
            states: {rest: {}, smile: {}, sad: {}, walk: {}},
            transitions: [{to: smile, when: Buy, is: 0}, {to: sad, when: Buy, is: 1}, {to: walk, when: Buy, is: 2},
                          {to: rest, when: Buy, is: 4}]}}]}])");
    auto& customer = child.find<Buy>();
    // Waits add up from call to call. After no(), 2.4 s still shows sad and 0.2 s more shows rest,
    // so the mood ends between 2.4 and 2.6.
    const auto expectAfter = [&](float seconds, const char* state) {
        child.wait(seconds);
        EXPECT_EQ(customer._current->state(), state);
    };
    // Either child may have been picked, so the checks follow rd: true means Boy, false means
    // Girl.
    EXPECT_EQ(child.node("Boy").isShown(), customer.rd);
    EXPECT_NE(child.node("Girl").isShown(), customer.rd);
    EXPECT_THAT(customer.node().position(), IsAt(-3.5F, -1));
    customer.Play();
    expectAfter(0.5F, "rest");
    customer.no();
    expectAfter(2.4F, "sad");
    expectAfter(0.2F, "rest");

    customer.smile();
    expectAfter(1, "smile");
    EXPECT_THAT(customer.node().position(), IsAt(1, -1));
    expectAfter(1.6F, "walk");
    expectAfter(1, "rest");
    EXPECT_THAT(customer.node().position(), IsAt(-3.5F, -1));
}

TEST(Cup, FillsWithAKnownDrinkAndStaysEmptyForAnother) {
    // Just the seventh colour differs from red, so a blue pour proves that "milk" took that entry.
    Stage stage(R"({name: Cup, Cup: {images: [Filling, Pour], color: [red, red, red, red, red, red, "#0000ff"]},
                    children: [{name: Filling, Image: {}}, {name: Pour, at: [0, -90], Image: {}}]})");
    stage.find<Cup>().Begin("milk");
    stage.at(1.05F);
    // The inner parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_TRUE(stage.child.get<Image>("Pour").color == (Color{0, 0, 1}));
    EXPECT_THAT(stage.placeOf("Pour"), IsAt(-0.2F, -10));
    EXPECT_EQ(stage.shownIn("Cup"), "Pour");

    stage.find<Cup>().Begin("juice");
    stage.at(3);
    // An unknown drink also undoes what "milk" left behind: colour, place and the hidden Filling.
    EXPECT_TRUE(stage.child.get<Image>("Pour").color == Color{});
    EXPECT_THAT(stage.placeOf("Pour"), IsAt(0, -90));
    EXPECT_EQ(stage.shownIn("Cup"), "Filling Pour");
}

TEST(Drinks, ShowsOnlyItsOwnDrink) {
    // Authored the wrong way round, with tea shown and coke hidden, so Begin has to change both.
    Stage stage(R"({name: Item, Drinks: {fruit: coke, images: [Item/*]},
                    children: [{name: tea, Image: {}}, {name: coke, hidden: true, Image: {}}]})");
    stage.find<Drinks>().Begin();
    EXPECT_EQ(stage.shownIn("Item"), "coke");
}

} // namespace
} // namespace lessons
