/*
 * Sets up a shop game with eight goods and answers the questions the shared shop classes leave to
 * a lesson. The constructor passes the words, scores and timings to ShopPlay, which calls back to
 * question() for the wording and to speaksSecondSet() for the voice set of a guest. ShopEnding
 * later hands the outcome to showResult(), which writes the notice.
 */
#include "grade/g3_16/G3_16.h"

#include "core/BrigeTween.h"
#include "grade/scaffold/registration.h"
#include "grade/scaffold/stagecraft.h"

namespace lessons::g3_16 {

using namespace grade;

App App_g3_16({
    .name = "g3_16",
    .suffix = "_g3_16",
    .endingScene = "s3",
    .effects = effectKeys({S_BREAK_BALL, S_XE}),
    .voices = voiceKeys(1, 8, {S_0Y, S_0N}),
    .voices1 = voiceKeys(11, 18),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickYes", "onClickNo", "onClickNote"},
    .reportDelay = 3 * config::Delay,
    .startsComplete = true,
});

GRADE_SCAFFOLD(App_g3_16);
ENGINE_COMPONENT(Sence2_g3_16, "g3_16.Sence2_g3_16");
ENGINE_COMPONENT(Sence3_g3_16, "g3_16.Sence3_g3_16");
ENGINE_COMPONENT(Guest_g3_16, "g3_16.Guest_g3_16");

namespace {

constexpr int kPair = 5; ///< The one thing that comes in pairs.
constexpr float kNoticeGrowsAfter = 1.2F;

} // namespace

Sence2_g3_16::Sence2_g3_16()
    : ShopPlay(App_g3_16, {.right = config::CHANGE, .wrong = config::CHANGE / 2},
               {.words = {"swimsuit", "tent", "flashlight", "sleeping bag", "camera", "hiking shoes", "phone", "watch"},
                .goodsGrowth = 0.2F,
                .goodsFirstAfter = 0.2F,
                .goodsSoundOnArrival = true,
                .walkInAfter = config::Delay,
                .walkInSeconds = config::Delay,
                .flightSeconds = config::MOVE,
                .moneyFallsInPlace = true,
                .walkOutSeconds = config::MOVE,
                .arrivalSoundOnWayOut = true,
                .endAfterLastSale = config::CHANGE}) {}

void Sence2_g3_16::describe(Schema& schema) {
    ShopPlay::describe(schema);
    schema.operation("callend", &Sence2_g3_16::callend);
}

// Compares words, not positions, but kPair still counts into the constructor's list from 0. Word 5
// gives "Do you have a pair of hiking shoes ?" and word 1 gives "Do you have a tent ?", so
// reordering the list means changing kPair too.
std::string Sence2_g3_16::question(int word) const {
    if (arrWord[word] == arrWord[kPair]) {
        return "Do you have a pair of " + arrWord[word] + " ?";
    }
    return "Do you have a " + arrWord[word] + " ?";
}

bool Sence2_g3_16::speaksSecondSet(int guest) const {
    return guest == 1;
}

void Sence3_g3_16::describe(Schema& schema) {
    ShopEnding::describe(schema);
    schema.required("btnNoite", &Sence3_g3_16::btnNoite);
}

// The notice is shrunk to nothing before its text is set, so the text is not seen until the notice
// grows, 1.2 s later.
void Sence3_g3_16::showResult(bool won) {
    btnNoite->setLocalScale(0);
    labelOf(btnNoite, "Text").setText(won ? "Mission completed" : "Game over");
    BrigeTween::scale(btnNoite, 1, config::MOVE).after(kNoticeGrowsAfter);
}

} // namespace lessons::g3_16
