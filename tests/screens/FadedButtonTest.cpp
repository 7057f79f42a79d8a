/*
 * Builds a FadedButton from two sprites and a text label, then checks the alpha of those parts
 * during a timed fade and after a fade cut short. The fixture makes the object inactive, assigns
 * its parts and only then activates it. The tests drive time with Advance and read the result
 * through the three alpha helpers.
 */
#include "gameui/FadedButton.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

namespace {

class FadedButtonTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Button", nullptr, false);
        button = go->AddComponent<FadedButton>();
        button->BackGroundSprite =
            engine::GameObject::Create("Back", go->transform())->AddComponent<engine::SpriteRenderer>();
        button->icon =
            engine::GameObject::Create("Icon", go->transform())->AddComponent<engine::SpriteRenderer>();
        auto* label = engine::GameObject::Create("Label", go->transform())->AddComponent<Marvolt::Text>();
        label->fontList.push_back(engine::Font::LoadAsset("Fonts/DejaVuSans"));
        label->_text = "Go";
        button->text = label;
        go->SetActive(true);
        Step();
    }
    float Back() const { return button->BackGroundSprite->color.a; }
    float Icon() const { return button->icon->color.a; }
    // The label's alpha is a byte, so it moves in steps of 1/255: 0.3 is 76.5 and has to land near
    // 0.298 or 0.302. That is why label checks allow 0.01 where the sprites allow far less.
    float Label() const { return button->text->GetColor32().a / 255.0f; }

    FadedButton* button = nullptr;
};

TEST_F(FadedButtonTest, AllThreePartsFadeTheIconSoonerAndTheLabelEndsIt) {
    int done = 0;
    button->DoFade(0.2f, 0.5f, [&] { ++done; });
    // The icon's share is 0.7 * 0.5 = 0.35 s, so 0.36 s lies just past its end while the
    // background is still on its way down. The next 0.16 s brings the total to 0.52 s, past the
    // whole fade.
    Advance(0.36f, 0.005f);
    EXPECT_NEAR(Icon(), 0.2f, 1e-3f) << "the icon is there in 0.7 of the time";
    EXPECT_GT(Back(), 0.2f);
    EXPECT_EQ(done, 0);
    Advance(0.16f, 0.005f);
    EXPECT_NEAR(Back(), 0.2f, 1e-3f);
    EXPECT_NEAR(Label(), 0.2f, 0.01f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(button->IsFading());
}

TEST_F(FadedButtonTest, AFadeStoppedAtOnceLandsAtItsEndAndNeverCompletes) {
    int done = 0;
    button->DoFade(0.3f, 1, [&] { ++done; });
    // No frame runs between the two calls, so the end alpha has to come from StopFade itself.
    button->StopFade();
    EXPECT_NEAR(Back(), 0.3f, 1e-4f);
    EXPECT_NEAR(Icon(), 0.3f, 1e-4f);
    EXPECT_NEAR(Label(), 0.3f, 0.01f);
    // Runs longer than the 1 s fade, so a completion still pending would be counted.
    Advance(1.2f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(button->IsFading());
}

} // namespace
