/*
 * Runs the shared course of the shopping lessons, from naming the items through the search to the
 * ending. The presentation is a chain of timed calls that share count, which moves on only after
 * an item's voice has been started. In the search, a tap is matched to a basket item by its text,
 * the item flies, and oncompleteBay books it on landing. The clock runs frame by frame beside
 * this, and whichever of the two decides first leads to the ending, which reads COMPLETE to choose
 * what to show.
 */
#include "grade/items/ItemsLesson.h"

#include "core/BrigeTween.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

constexpr int kItems = 10;
constexpr const char* S_0 = "S_0"; ///< The opening words of the presentation.
constexpr Color kFoundColor{1, 0, 0, 1};

// In seconds.
constexpr float kNoteComesAfter = 1;
constexpr float kNoteComes = 1;
constexpr float kNoteY = -10.89F;
constexpr float kIntroAt = 3;
constexpr float kBubbleGrowth = 0.4F;
constexpr float kFirstItemAfter = 3.5F;
constexpr float kNameAfter = 0.4F;
constexpr float kNextItemAfter = 1.5F;
constexpr float kFlightAfter = 0.3F;
constexpr float kFlight = 1;
constexpr float kEndingAfter = 0.2F;
constexpr float kEndingStarts = 0.5F;
constexpr float kGroupSlidesAfter = 0.5F;
constexpr float kGroupSlides = 1;

std::string twoDigits(int number) {
    return concat(number < 10 ? "0" : "", number);
}

} // namespace

// Builds the scene names from the lesson's name: "g3_11" gives the suffix "_g3_11" and the scenes
// "g3_11_s2", "g3_11_s3" and "g3_11_s11". The voices run from 0 to 10: the opening words, then one
// for each of the ten items.
LessonPlan itemsPlan(std::string name, std::string replayCommand) {
    LessonPlan plan{.name = std::move(name)};
    plan.suffix = "_" + plan.name;
    plan.playScene = plan.name + "_s2";
    plan.endingScene = plan.name + "_s3";
    plan.introScene = plan.name + "_s11";
    plan.introCommand = "help";
    plan.replayCommand = std::move(replayCommand);
    plan.voices = voiceKeys(0, kItems);
    plan.relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickPrev", "onClickNext", "onClickNote"};
    plan.reportDelay = 3 * config::Delay;
    return plan;
}

void ItemsTitle::describe(Schema& schema) {
    TitleController::describe(schema);
    schema.required("hum", &ItemsTitle::hum);
}

void ItemsPresentation::describe(Schema& schema) {
    SceneController::describe(schema);
    schema.required("btnNext", &ItemsPresentation::btnNext);
    schema.optional("Osound", &ItemsPresentation::Osound);
    schema.required("bong", &ItemsPresentation::bong);
    schema.required("mcNote", &ItemsPresentation::mcNote);
    schema.required("obWord", &ItemsPresentation::obWord);
    schema.required("obItems", &ItemsPresentation::obItems);
    schema.operation("showIntro", &ItemsPresentation::showIntro);
    schema.operation("playGame", &ItemsPresentation::playGame);
    schema.operation("showText", &ItemsPresentation::showText);
    schema.operation("showItem", &ItemsPresentation::showItem);
    schema.operation("playThoai", &ItemsPresentation::playThoai);
}

void ItemsPresentation::onStart() {
    mcNote->setLocalPosition(noteFrom_);
    bong->hide();
    btnNext->node().setLocalScale(0);
    arrWord = words_;
    arrThoai = voiceKeys(1, kItems);
    enter();
    BrigeTween::moveLocalY(mcNote, kNoteY, kNoteComes).after(kNoteComesAfter);
    // One loop hides both lists, and playThoai also ends by obWord's length, so the pictures,
    // names and voices must be at least as many as the note's lines.
    for (int i = 0; i < obWord.count(); ++i) {
        obWord[i]->hide();
        obItems[i]->hide();
    }
    performAfter("showIntro", kIntroAt);
}

void ItemsPresentation::showIntro() {
    bong->show();
    popIn(bong, kBubbleGrowth);
    soundManager->playThoai(S_0);
    performAfter("playGame", kFirstItemAfter);
}

void ItemsPresentation::playGame() {
    showText();
    showWithItem();
    obWord[count]->show();
}

void ItemsPresentation::showText() {
    bong->show();
    popIn(bong, kBubbleGrowth);
    performAfter("playThoai", kNameAfter);
    labelOf(bong).setText(arrWord[count]);
    showItem(count);
}

void ItemsPresentation::showItem(int n) {
    hideAll(obItems);
    obItems[n]->show();
}

// The last step for an item, and the one place where count rises, since the text, picture and
// voice all read it. An item takes 0.4 + 1.5 = 1.9 s; the first comes at 6.5 s, so with ten the
// last comes at 6.5 + 9 * 1.9 = 23.6 s and the button 0.4 s later.
void ItemsPresentation::playThoai() {
    soundManager->playThoai(arrThoai[count]);
    if (count + 1 == obWord.count()) {
        btnNext->node().show();
        popIn(btnNext->node(), kBubbleGrowth);
        return;
    }
    ++count;
    performAfter("playGame", kNextItemAfter);
}

