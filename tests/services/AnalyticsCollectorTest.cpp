// What analytics reports of a launch: the launch counter when loading starts, how long
// loading took, the very first launch, and the membership offer shown.

#include "services/AnalyticsCollector.h"

#include "board/SessionController.h"
#include "engine/Clock.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Loading::Loading;
using Services::AnalyticsCollector;

namespace {

class AnalyticsCollectorTest : public testing_support::EngineFixture {
protected:
    static std::vector<std::string> Sent() {
        std::vector<std::string> lines;
        for (const auto& r : AnalyticsCollector::Instance().Sent()) {
            std::string line = r.name;
            for (const auto& [key, value] : r.params)
                line += " " + key + "=" + Services::ToString(value);
            lines.push_back(line);
        }
        return lines;
    }
    // A launch as start-up runs it, loading taking the given seconds.
    void Launch(std::chrono::milliseconds loading) {
        AnalyticsCollector::Instance().Initialize();
        AnalyticsCollector::Instance().Initialize();
        Loading::OnStarted();
        SessionController::Instance().Data();
        engine::Clock::Advance(loading);
        Loading::OnComplete();
    }
};

TEST_F(AnalyticsCollectorTest, ALaunchIsCountedWhenLoadingStartsAndTimedWhenItCompletes) {
    Launch(std::chrono::milliseconds(2346));
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"global_session_start session number=1", "global_firsttime_launch",
                                        "splash_loader_loading duration=2.350000"}));
    const auto& first = AnalyticsCollector::Instance().Sent().front();
    EXPECT_TRUE(std::holds_alternative<int32_t>(first.params[0].second)) << "the launch counter is an int32";

    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    SessionController::Instance().Save();
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    Launch(std::chrono::milliseconds(500));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"global_session_start session number=2",
                                                "splash_loader_loading duration=0.500000"}))
        << "a later launch counts on and is no first launch";
}

TEST_F(AnalyticsCollectorTest, TheMembershipOfferShownNamesItsReasonAndWindow) {
    AnalyticsCollector::Instance().OnSubscriptionWindowShowed("special_offer", WindowID::MembershipPropose);
    EXPECT_EQ(Sent(),
              std::vector<std::string>{"sub_view_shown reason=special_offer window=MembershipPropose"});
}

} // namespace
