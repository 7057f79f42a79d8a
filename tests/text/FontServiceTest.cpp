/*
 * Glyphs are drawn from real font files into a font's atlas texture, and most checks read the
 * result back from the atlas pixels. Draw requests a character, looks up its CharacterInfo and
 * measures it through AtlasRect, CoveredPixels and Lean, so weight and slant become numbers that
 * styles can be compared by. A lookup follows a request for the same character, size and style,
 * because the request is what puts the glyph in the atlas. Growth of the atlas moves glyphs, so
 * UVs read before a later request may be out of date. The remaining tests cover loading failures,
 * size clamping and the log lines that go with them.
 */
#include "TextTestSupport.h"

#include <cmath>

using engine::CharacterInfo;
using engine::Font;
using engine::FontStyle;

namespace {

class FontServiceTest : public testing_support::EngineFixture {};

// Half-open ranges: the loops below stop before x1 and y1, so a glyph without ink gives an empty
// range and no pixel is read.
struct Rect {
    int x0, x1, y0, y1; // atlas pixels, top row first
};
// The atlas pixels under a glyph's UV rectangle.
Rect AtlasRect(const Font& f, const CharacterInfo& ci) {
    const auto& tex = *f.texture();
    // Adding 0.5 before the cast rounds to the nearest pixel, so a product such as 9.9999 gives 10
    // and not 9. V runs upwards while rows run downwards, so the top V becomes the first row: in
    // an atlas 256 high, V 0.75 gives (1 - 0.75) * 256 = row 64.
    return {static_cast<int>(ci.uvBottomLeft.x * tex.width() + 0.5f),
            static_cast<int>(ci.uvTopRight.x * tex.width() + 0.5f),
            static_cast<int>((1 - ci.uvTopRight.y) * tex.height() + 0.5f),
            static_cast<int>((1 - ci.uvBottomLeft.y) * tex.height() + 0.5f)};
}

// The atlas pixels under a glyph's UV rectangle hold its coverage.
int CoveredPixels(const Font& f, const CharacterInfo& ci) {
    const auto& tex = *f.texture();
    const auto [x0, x1, y0, y1] = AtlasRect(f, ci);
    int covered = 0;
    // Each pixel takes four bytes with its coverage in the last one: in an atlas 256 wide, x 2 and
    // y 1 read byte (256 + 2) * 4 + 3 = 1035. The threshold of 128 leaves out the faint pixels of
    // smoothed edges.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            covered += tex.pixels()[(static_cast<size_t>(y) * tex.width() + x) * 4 + 3] > 128;
    return covered;
}

// How far right the ink of a glyph's top quarter sits from that of its bottom quarter, in
// pixels: about zero for an upright stroke, several pixels for a slanted one.
double Lean(const Font& f, const CharacterInfo& ci) {
    const auto& tex = *f.texture();
    const Rect r = AtlasRect(f, ci);
    // The mean column of the rows from "from" up to but not including "to", weighted by coverage:
    // 255 at column 10 and 85 at column 14 give (2550 + 1190) / 340 = 11.
    auto centre = [&](int from, int to) {
        double sum = 0, weight = 0;
        for (int y = from; y < to; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                double a = tex.pixels()[(static_cast<size_t>(y) * tex.width() + x) * 4 + 3];
                sum += a * x;
                weight += a;
            }
        // Rows without ink would divide by zero. They yield column 0 instead, which is no real
        // position, so the lean means something only for a glyph with ink in both its top and
        // bottom quarters, such as a capital I.
        return weight > 0 ? sum / weight : 0;
    };
    // Integer division: 47 rows give quarters of 11, and a glyph under four rows high gives two
    // empty ranges and a lean of 0.
    const int quarter = (r.y1 - r.y0) / 4;
    return centre(r.y0, r.y0 + quarter) - centre(r.y1 - quarter, r.y1);
}

// Measurements taken at the moment of drawing. The covered and lean values stay valid when a later
// request grows the atlas, while the UVs in info may not.
struct Drawn {
    CharacterInfo info;
    int covered = 0;
    double lean = 0;
};

// Leaves the glyph in the atlas, so a test can look it up later at the same size and style. The
// checks are EXPECT because gtest's ASSERT macros need a function that returns void.
Drawn Draw(Font& f, char32_t ch, FontStyle style, int size = 64) {
    Drawn d;
    EXPECT_TRUE(f.RequestCharactersInTexture(std::u32string(1, ch), size, style));
    EXPECT_TRUE(f.GetCharacterInfo(ch, d.info, size, style));
    // Both measures read the atlas through the UVs in d.info, so they must come after the lookup
    // and before another request can move the glyph.
    d.covered = CoveredPixels(f, d.info);
    d.lean = Lean(f, d.info);
    return d;
}

TEST_F(FontServiceTest, TheShippedFontsDrawEveryStyleOfTheirInstalledFamily) {
    for (const char* asset : {"Fonts/DejaVuSans", "Fonts/DejaVuSansMono", "Fonts/DejaVuSerif"}) {
        SCOPED_TRACE(asset);
        auto f = Font::LoadAsset(asset);
        ASSERT_TRUE(f) << asset;
        const Drawn regular = Draw(*f, U'I', FontStyle::Normal);
        const Drawn bold = Draw(*f, U'I', FontStyle::Bold);
        const Drawn italic = Draw(*f, U'I', FontStyle::Italic);
        const Drawn boldItalic = Draw(*f, U'I', FontStyle::BoldAndItalic);
        EXPECT_LT(std::abs(regular.lean), 1.0) << asset << ": upright";
        EXPECT_LT(std::abs(bold.lean), 1.0) << asset << ": bold is upright";
        // The two quarters' centres lie three quarters of the glyph's height apart. For a glyph 48
        // rows high that is 36 rows, so a lean above 4 means a slope of more than one in nine.
        EXPECT_GT(italic.lean, 4.0) << asset << ": italic leans right";
        EXPECT_GT(boldItalic.lean, 4.0) << asset << ": bold italic leans right";
        // Integer arithmetic: with 200 pixels covered by the regular face, bold must cover at
        // least 251.
        EXPECT_GT(bold.covered, regular.covered * 5 / 4) << asset << ": bold is heavier";
        EXPECT_GT(boldItalic.covered, italic.covered * 5 / 4) << asset << ": bold italic is heavier";
    }
    // Checked once after the loop, so a warning from any of the three fonts fails it. The message
    // tests for an empty log itself before it calls front().
    EXPECT_TRUE(logs->Lines().empty()) << "no font warning, whichever faces are installed: "
                                       << (logs->Lines().empty() ? "" : logs->Lines().front().text);
}

TEST_F(FontServiceTest, AStyleWithoutAFaceOfItsOwnIsDrawnSlantedOrBolder) {
    auto f = Font::Load("RegularOnly", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "", "", "", ""});
    ASSERT_TRUE(f);
    const Drawn regular = Draw(*f, U'I', FontStyle::Normal);
    const Drawn bold = Draw(*f, U'I', FontStyle::Bold);
    const Drawn italic = Draw(*f, U'I', FontStyle::Italic);
    const Drawn boldItalic = Draw(*f, U'I', FontStyle::BoldAndItalic);
    EXPECT_LT(std::abs(regular.lean), 1.0);
    EXPECT_LT(std::abs(bold.lean), 1.0);
    EXPECT_GT(italic.lean, 4.0);
    EXPECT_GT(boldItalic.lean, 4.0);
    EXPECT_GT(bold.covered, regular.covered * 5 / 4);
    // The extra weight has to widen the advance as well as the strokes, or bold letters would
    // crowd each other in a line.
    EXPECT_GT(bold.info.advance, regular.info.advance);
    // The tolerance is a fifth of the regular coverage: around 200 pixels it accepts 160 to 240,
    // which stays below the 250 that bold has to exceed.
    EXPECT_NEAR(italic.covered, regular.covered, regular.covered / 5) << "slanted, not heavier";
    EXPECT_TRUE(logs->Lines().empty());
}

