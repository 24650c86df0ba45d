/*
 * Runs each word through two rounds against one clock. `playGame` sets the word up, `onClickVat`
 * and `completeVat` collect its objects, and `askHowMany` opens the balloon round, in which
 * `onClickItem` and `oncompleteBay` fill four slots. `playSThere`, `showAgian` and `onPlayMask`
 * then lead to the next word. `enableTime` ties this together: it is set while a word is played,
 * and flights that land after it was cleared must not carry the word on.
 */
#include "grade/bedroom/BedroomPlay.h"

#include "core/BrexRandom.h"
#include "core/BrigeTween.h"
#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

// In seconds.
constexpr float kSilhouettesAppear = 0.5F;
constexpr float kObjectsAppear = 3;
constexpr float kPopInterval = 0.25F;
constexpr float kPopLength = 0.4F;
constexpr float kFirstWordStarts = 4;
constexpr float kVoiceDelay = 1;
constexpr float kFlightLength = 1;
constexpr float kRegrowLength = 0.1F;
constexpr float kPauseAfterWord = 2;
constexpr float kBoardLingers = 2;
constexpr float kPauseBeforeWord = 1;

constexpr float kPlacedScale = 0.5F;
constexpr int kFirstQuestionVoice = 11;

// Exactly one of the two children is shown: "a" while the object is still to be found, "b" once it
// has been placed.
void showPlaced(Ref<Node> silhouette, bool placed) {
    silhouette->findChild("a")->setShown(!placed);
    silhouette->findChild("b")->setShown(placed);
}

} // namespace

void BedroomPlay::describe(Schema& schema) {
    BalloonPlay::describe(schema);
    schema.required("mcTime", &BedroomPlay::mcTime);
    schema.required("mcNote", &BedroomPlay::mcNote);
    describeRoom<BedroomPlay>(schema);
    schema.operation("playGame", &BedroomPlay::playGame);
    schema.operation("PlaySVat", &BedroomPlay::PlaySVat);
    schema.operation("PlaySBong", &BedroomPlay::PlaySBong);
    schema.operation("playSThere", &BedroomPlay::playSThere);
    schema.operation("showAgian", &BedroomPlay::showAgian);
    schema.operation("onPlayMask", &BedroomPlay::onPlayMask);
}

void BedroomPlay::onStart() {
    buildTables(settings_.words, settings_.voicesEach);
    // `buildTables` has to run first, because both tables take their length from `arrThoai2`. Six
    // words with one key each give voices 1 to 6 here and 11 to 16 below.
    arrThoai = voiceKeys(1, arrThoai2.count());
    arrThoai1 = voiceKeys(kFirstQuestionVoice, kFirstQuestionVoice + arrThoai2.count() - 1);
    // Holds the order in which the words are played. `index` steps through this list, and `word()`
    // turns it into a position in the word tables.
    app().LIST_FINAL = BrexRandom::creatArr1(arrWord.count() - 1);
    prepareBalloons(arrWBong);
    popInRow(arrVat, kObjectsAppear);
    activeItemClick(arrVat, false);
    for (const Ref<Node>& silhouette : arrVatMau) {
        showPlaced(silhouette, false);
    }
    popInRow(arrVatMau, kSilhouettesAppear);
    performAfter("playGame", kFirstWordStarts);
}

void BedroomPlay::popInRow(const List<Ref<Node>>& row, float firstAfter) {
    float delay = firstAfter;
    for (const Ref<Node>& node : row) {
        const Tween growth = popIn(node, kPopLength).after(delay);
        if (settings_.popSoundsOnArrival) {
            growth.then(this, [this] { playEff(); });
        } else {
            // The sound goes off as the growth begins, so the first three things of a row that
            // starts at 3 are heard at 3, 3.25 and 3.5 seconds.
            performAfter("playEff", delay);
        }
        delay += kPopInterval;
    }
}

void BedroomPlay::playGame() {
    st = "_____";
    st1 = "_____";
    st2 = "______";
    // The noun is given from the start; the other four parts are blanks until `fillSlot` replaces
    // them.
    st3 = noun(word());
    st4 = "___________.";
    timeRemain = kSecondsPerWord;
    currentCount = 0;
    // `showFound`, `onClickVat` and `slotWord` all read this list, so it is set before any of them
    // is used for the new word.
    arrCurrent = arrThuoc[word()];
    setDeactiveObj(arrVat, true);
    setDeactiveObj(arrBong, false);
    showFound();
    popBubble(mcBong, "Click on the " + st3 + ".", settings_.bubbleSeconds);
    performAfter("PlaySVat", kVoiceDelay);
}

void BedroomPlay::showFound() {
    labelOf(mcNote, "Text").setText(concat(currentCount, "/", arrCurrent.count()));
}

void BedroomPlay::PlaySVat() {
    soundManager->playThoai(arrThoai[word()]);
    // The clock starts with the spoken instruction, a second after the bubble, and the objects
    // become pressable at the same moment.
    enableTime = true;
    activeItemClick(arrVat, true);
}

