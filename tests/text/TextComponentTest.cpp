/*
 * Labels are changed in various ways, and the tests check how often they rebuild and what ends up
 * in their mesh, renderer and events. A setter on an enabled label rebuilds at once; on a disabled
 * one it sets rebuildOnEnable, and enabling the label does the work. Labels also rebuild on scene
 * loads and when a font's atlas is rebuilt, which they hear through a handler that must go away
 * with them. Rebuild counts are cumulative, so the tests compare them with a count taken
 * beforehand.
 */
#include "TextTestSupport.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

using namespace Marvolt;
using text_tests::TextFixture;

namespace {

class TextComponentTest : public TextFixture {};

TEST_F(TextComponentTest, RebuildTriggers) {
    // Each act runs on a fresh label that shows "abc", and rebuilds is the exact number expected
    // from the act and the three frames after it. An unwanted late rebuild therefore fails a row
    // just as a missing one does.
    struct Case {
        const char* name;
        std::function<void(Text&)> act;
        int rebuilds;
    } cases[] = {
        {"the same text", [](Text& t) { t.SetTextValue("abc"); }, 0},
        {"a new text", [](Text& t) { t.SetTextValue("abd"); }, 1},
        {"Value always rebuilds", [](Text& t) { t.SetValue("abc"); }, 1},
        {"a colour",
         [](Text& t) {
             t.SetColor32({1, 2, 3, 4});
         },
         1},
        {"a font index", [](Text& t) { t.SetFontIndex(1); }, 1},
        {"a material index", [](Text& t) { t.SetFontMatIndex(0); }, 1},
        {"a field written directly waits",
         [](Text& t) {
             // Writing the field bypasses SetColor32, and no frame picks the change up, so the new
             // colour waits for whatever rebuilds the label next.
             t.color = {1, 2, 3, 4};
         },
         0},
        {"frames pass", [](Text&) {}, 0},
        {"two sets while disabled, then enabled",
         [](Text& t) {
             // While the label is disabled, changes only mark it as pending, so two of them cost
             // one rebuild on enabling.
             t.SetEnabled(false);
             t.SetTextValue("x");
             t.SetTextValue("y");
             t.SetEnabled(true);
         },
         1},
        {"hidden object, enabled component: at once",
         [](Text& t) {
             // What counts is the component's own enabled flag, not whether its object is active.
             // The rebuild happens at the set, and showing the object again must not add a second.
             t.gameObject()->SetActive(false);
             t.SetTextValue("x");
             t.gameObject()->SetActive(true);
         },
         1},
        {"the same text keeps a pending rebuild",
         [](Text& t) {
             // The second set changes nothing, but it must not clear the mark left by the first,
             // or the label would come back with its old text.
             t.SetEnabled(false);
             t.SetTextValue("x");
             t.SetTextValue("x");
             t.SetEnabled(true);
         },
         1},
    };
    for (const auto& c : cases) {
        Text* t = Label("abc");
        int before = t->RebuildCount();
        c.act(*t);
        Step(3);
        EXPECT_EQ(t->RebuildCount() - before, c.rebuilds) << c.name;
        // Whatever the act did, no rebuild may be left pending, or the next enabling would do
        // needless work.
        EXPECT_FALSE(t->rebuildOnEnable) << c.name;
    }
}

TEST_F(TextComponentTest, DisabledLabelShowsItsLastTextOnEnable) {
    Text* t = Label("old");
    t->SetEnabled(false);
    t->SetTextValue("new one");
    EXPECT_TRUE(t->rebuildOnEnable);
    // Four vertices for each character, spaces included: "old" has 3 * 4 = 12 and "new one" has 7
    // * 4 = 28.
    EXPECT_EQ(t->TextMesh()->vertices.size(), 12u) << "still the old text";
    t->SetEnabled(true);
    EXPECT_EQ(t->TextMesh()->vertices.size(), 28u);
}

TEST_F(TextComponentTest, AHiddenLabelStaysOffScreenThroughARebuildAndShowsItsNewTextWhenShown) {
    Text* t = Label("old");
    // Unlike SetEnabled(false), hiding acts on the mesh renderer. Neither the rebuild from the new
    // text nor the explicit one may switch that renderer on again.
    t->SetShown(false);
    EXPECT_FALSE(t->MeshRender()->enabled());
    t->SetTextValue("new one");
    t->Rebuild(); // as when the font's atlas grows
    EXPECT_FALSE(t->MeshRender()->enabled()) << "a rebuild must not bring a hidden label back";
    t->SetShown(true);
    EXPECT_TRUE(t->MeshRender()->enabled());
    EXPECT_EQ(t->TextMesh()->vertices.size(), 28u);
}

TEST_F(TextComponentTest, FontIndexOutsideTheListFallsBackToTheFirst) {
    auto mat = std::make_shared<engine::Material>();
    Text* t = Label("a", [&](Text& l) {
        l.fontIndex = 3;
        l.materialList = {mat};
    });
    // Proves that index 3 really is past the end, and that fontList[0] exists before it is read.
    ASSERT_EQ(t->fontList.size(), 2u);
    EXPECT_EQ(t->font, t->fontList[0]);
    EXPECT_EQ(t->textMat, mat);
}

TEST_F(TextComponentTest, SortingOrderGoesToTheRenderer) {
    Text* t = Label("a");
    t->SetSortingOrder(7);
    EXPECT_EQ(t->MeshRender()->sortingOrder, 7);
    EXPECT_EQ(t->SortingOrder(), 7);
    // The order must go to the renderer the label already has; a second one on the object would
    // draw apart from it.
    EXPECT_EQ(t->gameObject()->GetComponents<engine::MeshRenderer>().size(), 1u);
}

TEST_F(TextComponentTest, SceneLoadsAndAtlasRebuildsRebuildEveryLabel) {
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    Text* a = Label("a");
    engine::GameObject::Create("Keeper");
    int before = a->RebuildCount();
    // Additive loading keeps the first scene, and with it label a, which is read again below.
    engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(a->RebuildCount() - before, 1) << "scene load";

    Text* b = Label("b", {}, false);
    // The counts are taken after b is built, so only rebuilds caused by the atlas show up in the
    // differences.
    int beforeA = a->RebuildCount(), beforeB = b->RebuildCount();
    // Enough large glyphs to make the atlas grow.
    std::u32string many;
    for (char32_t c = U'A'; c <= U'z'; ++c)
        many.push_back(c);
    a->fontList[0]->RequestCharactersInTexture(many, 200);
    EXPECT_GE(a->RebuildCount() - beforeA, 1) << "atlas rebuilt";
    EXPECT_GE(b->RebuildCount() - beforeB, 1) << "any font's atlas rebuild reaches every label";
    engine::CharacterInfo ci;
    EXPECT_TRUE(a->fontList[0]->GetCharacterInfo(U'a', ci, 64))
        << "a live label's glyphs are in the new atlas";
    // The first UV belongs to the top left corner of the first character. Since ci was looked up
    // after the growth, a mesh that kept its old UVs would differ.
    EXPECT_EQ(a->TextMesh()->uv[0], ci.uvTopLeft) << "and its mesh has their new UVs";
}

TEST_F(TextComponentTest, DestroyedLabelsStopListening) {
    size_t before = engine::Font::TextureRebuiltHandlerCount();
    Text* t = Label("a");
    // Handlers are counted across all labels, so the test compares with the count from before and
    // not with a fixed number.
    EXPECT_EQ(engine::Font::TextureRebuiltHandlerCount(), before + 1);
    engine::World::Destroy(t->gameObject());
    Step();
    EXPECT_EQ(engine::Font::TextureRebuiltHandlerCount(), before);
}

TEST_F(TextComponentTest, EventTagsReachTheCustomEvent) {
    Text* t = Label("a<e2=again>b</e2>c<e=once>");
    std::vector<std::string> heard;
    t->customEvent.Add([&](const std::string& n, const TextInfo&) { heard.push_back(n); });
    // The index counts drawn characters, not tags: a is 0, b is 1 and c is 2. The first event sits
    // before b at 1, and the second follows the last character at 3.
    t->DoEvent(1);
    t->DoEvent(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"again", "once"}));
    t->DoEvent(1);
    t->DoEvent(3);
    EXPECT_EQ(heard.size(), 2u) << "lists are emptied once raised";
    int done = 0;
    t->onCompleteEvent.Add([&] { ++done; });
    t->ShowAllText();
    EXPECT_EQ(done, 1);
}

// A fade writes the colour every frame; a rebuild reuses the label's materials (the heap's
// growth over such rebuilds is measured in bench/text/TextBench.cpp).
TEST_F(TextComponentTest, ColourRebuildsKeepTheirMaterials) {
    Text* t = Label("Buy <c=GreenBuilding>now</c> for 5<q=crystal>, <c=Sunset>shiny</c> <c=Stripes>deal</c>");
    auto step = [&](int i) {
        // The alpha differs from one step to the next, also where it wraps from 255 to 0, so no
        // step can be skipped as unchanged.
        t->SetColor32({255, 255, 255, static_cast<uint8_t>(i % 256)});
    };
    for (int i = 0; i < 1000; ++i)
        step(i);
    // The first 1000 steps give the label time to settle on its materials. Plain auto makes a
    // copy, so the comparison at the end is not between the list and itself.
    auto materials = t->MeshRender()->materials;
    int rebuilds = t->RebuildCount();
    for (int i = 0; i < 10000; ++i)
        step(i);
    EXPECT_EQ(t->RebuildCount() - rebuilds, 10000);
    EXPECT_EQ(t->MeshRender()->materials, materials) << "the same materials after 10,000 rebuilds";
}

} // namespace
