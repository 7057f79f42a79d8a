/*
 * Checks that the spinner turns by elapsed time and not by frames, and only while it is visible.
 */
#include "ui/LoadingProcess.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class LoadingProcessTest : public testing_support::EngineFixture {};

TEST_F(LoadingProcessTest, TurnsClockwiseAtAHundredDegreesASecondWhileVisible) {
    LoadingProcess* spinner = LoadingProcess::Build(nullptr);
    EXPECT_TRUE(spinner->IsVisible());
    EXPECT_TRUE(spinner->Renderer()->enabled());
    Step(1, 0.5f);
    EXPECT_NEAR(spinner->transform()->localEulerZ(), -50, 1e-3f);
    // Thirty frames of 1/60 second add up to the same half second as the single frame before, so
    // they add another 50 degrees.
    Step(30, 1.0f / 60);
    EXPECT_NEAR(spinner->transform()->localEulerZ(), -100, 1e-2f);
    spinner->SetIsVisible(false);
    EXPECT_FALSE(spinner->Renderer()->enabled());
    Step(30);
    EXPECT_NEAR(spinner->transform()->localEulerZ(), -100, 1e-2f) << "a hidden spinner stands still";
}

} // namespace
