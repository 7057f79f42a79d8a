// What analytics names as the screen on top when the game is paused: the window on top, a
// blank and the popup fully open over it, or "empty" with neither.

#include "MentorPopupsScene.h"
#include "screens/UIRateMe.h"
#include "services/AnalyticsCollector.h"
#include "ui/MonologData.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class AnalyticsScreenTextTest : public mentor_test::MentorPopupsScene {};

TEST_F(AnalyticsScreenTextTest, APauseNamesTheWindowAndThePopupOnTop) {
    Services::AnalyticsCollector& analytics = Services::AnalyticsCollector::Instance();
    auto popupOf = [&analytics](bool status) {
        analytics.OnApplicationPaused(status);
        const auto& params = analytics.Sent().back().params;
        return Services::ToString(params.at(0).second) + " " + Services::ToString(params.at(2).second);
    };
    EXPECT_EQ(popupOf(true), "True empty");

    MakeWindowFrame();
    UIRateMe::Build(nullptr);
    WindowManager::Open(WindowID::RateMe, nullptr);
    Advance(1);
    ASSERT_TRUE(WindowManager::IsOpen(WindowID::RateMe));
    EXPECT_EQ(popupOf(false), "False RateMe ");
    OpenShown(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(
                                    std::make_shared<Marvolt::UI::MonologData>("Paused over a window")));
    EXPECT_EQ(popupOf(true), "True RateMe Monolog");
    EXPECT_EQ(analytics.Sent().back().name, "global_app_minimized");
}

} // namespace
