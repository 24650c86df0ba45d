/*
 * Checks the standard fonts by proportion rather than by exact pixels: how wide letters are, where
 * a drawn glyph lies about the baseline, and how an outline enlarges it.
 */
#include "platform/Font.h"
#include "platform/Error.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Font, MeasuresLettersOfBothLanguages) {
    Font& font = *standardFont(FontWeight::Regular);
    EXPECT_GT(font.advance(U'm'), 2 * font.advance(U'i'));
    EXPECT_GT(standardFont(FontWeight::Bold)->advance(U'i'), font.advance(U'i'));
    EXPECT_TRUE(font.has(U'ệ') && font.has(U'Ữ') && font.has(U'đ'));
    EXPECT_FALSE(font.has(U'猫'));
    EXPECT_THROW(openFont("not a font"), Error);
}

TEST(Font, GlyphsStandOnTheBaseline) {
    Font& font = *standardFont(FontWeight::Regular);
    const Glyph capital = font.rasterize(U'H', 100);
    EXPECT_NEAR(capital.top, 100 * font.metrics().capHeight + 1, 1.5);
    // The top counts up from the baseline, so height less top is what hangs below it: next to
    // nothing for H, more than 15 of 100 pixels for j.
    EXPECT_NEAR(capital.picture.size.height - capital.top, 1, 1);
    // Half of the advance at size 100 is 50 times the advance, so the letter sits in the middle of
    // its space.
    EXPECT_NEAR(capital.left + capital.picture.size.width / 2.0, 50 * font.advance(U'H'), 1.5);

    const Glyph hook = font.rasterize(U'j', 100);
    EXPECT_LT(hook.left, 0);
    EXPECT_GT(hook.picture.size.height - hook.top, 15);
    EXPECT_TRUE(font.rasterize(U' ', 100, 3).picture.pixels.empty());
}

TEST(Font, OutlineGrowsEvenlyOnAllSides) {
    Font& font = *standardFont(FontWeight::Bold);
    for (const char32_t letter : {U'H', U'j', U'Ẩ'}) {
        const Glyph plain = font.rasterize(letter, 100);
        const Glyph grown = font.rasterize(letter, 100, 5);
        EXPECT_EQ(grown.left, plain.left - 5);
        EXPECT_EQ(grown.top, plain.top + 5);
        // Five pixels on each of two sides make ten more in width and in height.
        EXPECT_EQ(grown.picture.size, (PixelSize{plain.picture.size.width + 10, plain.picture.size.height + 10}));
    }
}

} // namespace
} // namespace platform
