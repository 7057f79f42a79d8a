/*
 * Builds labels from tagged strings and checks the mesh and the materials that reach their
 * renderer. Each character or picture owns four consecutive vertices in text order, so the checks
 * find the corners of character i at 4 * i. Sub-meshes group the triangles by what they draw, with
 * the label's own glyphs at index 0, and the material at the same index draws them. Picture tests
 * change the quad assets through a label's Data before the text that uses them is built.
 */
#include "TextTestSupport.h"

#include "engine/Rendering.h"

using namespace Marvolt;
using text_tests::TextFixture;

namespace {

class TextMeshTest : public TextFixture {
protected:
    engine::MeshRenderer* Renderer(Text* t) { return t->MeshRender(); }
    std::shared_ptr<engine::Texture> Sheet() {
        return TextAssets::LoadTexture("TextResources/Images/icons.png");
    }
};

// Five characters give 20 vertices and 30 indices. Character 1, for example, uses 4, 5, 6 and 4,
// 6, 7, two triangles that share the diagonal from top-left to bottom-right.
TEST_F(TextMeshTest, PlainTextIsFourVerticesAndTwoTrianglesPerCharacter) {
    Text* t = Label("abcde");
    const auto& mesh = *t->TextMesh();
    ASSERT_EQ(mesh.vertices.size(), 20u);
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i)
        expected.insert(expected.end(), {4 * i, 4 * i + 1, 4 * i + 2, 4 * i, 4 * i + 2, 4 * i + 3});
    EXPECT_EQ(mesh.subMeshes[0].triangles, expected);
    EXPECT_EQ(Renderer(t)->materials.size(), 1u);
    EXPECT_EQ(Renderer(t)->mesh, t->TextMesh());

    // Corner order top-left, top-right, bottom-right, bottom-left, with the glyph's UV corners.
    for (size_t i = 0; i < 5; ++i) {
        const auto* v = &mesh.vertices[4 * i];
        std::string name = "character " + std::to_string(i);
        EXPECT_LT(v[0].x, v[1].x) << name;
        EXPECT_FLOAT_EQ(v[0].y, v[1].y) << name;
        EXPECT_FLOAT_EQ(v[1].x, v[2].x) << name;
        EXPECT_GT(v[1].y, v[2].y) << name;
        EXPECT_FLOAT_EQ(v[3].x, v[0].x) << name;
        // Plain text has one record per character, so record i describes the glyph at vertex 4 *
        // i.
        const auto& ch = t->info[i].ch;
        EXPECT_EQ(mesh.uv[4 * i], ch.uvTopLeft) << name;
        EXPECT_EQ(mesh.uv[4 * i + 1], ch.uvTopRight) << name;
        EXPECT_EQ(mesh.uv[4 * i + 2], ch.uvBottomRight) << name;
        EXPECT_EQ(mesh.uv[4 * i + 3], ch.uvBottomLeft) << name;
        EXPECT_GT(ch.uvTopLeft.y, ch.uvBottomLeft.y) << name << ": v counts up from the atlas bottom";
    }
}

// A character or picture adds six indices, and spaces count too: "a <q=coin> b" has four glyphs,
// 24 indices, and one picture, 6. Grouping ignores adjacency, so in the font case a and c share
// one sub-mesh while b and d share the other.
TEST_F(TextMeshTest, SubMeshGrouping) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<size_t> indicesPerSubMesh;
    } cases[] = {
        {"plain and colour-tagged share sub-mesh 0", "a<c=red>b</c><c=GreenBuilding>c", {18}},
        {"a picture between words", "a <q=coin> b", {24, 6}},
        {"two pictures of one sheet share one sub-mesh", "<q=coin>x<q=crystal>", {6, 12}},
        {"a font tag opens a sub-mesh per font", "a<f=Serif>b</f>c<f=Serif>d", {12, 12}},
        {"each texture fill its own sub-mesh", "a<c=Stripes>bc", {6, 12}},
        {"gradients stay in sub-mesh 0", "<c=Sunset>ab", {12}},
    };
    for (const auto& c : cases) {
        Text* t = Label(c.text);
        const auto& mesh = *t->TextMesh();
        ASSERT_EQ(mesh.subMeshes.size(), c.indicesPerSubMesh.size()) << c.name;
        for (size_t k = 0; k < mesh.subMeshes.size(); ++k)
            EXPECT_EQ(mesh.subMeshes[k].triangles.size(), c.indicesPerSubMesh[k])
                << c.name << ", sub-mesh " << k;
        EXPECT_EQ(Renderer(t)->materials.size(), c.indicesPerSubMesh.size()) << c.name;
    }
}

