/*
 * Checks that SetIsVisible switches both the IsVisible flag and the animated figure, while Show
 * and Hide switch the figure alone.
 */
#include "ui/LoadingIndicator.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class LoadingIndicatorTest : public testing_support::EngineFixture {};

TEST_F(LoadingIndicatorTest, VisibilitySwitchesTheAnimationAndShowLeavesTheFlag) {
    LoadingIndicator* loading = LoadingIndicator::Build(nullptr);
    engine::GameObject* figure = loading->Animation->gameObject();
    EXPECT_FALSE(loading->IsVisible());
    EXPECT_FALSE(figure->activeSelf());
    loading->SetIsVisible(true);
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(loading->Animation->GetCurrent(0)->animation, "animation");
    loading->Hide();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_TRUE(loading->IsVisible()) << "Hide leaves IsVisible";
    // Hide left the flag true, so it is cleared first; otherwise the last check could not tell
    // whether Show had set it.
    loading->SetIsVisible(false);
    loading->Show();
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_FALSE(loading->IsVisible()) << "Show leaves IsVisible";
}

} // namespace
