#pragma once

#include "grade/items/ItemsLesson.h"

// Broccoli, beef, cabbage...: ten things from the shop, found on one long shelf that scrolls.
namespace lessons::g3_11 {

extern grade::App App_g3_11;

/// The title's character comes up.
class Sence1_g3_11 : public grade::ItemsTitle {
public:
    using ItemsTitle::ItemsTitle;

protected:
    void onStart() override;
};

/// A character walks up beside the note as it comes down.
class Sence11_g3_11 : public grade::ItemsPresentation {
public:
    explicit Sence11_g3_11(grade::App& app);

    static void describe(Schema& schema);

    Ref<Node> hum;

private:
    void enter() override;
};

/// One strip of items, which the arrows scroll 700 units at a time between its two ends.
class Sence2_g3_11 final : public grade::ItemsPlay {
public:
    static constexpr float kLeftEnd = -20;
    static constexpr float kRightEnd = -2650;

    Sence2_g3_11();

    static void describe(Schema& schema);

    void onClickPrev() override;
    void onClickNext() override;
    void oncompleteMove();

    Ref<Node> mcMark; ///< The strip. Its local x is how far it has scrolled.
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    List<Ref<Node>> obCorrect; ///< Each basket item's button on the strip.
    Vec3 startPos;             ///< Not read.
    float minSwipeDistx = 0;   ///< Not read.
    float minSwipeDistY = 0;   ///< Not read.

private:
    void onStart() override;
    void scrollTo(float x);
    void activeArrows(bool on) override;
    Vec3 flightTarget() const override;
    void takeOff(int n) override;

    bool scrolling_ = false;
};

class Sence3_g3_11 final : public grade::ItemsEnding {
public:
    Sence3_g3_11();
};

} // namespace lessons::g3_11
