/*
 * Runs an items lesson on the shared scenes, with the goods on one wide strip that the arrows
 * scroll. A scroll and the flights of taken items can overlap, so both arrows are switched in one
 * place that checks for each, and a flight's target is worked out from where the strip stands.
 */
#include "grade/g3_11/G3_11.h"

#include "core/BrigeTween.h"
#include "grade/scaffold/registration.h"

namespace lessons::g3_11 {

using namespace grade;

App App_g3_11(itemsPlan("g3_11", "reset"));

GRADE_SCAFFOLD(App_g3_11, Sence1_g3_11, SoundManager, Sence11_g3_11);
ENGINE_COMPONENT(Sence2_g3_11, "g3_11.Sence2_g3_11");
ENGINE_COMPONENT(Sence3_g3_11, "g3_11.Sence3_g3_11");

namespace {

const List<std::string> kItems{"Broccoli",        "Beef",
                               "Cabbage",         "Umbrella",
                               "Towel",           "A bottle of cooking oil",
                               "Cups of yoghurt", "A box of juice",
                               "A box of milk",   "A bottle of fish sauce"};

constexpr float kHumY = -30;
constexpr Vec3 kNoteFrom{-3.49F, 375.2F, 0};
constexpr Vec3 kHumFrom{160.9F, -227.1F, 0};
constexpr Vec3 kHumTo{310.9F, -100, 0};
constexpr float kScrollStep = 700;
constexpr float kBasketX = -7;
constexpr float kBasketY = -120;

// In seconds.
constexpr float kHumWalks = 1.5F;
constexpr float kHumComesAfter = 2;
constexpr float kHumComes = 1;
constexpr float kShowObjectAfter = 0.2F;
constexpr float kScroll = 1;

} // namespace

void Sence1_g3_11::onStart() {
    ItemsTitle::onStart();
    BrigeTween::moveLocalY(hum, kHumY, kHumWalks);
}

Sence11_g3_11::Sence11_g3_11(App& app) : ItemsPresentation(app, kItems, kNoteFrom) {}

void Sence11_g3_11::describe(Schema& schema) {
    ItemsPresentation::describe(schema);
    schema.required("hum", &Sence11_g3_11::hum);
}

// The character is put in place at once and waits 2 seconds before moving, by 150 to the right and
// 127.1 up.
void Sence11_g3_11::enter() {
    hum->setLocalPosition(kHumFrom);
    BrigeTween::moveLocal(hum, kHumTo, kHumComes).after(kHumComesAfter);
}

Sence2_g3_11::Sence2_g3_11() : ItemsPlay(App_g3_11) {}

void Sence2_g3_11::describe(Schema& schema) {
    ItemsPlay::describe(schema);
    schema.required("mcMark", &Sence2_g3_11::mcMark);
    schema.required("btnPrev", &Sence2_g3_11::btnPrev);
    schema.required("btnNext", &Sence2_g3_11::btnNext);
    schema.required("obCorrect", &Sence2_g3_11::obCorrect);
    schema.optional("startPos", &Sence2_g3_11::startPos);
    schema.optional("minSwipeDistx", &Sence2_g3_11::minSwipeDistx);
    schema.optional("minSwipeDistY", &Sence2_g3_11::minSwipeDistY);
    schema.operation("oncompleteMove", &Sence2_g3_11::oncompleteMove);
}

void Sence2_g3_11::onStart() {
    ItemsPlay::onStart();
    performAfter("playEff", kShowObjectAfter);
}

// A step is 700, cut short at kLeftEnd: with 300 left to go, the strip moves 300. At the end
// itself, a press does nothing.
void Sence2_g3_11::onClickPrev() {
    const float x = mcMark->localPosition().x;
    if (x < kLeftEnd) {
        scrollTo(std::min(x + kScrollStep, kLeftEnd));
    }
}

void Sence2_g3_11::onClickNext() {
    const float x = mcMark->localPosition().x;
    if (x > kRightEnd) {
        scrollTo(std::max(x - kScrollStep, kRightEnd));
    }
}

// The flag goes up first so that a flight ending during the scroll can't turn the arrows back on.
void Sence2_g3_11::scrollTo(float x) {
    scrolling_ = true;
    activeArrows(false);
    BrigeTween::moveLocalX(mcMark, x, kScroll).then(this, [this] { oncompleteMove(); });
}

// The flag must be cleared before the call, or activeArrows would still see a scroll and keep the
// arrows off.
void Sence2_g3_11::oncompleteMove() {
    scrolling_ = false;
    activeArrows(true);
}

void Sence2_g3_11::activeArrows(bool on) {
    // The arrows wait for both the scroll and every flight to end.
    on = on && !scrolling_ && !isFlying();
    btnPrev->interactable = on;
    btnNext->interactable = on;
}

// Taking away the strip's x cancels its scroll for a picture that moves with it: with the strip at
// -700 the target is 693, which the strip's own offset brings back to -7.
Vec3 Sence2_g3_11::flightTarget() const {
    return {kBasketX - mcMark->localPosition().x, kBasketY, 0};
}

void Sence2_g3_11::takeOff(int n) {
    obCorrect[n]->hide();
}

Sence3_g3_11::Sence3_g3_11() : ItemsEnding(App_g3_11, {.groupSlides = false}) {}

} // namespace lessons::g3_11
