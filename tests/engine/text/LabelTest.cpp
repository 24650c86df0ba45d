/*
 * Checks how tagged text is parsed and where a label puts each letter. The parser is tested on its
 * own; the label tests write text into a box of a given size, then compare letter boxes, whose
 * origin is the middle of that box. Settings changed after the text is written must show in the
 * next measurement.
 */
#include "engine/ui/Label.h"

#include "engine/base/Text.h"
#include "engine/draw/DrawnWorld.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

TEST(RichText, TagsVanishAndMalformedOnesStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"a <color=red>b</color> <B><i>c</B></i>", "a b c"},
        {"<color=\"#f80\">mèo</color> <size=40>nhỏ", "mèo nhỏ"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>>", "<>"},
        {"<color=nothing>a</color>", "<color=nothing>a</color>"},
        {"<size=-3><size=nan><size=1e30><color=", "<size=-3><size=nan><size=1e30><color="},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(withoutTags(text), plain);
    }

    // An inner colour hides the outer one only until its own closing tag: b is blue, c is red
    // again and d has no colour.
    const auto nested = parseRichText("<color=#ff0000>a<color=#0000ff>b</color>c</color>d");
    EXPECT_EQ(nested.at(1).color, (Color{0, 0, 1}));
    EXPECT_EQ(nested.at(2).color, (Color{1, 0, 0}));
    EXPECT_EQ(nested.at(3).color, std::nullopt);
}

/// At size 20 a character is 10 wide and a line 23 high.
class Labels : public DrawnWorld {
protected:
    Label& write(std::string text, Vec2 size) {
        auto& label = place(canvas, "label", {}, size).add<Label>();
        label.fontSize = 20;
        label.setText(std::move(text));
        return label;
    }
};

TEST_F(Labels, WrapBetweenWordsAndAlignEachLine) {
    Label& label = write("the big cat\nsat", {80, 100});
    EXPECT_THAT(label.preferredSize(), IsNear(110, 46));
    // In a width of 80 the first line breaks after "big", which gives three lines of 23.
    EXPECT_FLOAT_EQ(label.wrappedHeight(), 69);
    // "the big" is 70 wide without the space it broke at, so it starts at -35. The three lines
    // reach from 34.5 down to -34.5, which puts the first one's bottom at 11.5.
    EXPECT_THAT(label.letterBox(0).min, IsNear(-35, 11.5));
    EXPECT_THAT(label.letterBox(8).min, IsNear(-15, -11.5));

    label.align = Label::Align::Right;
    label.verticalAlign = Label::VerticalAlign::Top;
    EXPECT_THAT(label.letterBox(6).max, IsNear(40, 50));
}

TEST_F(Labels, ShrinkRatherThanSplitAWordOrOverflow) {
    Label& word = write("elephant", {40, 100});
    // The word needs 80 and has 40, so its letters are drawn at about half their width.
    EXPECT_NEAR(word.letterBox(0).min.x, -20, 0.5);
    EXPECT_NEAR(word.letterBox(7).max.x, 20, 0.5);
    word.shrinkToFit = false;
    // At full size only four letters fit, so the fifth starts a second line, from 0 down to -23.
    EXPECT_THAT(word.letterBox(4).min, IsNear(-20, -23));

    Label& lines = write("a\nb", {100, 23});
    EXPECT_NEAR(lines.letterBox(0).max.y, 11.5, 0.2);
    // A label with no size neither wraps nor shrinks: 13 characters are 130 wide around the
    // middle.
    EXPECT_THAT(write("no box at all", {}).letterBox(0).min, IsNear(-65, -11.5));
}

TEST_F(Labels, LetterSpacingPartsEveryTwoCharactersOfALineButNotItsEnds) {
    Label& gap = write("___\n__", {200, 100});
    gap.letterSpacing = 0.5F;
    // Each character 10 wide and 10 apart: a line of three is 50 wide, and stays centred.
    EXPECT_THAT(gap.preferredSize(), IsNear(50, 46));
    EXPECT_NEAR(gap.letterBox(0).min.x, -25, 0.01);
    EXPECT_NEAR(gap.letterBox(1).min.x - gap.letterBox(0).max.x, 10, 0.01);
    // Index 3 is the line break, so 4 is the first letter of the second line, which is 10 + 10 +
    // 10 wide.
    EXPECT_NEAR(gap.letterBox(4).min.x, -15, 0.01) << "a line starts with no spacing";

    // An accent and a variation selector stay on the character before them; the next character is spaced from them.
    for (const char* joined : {"e\u0301_", "*\ufe0f_", "a\u0323\u0302_"}) {
        Label& word = write(joined, {200, 100});
        word.letterSpacing = 0.5F;
        const int last = static_cast<int>(decodeUtf8(joined).size()) - 1;
        for (int mark = 1; mark < last; ++mark) {
            EXPECT_NEAR(word.letterBox(mark).min.x, word.letterBox(mark - 1).max.x, 0.01) << joined << " " << mark;
        }
        EXPECT_NEAR(word.letterBox(last).min.x - word.letterBox(last - 1).max.x, 10, 0.01) << joined;
    }
}

TEST_F(Labels, AHighlightMovesNoLetter) {
    services.boldFont = platform::standardFont(platform::FontWeight::Bold);
    const Label& plain = write("AVA To, Đây là", {90, 40});
    const Label& lit = write("A<color=red>V</color>A <color=red>To</color>, Đây là", {90, 40});
    // Letters are counted without the tags, so an index means the same one of the 14 characters in
    // both labels.
    for (int index = 0; index < 14; ++index) {
        EXPECT_EQ(plain.letterBox(index).min, lit.letterBox(index).min) << index;
    }
}

} // namespace
} // namespace engine
