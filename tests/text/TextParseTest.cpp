/*
 * Gives tagged strings to a label and checks what parsing leaves behind: drawText, the characters
 * without their tags, and info, the records that hold the style running at each character. Most
 * tags are covered by one table whose entries pair a string with its drawn form and an optional
 * check of the records. The remaining tests cover style arithmetic, fonts of a fixed size, the
 * limits on size tags and the names of special keys.
 */
#include "TextTestSupport.h"

#include <functional>

using namespace Marvolt;
using engine::FontStyle;
using text_tests::TextFixture;

namespace {

// A record without a plain colour has no colorData, so the label's own colour stands in. Gradients
// and texture fills also leave it null, which is why their cases look at gradientData and
// textureData instead.
Color32 ColorOf(const TextInfo& r, Color32 base) {
    if (r.colorData)
        return Color32::From(r.colorData->color);
    return base;
}

// The check receives the built label and the case name for its messages. An entry with {} has an
// empty function, which must not be called.
struct TagCase {
    const char* name;
    const char* text;
    const char* drawn;
    std::function<void(Text&, const std::string&)> check;
};

class TextParseTest : public TextFixture {};

TEST_F(TextParseTest, TagsBecomeRecordsOfTheRunningStyle) {
    const Color32 base{10, 20, 30, 255};
    const Color32 red{255, 0, 0, 255};
    const TagCase cases[] = {
        {"colour tag colours only its span", "x<c=red>y</c>z", "xyz",
         [&](Text& t, const std::string& n) {
             EXPECT_EQ(ColorOf(t.info[0], base), base) << n;
             EXPECT_EQ(ColorOf(t.info[1], base), red) << n;
             EXPECT_EQ(ColorOf(t.info[2], base), base) << n;
         }},
        {"later colour tag wins", "<c=red><c=blue>t", "t",
         [&](Text& t, const std::string& n) {
             EXPECT_EQ(ColorOf(t.info[0], base), (Color32{0, 0, 255, 255})) << n;
         }},
        {"size tags relative, absolute and closing", "<s=2>a<size=3>b</s>c", "abc",
         [&](Text& t, const std::string& n) {
             EXPECT_FLOAT_EQ(t.info[0].size, 2) << n;
             EXPECT_FLOAT_EQ(t.info[1].size, 3) << n;
             // One closing tag drops both open sizes: c returns to 1, not to the earlier 2.
             EXPECT_FLOAT_EQ(t.info[2].size, 1) << n;
         }},
        {"hex that is a word", "<c=bad>t", "t",
         [&](Text& t, const std::string& n) {
             // Each digit is doubled, so bad reads as bb, aa, dd: 187, 170, 221.
             EXPECT_EQ(ColorOf(t.info[0], base), (Color32{187, 170, 221, 255})) << n;
         }},
        {"eight hex digits carry alpha", "<c=ff000080>t", "t",
         [&](Text& t, const std::string& n) {
             // The last pair is alpha: hex 80 is 128.
             EXPECT_EQ(ColorOf(t.info[0], base), (Color32{255, 0, 0, 128})) << n;
         }},
        {"three hex digits are doubled", "<c=f80>t", "t",
         [&](Text& t, const std::string& n) {
             // f80 becomes ff, 88, 00, and hex 88 is 136. Without alpha digits the colour is
             // opaque.
             EXPECT_EQ(ColorOf(t.info[0], base), (Color32{255, 136, 0, 255})) << n;
         }},
        {"colour names are lower case", "<c=Red>t", "t",
         [&](Text& t, const std::string& n) {
             // An unmatched name leaves the running colour alone, but the tag is still removed
             // from the drawn text.
             EXPECT_EQ(ColorOf(t.info[0], base), base) << n;
         }},
        {"named colour asset", "<c=GreenBuilding>t", "t",
         [&](Text& t, const std::string& n) {
             ASSERT_TRUE(t.info[0].colorData) << n;
             // Compares pointers: the record refers to the shared asset itself.
             EXPECT_EQ(t.info[0].colorData, t.Data()->colors.at("GreenBuilding")) << n;
         }},
        {"gradient by name", "<c=Sunset>t", "t",
         [&](Text& t, const std::string& n) {
             EXPECT_TRUE(t.info[0].gradientData) << n;
             EXPECT_FALSE(t.info[0].colorData) << n;
         }},
        {"texture fill by name", "<c=Stripes>t</c>u", "tu",
         [&](Text& t, const std::string& n) {
             EXPECT_TRUE(t.info[0].textureData) << n;
             EXPECT_FALSE(t.info[1].textureData) << n;
         }},
        {"unknown picture leaves nothing", "a<q=nothing>b", "ab",
         [&](Text& t, const std::string& n) {
             // Record 1 is already b, because an unknown picture leaves no placeholder.
             EXPECT_FALSE(t.info[1].quadData) << n;
         }},
        {"picture becomes one placeholder", "a<q=coin>b", "a`b",
         [&](Text& t, const std::string& n) {
             // The backtick keeps the picture's place in drawText, so the same index finds its
             // record in info.
             ASSERT_TRUE(t.info[1].quadData) << n;
             EXPECT_EQ(t.info[1].quadData->name, "coin") << n;
             EXPECT_FALSE(t.info[0].quadData) << n;
             EXPECT_FALSE(t.info[2].quadData) << n;
         }},
        {"long picture form", "<quad=crystal>", "`",
         [&](Text& t, const std::string& n) {
             EXPECT_TRUE(t.info[0].quadData) << n;
         }},
        {"tags are case-sensitive and exact", "<B><b=1>", "<B><b=1>", {}},
        {"line break tag", "a<br>b", "a\nb", {}},
        {"one-shot event is replaced by the next character", "a<e=x>b", "ab",
         [&](Text& t, const std::string& n) {
             // The event first gets a record of its own, and b then takes that record over without
             // the event.
             for (auto& r : t.info)
                 EXPECT_TRUE(r.ev.empty()) << n;
         }},
        {"one-shot event after the last character gets its own record", "ab<e=x>", "ab",
         [&](Text& t, const std::string& n) {
             // No character follows to replace the event's record, so two drawn characters have
             // three records.
             ASSERT_EQ(t.info.size(), 3u) << n;
             EXPECT_EQ(t.info[2].ev, std::vector<std::string>{"x"}) << n;
         }},
        {"repeating event spans until closed", "a<e2=x>bc</e2>d", "abcd",
         [&](Text& t, const std::string& n) {
             EXPECT_TRUE(t.info[0].ev2.empty()) << n;
             EXPECT_EQ(t.info[1].ev2, std::vector<std::string>{"x"}) << n;
             EXPECT_EQ(t.info[2].ev2, std::vector<std::string>{"x"}) << n;
             EXPECT_TRUE(t.info[3].ev2.empty()) << n;
         }},
        {"alignment value is lower-cased", "<a=CENTRE>x<a=right>y</a>z", "xyz",
         [&](Text& t, const std::string& n) {
             EXPECT_EQ(t.info[0].alignment, Alignment::Center) << n;
             EXPECT_EQ(t.info[1].alignment, Alignment::Right) << n;
             // Closing the tag goes back to the label's Left, not to the centre alignment opened
             // before.
             EXPECT_EQ(t.info[2].alignment, Alignment::Left) << n;
         }},
        {"only tags draw nothing", "<b><c=red></c></b>", "", {}},
        {"an open angle bracket without a close is text", "a<b", "a<b", {}},
        {"a size that is no number is dropped", "<s=big>a", "a",
         [&](Text& t, const std::string& n) {
             EXPECT_FLOAT_EQ(t.info[0].size, 1) << n;
         }},
        {"numbers in the neutral format", "<size= 1,5e-1 >a<s=(0.5)>b<s=$2>c", "abc",
         [&](Text& t, const std::string& n) {
             // The comma is a group separator, not a decimal point: 1,5 reads as 15, and e-1 makes
             // it 1.5. Spaces around the number are ignored.
             EXPECT_FLOAT_EQ(t.info[0].size, 15e-1f) << n;
             // Parentheses mean a negative number, here -0.5.
             EXPECT_FLOAT_EQ(t.info[1].size, 0) << n; // negative sizes become 0
             // The currency sign is skipped. The result is 2 although the running size was 0, so a
             // relative size doesn't multiply the running one.
             EXPECT_FLOAT_EQ(t.info[2].size, 2) << n;
         }},
        {"font tag by name", "a<f=Serif>b</f>c", "abc",
         [&](Text& t, const std::string& n) {
             EXPECT_FALSE(t.info[0].fontData) << n;
             ASSERT_TRUE(t.info[1].fontData) << n;
             EXPECT_EQ(t.info[1].fontData->name, "Serif") << n;
             EXPECT_FALSE(t.info[2].fontData) << n;
         }},
    };
    for (const auto& c : cases) {
        // Colour and alignment are set before the label is built, because the checks expect
        // untagged characters to fall back to them.
        Text* t = Label(c.text, [&](Text& l) {
            l.color = base;
            l.alignment = Alignment::Left;
        });
        EXPECT_EQ(Utf8::Encode(t->drawText), c.drawn) << c.name;
        // Not an equality, since a trailing event adds a record without a drawn character.
        EXPECT_GE(t->info.size(), t->drawText.size()) << c.name;
        // Calling an empty std::function would throw, so entries without a check are skipped here.
        if (c.check)
            c.check(*t, c.name);
    }
}

TEST_F(TextParseTest, PlainTextWhenRichTextIsOff) {
    Text* t = Label("<c=red>a<br>", [](Text& l) { l.richText = false; });
    // With rich text off even the line break tag is drawn letter by letter.
    EXPECT_EQ(Utf8::Encode(t->drawText), "<c=red>a<br>");
}

// Adding joins the two styles, and subtracting removes only what is there: Italic without Bold
// stays Italic, and BoldAndItalic without Bold is Italic.
TEST_F(TextParseTest, StyleArithmeticOnADynamicFont) {
    Text* t = Label("");
    struct Case {
        FontStyle from, with, added, removed;
    } cases[] = {
        {FontStyle::Normal, FontStyle::Bold, FontStyle::Bold, FontStyle::Normal},
        {FontStyle::Normal, FontStyle::Italic, FontStyle::Italic, FontStyle::Normal},
        {FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic, FontStyle::Bold},
        {FontStyle::Italic, FontStyle::Bold, FontStyle::BoldAndItalic, FontStyle::Italic},
        {FontStyle::Bold, FontStyle::Bold, FontStyle::Bold, FontStyle::Normal},
        {FontStyle::Italic, FontStyle::Italic, FontStyle::Italic, FontStyle::Normal},
        {FontStyle::BoldAndItalic, FontStyle::Bold, FontStyle::BoldAndItalic, FontStyle::Italic},
        {FontStyle::BoldAndItalic, FontStyle::Italic, FontStyle::BoldAndItalic, FontStyle::Bold},
    };
    for (const auto& c : cases) {
        std::string name =
            std::to_string(static_cast<int>(c.from)) + " with " + std::to_string(static_cast<int>(c.with));
        EXPECT_EQ(t->AddStyle(c.from, c.with), c.added) << name;
        EXPECT_EQ(t->SubtractStyle(c.from, c.with), c.removed) << name;
    }
    // The tags overlap instead of nesting. Closing bold while italic is still open leaves d
    // italic, so each closing tag removes just its own style.
    Text* tagged = Label("a<b>b<i>c</b>d</i>e");
    FontStyle expected[] = {FontStyle::Normal, FontStyle::Bold, FontStyle::BoldAndItalic, FontStyle::Italic,
                            FontStyle::Normal};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tagged->info[static_cast<size_t>(i)].style(), expected[i]) << "character " << i;
}

