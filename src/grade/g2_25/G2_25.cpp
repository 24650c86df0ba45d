/*
 * Runs six rounds of "Can you ...?" in which balloons carry the activities and a picture shows
 * whether the answer is yes or no. A round goes from playGame through a press and the balloon's
 * flight to oncompleteBay, then showTextHum, then onPlayMask, which starts the next one. The play
 * scene draws the order and the answers into the app's lists, and the ending reads them back, so
 * its sentences match what was played.
 */
#include "grade/g2_25/G2_25.h"

#include "core/BrexRandom.h"
#include "core/BrigeTween.h"
#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/registration.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::g2_25 {

using namespace grade;

App App_g2_25({
    .name = "g2_25",
    .suffix = "_g2_25",
    .effects = effectKeys({S_BREAK_BALL}),
    .voices = voiceKeys(1, 6, {S_0Y, S_0N}),
    .voices1 = voiceKeys(11, 16),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickPrev", "onClickNext", "onClickNote"},
    .reportDelay = 3 * config::Delay,
});

GRADE_SCAFFOLD(App_g2_25);
ENGINE_COMPONENT(Sence2_g2_25, "g2_25.Sence2_g2_25");
ENGINE_COMPONENT(Sence3_g2_25, "g2_25.Sence3_g2_25");
ENGINE_COMPONENT(WordBalloon, "g2_25.Bong_g2_25");

namespace {

// The position of a phrase is the activity's number: it also picks the picture, the voices and the
// balloon, so these lists must share one order.
const List<std::string> kPhrases{"Play the piano", "Play the guitar", "Play soccer",
                                 "Ride a bike",    "Sing a song",     "Draw a picture"};

constexpr Vec3 kLanding{-46.26F, -100, 0};
constexpr float kMarkShift = 15;
constexpr int kFails = 2;

// In seconds.
constexpr float kAnswerAfter = 3;
constexpr float kBubbleGrowth = 0.2F;
constexpr float kEndingStarts = 1.5F;
constexpr float kPictureGrowth = 0.8F;

} // namespace

int Activities::activityOf(int question) {
    return (*App_g2_25.LIST_FINAL)[question];
}

// Two lookups: the drawn status is a position in LIST_STATUSORI, where 0 means yes. With {0, 1, 0,
// 1, 0, 1}, a drawn 2 gives 0, so yes, and a drawn 3 gives 1, so no.
bool Activities::canDo(int question) {
    return (*App_g2_25.LIST_STATUSORI)[(*App_g2_25.LIST_STATUS)[question]] == 0;
}

void Activities::showAnswer(Ref<Node> picture, bool yes) {
    picture->findChild("a")->setShown(yes);
    picture->findChild("b")->setShown(!yes);
}

void Activities::buildTables() {
    arrWord = kPhrases;
    arrThoai = voiceKeys(1, kQuestions);
    arrThoai1 = voiceKeys(11, 10 + kQuestions);
    arrThoai2 = voiceKeys(21, 20 + kQuestions);
}

Sence2_g2_25::Sence2_g2_25()
    : BalloonPlay(App_g2_25, kLanding, {.right = config::CHANGE * 0.5F, .wrong = config::CHANGE * 0.5F}) {}

void Sence2_g2_25::describe(Schema& schema) {
    BalloonPlay::describe(schema);
    schema.required("arrImg", &Sence2_g2_25::arrImg);
    schema.optional("countFail", &Sence2_g2_25::countFail);
    schema.operation("showTextHum", &Sence2_g2_25::showTextHum);
}

void Sence2_g2_25::onStart() {
    buildTables();
    // These lists live in the app, not the scene, because the ending reads them too. They must be
    // filled before the first playGame.
    app().LIST_FINAL = BrexRandom::creatArr1(kQuestions - 1);
    app().LIST_STATUS = BrexRandom::creatArr1(kQuestions - 1);
    app().LIST_STATUSORI = List<int>{0, 1, 0, 1, 0, 1};
    prepareBalloons(arrWord);
    hideAll(arrImg);
    after(config::CHANGE, [this] { playGame(); });
}

