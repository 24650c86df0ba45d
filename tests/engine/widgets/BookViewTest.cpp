#include "engine/widgets/book/BookView.h"

#include "engine/draw/Renderer.h"
#include "platform/Picture.h"
#include "support/Playtest.h"

namespace lessons {
namespace {

// The first paper is red in front. Its back is green, with a blue band along the edge that ends up on the left.
constexpr const char* kBook = R"(
- name: Canvas
  Canvas: {height: 750}
  children:
    - name: Book
      size: [800, 400]
      Image: {color: black}
      BookView: {papers: [{front: A, back: B}, {front: C, back: D}], rightHotSpot: Corner}
      BookFlipper: {direction: backward}
      children:
        - {name: A, Image: {color: red}}
        - {name: B, Image: {color: lime}, children: [{name: Band, at: [-180, 0], size: [40, 400], Image: {color: blue}}]}
        - {name: C, Image: {color: white}}
        - {name: D, Image: {color: yellow}}
        - {name: Corner, at: [350, 0], size: [100, 400]}
)";

/// The colours across the middle of the book, each run of one colour once, by their first letters.
std::string coloursAcross() {
    const platform::Picture shot = platform::decodePicture(renderer().screenshot());
    std::string colours;
    for (int x = 270; x < 1060; x += 4) {
        const platform::Rgba pixel = shot.at(x, 375);
        const char colour = "krgybmcw"[(pixel.r > 100) + 2 * (pixel.g > 100) + 4 * (pixel.b > 100)];
        if (!colours.ends_with(colour)) {
            colours += colour;
        }
    }
    return colours;
}

TEST(BookView, ADraggedPaperShowsItsBackAndThePageBeneathAndCanBeFlippedBack) {
    auto child = Playtest::fixture(kBook);
    auto& book = child.find<BookView>();
    EXPECT_EQ(coloursAcross(), "kr");

    child.press(Vec2{1050, 375});
    child.moveTo(Vec2{750, 375});
    EXPECT_EQ(coloursAcross(), "krbgw");
    child.release();
    child.wait(1);
    EXPECT_EQ(book.currentPaper, 1);
    EXPECT_EQ(coloursAcross(), "bgw");

    for (int start = 0; start < 2; ++start) {
        child.find<BookFlipper>().start();
        child.wait(1.1F);
        EXPECT_EQ(book.currentPaper, 0);
        EXPECT_EQ(coloursAcross(), "kr");
    }
}

} // namespace
} // namespace lessons