TEST_F(TextMeshTest, PictureSubMeshDrawsTheSheet) {
    Text* t = Label("a <q=coin> b");
    const auto& mesh = *t->TextMesh();
    // The letter a and the space take vertices 0 to 7, so the picture starts at 8. Its vertices
    // stay in text order even though its triangles go to another sub-mesh.
    EXPECT_EQ(mesh.subMeshes[1].triangles, (std::vector<int>{8, 9, 10, 8, 10, 11}));
    auto mat = Renderer(t)->materials[1];
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->mainTexture, Sheet());
    EXPECT_EQ(mat->textures.at("_MainTex"), Sheet());
    EXPECT_EQ(mat->textures.at("_MaskTex"), Sheet())
        << "a picture that is not a silhouette masks with itself";
    // The picture's UVs are its sheet cell: coin is cell 0 of 4 × 2.
    EXPECT_EQ(mesh.uv[8], (engine::Vector2{0, 0.5f}));
    // One of four columns is 0.25 wide and one of two rows is 0.5 high, so cell 0 spans u from 0
    // to 0.25 and v from 0 to 0.5.
    EXPECT_EQ(mesh.uv[9], (engine::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(mesh.uv[10], (engine::Vector2{0.25f, 0}));
    EXPECT_EQ(mesh.uv[11], (engine::Vector2{0, 0}));
    EXPECT_EQ(mesh.uv2[8], mesh.uv[8]);
}

// Without either flag a picture ignores the label's red, green and blue but keeps its alpha, here
// 128. With isColored it takes the whole label colour, and a silhouette takes the running colour,
// where a tag wins over the label.
TEST_F(TextMeshTest, PictureColours) {
    struct Case {
        const char* name;
        bool isColored, silhouette;
        Color32 label;
        const char* text;
        Color32 expected;
    } cases[] = {
        {"white at the label's alpha", false, false, {200, 10, 10, 128}, "<q=coin>", {255, 255, 255, 128}},
        {"tinted with the label colour", true, false, {200, 10, 10, 128}, "<q=coin>", {200, 10, 10, 128}},
        {"a silhouette takes a colour tag",
         false,
         true,
         {200, 10, 10, 255},
         "<c=blue><q=coin>",
         {0, 0, 255, 255}},
        {"a silhouette takes the label colour",
         false,
         true,
         {200, 10, 10, 255},
         "<q=coin>",
         {200, 10, 10, 255}},
    };
    for (const auto& c : cases) {
        // The label starts empty so that the flags are in place before SetValue builds the
        // picture's corners.
        Text* t = Label("", [&](Text& l) { l.color = c.label; });
        auto& coin = *t->Data()->quads.at("coin");
        // Both flags are written in every case because labels share the quad asset, and a value
        // from the case before would carry over.
        coin.isColored = c.isColored;
        coin.silhouette = c.silhouette;
        t->SetValue(c.text);
        const auto& mesh = *t->TextMesh();
        ASSERT_EQ(mesh.colors.size(), 4u) << c.name;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Color32::From(mesh.colors[static_cast<size_t>(k)]), c.expected)
                << c.name << ", corner " << k;
        if (c.silhouette) {
            // A silhouette has zero second UVs, where an ordinary picture repeats its first ones.
            EXPECT_EQ(mesh.uv2[0], (engine::Vector2{0, 0})) << c.name;
        }
    }
}

// The crystal stands between the other two, yet coin and undo still share a sub-mesh: 2 * 6 = 12
// indices. The silhouette flag alone splits pictures of one sheet.
TEST_F(TextMeshTest, SilhouetteAndColouredPicturesOfOneSheetAreApart) {
    Text* t = Label("");
    t->Data()->quads.at("crystal")->silhouette = true;
    t->SetValue("<q=coin><q=crystal><q=undo>");
    const auto& mesh = *t->TextMesh();
    ASSERT_EQ(mesh.subMeshes.size(), 3u);
    EXPECT_EQ(mesh.subMeshes[1].triangles.size(), 12u) << "coin and undo";
    EXPECT_EQ(mesh.subMeshes[2].triangles.size(), 6u) << "the silhouette crystal";
}

TEST_F(TextMeshTest, GradientColours) {
    Text* flat = Label("<c=Flash>a");
    for (int k = 1; k < 4; ++k)
        EXPECT_EQ(flat->TextMesh()->colors[static_cast<size_t>(k)], flat->TextMesh()->colors[0])
            << "a gradient that is not smooth colours all four corners alike, corner " << k;
    Text* smooth = Label("<c=Sunset>ab");
    const auto& c = smooth->TextMesh()->colors;
    // Corners 0 and 1 are the top-left and top-right, while 0 and 3 are both on the left edge. A
    // horizontal gradient therefore changes between the first two and not between the last two.
    EXPECT_NE(Color32::From(c[0]), Color32::From(c[1])) << "smooth horizontal: left and right differ";
    EXPECT_EQ(Color32::From(c[0]), Color32::From(c[3])) << "smooth horizontal: same x, same colour";
}

