#pragma once
// The one door through which the game reports what the player does to analytics. Game code
// calls one named report per event (or the collector hears the features' events itself);
// each report is handed, in this order, to the first back end (DevToDevAnalytics, which also
// takes the typed reports), to the second (YandexAnalytics), and then to the local listeners
// of NewAnalyticsCreated (the developers' on-screen log). Attribution events go by token (the
// tokens are the asset "AnalyticsAttribution"). A back end that fails is logged here and the
// report returns as if it had worked. The record AnalyticsData keeps the launch counter and
// the best score. Every report of the run is also kept in memory, in the order sent (Sent()).
// Main thread only.

#include "common/AccrualType.h"
#include "common/ChestType.h"
#include "common/HeroId.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "foundation/TimeManager.h"
#include "services/AnalyticsData.h"
#include "services/AnalyticsValue.h"
#include "ui/MenuID.h"
#include "ui/PopupID.h"
#include "ui/SideMenuID.h"
#include "ui/WindowID.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GameOverEventArgs;
class NewGameStartingEventArgs;
namespace Services {

// A mission as its reports name it: its difficulty (0 easy, 1 normal, 2 hard) and what it asks
// (Missions::AnalyticsReport makes one).
struct MissionReport {
    int Difficulty = 0;
    std::string Type;
};

struct UserInfoModel;
class AnalyticsLog;
class BaseAnalytics;
class DevToDevAnalytics;

class AnalyticsCollector : public Marvolt::Manager<AnalyticsCollector, AnalyticsData> {
public:
    using Value = AnalyticsValue;
    // The parameters of one report, in the order they were added.
    using Params = AnalyticsParams;

    // One report as sent.
    struct Report {
        std::string name;
        Params params;
        // An attribution event (its token as the name) rather than an analytics event.
        bool attribution = false;
        // False for an event sent without parameters (null), true for one with a dictionary,
        // even an empty one.
        bool hasParams = true;
    };

    // Every analytics event sent through SendCustomEvent, with its name and parameters (none
    // for an event without).
    static Marvolt::Event<const std::string&, const Params&>& NewAnalyticsCreated();

    ~AnalyticsCollector() override;

    // Once per run, at start-up after a data wipe and before the other records are read:
    // makes the two back ends (unless a test put its own), reads the analytics record,
    // starts the first back end and listens to the start and end of loading and to the first
    // creation of the game-session record. Later calls do nothing.
    void Initialize();
    // Puts these back ends in place of the desktop's (a test's recorders or failing ones).
    void SetBackEnds(std::unique_ptr<DevToDevAnalytics> first, std::unique_ptr<BaseAnalytics> second);
    // The analytics log the desktop's back ends write.
    AnalyticsLog& Log();

    // Sends one event; null params is an event without parameters.
    void SendCustomEvent(const std::string& eventName, const Params* eventParams);
    void SendCustomEventWithoutFacebook(const std::string& eventName, const Params* eventParams) {
        SendCustomEvent(eventName, eventParams);
    }
    // The event through each back end's closing path (sent, then its buffer sent at once);
    // no local listener hears it.
    void SendQuitCustomEvent(const std::string& eventName, const Params* eventParams);

    // The typed reports, to the first back end only.
    void TutorialStep(int step);
    void LevelUp(int level, const std::map<std::string, int>& resources);
    void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType accrualType);
    void SocialNetworkPost(const std::string& reason);

    // ---- Session and application ----
    // "global_session_start" with the games played since the tutorial (as text) and the
    // game-services account's state: a new game after the tutorial.
    void SessionController_SessionStarted(int sessionPlayerCount);
    // "global_session_finish": the time since loading started as "hh:mm" (hours within the
    // day), the board's score while there is a board, the coins and the crystals.
    void GlobalSessionEnded();
    // "global_app_minimized": paused (True) or resumed (False), with the side menu and the
    // window and popup on top.
    void OnApplicationPaused(bool status);
    // The session's end, "global_session_finish", then "global_app_closed" flushed.
    void OnApplicationQuit();
    // "global_newGameStarted" with the balances and the equipped heroes.
    void Board_NewGameStarting(const NewGameStartingEventArgs& eventArgs);
    // "game_restart_success", and "new_best_score" when the score beats the stored best.
    void Board_GameFinished(const GameOverEventArgs& eventArgs);
    // "global_steps_complete", every tenth move of a game (0 included): the moves, the board
    // score, the crystals ("hard") and coins ("soft").
    void GlobalStepsComplete(int steps, int scores, int hard, int soft);
    // The window and popup on top, as "popup" reports them ("empty" for none).
    static std::string ScreenText();

