/*
 * Fades change a label's base alpha over time, and the tests follow the effect in the mesh
 * colours, the rebuild count and the list of running tweens. A fade step recolours the existing
 * mesh instead of rebuilding it, and colours set by tags are left as they are. The exception is a
 * label with a rebuild pending, which has to be rebuilt because its mesh still shows the old text.
 * Tweens are tied to their label, so they can be killed through it and end when it is destroyed.
 */
#include "TextTestSupport.h"

#include "engine/Tweens.h"

#include "engine/World.h"
#include "text/TextTweenExtensions.h"

using namespace Marvolt;
using text_tests::TextFixture;

namespace {

class TextFadeTest : public TextFixture {};

TEST_F(TextFadeTest, FadeMovesTheBaseAlphaAndKeepsTaggedColours) {
    Text* t = Label("a<c=red>b</c><c=00ff0080>c", [](Text& l) { l.color = {10, 20, 30, 255}; });
    TextTweenExtensions::Fade(t, 0, 0.5f);
    Step();
    int rebuilds = t->RebuildCount();
    Advance(0.25f);
    EXPECT_EQ(t->RebuildCount(), rebuilds) << "the steps recolour the mesh, they do not rebuild it";
    // Half of the 0.5 s has passed. The bounds are loose so that the test doesn't depend on the
    // fade's easing.
    EXPECT_GT(t->GetColor32().a, 0);
    EXPECT_LT(t->GetColor32().a, 255);
    // 0.75 s in all, past the end of the fade, so the base alpha has to be exactly 0.
    Advance(0.5f);
    struct Case {
        const char* name;
        size_t character;
        Color32 expected;
    } cases[] = {
        {"base colour faded out, red, green and blue kept", 0, {10, 20, 30, 0}},
        {"a colour tag keeps its own alpha", 1, {255, 0, 0, 255}},
        {"a colour tag with alpha keeps it", 2, {0, 255, 0, 128}},
    };
    // Four colours for each character, one per corner: character 2 owns entries 8 to 11. Tags take
    // no place, so a, b and c are 0, 1 and 2, and the tag's alpha of hex 80 is 128.
    const auto& colors = t->TextMesh()->colors;
    for (const auto& c : cases)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(Color32::From(colors[4 * c.character + k]), c.expected) << c.name << ", corner " << k;
}

TEST_F(TextFadeTest, KillingTheLabelsTweensStopsTheFade) {
    Text* t = Label("a");
    TextTweenExtensions::Fade(t, 0, 1);
    Advance(0.2f);
    // The label is the key for its tweens, and Kill returns how many it stopped.
    EXPECT_EQ(engine::Tweens::Kill(t), 1);
    uint8_t alpha = t->GetColor32().a;
    Advance(0.5f);
    EXPECT_EQ(t->GetColor32().a, alpha);
}

TEST_F(TextFadeTest, ALabelDestroyedMidFadeIsLeftAlone) {
    Text* kept = Label("b");
    Text* t = Label("a");
    // Tweens are counted globally, so the end is compared with this number and not with zero.
    int tweens = engine::Tweens::ActiveCount();
    TextTweenExtensions::Fade(t, 0, 1);
    TextTweenExtensions::Fade(kept, 0, 1);
    Advance(0.2f);
    engine::World::Destroy(t->gameObject());
    // 1.2 s in all, longer than either fade. The kept label shows that tweens still ran to their
    // end after the other's target was gone.
    Advance(1.0f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), tweens) << "both fades are over";
    EXPECT_EQ(kept->GetColor32().a, 0) << "the other label faded out to its end";
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
}

// A fade that runs for 10,000 frames recolours every frame without a rebuild and keeps its
// materials (the heap's growth over such a fade is measured in bench/text/TextBench.cpp).
TEST_F(TextFadeTest, ALongFadeRecoloursWithTheSameMaterials) {
    Text* t = Label("Buy <c=GreenBuilding>now</c> for 5<q=crystal>, <c=Sunset>shiny</c> <c=Stripes>deal</c>");
    // At 60 frames a second one pass takes 10,000 frames, and the endless loop keeps the fade
    // running through all 11,000 steps below.
    TextTweenExtensions::Fade(t, 0, 10000.0f / 60).SetLoops(-1, engine::LoopType::Yoyo);
    Step(1000);
    auto materials = t->MeshRender()->materials;
    int rebuilds = t->RebuildCount();
    Step(10000);
    EXPECT_EQ(t->RebuildCount(), rebuilds) << "fade steps recolour, they do not rebuild";
    EXPECT_EQ(t->MeshRender()->materials, materials) << "the same materials after 10,000 fade steps";
}

// Midway through a fade, the recoloured mesh is the one a rebuild would make at that colour.
TEST_F(TextFadeTest, ARecolouredLabelLooksAsIfRebuilt) {
    const char* texts[] = {"plain text", "a<c=red>b</c> with 5<q=coin> and <c=Sunset>sunset</c>",
                           "<b>bold</b> 5<q=crystal>"};
    for (const char* text : texts) {
        Text* faded = Label(text, [](Text& l) { l.color = {200, 100, 50, 255}; });
        Text* rebuilt = Label(text, [](Text& l) { l.color = {200, 100, 50, 255}; });
        TextTweenExtensions::Fade(faded, 0.2f, 1);
        Advance(0.5f);
        // The setter rebuilds the label at the faded label's present colour, which gives the mesh
        // to compare with. Both started from the same text and colour, so nothing else may differ.
        rebuilt->SetColor32(faded->GetColor32());
        EXPECT_EQ(faded->TextMesh()->colors, rebuilt->TextMesh()->colors) << text;
        EXPECT_EQ(faded->TextMesh()->vertices, rebuilt->TextMesh()->vertices) << text;
        EXPECT_EQ(faded->MeshRender()->materials, rebuilt->MeshRender()->materials) << text;
    }
}

TEST_F(TextFadeTest, ALabelWaitingForItsRebuildIsRebuiltByTheFade) {
    Text* t = Label("old");
    t->SetEnabled(false);
    t->SetTextValue("new text");
    // Recolouring alone would leave the 12 colours of "old". The waiting text has 8 characters and
    // needs 32, so Recolor must rebuild here even though the label is disabled.
    t->Recolor({255, 255, 255, 100});
    EXPECT_EQ(t->TextMesh()->colors.size(), 4 * std::string("new text").size())
        << "the waiting text is drawn";
    EXPECT_EQ(Color32::From(t->TextMesh()->colors.front()).a, 100);
}

} // namespace
