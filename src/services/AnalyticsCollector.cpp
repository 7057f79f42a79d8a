#include "services/AnalyticsCollector.h"
#include "services/GameService.h"

#include "board/Board.h"
#include "board/SessionController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "foundation/Loading.h"
#include "screens/UILanguage.h"
#include "screens/UIRateMe.h"
#include "store/ConsumableExpendedDialog.h"
#include "store/Store.h"
#include "tournament/RestLeaderboard.h"

#include <chrono>
#include <cmath>
#include <type_traits>

namespace Services {

Marvolt::Event<const std::string&, const AnalyticsCollector::Params&>&
AnalyticsCollector::NewAnalyticsCreated() {
    static Marvolt::Event<const std::string&, const Params&> event;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

AnalyticsCollector::AnalyticsCollector() {
    // A finished game ends the game's best level.
    finishedHandler_ = Board::GameFinished().Add([this](const GameOverEventArgs&) { _maxLevel = -1; });
}

AnalyticsCollector::~AnalyticsCollector() {
    Board::GameFinished().Remove(finishedHandler_);
    using Marvolt::Brickmoor::Loading::Loading;
    Loading::Started().Remove(startedHandler_);
    Loading::Complete().Remove(completeHandler_);
    SessionController::NewDataCreated().Remove(firstLaunchHandler_);
}

void AnalyticsCollector::Initialize() {
    if (initialized_)
        return;
    initialized_ = true;
    Data();
    using Marvolt::Brickmoor::Loading::Loading;
    startedHandler_ = Loading::Started().Add([this] { Loading_Started(); });
    completeHandler_ = Loading::Complete().Add([this] { Loading_Complete(); });
    firstLaunchHandler_ =
        SessionController::NewDataCreated().Add([this] { SendCustomEvent("global_firsttime_launch", {}); });
    // The Destroy, Change and Shuffle expended popups' cancels; the Undo one's is not sent.
    ConsumableExpendedDialog::CancelClicked().Add([this](const std::string& type) {
        if (type != "undo")
            SendCustomEvent("gmpage_bonus_popup_canceled", {{"type", type}});
    });
    UILanguage::LanguageUnsupported().Add([this](const std::string& language) {
        SendCustomEvent("menu_lang_unsupported", {{"lang_name", language}});
    });
    UIRateMe::HighRated().Add([this] { SendCustomEvent("rating_high_pressed", {}); });
    UIRateMe::LowRated().Add([this] { SendCustomEvent("rating_low_pressed", {}); });
    if (auto* account = dynamic_cast<Service*>(&GameService::Service()))
        account->AchievementUnlocked.Add(
            [this](const std::string& name) { GameService_AchievementUnlocked(name); }, this);
}

void AnalyticsCollector::Loading_Started() {
    _startLoadingTime = Marvolt::TimeManager::GetCurrentDateTime();
    startLoadingDeviceTime_ = engine::Clock::UtcNow();
    ++Data().SessionNumber;
    Save();
    SendCustomEvent("global_session_start", {{"session number", Data().SessionNumber}});
}

void AnalyticsCollector::Loading_Complete() {
    // Both ends on the device clock: the network time may be learnt while loading runs.
    const float seconds =
        std::chrono::duration<float>(engine::Clock::UtcNow() - startLoadingDeviceTime_).count();
    SendCustomEvent("splash_loader_loading", {{"duration", std::round(seconds * 100.0f) / 100.0f}});
}

void AnalyticsCollector::OnSubscriptionWindowShowed(const std::string& reason, WindowID windowId) {
    SendCustomEvent("sub_view_shown", {{"reason", reason}, {"window", ToString(windowId)}});
}

namespace {

// Seconds from a window's opening to now, to two decimals.
float SecondsSince(Marvolt::TimeManager::DateTime openTime) {
    const float seconds =
        std::chrono::duration<float>(Marvolt::TimeManager::GetCurrentDateTime() - openTime).count();
    return std::round(seconds * 100.0f) / 100.0f;
}

} // namespace

void AnalyticsCollector::OnSubscriptionWindowClosed(WindowID windowId,
                                                    Marvolt::TimeManager::DateTime openTime) {
    SendCustomEvent("sub_view_closed", {{"window", ToString(windowId)}, {"time", SecondsSince(openTime)}});
}

void AnalyticsCollector::ApplicationPausedOnSubscriptionWindow(WindowID windowId, bool paused,
                                                               Marvolt::TimeManager::DateTime openTime,
                                                               bool closeShown) {
    SendCustomEvent("sub_view_app_minimized", {{"window", ToString(windowId)},
                                               {"paused", paused},
                                               {"time", SecondsSince(openTime)},
                                               {"close", closeShown}});
}

void AnalyticsCollector::ApplicationClosedOnSubscriptionWindow(WindowID windowId,
                                                               Marvolt::TimeManager::DateTime openTime,
                                                               bool closeShown) {
    SendCustomEvent(
        "sub_view_app_closed",
        {{"window", ToString(windowId)}, {"time", SecondsSince(openTime)}, {"close", closeShown}});
}

void AnalyticsCollector::GamePageSpecialOfferWindowShowed(const std::string& type) {
    SendCustomEvent("gmpage_special_offer_shown", {{"type", type}});
}

std::string ToString(const AnalyticsCollector::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return std::to_string(v);
        },
        value);
}

