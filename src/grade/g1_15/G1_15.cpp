/*
 * Holds a lesson in which a spoken sentence is matched with one of several pictures, and its
 * ending, which goes through all the sentences. A turn runs from `playGame` and `showTextHum`
 * through `onClickItem`, `itemBay`, `oncompleteBay` and `showPlaying` to `onPlayMask`, which
 * starts the next. Most steps are timed and called by the names registered in `describe`. The
 * picture in `currentActive` and its place in `posCurrent` are handed along this chain.
 */
#include "grade/g1_15/G1_15.h"

#include "core/BrexRandom.h"
#include "core/BrigeTween.h"
#include "grade/scaffold/registration.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::g1_15 {

using namespace grade;

inline constexpr const char* S_BAY = "S_BAY"; ///< A picture flies to the stage.

App App_G1_15({
    .name = "g1_15",
    .suffix = "_G1_15",
    .effects = effectKeys({S_BREAK_BALL, S_BAY}),
    .voices = voiceKeys(1, Sentences::kSentences, {S_0Y, S_0N}),
    .voices1 = voiceKeys(11, 16),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickPrev", "onClickNext", "onClickNote"},
});

GRADE_SCAFFOLD(App_G1_15);
ENGINE_COMPONENT(Sence2_G1_15, "g1_15.Sence2_G1_15");
ENGINE_COMPONENT(Sence3_G1_15, "g1_15.Sence3_G1_15");

namespace {

// The position in this list is also the position in `arrItem`, `arrImg` and the voice keys, so a
// change of order has to be made in all of them.
const List<std::string> kActivities{"sing",           "play soccer", "count", "ride a bicycle",
                                    "draw a picture", "paint",       "swim"};
constexpr int kBicycle = 3;

constexpr Vec3 kStage{70.47F, 36.4F, 0};
// The second miss ends the guessing, and the right picture flies by itself.
constexpr int kFails = 2;

// In seconds.
constexpr float kShowObjectAt = 0.3F;
constexpr float kFirstTurnAt = 3.5F;
constexpr float kPictureGrowth = 0.4F;
constexpr float kFirstPictureAt = 0.4F;
constexpr float kPromptAfter = 1;
constexpr float kBubbleGrowth = 0.2F;
// From a right press to the next turn it takes 0.5 + 1 + 1 + 4 + 1 = 7.5 seconds; from the last
// miss it takes 8.
constexpr float kFlightAfterRight = 0.5F;
constexpr float kFlightAfterMisses = 1;
constexpr float kFlight = 1;
constexpr float kPlayingAfter = 1;
constexpr float kNextAfter = 4;
constexpr float kTurnAfterMask = 1;
constexpr float kEndingPictureGrowth = 0.8F;
constexpr float kEndingSoundAfter = 0.1F;
constexpr float kReplayAfter = 1.5F;
constexpr float kReplayGrowth = 0.8F;

std::string sentenceOf(std::string_view activity) {
    return concat("I can ", activity, ".");
}

} // namespace

void Sentences::buildTables(bool forEnding) {
    arrWord = kActivities;
    if (forEnding) {
        // Only the written words differ in the ending. The position stays the same, and with it
        // the voice.
        arrWord[kBicycle] = "ride a bike";
    }
    arrThoai = voiceKeys(1, kSentences);
}

Sence2_G1_15::Sence2_G1_15() : PlayController(App_G1_15) {}

void Sence2_G1_15::describe(Schema& schema) {
    PlayController::describe(schema, "check");
    schema.required("mcBong", &Sence2_G1_15::mcBong);
    schema.required("mcPlaying", &Sence2_G1_15::mcPlaying);
    schema.optional("mcHum", &Sence2_G1_15::mcHum);
    schema.required("itemMenu", &Sence2_G1_15::itemMenu);
    schema.required("arrItem", &Sence2_G1_15::arrItem);
    schema.required("arrImg", &Sence2_G1_15::arrImg);
    schema.operation("playGame", &Sence2_G1_15::playGame);
    schema.operation("showTextHum", &Sence2_G1_15::showTextHum);
    schema.operation("showTick", &Sence2_G1_15::showTick);
    schema.operation("itemBay", &Sence2_G1_15::itemBay);
    schema.operation("oncompleteBay", &Sence2_G1_15::oncompleteBay);
    schema.operation("showPlaying", &Sence2_G1_15::showPlaying);
    schema.operation("onPlayMask", &Sence2_G1_15::onPlayMask);
    schema.operation("activeBtn", &Sence2_G1_15::activeBtn);
}

void Sence2_G1_15::onStart() {
    mcPlaying->show();
    hideTick();
    mcBong->hide();
    buildTables(false);
    // Holds the order of the turns, and `sentence()` gives the position in the tables for the
    // present one.
    app().LIST_FINAL = BrexRandom::creatArr1(kSentences - 1);
    for (int i = 0; i < arrItem.count(); ++i) {
        // The pictures start a third of a second apart, at 0.4, 0.73, 1.07 and so on. A seventh
        // starts at 2.4 and is full-grown at 2.8, before the first turn at 3.5. The cast keeps the
        // division from dropping the thirds.
        popIn(arrItem[i], kPictureGrowth).after(static_cast<float>(i) / 3 + kFirstPictureAt).then(this, [this] {
            playEff();
        });
    }
    activeBtn(false);
    hideAll(arrImg);
    performAfter("playEff", kShowObjectAt);
    performAfter("playGame", kFirstTurnAt);
}