void Sence2_g2_25::playGame() {
    mcBong->hide();
    labelOf(mcText).setText("Can you " + std::string(30, '.') + "?");
    hideAll(arrImg);
    const Ref<Node> picture = arrImg[activity()];
    showAnswer(picture, canDo(index));
    picture->show();
    setDeactiveObj(arrBong, true);
    activeBongBay(true);
}

// The mark sits 15 to the left of the pressed balloon: a press at x = 100 puts it at 85. With two
// misses allowed, the first takes countFail to 1 and the second to 0, which launches the right
// balloon, so the round still moves on.
void Sence2_g2_25::onClickItem(Button& pressed) {
    const Vec3 place = pressed.node().localPosition();
    missTake->setLocalPosition({place.x - kMarkShift, place.y, 0});
    if (pressed.get<WordBalloon>()->id == activity()) {
        showTick(true);
        launch(pressed);
        return;
    }
    showTick(false);
    if (--countFail == 0) {
        launch(*arrBong[activity()]->get<Button>());
    }
}

void Sence2_g2_25::oncompleteBay() {
    labelOf(mcText).setText("Can you " + lowerCase(arrWord[activity()]) + " ?");
    soundManager->playThoai(arrThoai[activity()]);
    performAfter("showTextHum", kAnswerAfter);
}

void Sence2_g2_25::showTextHum() {
    const bool yes = canDo(index);
    popBubble(mcBong, yes ? "Yes, I can." : "No, I can't", kBubbleGrowth);
    soundManager->playThoai(yes ? S_0Y : S_0N);
    after(config::CHANGE, [this] {
        if (index + 1 == kQuestions) {
            sence3();
        } else {
            ++index;
            onPlayMask();
        }
    });
}

// Refills the misses for the coming question; the first question uses the field's starting value,
// as it doesn't pass through here.
void Sence2_g2_25::onPlayMask() {
    countFail = kFails;
    labelOf(mcText).setText("");
    after(config::MOVE, [this] { playGame(); });
}

Sence3_g2_25::Sence3_g2_25() : EndingController(App_g2_25) {}

void Sence3_g2_25::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("mcBong", &Sence3_g2_25::mcBong);
    schema.required("arrImg", &Sence3_g2_25::arrImg);
    schema.operation("startGame", &Sence3_g2_25::startGame);
    schema.operation("showTextHum", &Sence3_g2_25::showTextHum);
    schema.operation("playThoai", &Sence3_g2_25::playThoai);
}

// Every picture starts hidden at scale 0, so that startGame can grow it, with its yes or no
// version already chosen.
void Sence3_g2_25::onStart() {
    buildTables();
    soundManager->playEff(S_WIN);
    mcBong->hide();
    for (int question = 0; question < kQuestions; ++question) {
        const Ref<Node> picture = arrImg[activityOf(question)];
        picture->hide();
        picture->setLocalScale(0);
        showAnswer(picture, canDo(question));
    }
    btnReplay->node().hide();
    performAfter("startGame", kEndingStarts);
}

void Sence3_g2_25::startGame() {
    const Ref<Node> picture = arrImg[activityOf(index)];
    picture->show();
    BrigeTween::scale(picture, 1, kPictureGrowth);
    showTextHum();
}

// The bubble and voice use the current index before it moves on. This method and startGame then
// take turns until index 5, the last, when the replay button appears and the result is reported.
void Sence3_g2_25::showTextHum() {
    const std::string phrase = lowerCase(arrWord[activityOf(index)]);
    if (canDo(index)) {
        popBubble(mcBong, "I can " + phrase + ".", kBubbleGrowth);
        soundManager->playThoai1(arrThoai1[activityOf(index)]);
    } else {
        popBubble(mcBong, "I can't " + phrase + ".", kBubbleGrowth);
        soundManager->playThoai2(arrThoai2[activityOf(index)]);
    }
    if (index + 1 < kQuestions) {
        ++index;
        performAfter("startGame", config::CHANGE);
    } else {
        btnReplay->node().show();
        report();
    }
}

} // namespace lessons::g2_25
