/*
 * Checks a hint that any pointer release puts away. The release switches the renderers off at
 * once, while the visibility flag follows about half a second later, so most tests compare the two
 * separately. Showing the hint again or deactivating its object during that tail changes how it
 * ends.
 */
#include "ui/HintAutoHide.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

class HintAutoHideTest : public testing_support::EngineFixture {
protected:
    // The scale and the label are set while the object is still inactive, so both are in place
    // when the hint wakes. The scale of 0.5 lets a test tell the designed size from 0 or 1.
    HintAutoHide* MakeHint() {
        auto* go = engine::GameObject::Create("ScoreHint", nullptr, false);
        go->AddComponent<engine::SpriteRenderer>();
        go->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* hint = go->AddComponent<HintAutoHide>();
        auto* label = engine::GameObject::Create("Label", go->transform());
        hint->text = label->AddComponent<Marvolt::Text>();
        go->SetActive(true);
        return hint;
    }
    // A click of a pointer button somewhere away from the hint.
    void Click(int button) {
        // Press and release get a step each, so that the hint sees them in different frames.
        engine::Input::InjectMouseButton(button, true, {5, 5});
        Step();
        engine::Input::InjectMouseButton(button, false, {5, 5});
        Step();
    }
    static bool RenderersOn(HintAutoHide* hint) {
        return hint->background->enabled() && hint->text->MeshRender()->enabled();
    }
};

TEST_F(HintAutoHideTest, AnAutoHintStartsOffAtItsDesignedScale) {
    HintAutoHide* hint = MakeHint();
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_FALSE(hint->background->enabled());
    EXPECT_EQ(hint->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 1));
    hint->SetIsVisible(true);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(RenderersOn(hint));
}

TEST_F(HintAutoHideTest, AnyPointerReleaseSwitchesItOffAndTheFlagFollowsHalfASecondLater) {
    struct Case {
        const char* name;
        int button;
    };
    for (const Case& c : {Case{"primary button", 0}, Case{"secondary button", 1}}) {
        HintAutoHide* hint = MakeHint();
        hint->SetIsVisible(true);
        Click(c.button);
        EXPECT_FALSE(hint->background->enabled()) << c.name;
        EXPECT_FALSE(hint->text->MeshRender()->enabled()) << c.name;
        EXPECT_TRUE(hint->IsVisible()) << c.name << ": the flag holds for half a second";
        // The two waits bracket the half second: after 0.45 the flag still holds, and after 0.55
        // in total it has dropped.
        Advance(0.45f);
        EXPECT_TRUE(hint->IsVisible()) << c.name;
        Advance(0.1f);
        EXPECT_FALSE(hint->IsVisible()) << c.name;
        // The hint goes before the next case builds its own; the step lets the destruction take
        // effect.
        engine::Destroy(hint->gameObject());
        Step();
    }
}

TEST_F(HintAutoHideTest, AHintShownAgainDuringItsTailStaysShown) {
    HintAutoHide* hint = MakeHint();
    hint->SetIsVisible(true);
    Click(0);
    Advance(0.2f);
    hint->SetIsVisible(true);
    // The total of 1.2 seconds is well past the first release's tail, so a countdown that was
    // still pending would have lowered the flag by now.
    Advance(1.0f);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(RenderersOn(hint));
    Click(0);
    EXPECT_FALSE(RenderersOn(hint)) << "the next release hides it again";
    Advance(0.6f);
    EXPECT_FALSE(hint->IsVisible());
}

TEST_F(HintAutoHideTest, ADeactivatedHintKeepsItsFlag) {
    HintAutoHide* hint = MakeHint();
    hint->SetIsVisible(true);
    Click(0);
    hint->gameObject()->SetActive(false);
    Advance(1.0f);
    // The tail does not finish on an inactive object: a full second passes and the flag is still
    // up, though the background went off with the release.
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_FALSE(hint->background->enabled());
    // Hiding a hint whose object is inactive must not log a warning.
    hint->SetIsVisible(false);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
}

} // namespace
