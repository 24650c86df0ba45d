#pragma once

#include "grade/items/ItemsLesson.h"

// A lunchbox, a bag, pineapples...: ten things for a picnic, found on two shelves that turn their pages.
namespace lessons::g3_02 {

extern grade::App App_g3_02;

/// The title's character walks in.
class Sence1_g3_02 : public grade::ItemsTitle {
public:
    using ItemsTitle::ItemsTitle;

protected:
    void onStart() override;
};

/// The picture of the items grows in with the first of them.
class Sence11_g3_02 : public grade::ItemsPresentation {
public:
    explicit Sence11_g3_02(grade::App& app);

    static void describe(Schema& schema);

    Ref<Node> img;

private:
    void showWithItem() override;
};

/// Two shelves of five pages each, one page showing on each, which never show the same page.
class Sence2_g3_02 final : public grade::ItemsPlay {
public:
    Sence2_g3_02();

    static void describe(Schema& schema);

    void onClickPrev() override;
    void onClickNext() override;
    void showKe1();
    void showKe2();
    static void setDeactiveKe(const List<Ref<Node>>& pages) { hideAll(pages); }

    Ref<Node> btn; ///< The group of buttons, which comes up.
    Ref<Node> ke1;
    Ref<Node> ke2;
    Ref<Button> btnPre;    ///< Turns shelf 1's pages.
    Ref<Button> btnNext;   ///< Turns shelf 2's pages.
    Ref<Node> letters;     ///< Not read.
    List<Ref<Node>> obKe1; ///< Each basket item's copy on shelf 1.
    List<Ref<Node>> obKe2;
    List<Ref<Node>> doKe1; ///< Shelf 1's pages: page p is element p - 1.
    List<Ref<Node>> doKe2;
    int act1 = 1; ///< The page that shelf 1 shows.
    int act2 = 2;

private:
    void onStart() override;
    /// Shows the shelf's page before `page`, passing over `other`, and brings the shelf back to `homeX`.
    static void turnPage(Ref<Node> shelf, const List<Ref<Node>>& pages, int& page, int other, float homeX);
    void activeArrows(bool on) override;
    Vec3 flightTarget() const override;
    void takeOff(int n) override;
};

class Sence3_g3_02 final : public grade::ItemsEnding {
public:
    Sence3_g3_02();
};

} // namespace lessons::g3_02
