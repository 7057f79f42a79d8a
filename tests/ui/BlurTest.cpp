/*
 * Tests how Blur chooses what to show when several screens ask for a blur at once. StartEffect
 * adds a claim and StopEffect takes one away; the strongest claim left decides the strength, the
 * tint and the layer on which the window container is drawn. Completions are counted as well,
 * since a request that changes nothing visible must complete at once and others after the fade.
 * The elastic blur of a long press is a separate path that yields to any claim.
 */
#include "ui/Blur.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "support/EngineFixture.h"
#include "ui/WindowContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::LogLevel;
using Marvolt::UI::Blur;
using Marvolt::UI::WindowContent;

namespace {

// The length of the fade that the checks are placed around; it must match the one Blur uses.
constexpr float Fade = 0.2f;

class BlurTest : public testing_support::EngineFixture {
protected:
    // The window frame and the blur are both built inactive and switched on when complete, the
    // blur after cameraMenu is set. The last step lets them start before a test makes requests.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = engine::GameObject::Create("MenuCamera");
        camera = cam->AddComponent<engine::Camera>();
        auto* frame = engine::GameObject::Create("WindowFrame", nullptr, false);
        windows = frame->AddComponent<WindowContent>();
        window = engine::GameObject::Create("Window", frame->transform());
        frame->SetActive(true);
        auto* go = engine::GameObject::Create("Blur", nullptr, false);
        blur = go->AddComponent<Blur>();
        blur->cameraMenu = camera;
        go->SetActive(true);
        Step();
    }
    Marvolt::ImageEffect::GaussianBlur* Effect() const { return blur->effect(); }
    // The layer name tells whether the window is drawn sharp ("Popup") or together with the
    // blurred scene ("Default").
    std::string WindowLayer() const { return engine::LayerMask::LayerToName(window->layer()); }

    engine::Camera* camera = nullptr;
    WindowContent* windows = nullptr;
    engine::GameObject* window = nullptr;
    Blur* blur = nullptr;
};

enum class Op { Start, Stop };

struct Request {
    Op op;
    BlurLayer layer;
    // The request's completion runs at once (else after the 0.2 s fade).
    bool atOnce;
};

// The expected state after the last request of a sequence. When enabled is false the tint is not
// checked, so baseTint has no effect in those rows.
struct Shown {
    BlurLayer now;
    bool enabled;
    float downScale;
    const char* windowLayer; // where the window container is drawn
    bool baseTint;           // the tint of the Window and Menu layers (else the chest's)
};

struct Sequence {
    const char* name;
    std::vector<Request> requests;
    Shown shown;
};

