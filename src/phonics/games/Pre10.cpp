/*
 * Plays rounds whose items pop up after a pause and whose found word is written in colour. A right
 * tap starts the flight, whose landing shows the result, while a separate timer hides the item on
 * the way. The steps booked by name are registered as operations in `describe`, so the two must
 * keep the same names.
 */
#include "phonics/games/Pre10.h"

namespace lessons::Pre10 {
namespace {
constexpr const char* kShowItems = "showItem";
constexpr const char* kHideItem = "hideAminal";
constexpr const char* kSettleResult = "stopTweenGame";
constexpr float kItemsAppear = 2;
constexpr float kItemSpacing = 0.4F; ///< Between one item's growth and the next.
constexpr float kHidesBeforeArrival = 0.8F;
constexpr float kContentSwell = 1.2F;
constexpr int kContentSwells = 5;
constexpr float kResultFrom = 0.7F;
constexpr float kResultGrowth = 0.1F; ///< Its delay; each of its three growths takes `config::Delay`.
constexpr int kResultGrowths = 3;
constexpr float kResultSettles = 2;
} // namespace

ENGINE_COMPONENT(MainGame, "Pre10.MainGame");

void MainGame::describe(Schema& schema) {
    PictureRoundGame::describe(schema);
    schema.required("txtResult", &MainGame::txtResult);
    schema.optional("_colorHeads", &MainGame::_colorHeads);
    schema.optional("_colorBodys", &MainGame::_colorBodys);
    schema.operation(kShowItems, &MainGame::showItem);
    schema.operation(kHideItem, &MainGame::hideAminal);
    schema.operation(kSettleResult, &MainGame::stopTweenGame);
}

MainGame::MainGame() : PictureRoundGame(poppingItemRules(4, 2 * config::CHANGE)) {}

void MainGame::startBegin() {
    PictureRoundGame::startBegin();
    performAfter(kShowItems, kItemsAppear);
}

void MainGame::showItem() {
    growItems(kItemSpacing);
}

void MainGame::showRightAnswer() {
    settleItem();
    flyToPicture(rules().rightTapToResult).then(this, [this] { ShowContentResult(); });
    // Counted from take-off and not tied to the flight: changing `rightTapToResult` does not move
    // this moment.
    performAfter(kHideItem, kHidesBeforeArrival);
}

void MainGame::presentWord() {
    showPicture();
    BrigeTween::scale(contentItem[word()], kContentSwell, config::CHANGE).repeat(kContentSwells);
    // The item goes back to the place noted at take-off, so that it stands there when
    // `changeScene` shows it again.
    flyBack(config::MOVE);
    txtResult->setText(inTwoColours(contents[word()]));
    const Ref<Node> result = txtResult->node();
    // Starts the label at 0.7 so that there is a growth to 1 to see.
    result->setLocalScale(kResultFrom);
    BrigeTween::scale(result, 1, config::Delay).after(kResultGrowth).repeat(kResultGrowths);
    RoundGame::presentWord();
    performAfter(kSettleResult, kResultSettles);
}

// Sets the size and nothing more; a growth still running would carry on from its own values.
void MainGame::stopTweenGame() {
    txtResult->node().setLocalScale(1);
}

void MainGame::changeScene() {
    // Emptied before the base moves on, so the old word does not stay over the next round.
    txtResult->setText("");
    PictureRoundGame::changeScene();
}

} // namespace lessons::Pre10