    // ---- Currencies, boosters and purchases ----
    void Store_AnalyticsCoinsGain(int count, const std::string& reason, AccrualType accrualType);
    void Store_AnalyticsCrystalsGain(int count, const std::string& reason, AccrualType accrualType);
    void GlobalSoftSpent(const std::string& itemType, int cost);
    void GlobalHardSpent(const std::string& itemType, int cost);
    void GlobalConvertationShowed();
    void GlobalConvertationUsed(int soft, int hard);
    void Store_AnalyticsProductBought(const std::string& itemName, int count, int cost,
                                      const std::string& currency);
    void Store_AnalyticsShuffleSpent();
    void Store_AnalyticsDestroySpent();
    void Store_AnalyticsChangeSpent();
    void Store_AnalyticsUndoSpent();
    void Store_AnalyticsShuffleGained(int count, const std::string& reason);
    void Store_AnalyticsDestroyGained(int count, const std::string& reason);
    void Store_AnalyticsChangeGained(int count, const std::string& reason);
    void Store_AnalyticsUndoGained(int count, const std::string& reason);
    void Store_AddCard(HeroId hero, int count);
    // The ways a special offer is paid, as the offer names them.
    enum class OfferPriceType { RewardedVideo, Crystals, Currency, Other };
    void SpecialOffers_Claimed(int itemIndex, int price, OfferPriceType priceType, int64_t secondsLeft);

    // ---- Game page, boosters and board ----
    void SideMenuManager_OnOpening(SideMenuID id);
    void PopupManager_OnOpen(PopupID id);
    void ConspopPopupShown(const std::string& consumableType);
    void AdditionalChestPopupOpened();
    void DialogExpended_CancelClicked(const std::string& type);
    void AdditionalReward_Cancelled();
    void SubscribeOnAdditionalChest(const std::string& place);
    void GlobalChestOpened(const std::string& type, const std::string& place);
    // The dealer's rewards by name ("EasyMatching", "HighLevel").
    void GamePageBoosterStart(const std::string& type);
    void GamePageMentorDealerShowed(const std::string& type);
    void GamePageMentorDealerClicked(const std::string& type);
    void DealerOnWindowClicked(const std::string& type);
    void GamePageSpecialOfferWindowShowed(const std::string& type);
    // "gmpage_bilding_created": a merge made a building above level 10.
    void GamePageHighBuildingCreated(int level, uint64_t score);
    // A merged piece reached level: the first level-up of a game only takes the board's
    // highest level as the best so far; later ones above the best raise the level-progress
    // attribution event (with "Level") and become the best.
    void ProgressLevelUp(int level);

    // ---- Game over and results ----
    void GameOverPopupOpened();
    void GameOverPopupRetryClicked();
    void GameOverPopupContinueClicked();
    void GameOverPopupEaseDown();
    void GameOverPopupEaseUp();
    // "restart_gmover_popup_shown": the results window opened, why ("restart" or
    // "gameOver"), the score, the highest level reached and left on the board.
    void GameOverWindowOpened(const std::string& reason, uint64_t score, int maxLevel, int maxLevelOnBoard);
    void NewHighLevelBuildingWindowOpened(int level);
    void NewHighLevelBuildingShared(int level);
    void HeroUnlockPopupOpened(const std::string& hero);
    void ShareHeroButtonClicked(const std::string& hero);

    // ---- Store screens and hero cards ----
    void StoreChestContentInfoShowed(ChestType type);
    // The hero by its id's name ("Hero03").
    void StoreFreeHeroCardCollected(const std::string& heroName, int count);
    void StoreHeroCardBought(const std::string& heroName, int count, int cost);

