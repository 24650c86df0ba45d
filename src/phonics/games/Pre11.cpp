/*
 * Plays up to six words in their listed order and moves a climber along a vine after each. The
 * drawn order, the items, the pictures and the vine's points share one index, the word's, so a
 * round is checked against them before it opens. A second component swaps the climber's two looks.
 */
#include "phonics/games/Pre11.h"

namespace lessons::Pre11 {
namespace {
constexpr const char* kShowItems = "showItem";
constexpr const char* kHideItem = "hideAminal";
constexpr float kItemsAppear = 1;
constexpr float kItemSpacing = 0.4F;
constexpr float kFlight = 1;
constexpr float kSwellsAfter = 1; ///< The hint's, and the found item's shrinking.
constexpr float kHint = 1.2F;
constexpr float kShrink = 0.8F;
constexpr int kSwells = 5;
constexpr float kVineStep = 1;
constexpr int kOrder = 6; ///< Words are asked in their order, up to this many.
} // namespace

ENGINE_COMPONENT(MainGame, "Pre11.MainGame");
ENGINE_COMPONENT(Vines, "Vines");

void MainGame::describe(Schema& schema) {
    PictureRoundGame::describe(schema);
    schema.required("vine", &MainGame::vine);
    schema.operation(kShowItems, &MainGame::showItem);
    schema.operation(kHideItem, &MainGame::hideAminal);
}

MainGame::MainGame() : PictureRoundGame(poppingItemRules(5, config::CHANGE)) {}

void MainGame::setContent() {
    writeLabels();
    shrinkAway(finishItems);
    shrinkAway(GameItems);
}

void MainGame::startBegin() {
    PictureRoundGame::startBegin();
    performAfter(kShowItems, kItemsAppear);
}

// Gives rounds 0 to 5 even when the scene has fewer words; `stepGamescene` turns the surplus away.
List<int> MainGame::drawOrder() const {
    List<int> order;
    for (int round = 0; round < kOrder; ++round) {
        order.push_back(round);
    }
    return order;
}

void MainGame::showItem() {
    growItems(kItemSpacing);
}

// The order is tested first because `hasRoundParts` looks the word up in it. With eight words,
// round 6 fails the first test; with four, round 4 passes it but lacks its item or picture.
void MainGame::stepGamescene() {
    // The order and the vine end at six words; a round beyond them, or one whose word lacks its item or its picture,
    // is not opened.
    if (!sceneHas(_randomAlls.count(), _count, "place in the order for round") || !hasRoundParts()) {
        return;
    }
    RoundGame::stepGamescene();
    BrigeTween::scale(GameItems[word()], kHint, config::Delay).after(kSwellsAfter).repeat(kSwells);
}

void MainGame::showRightAnswer() {
    settleItem();
    showPicture();
    flyToPicture(kFlight);
    // The same length as the flight, so the item vanishes as it reaches the picture.
    performAfter(kHideItem, kFlight);
    RoundGame::showRightAnswer();
}

void MainGame::presentWord() {
    BrigeTween::scale(GameItems[word()], kShrink, config::Delay).after(kSwellsAfter).repeat(kSwells);
    flyBack(kFlight);
    // The base's `presentWord` is not called, so this timer is what ends the round; it does not
    // wait for the two tweens above.
    after(rules().resultToRoundEnd, [this] { changeScene(); });
}

void MainGame::changeScene() {
    // Moved before the base's `changeScene`, while `word()` still names the round just played. The
    // order stops at 5, which keeps the index within the six points.
    BrigeTween::moveLocal(vine, _posBabys[word()], kVineStep);
    PictureRoundGame::changeScene();
}

void Vines::describe(Schema& schema) {
    schema.required("babyFLys", &Vines::babyFLys);
    schema.operation("right", &Vines::right);
}

// The scene must give at least two looks, as both methods index the second without a test.
void Vines::onCreate() {
    babyFLys[1]->hide();
}

// The swap goes one way: nothing in this type brings the first look back.
void Vines::right() {
    babyFLys[1]->show();
    babyFLys[0]->hide();
}

} // namespace lessons::Pre11