void AnalyticsCollector::Record(Report report) {
    std::string line = std::string(report.attribution ? "Attribution: " : "Analytics: ") + report.name;
    for (size_t i = 0; i < report.params.size(); ++i)
        line += (i ? ", " : " ") + report.params[i].first + " = " + ToString(report.params[i].second);
    engine::Log::Info(line);
    sent_.push_back(std::move(report));
}

void AnalyticsCollector::SendCustomEvent(const std::string& eventName, const Params& eventParams) {
    Record({eventName, eventParams, false});
    NewAnalyticsCreated().SafeInvoke(eventName, eventParams);
}

void AnalyticsCollector::GameOverWindowOpened(const std::string& reason, uint64_t score, int maxLevel,
                                              int maxLevelOnBoard) {
    SendCustomEvent("gmpage_gameover_window_shown", {{"reason", reason},
                                                     {"score", score},
                                                     {"max_level", int32_t{maxLevel}},
                                                     {"max_level_on_board", int32_t{maxLevelOnBoard}}});
}

void AnalyticsCollector::GamePageHighBuildingCreated(int level, uint64_t score) {
    SendCustomEvent("gmpage_bilding_created",
                    {{"level", int32_t{level}}, {"score", score}, {"session", Data().SessionNumber}});
}

void AnalyticsCollector::ProgressLevelUp(int level) {
    if (_maxLevel == -1)
        if (Board* board = Board::Instance())
            _maxLevel = board->MaxLevel();
    if (level <= _maxLevel)
        return;
    _maxLevel = level;
    Record({LevelProgressToken, {{"Level", std::to_string(level)}}, true});
}

void AnalyticsCollector::GlobalTournamentClaimed(uint32_t rank) {
    RestLeaderboard& league = RestLeaderboard::Instance();
    auto row = league.GetPlayerToday();
    const int score = row ? row->Score() : 0;
    SendCustomEvent("global_league_end",
                    {{"type", std::string(score < league.GetPromouteScoreForLeague() ? "time" : "Immediate")},
                     {"result", std::string(rank >= 1 && rank <= 6 ? "win" : "lose")},
                     {"score", int32_t{score}},
                     {"position", rank},
                     {"session", Data().SessionNumber},
                     {"game session", int32_t{SessionController::Instance().SessionsPlayedCount()}},
                     {"league", RestLeaderboard::GetStringLeagueTypeByID(RestLeaderboard::GetLeagueIDByName(
                                    row ? row->LeagueType : LeagueType::None))},
                     {"prestige", int32_t{row ? row->Prestige() : 0}},
                     {"isSubscriber", std::string(row && row->IsSubscribed ? "True" : "False")}});
}

void AnalyticsCollector::OnWeChatLoginSuccess(const UserInfoModel&) {
    SendCustomEvent("tournament_wechat_login_success", {});
}

void AnalyticsCollector::StoreChestContentInfoShowed(ChestType type) {
    SendCustomEvent("store_chest_info_shown", {{"type", std::string(ChestTypeName(type))}});
}

void AnalyticsCollector::GlobalChestOpened(const std::string& type, const std::string& place) {
    SendCustomEvent("global_chest_opened", {{"type", type}, {"place", place}});
}

void AnalyticsCollector::TutorialStepComplete(int step) {
    SendCustomEvent("onboarding_tutorial_step", {{"step_number", int32_t{step}}});
}

void AnalyticsCollector::TutorialSoundChanged(bool on) {
    SendCustomEvent("onboarding_menu_sound", {{"action", std::string(on ? "on" : "off")}});
}

void AnalyticsCollector::GameOverPopupOpened() {
    Store& store = Store::Instance();
    SendCustomEvent("gmover_screen_shown", {{"shuffle", int32_t{store.ShuffleCount()}},
                                            {"destroy", int32_t{store.DestroyCount()}},
                                            {"hand", int32_t{store.ChangeCount()}},
                                            {"soft", int32_t{store.AllCoin()}},
                                            {"hard", int32_t{store.AllCrystal()}}});
}

void AnalyticsCollector::GlobalAdsVideoRewardSuccess(const std::string& itemType) {
    SendCustomEvent("global_ads_videoreward_success", {{"item type", itemType}});
}

void AnalyticsCollector::GlobalAdsVideoRewardDismiss(const std::string& itemType, const std::string& reason) {
    SendCustomEvent("global_ads_videoreward_dismiss", {{"item type", itemType}, {"reason", reason}});
}

void AnalyticsCollector::TutorialMusicChanged(bool on) {
    SendCustomEvent("onboarding_menu_music", {{"action", std::string(on ? "on" : "off")}});
}

} // namespace Services
