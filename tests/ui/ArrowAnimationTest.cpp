/*
 * Checks the arrow's looping hop by stepping the engine in fixed slices and comparing scale and
 * height at chosen times. The fixture counts the time stepped, so each test names moments rather
 * than frames. The other tests stop the hop by its own switch or by deactivating its object, and
 * check what wakes it again and what happens to the mesh.
 */
#include "ui/ArrowAnimation.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every time passed to StepTo is a multiple of this; one hop of 0.9 s takes 18 steps.
constexpr float Dt = 0.05f;

class ArrowAnimationTest : public testing_support::EngineFixture {
protected:
    // The object is activated last, so the mesh and the flag are in place before the arrow starts.
    ArrowAnimation* MakeArrow(bool hideIfDeactivated, bool withMesh = true) {
        auto* go = engine::GameObject::Create("Arrow", nullptr, false);
        if (withMesh)
            go->AddComponent<engine::MeshRenderer>();
        auto* arrow = go->AddComponent<ArrowAnimation>();
        arrow->_hideIfDeactivated = hideIfDeactivated;
        go->SetActive(true);
        return arrow;
    }
    // Steps to a time since the arrow was made, in steps of Dt.
    void StepTo(float seconds) {
        // Rounds because float division can fall just short: 0.2 / 0.05 may give 3.9999, which a
        // plain cast would cut to 3 frames. Times must not go backwards.
        int frames = static_cast<int>(std::lround((seconds - elapsed) / Dt));
        Step(frames, Dt);
        elapsed += frames * Dt;
    }
    float elapsed = 0;
};

TEST_F(ArrowAnimationTest, TheArrowRestsSquashesStretchesAndSettlesEveryNineTenths) {
    ArrowAnimation* arrow = MakeArrow(false);
    // NaN: mid-way at that time, not checked.
    const float Mid = std::nanf("");
    struct Case {
        const char* name;
        float at;
        float scaleX, scaleY, y;
    };
    // The later rows repeat earlier ones a period on: 1.2 is 0.9 + 0.3, 1.4 is 0.9 + 0.5, and 1.8
    // ends the second hop.
    const Case cases[] = {
        {"resting", 0.3f, 1.0f, 1.0f, 0.0f},         {"squashed", 0.5f, 1.1f, 0.8f, -0.3f},
        {"narrowed back", 0.7f, 1.0f, Mid, Mid},     {"stretched up", 0.8f, 1.0f, 1.1f, 0.3f},
        {"settled", 0.9f, 1.0f, 1.0f, 0.0f},         {"resting again", 1.2f, 1.0f, 1.0f, 0.0f},
        {"squashed again", 1.4f, 1.1f, 0.8f, -0.3f}, {"settled again", 1.8f, 1.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        StepTo(c.at);
        const engine::Vector3 scale = arrow->transform()->localScale();
        const float actual[] = {scale.x, scale.y, arrow->transform()->localPosition().y};
        const float expected[] = {c.scaleX, c.scaleY, c.y};
        const char* what[] = {"scale x", "scale y", "local y"};
        // A comparison with NaN is false, so EXPECT_NEAR would fail on the unchecked values.
        for (int i = 0; i < 3; ++i)
            if (!std::isnan(expected[i])) {
                EXPECT_NEAR(actual[i], expected[i], 1e-3f) << c.name << ", " << what[i];
            }
    }
}

TEST_F(ArrowAnimationTest, SwitchingOffFreezesTheArrowAndHidesItWhenAsked) {
    struct Case {
        const char* name;
        bool hide;
    };
    for (const Case& c : {Case{"hides when deactivated", true}, Case{"stays visible", false}}) {
        ArrowAnimation* arrow = MakeArrow(c.hide);
        auto* mesh = arrow->gameObject()->GetComponent<engine::MeshRenderer>();
        // The second arrow is new while the count still stands at 1.1; without the reset,
        // StepTo(0.4f) would ask for -14 frames.
        elapsed = 0;
        // Stops between the rest at 0.3 s and the full squash at 0.5 s, so the freeze is caught in
        // mid-movement.
        StepTo(0.4f);
        arrow->SetIsActive(false);
        EXPECT_FALSE(arrow->IsActive()) << c.name;
        EXPECT_FALSE(arrow->IsPlaying()) << c.name;
        EXPECT_EQ(mesh->enabled(), !c.hide) << c.name;
        const engine::Vector3 frozen = arrow->transform()->localScale();
        StepTo(1.0f);
        EXPECT_EQ(arrow->transform()->localScale(), frozen) << c.name;
        arrow->SetEnabled(false);
        arrow->SetEnabled(true);
        EXPECT_FALSE(arrow->IsPlaying()) << c.name << ": enabling does not wake a switched-off arrow";
        arrow->SetIsActive(true);
        EXPECT_TRUE(mesh->enabled()) << c.name;
        StepTo(1.1f);
        EXPECT_NE(arrow->transform()->localScale(), frozen) << c.name << ": hops on";
        engine::Destroy(arrow->gameObject());
        Step();
    }
}

// Deactivating the object stops the playing but leaves the arrow's own switch on, which is why it
// resumes here and not after SetIsActive(false).
TEST_F(ArrowAnimationTest, DisablingPausesAndEnablingResumes) {
    ArrowAnimation* arrow = MakeArrow(false);
    StepTo(0.4f);
    arrow->gameObject()->SetActive(false);
    EXPECT_FALSE(arrow->IsPlaying());
    arrow->gameObject()->SetActive(true);
    EXPECT_TRUE(arrow->IsPlaying());
    EXPECT_TRUE(arrow->IsActive());
}

TEST_F(ArrowAnimationTest, AnArrowThatHidesWithoutAMeshWarnsAndStillHops) {
    ArrowAnimation* arrow = MakeArrow(true, false);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Mesh renderer is missing"));
    StepTo(0.5f);
    EXPECT_NEAR(arrow->transform()->localScale().y, 0.8f, 1e-3f);
    // Both directions of the switch would touch the mesh, so both must cope without one.
    arrow->SetIsActive(false);
    arrow->SetIsActive(true);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Error).empty());
}

} // namespace