TEST_F(BlurTest, TheStrongestLayerStillClaimedIsShown) {
    using L = BlurLayer;
    // Chest outranks Menu, and Menu outranks Window, whatever the order of the claims. Equal
    // claims are counted: after two Menu starts, one Menu stop leaves the blur on. A stop for
    // Window also ends a Chest claim, as the chest rows show, while a stop that matches no claim
    // changes nothing. When the chest gives way to the window, the downScale stays at 10 and does
    // not return to 23, because that change happens without a fade.
    const Sequence sequences[] = {
        {"a window opens", {{Op::Start, L::Menu, false}}, {L::Menu, true, 23, "Popup", true}},
        {"a light popup over a window draws the window blurred",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Window, true}},
         {L::Menu, true, 23, "Default", true}},
        {"the light popup closes over the window",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Window, true}, {Op::Stop, L::Window, true}},
         {L::Menu, true, 23, "Popup", true}},
        {"a strong popup over a window",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Menu, false}},
         {L::Menu, true, 23, "Popup", true}},
        {"the strong popup closes and the window stays blurred",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Menu, false}, {Op::Stop, L::Menu, true}},
         {L::Menu, true, 23, "Popup", true}},
        {"then the window closes",
         {{Op::Start, L::Menu, false},
          {Op::Start, L::Menu, false},
          {Op::Stop, L::Menu, true},
          {Op::Stop, L::Menu, false}},
         {L::None, false, 1, "Popup", true}},
        {"the chest popup over a window",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Chest, false}},
         {L::Chest, true, 10, "Default", false}},
        {"the chest popup's stop returns to the window's blur at once",
         {{Op::Start, L::Menu, false}, {Op::Start, L::Chest, false}, {Op::Stop, L::Window, true}},
         {L::Menu, true, 10, "Popup", true}},
        {"the chest popup alone",
         {{Op::Start, L::Chest, false}, {Op::Stop, L::Window, false}},
         {L::None, false, 1, "Popup", false}},
        {"a light popup alone", {{Op::Start, L::Window, false}}, {L::Window, true, 6.5f, "Default", true}},
        {"the light popup closes",
         {{Op::Start, L::Window, false}, {Op::Stop, L::Window, false}},
         {L::None, false, 1, "Popup", true}},
        {"a window opens under a light popup",
         {{Op::Start, L::Window, false}, {Op::Start, L::Menu, false}, {Op::Stop, L::Window, true}},
         {L::Menu, true, 23, "Popup", true}},
        {"a stop nobody claimed",
         {{Op::Start, L::Menu, false}, {Op::Stop, L::Window, true}},
         {L::Menu, true, 23, "Popup", true}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        // Each request is checked three times: right after the call, at 0.15 s and at 0.25 s, on
        // both sides of the 0.2 s fade. The final count must be exactly 1, so a completion that
        // runs twice fails as well.
        for (const Request& r : s.requests) {
            int done = 0;
            if (r.op == Op::Start)
                blur->StartEffect(r.layer, [&done] { ++done; });
            else
                blur->StopEffect(r.layer, [&done] { ++done; });
            EXPECT_EQ(done, r.atOnce ? 1 : 0) << "at once";
            Advance(Fade - 0.05f);
            EXPECT_EQ(done, r.atOnce ? 1 : 0) << "during the fade";
            Advance(0.1f);
            EXPECT_EQ(done, 1) << "after the fade";
        }
        EXPECT_EQ(blur->NowLayer, s.shown.now);
        ASSERT_NE(Effect(), nullptr);
        EXPECT_EQ(Effect()->enabled(), s.shown.enabled);
        EXPECT_NEAR(Effect()->downScale, s.shown.downScale, 1e-3);
        // The effect makes one pass while it is on and none while it is off.
        EXPECT_EQ(Effect()->iteration, s.shown.enabled ? 1 : 0);
        EXPECT_EQ(WindowLayer(), s.shown.windowLayer);
        if (s.shown.enabled) {
            const engine::Color tint = Effect()->Material()->color;
            const engine::Color expected = s.shown.baseTint ? blur->baseColor() : Blur::ChestColor;
            EXPECT_NEAR(tint.r, expected.r, 1e-3);
            EXPECT_NEAR(tint.b, expected.b, 1e-3);
        }
        // Back to rest for the next sequence.
        while (!blur->claims().empty())
            blur->StopEffect(blur->claims().back(), {});
        // Outlasts the fade of the last stop, so the next sequence starts from rest.
        Advance(1);
        // An ASSERT, because a claim left over would falsify all the sequences after it.
        ASSERT_EQ(blur->NowLayer, BlurLayer::None);
    }
}

// With no claim, FadeInElastic(0.5) sets the downScale to 5 at once. With Menu claimed it leaves
// 23 alone, and the fade-out just calls its callback. The counter done runs through the whole
// test, hence 1 and then 2.
TEST_F(BlurTest, TheElasticBlurFollowsALongPressOnlyWhileNoLayerIsClaimed) {
    blur->FadeInElastic(0.5f);
    EXPECT_TRUE(Effect()->enabled());
    EXPECT_NEAR(Effect()->downScale, 5, 1e-4);
    int done = 0;
    blur->FadeOutElastic([&done] { ++done; });
    EXPECT_EQ(done, 0) << "fades out first";
    Advance(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Effect()->enabled());

    blur->StartEffect(BlurLayer::Menu, {});
    Advance(0.3f);
    blur->FadeInElastic(0.5f);
    EXPECT_NEAR(Effect()->downScale, 23, 1e-3) << "a window's blur is left alone";
    blur->FadeOutElastic([&done] { ++done; });
    EXPECT_EQ(done, 2) << "only the callback";
    blur->FadeOutGameOverAndConsumable();
    EXPECT_TRUE(Effect()->enabled()) << "the window keeps its blur";
}

// No time passes between the requests and the count, so all three callbacks must have run inside
// their calls. A caller waiting for the blur is thus not left hanging when there is no camera.
TEST_F(BlurTest, WithoutTheMenuCameraEveryRequestCompletesAtOnce) {
    auto* go = engine::GameObject::Create("BlurWithoutCamera", nullptr, false);
    auto* lone = go->AddComponent<Blur>();
    go->SetActive(true);
    Step();
    EXPECT_EQ(logs->Count(LogLevel::Warning, "Camera menu is missing"), 1);
    int done = 0;
    lone->StartEffect(BlurLayer::Menu, [&done] { ++done; });
    lone->StopEffect(BlurLayer::Menu, [&done] { ++done; });
    lone->FadeOutElastic([&done] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_EQ(lone->NowLayer, BlurLayer::None);
}

} // namespace
