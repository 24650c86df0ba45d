/*
 * Runs a picnic lesson on the shared items scenes, adding slide-in entrances and two shelves that
 * turn their pages. Each arrow sends its shelf out, swaps the page and brings the shelf back. The
 * choice of page depends on what the other shelf shows, so act1 and act2 must stay in step with
 * the pages on view. An item has a copy on both shelves, so one that is taken is hidden on both.
 */
#include "grade/g3_02/G3_02.h"

#include "core/BrigeTween.h"
#include "grade/scaffold/registration.h"

namespace lessons::g3_02 {

using namespace grade;

App App_g3_02(itemsPlan("g3_02", "intro"));

GRADE_SCAFFOLD(App_g3_02, Sence1_g3_02, SoundManager, Sence11_g3_02);
ENGINE_COMPONENT(Sence2_g3_02, "g3_02.Sence2_g3_02");
ENGINE_COMPONENT(Sence3_g3_02, "g3_02.Sence3_g3_02");

namespace {

const List<std::string> kItems{"A lunchbox",        "A bag",         "Pineapples", "Oranges", "Fish", "Chicken",
                               "A box of biscuits", "Cups of jelly", "Chopsticks", "Spoons"};
constexpr int kPages = 5;

constexpr Vec3 kHumWalksTo{0, 0, 0};
constexpr Vec3 kNoteFrom{0, 375.2F, 0};
constexpr Vec3 kShelf1From{-285.26F, -1.4F, 0};
constexpr Vec3 kShelf2From{262.05F, -1.3F, 0};
constexpr Vec3 kHumFrom{0, 104.4F, 0};
constexpr Vec3 kButtonsFrom{0, -68.79F, 0};
constexpr float kShelf1X = -8.96F;
constexpr float kShelf2X = -4.5F;
constexpr float kButtonsY = 1.26F;
constexpr Vec3 kBasket{-7, -21, 0};

// In seconds.
constexpr float kHumWalks = 1.5F;
constexpr float kPictureGrowth = 0.4F;
constexpr float kSlideInAfter = 0.3F;
constexpr float kSlideIn = 1;
constexpr float kPageOut = 0.5F;
constexpr float kPageBackAfter = 0.4F;
constexpr float kPageBack = 0.3F;

/// The page that a shelf turns to from `page`, down through 5 to 1 and round again, passing over `other`'s.
int pageBefore(int page, int other) {
    // From page 1 the shelf wraps to 5, or to 4 when the other shelf is on 5.
    if (page == 1) {
        return other == kPages ? kPages - 1 : kPages;
    }
    // From 3 with the other on 2, the shelf goes to 1; from 2 with the other on 1, it would reach
    // 0 and so wraps to 5.
    if (page - 1 == other) {
        return page - 2 < 1 ? kPages : page - 2;
    }
    return page - 1;
}

} // namespace

void Sence1_g3_02::onStart() {
    ItemsTitle::onStart();
    BrigeTween::moveLocal(hum, kHumWalksTo, kHumWalks);
}

Sence11_g3_02::Sence11_g3_02(App& app) : ItemsPresentation(app, kItems, kNoteFrom) {}

void Sence11_g3_02::describe(Schema& schema) {
    ItemsPresentation::describe(schema);
    schema.required("img", &Sence11_g3_02::img);
}

void Sence11_g3_02::showWithItem() {
    BrigeTween::scale(img, 1, kPictureGrowth);
}

Sence2_g3_02::Sence2_g3_02() : ItemsPlay(App_g3_02) {}

void Sence2_g3_02::describe(Schema& schema) {
    ItemsPlay::describe(schema);
    schema.required("btn", &Sence2_g3_02::btn);
    schema.required("ke1", &Sence2_g3_02::ke1);
    schema.required("ke2", &Sence2_g3_02::ke2);
    schema.required("btnPre", &Sence2_g3_02::btnPre);
    schema.required("btnNext", &Sence2_g3_02::btnNext);
    schema.optional("letters", &Sence2_g3_02::letters);
    schema.required("obKe1", &Sence2_g3_02::obKe1);
    schema.required("obKe2", &Sence2_g3_02::obKe2);
    schema.required("doKe1", &Sence2_g3_02::doKe1);
    schema.required("doKe2", &Sence2_g3_02::doKe2);
    schema.optional("act1", &Sence2_g3_02::act1);
    schema.optional("act2", &Sence2_g3_02::act2);
    schema.operation("showKe1", &Sence2_g3_02::showKe1);
    schema.operation("showKe2", &Sence2_g3_02::showKe2);
}

// The starting places are set before the slides, which each change one coordinate: shelf 1 goes
// from x -285.26 to -8.96 and keeps its y of -1.4.
void Sence2_g3_02::onStart() {
    ItemsPlay::onStart();
    ke1->setLocalPosition(kShelf1From);
    ke2->setLocalPosition(kShelf2From);
    mcHum->setLocalPosition(kHumFrom);
    btn->setLocalPosition(kButtonsFrom);
    BrigeTween::moveLocalX(ke1, kShelf1X, kSlideIn).after(kSlideInAfter);
    BrigeTween::moveLocalX(ke2, kShelf2X, kSlideIn).after(kSlideInAfter);
    BrigeTween::moveLocalY(mcHum, 0, kSlideIn).after(kSlideInAfter);
    BrigeTween::moveLocalY(btn, kButtonsY, kSlideIn).after(kSlideInAfter);
}

void Sence2_g3_02::onClickPrev() {
    BrigeTween::moveLocalX(ke1, kShelf1From.x, kPageOut);
    showKe1();
}

void Sence2_g3_02::showKe1() {
    turnPage(ke1, doKe1, act1, act2, kShelf1X);
}

// Next turns backwards too, as Prev does. At the start, with the shelves on 1 and 2, it takes
// shelf 2 past page 1 to 5.
void Sence2_g3_02::onClickNext() {
    BrigeTween::moveLocalX(ke2, kShelf2From.x, kPageOut);
    showKe2();
}

void Sence2_g3_02::showKe2() {
    turnPage(ke2, doKe2, act2, act1, kShelf2X);
}

// `page` refers to the shelf's own act field, so the other shelf's next turn sees the new value.
// Pages count from 1 and the list from 0, hence page - 1.
void Sence2_g3_02::turnPage(Ref<Node> shelf, const List<Ref<Node>>& pages, int& page, int other, float homeX) {
    setDeactiveKe(pages);
    page = pageBefore(page, other);
    pages[page - 1]->show();
    BrigeTween::moveLocalX(shelf, homeX, kPageBack).after(kPageBackAfter);
}

void Sence2_g3_02::activeArrows(bool on) {
    btnPre->interactable = on;
    btnNext->interactable = on;
}

Vec3 Sence2_g3_02::flightTarget() const {
    return kBasket;
}

void Sence2_g3_02::takeOff(int n) {
    obKe1[n]->hide();
    obKe2[n]->hide();
}

Sence3_g3_02::Sence3_g3_02() : ItemsEnding(App_g3_02, {.groupSlides = true}) {}

} // namespace lessons::g3_02