TEST_F(TextMeshTest, TextureFillIsWhiteWithSecondUvsAndTheListMaterial) {
    Text* t = Label("a<c=Stripes>b");
    const auto& mesh = *t->TextMesh();
    // Vertices 4 to 7 are the corners of b, the only character with the fill.
    for (int k = 4; k < 8; ++k)
        EXPECT_EQ(Color32::From(mesh.colors[static_cast<size_t>(k)]), (Color32{255, 255, 255, 255}))
            << "corner " << k;
    // Corners 4 and 6 are diagonally opposite, top-left and bottom-right.
    EXPECT_NE(mesh.uv2[4], mesh.uv2[6]) << "second UVs follow the corners";
    auto mats = Renderer(t)->materials;
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0], mats[1]) << "texture fills keep the list material like every glyph sub-mesh";
}

TEST_F(TextMeshTest, MaterialSlots) {
    auto second = std::make_shared<engine::Material>();
    Text* t = Label("ab", [&](Text& l) { l.materialList = {second}; });
    ASSERT_EQ(t->materialList.size(), 2u) << "the default material is appended";
    // With two materials the valid indices are 0 and 1, so 2 is the first one out of range.
    t->SetFontMatIndex(2);
    EXPECT_EQ(t->FontMatIndex(), 0) << "an index past the list is reset";
    ASSERT_TRUE(Renderer(t)->materials[0]);
    EXPECT_EQ(Renderer(t)->materials[0]->mainTexture, t->font->texture())
        << "glyphs sample their font's atlas";

    Text* serif = Label("a<f=Serif>b");
    auto mats = Renderer(serif)->materials;
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0]->mainTexture, serif->font->texture());
    EXPECT_EQ(mats[1]->mainTexture, serif->Data()->fonts.at("Serif")->font->texture())
        << "a font tag's glyphs sample that font's own atlas";

    Text* empty = Label("ab", [](Text& l) { l.materialList.clear(); });
    // The list is cleared again after creation because building the label appends the default
    // material to whatever the setup left. Changing the list doesn't rebuild by itself, hence the
    // explicit Rebuild.
    empty->materialList.clear();
    empty->Rebuild();
    EXPECT_EQ(Renderer(empty)->materials.size(), 1u);
    EXPECT_FALSE(Renderer(empty)->materials[0]) << "an empty material list leaves the slot empty";
}

TEST_F(TextMeshTest, PictureMaterialsAreSharedAndNeverRefilterTheSheet) {
    Text* t = Label("<q=coin>");
    // Slot 0 stays reserved for the label's glyphs even when the text is only a picture, so the
    // picture's material is at 1.
    auto first = Renderer(t)->materials[1];
    t->SetValue("<q=crystal> x");
    EXPECT_EQ(Renderer(t)->materials[1], first) << "a rebuild reuses the picture material";
    Text* other = Label("y<q=undo>");
    EXPECT_EQ(Renderer(other)->materials[1], first) << "labels drawing one sheet alike share it";

    auto sheet = Sheet();
    ASSERT_EQ(sheet->filterMode, engine::FilterMode::Bilinear);
    // Only this quad's filter changes, and before any label here draws it, so the new label has to
    // ask for a material with the same sheet but another filter.
    t->Data()->quads.at("cam")->filterMode = engine::FilterMode::Point;
    Text* pointy = Label("<q=cam>");
    auto mat = Renderer(pointy)->materials[1];
    EXPECT_NE(mat, first) << "another filter is another material";
    EXPECT_EQ(mat->mainTexture->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(sheet->filterMode, engine::FilterMode::Bilinear) << "the shared sheet keeps its own filter";
    // The point-filtered material has a texture object of its own over equal pixels. Setting the
    // filter on the shared sheet instead would change how the other labels' pictures look.
    EXPECT_EQ(mat->mainTexture->pixels(), sheet->pixels());
    EXPECT_EQ(Renderer(other)->materials[1]->mainTexture, sheet);
}

TEST_F(TextMeshTest, EmptyTextKeepsMaterialsAndAnEmptyMesh) {
    Text* t = Label("abc");
    t->SetTextValue("");
    EXPECT_TRUE(t->TextMesh()->vertices.empty());
    EXPECT_TRUE(t->TextMesh()->subMeshes.empty());
    // The material stays although there is no sub-mesh left for it to draw, so the two counts may
    // differ for empty text.
    EXPECT_EQ(Renderer(t)->materials.size(), 1u);
}

} // namespace
