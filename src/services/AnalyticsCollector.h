#pragma once
// The one door through which the game reports what the player does to analytics. No
// analytics service is connected yet: every report is kept in memory, in the order sent,
// and written to the log as an info line, and NewAnalyticsCreated tells local listeners.
// Reported so far: each launch when loading starts (with the saved launch counter), how long
// loading took, the very first launch, the board's building of a high level and its level
// progress (the best level of the game, reported once per new best as an attribution
// event), the membership windows shown, closed, paused and quit on, the one-time offer shown,
// the opening of the chest-content monolog and of a chest, the hero cards bought in the store and its free
// card collected, the Tutorial chest's steps, the settings window's
// sound and music switches, the no-moves dialog's opening and buttons, and the advertising's events and
// attribution events.

#include "common/ChestType.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/AnalyticsData.h"
#include "ui/WindowID.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Services {

struct UserInfoModel;

class AnalyticsCollector : public Marvolt::Manager<AnalyticsCollector, AnalyticsData> {
public:
    using Value = std::variant<int32_t, uint32_t, uint64_t, float, bool, std::string>;
    // The parameters of one report, in the order they were added.
    using Params = std::vector<std::pair<std::string, Value>>;

    // One report as sent.
    struct Report {
        std::string name;
        Params params;
        // An attribution event (its token as the name) rather than an analytics event.
        bool attribution = false;
    };

    // Every analytics event sent, with its name and parameters.
    static Marvolt::Event<const std::string&, const Params&>& NewAnalyticsCreated();

    ~AnalyticsCollector() override;

    // Once per run, at start-up after a data wipe and before the other records are read:
    // reads the analytics record and listens to the start and end of loading
    // ("global_session_start" with the launch counter, then "splash_loader_loading" with the
    // seconds loading took) and to the first creation of the game-session record
    // ("global_firsttime_launch"). Later calls do nothing.
    void Initialize();

    // Sends one analytics event.
    void SendCustomEvent(const std::string& eventName, const Params& eventParams);

    // "gmpage_gameover_window_shown": the results window opened at the end of a game, why
    // ("restart" or "gameOver"), with the score, the highest level reached and the highest
    // level left on the board.
    void GameOverWindowOpened(const std::string& reason, uint64_t score, int maxLevel, int maxLevelOnBoard);
    // "gmpage_bilding_created": a merge made a building above level 10.
    void GamePageHighBuildingCreated(int level, uint64_t score);
    // A merged piece reached level: the first level-up of a game only takes the board's
    // highest level as the best so far; later ones above the best raise the level-progress
    // attribution event ("n6jx1v" with "Level") and become the best.
    void ProgressLevelUp(int level);
    // "sub_view_shown": a membership window is shown, and why.
    void OnSubscriptionWindowShowed(const std::string& reason, WindowID windowId);
    // "sub_view_closed" with the window's name and the seconds since it opened (two decimals).
    void OnSubscriptionWindowClosed(WindowID windowId, Marvolt::TimeManager::DateTime openTime);
    // "sub_view_app_minimized": the game was paused (or resumed) on a membership window.
    void ApplicationPausedOnSubscriptionWindow(WindowID windowId, bool paused,
                                               Marvolt::TimeManager::DateTime openTime, bool closeShown);
    // "sub_view_app_closed": the game quit on a membership window.
    void ApplicationClosedOnSubscriptionWindow(WindowID windowId, Marvolt::TimeManager::DateTime openTime,
                                               bool closeShown);
    // "gmpage_special_offer_shown" with "type": an offer window of the game page was shown.
    void GamePageSpecialOfferWindowShowed(const std::string& type);
    // "store_chest_info_shown" with "type" the chest type's name: the chest-content monolog
    // has opened.
    void StoreChestContentInfoShowed(ChestType type);
    // "store_rotation_card_gained" with the hero's "name", the "count" of cards and the
    // "cost" paid: cards of the store's hero-card rotation bought.
    void StoreHeroCardBought(const std::string& heroName, int count, int cost) {
        SendCustomEvent("store_rotation_card_gained", {{"name", heroName}, {"count", count}, {"cost", cost}});
    }
    // "store_rotation_free_card_collected" with the hero's "name" and the "count" of cards:
    // the rotation's free card claimed.
    void StoreFreeHeroCardCollected(const std::string& heroName, int count) {
        SendCustomEvent("store_rotation_free_card_collected", {{"name", heroName}, {"count", count}});
    }
    // "global_chest_opened" with "type" (the chest type's name) and "place": the chest popup
    // opened a chest its opener named a place for.
    void GlobalChestOpened(const std::string& type, const std::string& place);
    // "onboarding_tutorial_step" with "step_number": a step of the tutorial is done.
    void TutorialStepComplete(int step);
    // "global_convertation_shown", when the crystal conversion is offered.
    void GlobalConvertationShowed() { SendCustomEvent("global_convertation_shown", {}); }
    // "global_steps_complete", every tenth move of a game (0 included): the moves, the board
    // score, the crystals ("hard") and coins ("soft").
    void GlobalStepsComplete(int steps, int scores, int hard, int soft) {
        SendCustomEvent("global_steps_complete",
                        {{"steps", steps}, {"scores", scores}, {"hard", hard}, {"soft", soft}});
    }
    // "global_league_end" when the tournament's result is claimed: "type" "time" when the
    // day's score is below the league's promotion score, else "Immediate"; "result" "win"
    // for ranks 1 to 6, else "lose"; the score, the rank as "position", the launch and the
    // games since the tutorial, and the player's league, prestige and member flag.
    void GlobalTournamentClaimed(uint32_t rank);
    // "tournament_wechat_login_success": the tournament's social login succeeded. No profile
    // detail is sent (no id, name or place of the player).
    void OnWeChatLoginSuccess(const UserInfoModel& userInfo);
    // "tournament_wechat_login_failed" with the "reason".
    void OnWeChatLoginFailed(const std::string& reason) {
        SendCustomEvent("tournament_wechat_login_failed", {{"reason", reason}});
    }
    // "game_achievment_collect" with the achievement's name as the account reports it.
    void GameService_AchievementUnlocked(const std::string& achievementId) {
        SendCustomEvent("game_achievment_collect", {{"achievment name", achievementId}});
    }
    // "onboarding_menu_sound" / "onboarding_menu_music" with "action" "on" or "off": the
    // settings window's sound or music switch, its state after the change.
    void TutorialSoundChanged(bool on);
    void TutorialMusicChanged(bool on);
    // "gmover_screen_shown": the no-moves dialog opened, with the boosters, coins and crystals
    // the player holds ("shuffle", "destroy", "hand", "soft", "hard").
    void GameOverPopupOpened();
    // "gmover_retry_pressed", "gmover_continue_pressed": its Reset and Continue buttons;
    // "gmover_eye_down", "gmover_eye_up": its eye button pressed and released.
    void GameOverPopupRetryClicked() { SendCustomEvent("gmover_retry_pressed", {}); }
    void GameOverPopupContinueClicked() { SendCustomEvent("gmover_continue_pressed", {}); }
    void GameOverPopupEaseDown() { SendCustomEvent("gmover_eye_down", {}); }
    void GameOverPopupEaseUp() { SendCustomEvent("gmover_eye_up", {}); }