void ItemsPlay::describe(Schema& schema) {
    PlayController::describe(schema);
    schema.optional("mcHum", &ItemsPlay::mcHum);
    schema.required("mcTime", &ItemsPlay::mcTime);
    schema.required("mcNote", &ItemsPlay::mcNote);
    schema.optional("btnNote", &ItemsPlay::btnNote);
    schema.required("obDoGio", &ItemsPlay::obDoGio);
    schema.required("obTxtNote", &ItemsPlay::obTxtNote);
    schema.optional("timeRemain", &ItemsPlay::timeRemain);
    schema.operation("onClickNote", &ItemsPlay::onClickNote);
    schema.operation("oncompleteBay", &ItemsPlay::oncompleteBay);
    schema.operation("showTick", &ItemsPlay::showTick);
}

void ItemsPlay::onStart() {
    hideTick();
    hideAll(obDoGio);
    taken_ = List<bool>(obDoGio.count(), false);
}

void ItemsPlay::onFrame() {
    if (hasDecided()) {
        return; // A win stops the clock, and a time-out is told once.
    }
    if (timeRemain > 0) {
        timeRemain -= gameClock().frameSeconds();
        // The cast drops the fraction, so a last step from 0.01 to -0.01 still shows "00:00". The
        // loss is decided on the frame after that.
        timeCurrent = static_cast<int>(timeRemain);
        labelOf(mcTime, "Text").setText(swapTime(timeCurrent));
        return;
    }
    decide(false);
    performAfter("sence3", kEndingAfter);
}

// Hours appear only from 3600 on, padded to two digits below ten hours: 3661 gives "01:01:01" and
// 36000 gives "10:00:00".
std::string ItemsPlay::swapTime(int seconds) {
    std::string text;
    if (seconds >= 3600) {
        text = concat(seconds <= 35999 ? "0" : "", seconds / 3600, ":");
    }
    return concat(text, twoDigits((seconds % 3600) / 60), ":", twoDigits(seconds % 60));
}

// The text on a shelf item must equal the node name of its basket item exactly; the index found
// also serves obTxtNote and taken_.
int ItemsPlay::checkTrue(std::string_view text) const {
    for (int n = 0; n < obDoGio.count(); ++n) {
        if (obDoGio[n]->name() == text) {
            return n;
        }
    }
    return -1;
}

void ItemsPlay::onClickNote() {
    mcNote->setShown(!mcNote->isShown());
}

void ItemsPlay::onClickItem(Button& pressed) {
    const int n = checkTrue(labelOf(pressed.node(), "Text").text());
    if (n < 0) {
        showTick(false);
        return;
    }
    if (taken_[n]) {
        return;
    }
    // Marked at take-off, not on landing, so a second tap during the flight cannot count the item
    // twice.
    taken_[n] = true;
    ++flying_;
    // The target is worked out once, in the space of the item's parent. Shelves that moved during
    // the flight would carry the item away from the basket.
    activeArrows(false);
    showTick(true);
    BrigeTween::moveLocal(pressed.node(), flightTarget(), kFlight).after(kFlightAfter).then(this, [this, n] {
        oncompleteBay(n);
    });
}

void ItemsPlay::oncompleteBay(int n) {
    // Several items can be in the air together, so the arrows return only when the last has
    // landed. The floor of 0 covers a call to this operation with no flight under way.
    flying_ = std::max(flying_ - 1, 0);
    obDoGio[n]->show();
    obTxtNote[n]->color = kFoundColor;
    takeOff(n);
    ++countWin;
    if (flying_ == 0) {
        activeArrows(true);
    }
    // An item may land after the clock has run out. The ending is asked for here only if
    // decide(true) accepts the win, so a late landing does not start it a second time.
    if (countWin == obDoGio.count() && decide(true)) {
        performAfter("sence3", kEndingAfter);
    }
}

void ItemsEnding::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("hum1", &ItemsEnding::hum1);
    schema.required("hum2", &ItemsEnding::hum2);
    schema.required("mcHum", &ItemsEnding::mcHum);
    schema.required("btnTryagain", &ItemsEnding::btnTryagain);
    schema.operation("startGame", &ItemsEnding::startGame);
}

void ItemsEnding::onStart() {
    btnReplay->node().hide();
    btnTryagain->node().hide();
    hum1->hide();
    hum2->hide();
    // Both outcomes stay hidden for half a second, until startGame picks one of them.
    performAfter("startGame", kEndingStarts);
}

void ItemsEnding::startGame() {
    if (app().COMPLETE) {
        soundManager->playEff(S_WIN);
        btnReplay->node().show();
        hum1->show();
        report();
    } else {
        soundManager->playEff(S_GAME_OVER);
        btnTryagain->node().show();
        hum2->show();
    }
    if (settings_.groupSlides) {
        BrigeTween::moveLocalY(mcHum, 0, kGroupSlides).after(kGroupSlidesAfter);
    }
}

} // namespace lessons::grade
