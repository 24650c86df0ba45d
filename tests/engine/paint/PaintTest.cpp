/*
 * Rubs across a paint surface and a scratch card with simulated drags and checks the share that is
 * inked or rubbed off. Strokes are given relative to the middle of the screen, so their coverage
 * can be worked out from the brush width and the node's size. Undo, reset, a change of mode and
 * covering again are checked against the same shares.
 */
#include "engine/paint/PaintSurface.h"
#include "engine/paint/ScratchCard.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

constexpr Vec2 kMiddle{667, 375};

void rub(Playtest& child, Vec2 from, Vec2 to) {
    child.drag(kMiddle + from, kMiddle + to, 0.05F);
}

TEST(PaintSurface, PaintsWithoutGapsInsideItsShapeAndTakesTheLastStrokeBack) {
    Playtest child = Playtest::fixture(R"(
- name: Canvas
  Canvas: {height: 750}
  children:
    - name: Paper
      size: [200, 200]
      scale: 2
      PaintSurface:
        brushWidth: 40
        shape: {svg: '<svg width="10" height="10" viewBox="0 0 10 10"><rect width="10" height="5"/></svg>'}
)");
    PaintSurface& paper = child.find<PaintSurface>();
    // Scaled by 2, the paper spans 400 pixels, from -200 to 200, so this stroke runs through its
    // lower half.
    rub(child, {-300, -100}, {300, -100});
    EXPECT_EQ(paper.inkedShare(), 0) << "the shape is the upper half";

    rub(child, {-300, 50}, {300, 50});
    rub(child, {-300, 150}, {300, 150});
    // The brush is 80 pixels wide on the screen, a fifth of 400, and both strokes lie wholly in
    // the upper half: 0.2 each, as a share of the whole node and not of the shape.
    EXPECT_NEAR(paper.inkedShare(), 0.4, 0.02);
    paper.undo();
    // A second undo changes nothing, since just the last stroke can be taken back: 0.2 remains.
    paper.undo();
    EXPECT_NEAR(paper.inkedShare(), 0.2, 0.01);

    paper.reset();
    paper.followsFinger = false;
    rub(child, {-300, 50}, {300, 50});
    EXPECT_EQ(paper.inkedShare(), 0);
}

TEST(ScratchCard, ReportsWhatIsRubbedOffUntilNothingIsLeftAndIsSafeUnderAPopup) {
    Playtest child = Playtest::fixture(R"(
- name: Canvas
  Canvas: {height: 750}
  children:
    - {name: Card, size: [200, 200], ScratchCard: {brushWidth: 104}}
    - {name: Popup, anchors: stretch, Image: {}}
)");
    ScratchCard& card = child.find<ScratchCard>();
    List<float> reports;
    card.progressed.connect(card, [&](float progress) { reports.push_back(progress); });
    // The popup lies on top and catches the finger, so nothing is rubbed off.
    rub(child, {-150, 50}, {150, 50});
    EXPECT_EQ(card.progress(), 0);

    child.node("Popup").hide();
    rub(child, {-150, 50}, {150, 50});
    // The stroke covers heights from -2 to 102, of which 102 of the card's 200 count: 0.51.
    EXPECT_NEAR(reports.back(), 0.5, 0.02);
    rub(child, {-150, -50}, {150, -50});
    // The two strokes before have already cleared the card. This one must not report completion
    // again, hence the single 1.0 below.
    rub(child, {-150, 0}, {150, 0});
    EXPECT_TRUE(card.isCompleted);
    EXPECT_EQ(std::ranges::count(reports, 1.0F), 1);

    card.mode = ScratchCard::Mode::Restore;
    // In this mode the same stroke puts back the half that it took off.
    rub(child, {-150, 50}, {150, 50});
    EXPECT_NEAR(card.progress(), 0.5, 0.02);
    card.cover();
    EXPECT_EQ(card.progress(), 0);
}

} // namespace
} // namespace lessons