void BedroomPlay::onClickVat(Button& pressed) {
    currentActive = pressed;
    const Ref<Node> object = pressed.node();
    // An object that has been placed is hidden, and so can't be counted twice.
    const bool right = arrCurrent.contains(object) && object->isShown();
    // A right tap locks the whole row until the object lands, since `ind` and `currentPos` have
    // room for one flight. A wrong tap leaves the row open.
    activeItemClick(arrVat, !right);
    showTick(right);
    if (!right) {
        return;
    }
    ind = arrVat.indexOf(object);
    currentPos = object->localPosition();
    BrigeTween::scale(object, kPlacedScale, kFlightLength);
    BrigeTween::moveLocal(object, arrVatMau[ind]->localPosition(), kFlightLength).then(this, [this] { completeVat(); });
}

void BedroomPlay::completeVat() {
    ++currentCount;
    const Ref<Node> object = arrVat[ind];
    object->hide();
    BrigeTween::scale(object, 1, kRegrowLength);
    // The object goes home while it is hidden, ready for later words. This is done before the
    // clock is checked, so an object that lands too late is put back as well.
    object->setLocalPosition(currentPos);
    showPlaced(arrVatMau[ind], true);
    showFound();
    // The time ran out during the flight, and `runOutOfTime` has already called for the next word.
    if (!enableTime) {
        return;
    }
    if (currentCount < arrCurrent.count()) {
        activeItemClick(arrVat, true);
    } else {
        askHowMany();
    }
}

void BedroomPlay::askHowMany() {
    popBubble(mcBong, "How many " + arrWord[word()] + "s are there?", settings_.bubbleSeconds);
    performAfter("PlaySBong", kVoiceDelay);
    activeBongBay(true);
    setDeactiveObj(arrBong, true);
}

void BedroomPlay::PlaySBong() {
    soundManager->playThoai1(arrThoai1[word()]);
}

void BedroomPlay::onClickItem(Button& pressed) {
    currentActive = pressed;
    // The balloon's id leads to its text, which is compared with the open slot. With two objects
    // the slots want "There", "Are", "Two" and "In my bedroom", in that order.
    flagTrue = arrWBong[pressed.get<WordBalloon>()->id] == slotWord(indexMcText);
    showTick(flagTrue);
    if (flagTrue) {
        launch(pressed);
    }
}

void BedroomPlay::oncompleteBay() {
    if (!enableTime) {
        return;
    }
    // Reads `indexMcText`, so it must run before the slot is moved on.
    fillSlot(labelOf(mcBay).text());
    ++countWin;
    ++indexMcText;
    if (countWin < kSlots) {
        activeBongBay(true);
        return;
    }
    // Stops the clock before the sentence is spoken. Otherwise the time could still run out, and
    // `showAgian` would be called twice for one word.
    enableTime = false;
    soundManager->playEff(S_CHUAN);
    performAfter("playSThere", kVoiceDelay);
}

void BedroomPlay::fillSlot(const std::string& text) {
    switch (indexMcText) {
    case 1:
        st = text;
        break;
    case 2:
        st1 = lowerCase(text);
        break;
    case 3:
        st2 = lowerCase(text);
        break;
    default:
        // The noun stands between the third and the fourth slot, so the last balloon fills `st4`
        // and brings the full stop.
        st4 = lowerCase(text) + ".";
    }
    labelOf(mcText).setText(join({st, st1, st2, st3, st4}, " "));
}

void BedroomPlay::playSThere() {
    soundManager->playThoai2(arrThoai2[word()]);
    performAfter("showAgian", kPauseAfterWord);
}

void BedroomPlay::showAgian() {
    // After the last word `index` stays where it is, and the ending scene is called for instead of
    // another round.
    if (index + 1 == arrWord.count()) {
        performAfter("sence3", settings_.endingDelay);
        return;
    }
    // These two go together: `indexMcText` is `countWin` plus one whenever a balloon is open to be
    // pressed.
    countWin = 0;
    ++index;
    indexMcText = 1;
    if (!settings_.boardLingers) {
        labelOf(mcText).setText("");
    }
    performAfter("onPlayMask", kBoardLingers);
}

void BedroomPlay::onPlayMask() {
    if (settings_.boardLingers) {
        labelOf(mcText).setText("");
    }
    performAfter("playGame", kPauseBeforeWord);
}

void BedroomPlay::onFrame() {
    if (!enableTime) {
        return;
    }
    timeRemain -= gameClock().frameSeconds();
    // The cast drops the fraction, so 59.9 reads as 59, and a last frame that ends just below zero
    // still reads as 0.
    labelOf(mcTime, "Text").setText(concat(static_cast<int>(timeRemain)));
    if (timeRemain <= 0) {
        runOutOfTime();
    }
}

void BedroomPlay::runOutOfTime() {
    // Makes this happen once a word, and tells flights still in the air that the word is over.
    enableTime = false;
    activeBongBay(false);
    activeItemClick(arrVat, false);
    soundManager->playEff(S_FAIL);
    performAfter("showAgian", kPauseAfterWord);
}

} // namespace lessons::grade
