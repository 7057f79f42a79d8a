/*
 * The data behind a label's tags is tested here: picture cells, default values, and the
 * dictionaries that map names to colours, gradients, textures, pictures and fonts. The cell tests
 * work on plain QuadData values. The others load assets through engine::Resources, and
 * TextData::RebuildDictionaries must run before names are looked up. A broken asset must leave a
 * warning and no entry, so that a name found in a dictionary stands for something that loaded.
 */
#include "TextTestSupport.h"

#include "engine/Resources.h"
#include "engine/Time.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace Marvolt;
using text_tests::TextFixture;

namespace {

class TextDataTest : public TextFixture {};

TEST_F(TextDataTest, PictureCells) {
    // The cell is the UV of its bottom left corner. Cells count along a row first, and the first
    // row lies at V 0: icon 5 in a 4 x 2 sheet is column 5 % 4 = 1, row 5 / 4 = 1, so (0.25, 0.5).
    // Icon 9 wraps to 9 % 8 = 1. With a delay of 0.5 and frames 0 and 2, 0.6 s is in the second
    // frame and shows cell 2, and 1.0 s starts over.
    struct Case {
        const char* name;
        int columns, rows, iconIndex;
        float animDelay;
        std::vector<int> frames;
        float time;
        engine::Vector2 cell;
    } cases[] = {
        {"4 x 2, icon 5", 4, 2, 5, 0, {}, 0, {0.25f, 0.5f}},
        {"icon index wraps around the cells", 4, 2, 9, 0, {}, 0, {0.25f, 0}},
        {"animated at 0.4 s", 3, 1, 0, 0.5f, {0, 2}, 0.4f, {0, 0}},
        {"animated at 0.6 s", 3, 1, 0, 0.5f, {0, 2}, 0.6f, {2 / 3.0f, 0}},
        {"animated at 1.0 s", 3, 1, 0, 0.5f, {0, 2}, 1.0f, {0, 0}},
        {"no delay: the icon whatever the time", 3, 1, 1, 0, {0, 2}, 5, {1 / 3.0f, 0}},
        {"no frames: the icon whatever the time", 3, 1, 1, 0.5f, {}, 5, {1 / 3.0f, 0}},
        {"zero columns behave as one", 0, 1, 0, 0, {}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        QuadData q;
        q.columns = c.columns;
        q.rows = c.rows;
        q.iconIndex = c.iconIndex;
        q.animDelay = c.animDelay;
        q.frames = c.frames;
        EXPECT_NEAR(q.UvOffset(c.time).x, c.cell.x, 1e-6) << c.name;
        EXPECT_NEAR(q.UvOffset(c.time).y, c.cell.y, 1e-6) << c.name;
        // By now UvOffset must have raised zero columns to 1, which the last check in the loop
        // confirms. With 0 the division would give infinity, so the calls above have to stay
        // first.
        float w = 1.0f / q.columns, h = 1.0f / q.rows;
        EXPECT_EQ(q.UvTopRight(c.time), q.UvOffset(c.time) + engine::Vector2(w, h)) << c.name;
        EXPECT_EQ(q.UvTopLeft(c.time), q.UvOffset(c.time) + engine::Vector2(0, h)) << c.name;
        EXPECT_EQ(q.UvBottomRight(c.time), q.UvOffset(c.time) + engine::Vector2(w, 0)) << c.name;
        EXPECT_GE(q.columns, 1) << c.name;
    }
}

TEST_F(TextDataTest, DisabledAnimationSeesTimeZero) {
    Text* t = Label("");
    Advance(0.7f);
    EXPECT_GT(t->GetTime(), 0.6f);
    t->Data()->disableAnimatedText = true;
    EXPECT_EQ(t->GetTime(), 0);
    // The frames are listed as 2, 0 so that time zero is told apart from cell zero: the first
    // listed frame is cell 2 of 3, at U 2/3.
    QuadData q;
    q.columns = 3;
    q.animDelay = 0.5f;
    q.frames = {2, 0};
    EXPECT_EQ(q.UvOffset(t->GetTime()), (engine::Vector2{2 / 3.0f, 0})) << "the first listed frame";
}

TEST_F(TextDataTest, AssetDefaults) {
    GradientData g;
    EXPECT_FLOAT_EQ(g.gradientSpread, 0.1f);
    EXPECT_TRUE(g.smoothGradient);
    TextureData td;
    EXPECT_EQ(td.tiling, (engine::Vector2{1, 1}));
    EXPECT_EQ(td.scrollSpeed, (engine::Vector2{1, 1}));
    FontData fd;
    EXPECT_EQ(fd.quality, 64);
    QuadData q;
    EXPECT_EQ(q.size, (engine::Vector2{1, 1}));
    EXPECT_EQ(q.TopRightVert(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(ColorData().color, engine::Color::White());
}

// Every tag that the game's texts use names an asset, so no label drops an icon or colour.
TEST_F(TextDataTest, EveryTagOfTheGamesTextsResolves) {
    auto data = TextData::Shared();
    data->RebuildDictionaries();
    // These names are checked even when the localization table can't be loaded; the table only
    // adds to the sets.
    std::set<std::string> pictures = {"destroy", "undo", "shuffle", "crystal", "coin", "cam"};
    std::set<std::string> colours = {"GreenBuilding", "UpdateGreen"};
    if (auto csv = engine::Resources::LoadText("Localization/Localization")) {
        // Group 1 is the kind of tag and group 2 the name, so <q=coin> gives "q" and "coin".
        // Closing tags don't match. A colour written as hex digits would match too and then fail
        // below, because colours are looked up by name alone.
        std::regex tag("<(q|quad|c)=([^>]*)>");
        for (auto it = std::sregex_iterator(csv->begin(), csv->end(), tag); it != std::sregex_iterator();
             ++it)
            ((*it)[1] == "c" ? colours : pictures).insert((*it)[2]);
    }
    for (const auto& name : pictures) {
        // ASSERT, since at() on the next line throws for a name that is not there.
        ASSERT_TRUE(data->quads.count(name)) << "picture " << name;
        EXPECT_TRUE(data->quads.at(name)->texture) << "picture " << name;
    }
    for (const auto& name : colours) {
        // A colour tag may name a plain colour, a gradient or a texture, so an entry in one of the
        // three dictionaries is enough.
        EXPECT_TRUE(data->colors.count(name) || data->gradients.count(name) || data->textures.count(name))
            << "colour " << name;
    }
    EXPECT_TRUE(data->fonts.count("Default"));
}

TEST_F(TextDataTest, EveryAssetOfTheFoldersLoads) {
    struct Folder {
        const char* path;
        std::function<bool(const std::string&)> load;
    } folders[] = {
        {"TextResources/Colors",
         [](const std::string& p) {
             return TextAssets::LoadColor(p) != nullptr;
         }},
        {"TextResources/Gradients",
         [](const std::string& p) {
             return TextAssets::LoadGradient(p) != nullptr;
         }},
        {"TextResources/Textures",
         [](const std::string& p) {
             // The asset itself must load and the texture it refers to must be there as well. The
             // first call guards the second against a null result.
             return TextAssets::LoadTextureData(p) && TextAssets::LoadTextureData(p)->texture;
         }},
        {"TextResources/Fonts",
         [](const std::string& p) {
             return TextAssets::LoadFontData(p) && TextAssets::LoadFontData(p)->font;
         }},
        {"TextResources/Quads",
         [](const std::string& p) {
             return TextAssets::LoadQuad(p) != nullptr;
         }},
    };
    for (const auto& f : folders) {
        auto paths = engine::Resources::List(f.path);
        // Without this check an empty or misspelt folder would pass, as the loop below would have
        // nothing to test.
        EXPECT_FALSE(paths.empty()) << f.path;
        for (const auto& p : paths)
            EXPECT_TRUE(f.load(p)) << p;
    }
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "Text asset"));
}

TEST_F(TextDataTest, BrokenAssetsLogAndStayOut) {
    testing_support::TempDir root;
    // An ofstream does not create folders, so the parent path is made first. The stream is a
    // temporary and closes at the end of its statement, so the file is complete before anything
    // reads it.
    auto write = [&](const std::string& rel, const std::string& body) {
        std::filesystem::create_directories((root.path() / rel).parent_path());
        std::ofstream(root.path() / rel) << body;
    };
    write("TextResources/TextData.json", "{}");
    // One good file among four that break in different ways: a value of the wrong type, text that
    // is not JSON, a picture whose image doesn't exist, and an unknown direction.
    write("TextResources/Colors/Fine.json", R"({"color": [1, 0, 0, 1]})");
    write("TextResources/Colors/Words.json", R"({"color": "red"})");
    write("TextResources/Colors/Garbage.json", "{nope");
    write("TextResources/Quads/NoSheet.json", R"({"texture": "TextResources/Images/none.png"})");
    write("TextResources/Gradients/Sideways.json", R"({"direction": "Diagonal"})");
    // The resource root is global. It is put back right after the dictionaries are built and
    // before the checks, so later tests find the usual assets.
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(root.str());
    // A separate TextData, so that the shared one is not refilled from the temporary folder.
    auto data = std::make_shared<TextData>();
    data->RebuildDictionaries();
    engine::Resources::SetRoot(previous);
    EXPECT_EQ(data->colors.size(), 1u);
    EXPECT_TRUE(data->colors.count("Fine"));
    EXPECT_TRUE(data->quads.empty());
    EXPECT_TRUE(data->gradients.empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Text asset 'TextResources/Colors/Words' is broken"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "TextResources/Colors/Garbage"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Text asset 'TextResources/Quads/NoSheet' is broken"));
    EXPECT_TRUE(
        logs->Has(engine::LogLevel::Warning, "Text asset 'TextResources/Gradients/Sideways' is broken"));
}

TEST_F(TextDataTest, MaterialFolders) {
    auto data = TextData::Shared();
    auto custom = data->BuildCustomMaterialDictionatry("QuellanFont");
    EXPECT_TRUE(custom.count("Default"));
    auto plain = data->BuildMaterialDictionatry("QuellanFont");
    // The entry must exist before at() reads it, and the line below then makes sure that it holds
    // a material and not just a name.
    ASSERT_TRUE(plain.count("Default"));
    EXPECT_TRUE(plain.at("Default"));
}

} // namespace
