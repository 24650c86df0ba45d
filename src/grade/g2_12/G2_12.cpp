/*
 * Sets up the lesson's app and gives the play scene and the ending the same bedroom words, leaving
 * their behaviour to the shared bedroom classes.
 */
#include "grade/g2_12/G2_12.h"

#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/registration.h"

namespace lessons::g2_12 {

using namespace grade;

App App_G2_12(bedroomPlan("g2_12", "_G2_12"));

GRADE_SCAFFOLD(App_G2_12);
ENGINE_COMPONENT(Sence2_G2_12, "g2_12.Sence2_G2_12");
ENGINE_COMPONENT(Sence3_G2_12, "g2_12.Sence3_G2_12");
ENGINE_COMPONENT(WordBalloon, "g2_12.Bong_G2_12");

namespace {

constexpr Vec3 kLanding{-51, -102, 0};

// Across the words, the numbers 0 to 7 each appear once: "pillow" takes three of them, "lamp" just
// one.
List<BedroomWord> words() {
    return {{"blanket", {3, 7}}, {"pillow", {4, 5, 6}}, {"curtain", {0}}, {"lamp", {1}}, {"mirror", {2}}};
}

} // namespace

Sence2_G2_12::Sence2_G2_12() : BedroomPlay(App_G2_12, {.words = words(), .landing = kLanding}) {}

Sence3_G2_12::Sence3_G2_12() : BedroomEnding(App_G2_12, {.words = words()}) {}

} // namespace lessons::g2_12