    // ---- Missions ----
    void Missions_Granted(const MissionReport* mission);
    void Missions_Completed(const MissionReport& mission);
    void Missions_Claimed(const MissionReport& mission, int slot);
    void MissionChanged(const MissionReport& mission);
    void Missions_SpecialRewardAvailable(int index, ChestType reward);
    void Missions_SpecialRewardClaimed(int index, ChestType reward);

    // ---- Heroes and buildings ----
    void WindowManager_OnOpenWindow(WindowID id);
    void WindowManager_OnClose(WindowID id);
    void HeroUpgraded(HeroId heroId);
    void MovedToStoreFromHeroesWindow(const std::string& reason);
    void OnHeroEquipped(HeroId name);
    void OnHeroUnEquipped(HeroId name);
    // "buildings_upgraded": the building's level (10 upwards) and its new upgrade level.
    void BuildingsUpgraded(int level, int newLevel);
    void BuildingsDescriptionOpened();

    // ---- Tournament and league ----
    // "global_league_end" when the tournament's result is claimed: "type" "time" when the
    // day's score is below the league's promotion score, else "Immediate"; "result" "win"
    // for ranks up to 6, else "lose"; the score, the rank as "position", the launch and the
    // games since the tutorial, and the player's league, prestige and member flag.
    void GlobalTournamentClaimed(uint32_t rank);
    void OnPrestigeReseted();
    // "tournament_wechat_login_success" with "id" only: the salted SHA-256 of the social id
    // (the salt drawn once per install and kept in the preferences). No other detail of the
    // profile leaves the device. Then the social-login attribution event.
    void OnWeChatLoginSuccess(const UserInfoModel& userInfo);
    void OnWeChatLoginFailed(const std::string& reason);
    // The salted digest that stands for a social id in analytics.
    static std::string HashedUserId(const std::string& id);
    // The preference that keeps the salt.
    static constexpr const char* SaltPreference = "AnalyticsIdSalt";

    // ---- Menus, settings and permissions ----
    void MenuManager_OnOpenMenu(MenuID id);
    void MenuManager_OnCloseMenu(MenuID id);
    // The main menu's switches: "action" "off" when the switch was turned off.
    void UIMain_SoundToggled(bool toggle);
    void UIMain_MusicToggled(bool toggle);
    void UIMain_MentorToggled(bool toggle);
    void UIMain_AchievementButtonPressed();
    void UIMain_ClearDataSuccess();
    void UIMain_LanguageButtonPressed();
    void OnLanguageChanged(const std::string& language);
    void UILanguage_LanguageUnsupported(const std::string& language);
    void TutorialWindowOpened();
    void UIRateMe_HighRated();
    void UIRateMe_LowRated();
    void NativeRateWindowShowed();
    void NotificatePositiveClicked();
    void NotificateNegativeClicked();
    void GameService_AchievementUnlocked(const std::string& achievementId);

    // ---- Rewards and guided flows ----
    void DailyRewardPopupShown(const std::string& reason);
    // "type" and "count" are the day's reward kinds and counts joined by "|".
    void DailyRewardClaimed(int currentIndex, const std::vector<std::string>& type,
                            const std::vector<int>& count);
    void RoulettePopupShown(const std::string& reason);
    void RouletteRewardClaimed(const std::string& type, int count, float chance, const std::string& reason);
    void MovieRewardClaimed(const std::string& type, int count, const std::string& rarity);
    void PushEventStart(const std::string& pushId);
    void PushEventStep(const std::string& pushId, int step);
    void PushEventFinish(const std::string& pushId);

    // ---- Advertising ----
    void GlobalAdsInterstitialShown();
    void GlobalAdsVideoRewardSuccess(const std::string& itemType);
    void GlobalAdsVideoRewardDismiss(const std::string& itemType, const std::string& reason);