    // The advertising's events: "global_ads_interstitial" (an interstitial is on screen; its
    // dictionary is empty), "global_ads_videoreward_success" with "item type" (a rewarded
    // video watched to the end) and "global_ads_videoreward_dismiss" with "item type" and
    // "reason" ("SystemException" or "User skipped").
    void GlobalAdsInterstitialShown() { SendCustomEvent("global_ads_interstitial", {}); }
    void GlobalAdsVideoRewardSuccess(const std::string& itemType);
    void GlobalAdsVideoRewardDismiss(const std::string& itemType, const std::string& reason);
    // The advertising's attribution events: an interstitial shown (x8vn3c), clicked (b5tr9w)
    // and closed (m4hz6p); the video-ads popup asked for (r2pb5k), a rewarded video clicked
    // (t7cq2n) and watched to the end (k9dw4r, with "placement").
    void ITStart() { Attribution("x8vn3c", {}); }
    void ITClick() { Attribution("b5tr9w", {}); }
    void ITFinish() { Attribution("m4hz6p", {}); }
    void RVStart() { Attribution("r2pb5k", {}); }
    void RVClick() { Attribution("t7cq2n", {}); }
    void RVFinish(const std::string& placement) { Attribution("k9dw4r", {{"placement", placement}}); }

    // What was sent since the start of the run, oldest first.
    const std::vector<Report>& Sent() const { return sent_; }
    // The launches counted so far.
    int32_t SessionNumber() { return Data().SessionNumber; }

    // The attribution token of the board's level progress.
    static constexpr const char* LevelProgressToken = "n6jx1v";

private:
    friend class Marvolt::Manager<AnalyticsCollector, AnalyticsData>;
    AnalyticsCollector();

    void Record(Report report);
    void Attribution(const std::string& token, Params params) { Record({token, std::move(params), true}); }
    void Loading_Started();
    void Loading_Complete();

    std::vector<Report> sent_;
    bool initialized_ = false;
    // When loading started, on the game clock.
    Marvolt::TimeManager::DateTime _startLoadingTime{};
    Marvolt::TimeManager::DateTime startLoadingDeviceTime_{};
    // The best level reported in this game; -1 until the game's first level-up.
    int32_t _maxLevel = -1;
    Marvolt::HandlerId finishedHandler_ = 0;
    Marvolt::HandlerId startedHandler_ = 0, completeHandler_ = 0, firstLaunchHandler_ = 0;
};

// A parameter's value as text, as the log shows it.
std::string ToString(const AnalyticsCollector::Value& value);

} // namespace Services
