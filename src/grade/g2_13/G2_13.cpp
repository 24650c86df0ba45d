/*
 * Configures the shared bedroom play and ending for this lesson's five words, with its own timings
 * and switches. Both scenes get their table from the same function, so a changed word or number
 * reaches the play and the ending together.
 */
#include "grade/g2_13/G2_13.h"

#include "grade/balloons/WordBalloon.h"
#include "grade/scaffold/registration.h"

namespace lessons::g2_13 {

using namespace grade;

App App_g2_13(bedroomPlan("g2_13", "_g2_13"));

GRADE_SCAFFOLD(App_g2_13);
ENGINE_COMPONENT(Sence2_g2_13, "g2_13.Sence2_g2_13");
ENGINE_COMPONENT(Sence3_g2_13, "g2_13.Sence3_g2_13");
ENGINE_COMPONENT(WordBalloon, "g2_13.Bong_g2_13");

namespace {

constexpr Vec3 kLanding{-46.26F, -100, 0};
/// One key more than there are words in each of the play scene's voice tables, "S_6" to "S_26", never played.
constexpr int kVoicesEach = 6;

// In seconds.
constexpr float kBubbleGrowth = 0.2F;
constexpr float kEndingDelay = 3;
constexpr float kSilhouetteFlight = 0.8F;
constexpr float kPauseBetweenSentences = 3;

// The numbers 0 to 6 are each used once across the words: the stool has three, the others one
// apiece.
List<BedroomWord> words() {
    return {{"bookcase", {0}}, {"stool", {2, 5, 6}}, {"armchair", {1}}, {"fan", {3}}, {"carpet", {4}}};
}

} // namespace

// Options left out here keep the defaults of the options type; those given must stay in the order
// in which that type declares them.
Sence2_g2_13::Sence2_g2_13()
    : BedroomPlay(App_g2_13, {.words = words(),
                              .landing = kLanding,
                              .bubbleSeconds = kBubbleGrowth,
                              .endingDelay = kEndingDelay,
                              .popSoundsOnArrival = true,
                              .boardLingers = false,
                              .voicesEach = kVoicesEach}) {}

Sence3_g2_13::Sence3_g2_13()
    : BedroomEnding(App_g2_13, {.words = words(),
                                .flightSeconds = kSilhouetteFlight,
                                .pauseSeconds = kPauseBetweenSentences,
                                .silhouettesGrow = true,
                                .soundsOnArrival = true}) {}

} // namespace lessons::g2_13
