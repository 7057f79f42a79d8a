/*
 * Checks how a progress bar turns a value or a mission's progress into a fill width, a count label
 * and visibility. The fixture builds the bar from bare objects, with the fill and the label as
 * children, and the tests read the results back from the renderers. A value goes straight to the
 * fill; a progress is first made into a percentage and a text.
 */
#include "gameui/ProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "support/EngineFixture.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class ProgressBarTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Bar");
        bar = go->AddComponent<ProgressBar>();
        bar->spriteBackground = go->AddComponent<engine::SpriteRenderer>();
        auto* fill = engine::GameObject::Create("Fill", go->transform());
        bar->spriteProgress = fill->AddComponent<engine::SpriteRenderer>();
        bar->spriteProgress->drawMode = engine::SpriteDrawMode::Sliced;
        bar->spriteProgress->size = {0, 12};
        auto* label = engine::GameObject::Create("Label", go->transform());
        label->AddComponent<engine::MeshRenderer>();
        bar->text = label->AddComponent<Marvolt::Text>();
    }
    ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, TheValueIsClampedToAWholeBarAndTheFillIsThatWide) {
    // NaN needs its own case: it compares false with both limits, so a plain clamp would let it
    // through to the fill's width.
    const struct {
        float value;
        float stored;
    } cases[] = {{140, 100}, {100, 100}, {42.5f, 42.5f},
                 {0, 0},     {-3, 0},    {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->Value(), c.stored) << "value " << c.value;
        EXPECT_FLOAT_EQ(bar->spriteProgress->size.x, c.stored) << "value " << c.value;
        EXPECT_FLOAT_EQ(bar->spriteProgress->size.y, 12) << "value " << c.value << ": the height stays";
    }
}

TEST_F(ProgressBarTest, AProgressShowsItsCountAndPercentageAndNoneHidesTheBar) {
    bar->SetProgress(Missions::Progress(0, 3, 1));
    EXPECT_TRUE(bar->Enabled());
    EXPECT_EQ(bar->Text().value_or("<none>"), "1/3");
    EXPECT_NEAR(bar->Value(), 100.0f / 3, 1e-4);
    // The label shows the real count, while 5 of 3, about 167 percent, is cut to a full bar.
    bar->SetProgress(Missions::Progress(0, 3, 5));
    EXPECT_EQ(bar->Text().value_or("<none>"), "5/3");
    EXPECT_FLOAT_EQ(bar->Value(), 100);

    bar->SetProgress(std::nullopt);
    EXPECT_FALSE(bar->Enabled());
    EXPECT_FALSE(bar->Progress().has_value());
    EXPECT_FALSE(bar->spriteBackground->enabled());
    EXPECT_FALSE(bar->spriteProgress->enabled());
    EXPECT_FALSE(bar->text->MeshRender()->enabled());
    // A new progress has to switch the hidden renderers on again.
    bar->SetProgress(Missions::Progress(0, 10, 2));
    EXPECT_TRUE(bar->spriteProgress->enabled());
    EXPECT_TRUE(bar->text->MeshRender()->enabled());
}

TEST_F(ProgressBarTest, ATargetOfZeroCountsAsNoProgress) {
    // Dividing 4 by 0 as floats gives infinity, which the clamp would turn into a full bar; the
    // bar must stay empty instead.
    bar->SetProgress(Missions::Progress(0, 0, 4));
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->Text().value_or("<none>"), "4/0");
}

} // namespace