TEST_F(FontServiceTest, AFamilyThatIsNotInstalledIsAnError) {
    EXPECT_FALSE(Font::FromDescription({{"family", "No Such Family Brickmoor"}}, "Missing"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error,
                          "Font 'Missing': the family 'No Such Family Brickmoor' is not installed"));
    // DejaVu Sans is proportional, so its i and m have different advances, while the file given
    // for bold is monospaced. Equal advances therefore show which of the two the bold glyphs came
    // from.
    auto withFile = Font::FromDescription(
        {{"family", "DejaVu Sans"}, {"bold", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"}},
        "Mixed");
    ASSERT_TRUE(withFile) << "a file named for a style wins over the family";
    CharacterInfo i, m;
    withFile->RequestCharactersInTexture(U"i", 64, FontStyle::Bold);
    withFile->RequestCharactersInTexture(U"m", 64, FontStyle::Bold);
    withFile->GetCharacterInfo(U'i', i, 64, FontStyle::Bold);
    withFile->GetCharacterInfo(U'm', m, 64, FontStyle::Bold);
    EXPECT_EQ(i.advance, m.advance) << "the bold style draws from the monospaced file";
}

TEST_F(FontServiceTest, Glyphs) {
    auto f = Font::LoadAsset("Fonts/DejaVuSans");
    ASSERT_TRUE(f);
    // The found flag is the expected result of both the request and the lookup. The inked flag
    // tells whether the glyph's box has any width, which separates a space from a character that
    // the font lacks.
    struct Case {
        const char* name;
        char32_t ch;
        int size;
        FontStyle style;
        bool found;
        bool inked;
    } cases[] = {
        {"latin letter", U'H', 64, FontStyle::Normal, true, true},
        {"cyrillic letter", U'Ж', 64, FontStyle::Normal, true, true},
        {"bold", U'H', 64, FontStyle::Bold, true, true},
        {"italic", U'H', 32, FontStyle::Italic, true, true},
        {"space has an advance and no ink", U' ', 64, FontStyle::Normal, true, false},
        {"a character the font lacks", U'中', 64, FontStyle::Normal, false, false},
        {"a line feed is no glyph", U'\n', 64, FontStyle::Normal, false, false},
    };
    for (const auto& c : cases) {
        bool asked = f->RequestCharactersInTexture(std::u32string(1, c.ch), c.size, c.style);
        CharacterInfo ci;
        bool found = f->GetCharacterInfo(c.ch, ci, c.size, c.style);
        EXPECT_EQ(asked, c.found) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
        // A failed lookup gives no glyph to measure, so the checks below apply only to characters
        // that were found.
        if (!found)
            continue;
        EXPECT_EQ(ci.size, c.size) << c.name;
        EXPECT_EQ(ci.style, c.style) << c.name;
        EXPECT_GT(ci.advance, 0) << c.name;
        EXPECT_EQ(ci.maxX > ci.minX, c.inked) << c.name;
        if (c.inked) {
            EXPECT_GT(ci.maxY, 0) << c.name << ": above the baseline";
            EXPECT_GT(CoveredPixels(*f, ci), 0) << c.name;
        }
    }
    // No request is needed here, because the "latin letter" and "bold" rows have already put H
    // into the atlas at size 64 in both styles. Changing those rows would break these lookups.
    CharacterInfo bold, normal;
    f->GetCharacterInfo(U'H', bold, 64, FontStyle::Bold);
    f->GetCharacterInfo(U'H', normal, 64, FontStyle::Normal);
    EXPECT_GT(bold.advance, normal.advance) << "bold comes from the bold face";
}

TEST_F(FontServiceTest, AtlasGrowsAndSaysSo) {
    auto f = Font::LoadAsset("Fonts/DejaVuSerif");
    int notices = 0;
    // Registration is static and not tied to one font, so the handler compares addresses to
    // confirm which font was rebuilt. It captures f and notices by reference and is valid only
    // while they live.
    int id = Font::AddTextureRebuiltHandler([&](Font& which) {
        EXPECT_EQ(&which, f.get());
        ++notices;
    });
    // A single glyph must fit without growth, which makes the width read below a true starting
    // point.
    f->RequestCharactersInTexture(U"a", 64);
    EXPECT_EQ(notices, 0);
    int width = f->texture()->width();
    std::u32string many;
    // From 65 to 122 this makes 58 characters: both alphabets and the six signs between them.
    for (char32_t c = U'A'; c <= U'z'; ++c)
        many.push_back(c);
    EXPECT_TRUE(f->RequestCharactersInTexture(many, 120));
    EXPECT_GT(f->texture()->width(), width);
    // At least one and not exactly one, since the atlas may reach its final size in several steps.
    EXPECT_GE(notices, 1);
    // The second request asked for size 120, so finding a at 64 proves that the first glyph was
    // carried over. The info is fetched anew because growth changes the UVs.
    CharacterInfo a;
    ASSERT_TRUE(f->GetCharacterInfo(U'a', a, 64)) << "earlier glyphs survive the growth";
    EXPECT_GT(CoveredPixels(*f, a), 0) << "at their new place";
    Font::RemoveTextureRebuiltHandler(id);
}

TEST_F(FontServiceTest, PixelSizesAreClampedWithOneWarning) {
    auto f = Font::LoadAsset("Fonts/DejaVuSans");
    f->RequestCharactersInTexture(U"x", 100000);
    f->RequestCharactersInTexture(U"y", 100000);
    CharacterInfo ci;
    // The lookup passes the same oversized value as the request and still finds the glyph, so both
    // must clamp alike. The info then reports the clamped size.
    ASSERT_TRUE(f->GetCharacterInfo(U'x', ci, 100000));
    EXPECT_EQ(ci.size, Font::MaxPixelSize);
    // Two requests and a lookup used the bad size, yet just one warning is expected.
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "pixel size 100000 is out of range"), 1);
}

TEST_F(FontServiceTest, MissingFilesAreReported) {
    EXPECT_FALSE(Font::Load("Nothing", {"/nonexistent/font.ttf", "", "", "", ""}));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Font 'Nothing'"));
    EXPECT_FALSE(Font::LoadAsset("Fonts/NoSuchFont"));
    // The first path is the regular face and the second the bold one. Without the regular file
    // loading fails, as above, but a missing bold file costs only a warning, and bold text can
    // still be requested.
    auto partial = Font::Load(
        "Partial", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/nonexistent/b.ttf", "", "", ""});
    ASSERT_TRUE(partial);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "using the regular face"));
    EXPECT_TRUE(partial->RequestCharactersInTexture(U"b", 64, FontStyle::Bold));
}

} // namespace
