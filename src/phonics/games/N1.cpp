/*
 * Sets the timing rules for this round game and adds its own steps around the base's. Starting
 * colours the card labels and schedules the items' growth; a right answer settles the item before
 * the base shows the result.
 */
#include "phonics/games/N1.h"

#include "core/BrigeTween.h"
#include "core/ShuffleArray.h"

namespace lessons::N1 {
namespace {
constexpr float kItemsAppear = 2;
constexpr int kPulses = 3;

RoundRules n1Rules() {
    // One parade serves both endings, so changing it here alters the ending with missed words too.
    const WordParade parade = {.itemGrowth = config::Delay,
                               .saysWhenGrown = false,
                               .beforeButton = {config::CHANGE, 2},
                               .buttonGrowth = config::Delay};
    return {.wipesIn = true,
            .startToFirstRound = 2 * config::CHANGE,
            .wordPeriod = 4,
            .rightTapToResult = 1.5F,
            .resultToRoundEnd = kPulses * config::Delay,
            .contentPulse = 1.2F,
            .tickOffset = {},
            .wrongTapToSound = 1,
            .givingUpSettlesItem = true,
            .crossOffset = RoundRules::kAside,
            .tapRestartsItemSound = false,
            .betweenRounds = 0,
            .lastRoundToFinish = 0,
            .allRight = parade,
            .someMissed = parade,
            .beforeReport = {2 * config::CHANGE, 2}};
}
} // namespace

ENGINE_COMPONENT(MainGame, "N1.MainGame");

void MainGame::describe(Schema& schema) {
    RoundGame::describe(schema);
    schema.required("contentItemTexts", &MainGame::contentItemTexts);
}

MainGame::MainGame() : RoundGame(n1Rules()) {}

void MainGame::startBegin() {
    RoundGame::startBegin();
    setContentWithText();
    after(kItemsAppear, [this] { showItem(); });
}

void MainGame::setContentWithText() {
    // The shorter count is the limit, so a scene may label only some of the words.
    for (int i = 0; i < std::min(contentItemTexts.count(), wordCount()); ++i) {
        // Each label's own text is the input, so a second pass would treat the coloured result as
        // the word. startBegin runs once, which prevents that.
        contentItemTexts[i]->setText(inTwoColours(contentItemTexts[i]->text()));
    }
}

void MainGame::showRightAnswer() {
    settleItem();
    RoundGame::showRightAnswer();
}

void MainGame::changeScene() {
    logInfo("changeScene");
    // The wipe starts first, so that it covers the change the base makes next.
    effectScene();
    RoundGame::changeScene();
}

List<int> MainGame::finishOrder() const {
    return ShuffleArray::createList(wordCount());
}

} // namespace lessons::N1