    // ---- Onboarding ----
    void TutorialStarted();
    // "onboarding_tutorial_step" with "step_number", and the step to the first back end.
    void TutorialStepComplete(int step);
    // Stops the tutorial's own listening, "onboarding_tutorial_finish", step -2.
    void TutorialFinish();
    void OnTutorialGameStepComplete(int steps);
    void OnTutorialWindowOpened(WindowID windowId);
    void TutorialNotSpectatedWindowOpened(const std::string& name);
    void OnTutorialWindowClosed(WindowID windowId);
    // The settings window's sound or music switch: "action" "on" when on after the change.
    void TutorialSoundChanged(bool toggle);
    void TutorialMusicChanged(bool toggle);
    void TutorialLanguageChanged(const std::string& language);
    void TutorialNotificateMePositive();
    void TutorialNotificateMeNegative();
    // "tutorial_analytics_with_time": the real seconds since start and since the last such
    // report (two decimals).
    void SendTutorialTimeInfo(const std::string& type);

    // ---- Reports nothing in the game triggers ----
    void DeepLinkOpened(const std::string& deepLink);
    void UIMain_FacebookButtonPressed();
    void UIMain_GameCenterButtonPressed();

    // ---- Membership windows ----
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

    // ---- Attribution ----
    // An interstitial shown, clicked and closed; the video-ads popup asked for, a rewarded
    // video clicked and watched to the end (with "placement"); the social login; the board's
    // level progress and a hero's level.
    void ITStart();
    void ITClick();
    void ITFinish();
    void RVStart();
    void RVClick();
    void RVFinish(const std::string& placement);
    void FBLogin();
    void ProgressCharLevelUp(const std::string& characterName, int level);
    // The token of an attribution event by its operation's name ("ITStart", "ProgressLevelUp"
    // …), from the asset; none when the asset lacks it.
    std::optional<std::string> Token(const std::string& operation);
    static constexpr const char* TokensAsset = "AnalyticsAttribution";

    // What was sent since the start of the run, oldest first.
    const std::vector<Report>& Sent() const { return sent_; }
    // The launches counted so far.
    int32_t SessionNumber() { return Data().SessionNumber; }
    // Whether the tutorial's own handlers are listening.
    bool ListensToTheTutorial() const { return tutorialHandlers_; }

private:
    friend class Marvolt::Manager<AnalyticsCollector, AnalyticsData>;
    AnalyticsCollector();

    // Clears the shared dictionary, puts params in, sends it.
    void Send(const std::string& name, Params params);
    // An event without parameters.
    void Send(const std::string& name) { SendCustomEvent(name, nullptr); }
    void Attribution(const std::string& operation,
                     const std::vector<std::pair<std::string, std::string>>& callback);
    // Runs one back end's part of a report; a failure is an error line.
    template <class F> void AtTheEdge(const char* backEnd, const std::string& what, F&& call);
    void Loading_Started();
    void Loading_Complete();
    void SubscribeTutorialHandlers();
    void UnsubscribeTutorialHandlers();
    void Unsubscribe();

    std::unique_ptr<AnalyticsLog> log_;
    std::unique_ptr<DevToDevAnalytics> DevToDevAnalytics_;
    std::unique_ptr<BaseAnalytics> YandexAnalytics_;
    Params _eventParam;
    std::vector<Report> sent_;
    std::optional<std::map<std::string, std::string>> tokens_;
    bool initialized_ = false;
    bool subscribed_ = false;
    bool tutorialHandlers_ = false;
    // When the current game started, on the game clock (no report reads it).
    Marvolt::TimeManager::DateTime _sessionStartedTime{};
    // Real seconds since start at the last tutorial timing report.
    float _lastCheckedActionTime = 0;
    // When loading started, on the game clock and on the device clock.
    Marvolt::TimeManager::DateTime _startLoadingTime{};
    Marvolt::TimeManager::DateTime startLoadingDeviceTime_{};
    // The best level reported in this game; -1 until the game's first level-up.
    int32_t _maxLevel = -1;
    // The owner of the tutorial's handlers (the permanent ones are owned by the collector).
    const char tutorialOwner_ = 0;
    struct Subscriptions;
    std::unique_ptr<Subscriptions> subscriptions_;
};

} // namespace Services
