/*
 * Labels are laid out with various settings, and the tests read back the drawn text, the record
 * kept for each character and the line ends. Two modes are covered: wrapping, which inserts line
 * feeds and hyphens at a given width, and scaling, used when isWparText is false, which shrinks
 * the text to fit. Widths are given in multiples of the monospaced advance, so that expected
 * breaks and factors can be worked out by counting letters.
 */
#include "TextTestSupport.h"

#include <cmath>
#include <functional>

using namespace Marvolt;
using text_tests::TextFixture;

namespace {

class TextLayoutTest : public TextFixture {
protected:
    // The right edge of one character, found at the pixel size its glyph was drawn with. The
    // record must be a valid index into the label's info.
    float LineEndX(Text& t, size_t record) {
        auto& r = t.info[record];
        return r.TopRight(static_cast<float>(r.ch.size)).x;
    }
};

TEST_F(TextLayoutTest, WrapCases) {
    const float a = MonoAdvance();
    // The lines value counts the line feeds in the drawn text, so text that fits on one line has
    // 0. Widths such as 5.5 advances end in mid-letter, so rounding can't decide a break: five
    // letters fit, the sixth doesn't, and the hyphen goes after the fifth even though it sticks
    // out. Rows that divide by a cancel the multiplication below and give the width in plain
    // units. A backquote stands for a picture.
    struct Case {
        const char* name;
        const char* text;
        float wrapInAdvances;
        bool breakText, insertHyphens;
        int lineLimit;
        const char* drawn;
        int lines;
    } cases[] = {
        {"word break at the space before the third word", "aaa bbb ccc", 9.5f, false, true, 0, "aaa bbb\nccc",
         1},
        {"character break inserts a hyphen before the sixth letter", "abcdefghij", 5.5f, true, true, 0,
         "abcde-\nfghij", 1},
        {"character break without hyphens", "abcdefghij", 5.5f, true, false, 0, "abcde\nfghij", 1},
        {"word break after a hyphen keeps it on the first line", "ab-cdef", 4.5f, false, true, 0, "ab-\ncdef",
         1},
        {"a line limit cuts after the second line feed", "a\nb\nc\nd", 100, true, true, 2, "a\nb\n", 2},
        {"no break before a first character wider than the width", "<s=3>W</s>bc", 1.5f / a, true, true, 0,
         "W-\nbc", 1},
        {"a wide picture cannot make breaks without end", "<q=coin><q=coin>", 1.0f / a, true, true, 0,
         "`-\n`", 1},
        {"no wrap width: only the text's own line feeds", "aaaa aaaa\nb", 0, true, true, 0, "aaaa aaaa\nb",
         1},
        {"fits: nothing changes", "ab cd", 10, false, true, 0, "ab cd", 0},
    };
    for (const auto& c : cases) {
        Text* t = Label(c.text, [&](Text& l) {
            l.autoWrap = c.wrapInAdvances * a;
            l.breakText = c.breakText;
            l.insertHyphens = c.insertHyphens;
            l.lineCountLimit = c.lineLimit;
        });
        EXPECT_EQ(Drawn(*t), c.drawn) << c.name;
        EXPECT_EQ(t->CurrentLineCount, c.lines) << c.name;
        // There may be more records than characters but not fewer, so a record can be looked up by
        // a character's index.
        EXPECT_GE(t->info.size(), t->hyphenedText.size()) << c.name;
    }
}

TEST_F(TextLayoutTest, LineEndsAndRightAlignment) {
    Text* t = Label("ab\ncde", [](Text& l) {
        l.alignment = Alignment::Right;
        l.anchor = 0;
    });
    // The index of the last character before each line's end: b is 1, the line feed takes 2, and e
    // is 5.
    EXPECT_EQ(t->lineBreaks, (std::vector<int>{1, 5}));
    EXPECT_NEAR(LineEndX(*t, 1), 12, 1e-4) << "first line ends at the wrap width";
    EXPECT_NEAR(LineEndX(*t, 5), 12, 1e-4) << "second line ends at the wrap width";
    EXPECT_NEAR(t->info[0].pos.y, -1, 1e-5) << "upper anchors put the first baseline at -size";
}

TEST_F(TextLayoutTest, TabAdvancesByHalfTheTabSize) {
    Text* t = Label("a\tb", [](Text& l) { l.tabSize = 4; });
    // Record 1 is the tab itself, so the distance from it to b is the tab's advance: 4 / 2 = 2.
    EXPECT_NEAR(t->info[2].pos.x - t->info[1].pos.x, 2, 1e-5);
}

TEST_F(TextLayoutTest, ScaleCases) {
    const float a = MonoAdvance();
    // The height of three lines at size 1, as the fit measures it.
    Text* probe = Label("Ag\nAg\nAg", [](Text& l) {
        l.isWparText = false;
        l.verticalScaleSize = 1000;
    });
    // Line feeds take records 2 and 5, so the first line is records 0 and 1 and the third is 6 and
    // 7. Dividing by 64 turns pixels into units of size 1, and the 2 is the two line steps between
    // the first and third baselines. With a top of 0.75 and a bottom of -0.25 the height is 3.
    float top = 0, bottom = 1e9f;
    for (int i : {0, 1})
        top = std::max(top, probe->info[static_cast<size_t>(i)].ch.maxY / 64.0f);
    for (int i : {6, 7})
        bottom = std::min(bottom, probe->info[static_cast<size_t>(i)].ch.minY / 64.0f);
    const float height = top - bottom + 2;

    struct Case {
        const char* name;
        const char* text;
        bool horizontal, vertical;
        float width, height;
        float factor;
    } cases[] = {
        {"wide line halves to fit the width", "aaaaaaaaaa", true, false, 5 * a, 10, 0.5f},
        {"narrow line is never enlarged", "aa", true, false, 100, 10, 1},
        {"three lines fit the height: no shrinking", "Ag\nAg\nAg", false, true, 10, height * 2.5f, 1},
        {"three lines twice too high halve", "Ag\nAg\nAg", false, true, 10, height / 2, 0.5f},
        {"a first line without records skips the height fit", "\nAg\nAg", false, true, 10, 0.01f, 1},
        {"neither flag: no fitting", "aaaaaaaaaa", false, false, 0.1f, 0.1f, 1},
    };
    for (const auto& c : cases) {
        Text* t = Label(c.text, [&](Text& l) {
            l.isWparText = false;
            l.isHorizontalScale = c.horizontal;
            l.isVerticalScale = c.vertical;
            l.horizontalScaleSize = c.width;
            l.verticalScaleSize = c.height;
        });
        // The labels are expected to have size 1, so the factor, the actual size and the size in
        // the record must all be the same number: ten letters in a width of five advances give
        // 0.5.
        EXPECT_NEAR(t->factorSize, c.factor, 1e-4) << c.name;
        EXPECT_NEAR(t->actualSize, c.factor, 1e-4) << c.name;
        EXPECT_NEAR(t->info[0].size, c.factor, 1e-4) << c.name;
        // The spacing is measured only between two visible characters. The row that starts with a
        // line feed is left out, and the length is tested first so that index 1 exists.
        if (t->hyphenedText.size() > 1 && t->hyphenedText[0] != U'\n' && t->hyphenedText[1] != U'\n') {
            EXPECT_NEAR(t->info[1].pos.x - t->info[0].pos.x, a * c.factor, 1e-4) << c.name;
        }
    }
}

TEST_F(TextLayoutTest, ScaleModeAlignsAgainstAWrapWidthOnlyOnce) {
    Text* t = Label("abc", [](Text& l) {
        l.isWparText = false;
        l.alignment = Alignment::Right;
        l.anchor = 0;
        l.autoWrap = 12;
    });
    EXPECT_NEAR(LineEndX(*t, 2), 12, 1e-4) << "first rebuild";
    // The first rebuild uses up the wrap width and leaves 0, so the next one has only the text's
    // own width to align against, and the line ends further left.
    EXPECT_EQ(t->AutoWrap(), 0);
    // Saved now, because the rebuild replaces the records it is read from.
    float width = LineEndX(*t, 2);
    t->Rebuild();
    EXPECT_LT(LineEndX(*t, 2), width) << "later rebuilds align against the text's own width";
}

TEST_F(TextLayoutTest, EmptyTextHasNoLines) {
    Text* t = Label("");
    EXPECT_TRUE(t->info.empty());
    EXPECT_TRUE(t->lineBreaks.empty());
    EXPECT_TRUE(t->TextMesh()->vertices.empty());
}

TEST_F(TextLayoutTest, NewLabelUsesDefaultFontCentredAndWrappedAt12) {
    Text* t = Label("Hello", {}, false);
    ASSERT_FALSE(t->fontList.empty());
    EXPECT_EQ(t->font, t->fontList[0]);
    EXPECT_EQ(t->font->name(), "DejaVuSans");
    EXPECT_EQ(t->AutoWrap(), 12);
    // Centring puts the two ends at equal distances from the origin, such as -1.2 and 1.2, so
    // their sum is near 0.
    float left = t->info[0].pos.x;
    float right = LineEndX(*t, 4);
    EXPECT_NEAR(left + right, 0, 0.05) << "the line is centred on the origin";
    // Centred vertically, a single line has its baseline below the origin but by less than its
    // size; an upper anchor would put it at -1.
    EXPECT_LT(t->info[0].pos.y, 0);
    EXPECT_GT(t->info[0].pos.y, -1);
}

} // namespace
