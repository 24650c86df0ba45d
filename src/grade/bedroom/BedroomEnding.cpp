/*
 * Plays the ending as a loop over the words: `startGame` shows the sentence, `showVat` sends the
 * silhouettes off, and `completeBay` counts them in and starts the next word or reports the end.
 * `index` and `cout` hold the place in that loop. A word needs at least one object, because it is
 * an arrival that moves the loop on.
 */
#include "grade/bedroom/BedroomEnding.h"

#include "core/BrigeTween.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::grade {
namespace {

// In seconds.
constexpr float kFirstSentenceStarts = 3;
constexpr float kBubbleGrowth = 0.2F;
constexpr float kFirstTakeOff = 0.3F;
constexpr float kTakeOffInterval = 0.25F;
constexpr float kObjectGrowth = 0.8F;
constexpr float kFirstSilhouetteGrows = 0.5F;
constexpr float kSilhouetteInterval = 0.2F;

} // namespace

void BedroomEnding::describe(Schema& schema) {
    EndingController::describe(schema);
    schema.required("mcBong", &BedroomEnding::mcBong);
    describeRoom<BedroomEnding>(schema);
    schema.operation("startGame", &BedroomEnding::startGame);
}

void BedroomEnding::onStart() {
    buildTables(settings_.words);
    soundManager->playEff(S_WIN);
    mcBong->hide();
    for (const Ref<Node>& object : arrVat) {
        // The real objects stay invisible until `completeBay` grows them where their silhouettes
        // landed.
        object->setLocalScale(0);
    }
    if (settings_.silhouettesGrow) {
        float delay = kFirstSilhouetteGrows;
        for (const Ref<Node>& silhouette : arrVatMau) {
            popIn(silhouette, kObjectGrowth).after(delay).then(this, [this] { playEff(); });
            delay += kSilhouetteInterval;
        }
    }
    btnReplay->node().hide();
    performAfter("startGame", kFirstSentenceStarts);
}

void BedroomEnding::startGame() {
    // Must come before the sentence is built, since `slotWord` counts `arrCurrent` to choose the
    // verb and the number.
    arrCurrent = arrThuoc[index];
    cout = 0;
    // The first slot stays outside `lowerCase` to keep its capital: two blankets give "There are
    // two blankets in my bedroom".
    showTextHum(slotWord(1) + " " + lowerCase(join({slotWord(2), slotWord(3), noun(index), slotWord(4)}, " ")));
    after(config::MOVE, [this] { showVat(); });
}

void BedroomEnding::showTextHum(std::string text) {
    popBubble(mcBong, std::move(text), kBubbleGrowth);
    soundManager->playThoai2(arrThoai2[index]);
}

void BedroomEnding::showVat() {
    float delay = kFirstTakeOff;
    for (const Ref<Node>& object : arrCurrent) {
        // `arrVatMau` runs parallel to `arrVat`, from which `arrCurrent` was filled, so the index
        // is found.
        const Ref<Node> silhouette = arrVatMau[getIndex(object)];
        const bool soundOnArrival = settings_.soundsOnArrival;
        BrigeTween::moveLocal(silhouette, object->localPosition(), settings_.flightSeconds)
            .after(delay)
            .then(this, [this, silhouette, soundOnArrival] {
                if (soundOnArrival) {
                    playEff();
                }
                completeBay(silhouette);
            });
        if (!soundOnArrival) {
            performAfter("playEff", delay);
        }
        // Three silhouettes leave after 0.3, 0.55 and 0.8 seconds. As all fly equally long, they
        // land in that order, which `completeBay` relies on when it picks the object by `cout`.
        delay += kTakeOffInterval;
    }
}

void BedroomEnding::completeBay(Ref<Node> silhouette) {
    silhouette->hide();
    BrigeTween::scale(arrCurrent[cout], 1, kObjectGrowth);
    if (cout + 1 < arrCurrent.count()) {
        ++cout;
    } else if (index + 1 < arrWord.count()) {
        ++index;
        performAfter("startGame", settings_.pauseSeconds);
    } else {
        btnReplay->node().show();
        report();
    }
}

} // namespace lessons::grade
