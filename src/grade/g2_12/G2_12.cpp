#include "grade/g2_12/G2_12.h"

#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/registration.h"

namespace lessons::g2_12 {

using namespace grade;

App App_G2_12({
    .name = "g2_12",
    .suffix = "_G2_12",
    .effects = effectKeys({S_BREAK_BALL, S_CHUAN}),
    .voices = voiceKeys(1, 6, {S_0Y, S_0N}),
    .voices1 = voiceKeys(11, 16),
    .voices2 = voiceKeys(21, 26),
    .relays = {"onclickLetter", "onClickHint", "onClickItem", "onClickVat", "onClickPrev", "onClickNext",
               "onClickNote"},
});

GRADE_SCAFFOLD(App_G2_12);
ENGINE_COMPONENT(Sence2_G2_12, "g2_12.Sence2_G2_12");
ENGINE_COMPONENT(Sence3_G2_12, "g2_12.Sence3_G2_12");
ENGINE_COMPONENT(WordBalloon, "g2_12.Bong_G2_12");

namespace {

constexpr Vec3 kLanding{-51, -102, 0};

List<BedroomWord> words() {
    return {{"blanket", {3, 7}}, {"pillow", {4, 5, 6}}, {"curtain", {0}}, {"lamp", {1}}, {"mirror", {2}}};
}

} // namespace

Sence2_G2_12::Sence2_G2_12() : BedroomPlay(App_G2_12, {.words = words(), .landing = kLanding}) {}

Sence3_G2_12::Sence3_G2_12() : BedroomEnding(App_G2_12, {.words = words()}) {}

} // namespace lessons::g2_12
