/*
 * Answers each question by asking the statistics, store, tournament or easy matching at the moment
 * of the call and caches nothing, so two calls in a row may differ.
 */
#include "screens/GameSettingsFacts.h"

#include "chests/EasyMatching.h"
#include "services/AnalyticsCollector.h"
#include "services/StatisticsController.h"
#include "settings/SettingsFacts.h"
#include "store/Store.h"
#include "tournament/Tournament.h"
#include "ui/WindowID.h"

#include <memory>

namespace Marvolt::Brickmoor {

namespace {

class GameSettingsFacts : public SettingsFacts {
public:
    int UseDestroyTotalCount() override { return StatisticsController::Instance().UseDestroyTotalCount(); }
    int UseChangeTotalCount() override { return StatisticsController::Instance().UseChangeTotalCount(); }
    int UseShuffleTotalCount() override { return StatisticsController::Instance().UseShuffleTotalCount(); }
    bool IsShuffleAvailable() override { return Store::Instance().IsShuffleAvailable(); }
    bool IsChangeAvailable() override { return Store::Instance().IsChangeAvailable(); }
    float TournamentSecondsLeft() override { return Tournament::Instance().SecondsLeft(); }
    // The dealer boost counts as running exactly while easy matching is active.
    bool DealerBoostRunning() override { return EasyMatching::IsEasyMatchingActive(); }
    // The source label and window are fixed here, so a report from any caller looks the same to
    // the collector.
    void ReportMembershipOfferShown() override {
        Services::AnalyticsCollector::Instance().OnSubscriptionWindowShowed("special_offer",
                                                                            WindowID::MembershipPropose);
    }
};

} // namespace

// The object has no state, so a repeated call only swaps in an equal one.
void InstallSettingsFacts() { SettingsFacts::Install(std::make_shared<GameSettingsFacts>()); }

} // namespace Marvolt::Brickmoor
