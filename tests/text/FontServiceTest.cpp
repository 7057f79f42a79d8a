#include "TextTestSupport.h"

using engine::CharacterInfo;
using engine::Font;
using engine::FontStyle;

namespace {

class FontServiceTest : public testing_support::EngineFixture {};

// The atlas pixels under a glyph's UV rectangle hold its coverage.
int CoveredPixels(const Font& f, const CharacterInfo& ci) {
    const auto& tex = *f.texture();
    int x0 = static_cast<int>(ci.uvBottomLeft.x * tex.width() + 0.5f);
    int x1 = static_cast<int>(ci.uvTopRight.x * tex.width() + 0.5f);
    int y0 = static_cast<int>((1 - ci.uvTopRight.y) * tex.height() + 0.5f);
    int y1 = static_cast<int>((1 - ci.uvBottomLeft.y) * tex.height() + 0.5f);
    int covered = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            covered += tex.pixels()[(static_cast<size_t>(y) * tex.width() + x) * 4 + 3] > 128;
    return covered;
}

TEST_F(FontServiceTest, Glyphs) {
    auto f = Font::LoadAsset("Fonts/DejaVuSans");
    ASSERT_TRUE(f);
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
    CharacterInfo bold, normal;
    f->GetCharacterInfo(U'H', bold, 64, FontStyle::Bold);
    f->GetCharacterInfo(U'H', normal, 64, FontStyle::Normal);
    EXPECT_GT(bold.advance, normal.advance) << "bold comes from the bold face";
}

TEST_F(FontServiceTest, AtlasGrowsAndSaysSo) {
    auto f = Font::LoadAsset("Fonts/DejaVuSerif");
    int notices = 0;
    int id = Font::AddTextureRebuiltHandler([&](Font& which) {
        EXPECT_EQ(&which, f.get());
        ++notices;
    });
    f->RequestCharactersInTexture(U"a", 64);
    EXPECT_EQ(notices, 0);
    int width = f->texture()->width();
    std::u32string many;
    for (char32_t c = U'A'; c <= U'z'; ++c)
        many.push_back(c);
    EXPECT_TRUE(f->RequestCharactersInTexture(many, 120));
    EXPECT_GT(f->texture()->width(), width);
    EXPECT_GE(notices, 1);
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
    ASSERT_TRUE(f->GetCharacterInfo(U'x', ci, 100000));
    EXPECT_EQ(ci.size, Font::MaxPixelSize);
    EXPECT_EQ(logs->Count(engine::LogLevel::Warning, "pixel size 100000 is out of range"), 1);
}

TEST_F(FontServiceTest, MissingFilesAreReported) {
    EXPECT_FALSE(Font::Load("Nothing", {"/nonexistent/font.ttf", "", "", ""}));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Error, "Font 'Nothing'"));
    EXPECT_FALSE(Font::LoadAsset("Fonts/NoSuchFont"));
    auto partial = Font::Load(
        "Partial", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/nonexistent/b.ttf", "", ""});
    ASSERT_TRUE(partial);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "using the regular face"));
    EXPECT_TRUE(partial->RequestCharactersInTexture(U"b", 64, FontStyle::Bold));
}

} // namespace