void Sence2_G1_15::playGame() {
    mcBong->hide();
    hideAll(arrImg);
    itemMenu->show();
    // The pictures can be pressed from here on, a second before the sentence is shown and spoken.
    activeBtn(true);
    performAfter("showTextHum", kPromptAfter);
}

void Sence2_G1_15::showTextHum() {
    popBubble(mcBong, sentenceOf(arrWord[sentence()]), kBubbleGrowth);
    soundManager->playThoai(arrThoai[sentence()]);
}

void Sence2_G1_15::onClickItem(Button& pressed) {
    currentActive = pressed;
    // Compares the nodes themselves, so `arrItem` must hold the nodes that carry the buttons.
    if (Ref<Node>(pressed.node()) == arrItem[sentence()]) {
        showTick(true);
        activeBtn(false);
        performAfter("itemBay", kFlightAfterRight);
        return;
    }
    showTick(false);
    // Counts down from 2: the first miss leaves 1 and the child may try again, the second leaves 0
    // and goes on below.
    if (--countFail > 0) {
        return;
    }
    // Puts the right picture in place of the one pressed, so that the steps that follow need not
    // know how the turn was decided.
    currentActive = arrItem[sentence()]->get<Button>();
    activeBtn(false);
    performAfter("itemBay", kFlightAfterMisses);
}

void Sence2_G1_15::itemBay() {
    const Ref<Node> flying = currentActive->node();
    // Must be read before the flight starts, as `showPlaying` uses it to put the picture back.
    posCurrent = flying->localPosition();
    BrigeTween::moveLocal(flying, kStage, kFlight).then(this, [this] { oncompleteBay(); });
    soundManager->playEff(S_BAY);
}

void Sence2_G1_15::oncompleteBay() {
    itemMenu->hide();
    performAfter("showPlaying", kPlayingAfter);
}

void Sence2_G1_15::showPlaying() {
    // The menu has been hidden by `oncompleteBay`, so the picture returns to its place for the
    // next turn behind the scenes.
    currentActive->node().setLocalPosition(posCurrent);
    arrImg[sentence()]->show();
    hideTick();
    if (index + 1 == kSentences) {
        performAfter("sence3", kNextAfter);
        return;
    }
    // Moved on after the result picture has been shown, because `sentence()` depends on it. The
    // last turn leaves it as it is and calls for the ending.
    ++index;
    performAfter("onPlayMask", kNextAfter);
}

void Sence2_G1_15::onPlayMask() {
    // Gives the next turn its full number of tries, whatever the last one used up.
    countFail = kFails;
    performAfter("playGame", kTurnAfterMask);
}

void Sence2_G1_15::activeBtn(bool on) {
    activeItemClick(arrItem, on);
}

Sence3_G1_15::Sence3_G1_15() : EndingController(App_G1_15) {}

void Sence3_G1_15::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("mcBong", &Sence3_G1_15::mcBong);
    schema.required("arrImg", &Sence3_G1_15::arrImg);
    schema.operation("startGame", &Sence3_G1_15::startGame);
    schema.operation("showTextHum", &Sence3_G1_15::showTextHum);
}

void Sence3_G1_15::onStart() {
    buildTables(true);
    soundManager->playEff(S_WIN);
    mcBong->hide();
    for (const Ref<Node>& picture : arrImg) {
        // Each picture stays invisible until `startGame` reaches it and grows it to full size.
        picture->setLocalScale(0);
    }
    btnReplay->node().hide();
    performAfter("playEff", config::Delay);
    performAfter("startGame", config::EFFECT);
}

void Sence3_G1_15::startGame() {
    // Has to come before `showTextHum`, which moves `index` on to the next picture.
    BrigeTween::scale(arrImg[index], 1, kEndingPictureGrowth);
    performAfter("playEff", kEndingSoundAfter);
    showTextHum();
}

void Sence3_G1_15::showTextHum() {
    popBubble(mcBong, sentenceOf(lowerCase(arrWord[index])), kBubbleGrowth);
    soundManager->playThoai(arrThoai[index]);
    if (index + 1 < kSentences) {
        // `startGame` and `showTextHum` call each other in turn through this timer until the last
        // sentence, and each round finds `index` already set.
        ++index;
        after(config::CHANGE, [this] { startGame(); });
        return;
    }
    btnReplay->node().show();
    popIn(btnReplay->node(), kReplayGrowth).after(kReplayAfter);
    performAfter("playEff", kReplayAfter);
    // The end is reported along with the last sentence, without waiting for the button, which
    // starts to grow 1.5 seconds later.
    report();
}

} // namespace lessons::g1_15