// The bold tag is still parsed and removed, leaving "ac", but a font that isn't dynamic keeps the
// Normal style for the c after it.
TEST_F(TextParseTest, StylesStayNormalOnAFixedFont) {
    auto fixed =
        engine::Font::FromDescription({{"regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                                       {"dynamic", false},
                                       {"fontSize", 20}},
                                      "Fixed");
    // The rest of the test needs the font, so a file that can't be loaded ends it here.
    ASSERT_TRUE(fixed);
    Text* t = Label(
        "a<b>c", [&](Text& l) { l.fontList = {fixed}; }, false);
    EXPECT_EQ(Utf8::Encode(t->drawText), "ac");
    EXPECT_EQ(t->info[0].style(), FontStyle::Normal);
    EXPECT_EQ(t->info[1].style(), FontStyle::Normal);
    EXPECT_EQ(t->info[1].ch.size, 20) << "a fixed font is drawn at its own size";
}

// Sizes are held between 0 and 16, for relative and absolute tags alike, and a value outside that
// range is replaced by the nearer limit.
TEST_F(TextParseTest, SizeTagsAreClampedWithAWarning) {
    struct Case {
        const char* name;
        const char* text;
        float size;
    } cases[] = {
        {"huge relative", "<s=1e30>a", 16},
        {"huge absolute", "<size=100000>a", 16},
        {"negative", "<size=-3>a", 0},
        {"in range", "<s=4>a", 4},
    };
    for (const auto& c : cases) {
        // A warning left by the case before would otherwise satisfy the check below.
        logs->Clear();
        Text* t = Label(c.text);
        EXPECT_FLOAT_EQ(t->info[0].size, c.size) << c.name;
        // Only the in-range case expects size 4, so the comparison asks for a warning in the other
        // three and for none in that one.
        EXPECT_EQ(logs->Has(engine::LogLevel::Warning, "out of range"), c.size != 4) << c.name;
        // Even a character of size 0 keeps its four vertices, so vertex indices still match
        // characters.
        EXPECT_EQ(t->TextMesh()->vertices.size(), 4u) << c.name;
    }
}

// Some characters have a word for a name, letters are lower-cased, and a digit is its own name.
TEST_F(TextParseTest, SpecialKeyNames) {
    EXPECT_EQ(Text::SpecialKeyToName(U'\t'), "tab");
    EXPECT_EQ(Text::SpecialKeyToName(U'~'), "tilde");
    EXPECT_EQ(Text::SpecialKeyToName(U'Q'), "q");
    EXPECT_EQ(Text::SpecialKeyToName(U'Ж'), "ж") << "any letter, not only ASCII";
    EXPECT_EQ(Text::SpecialKeyToName(U'Σ'), "σ");
    EXPECT_EQ(Text::SpecialKeyToName(U'7'), "7");
}

} // namespace
