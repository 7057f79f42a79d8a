// The whole table of analytics reports, checked against a committed golden file
// (tests/data/analytics/EventTable.txt): for every report operation, the events and
// attribution tokens it sends, each parameter's key, kind and value in order, and the lines
// both back ends wrote to the analytics log (what each service would have been handed).
// BRICKMOOR_UPDATE_GOLDEN=1 writes the file anew from the table.

#include "services/AnalyticsCollector.h"

#include "board/SessionController.h"
#include "engine/Platform.h"
#include "missions/GameMissionAnswers.h"
#include "missions/HoldSteps.h"
#include "services/AnalyticsLog.h"
#include "services/SocialManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using Services::AnalyticsCollector;

namespace {

// BRICKMOOR_TEST_DATA has to be defined by the build as something a path can be made from. The
// same path is used for writing and for reading, so an update run changes the very file that later
// runs are checked against.
const std::filesystem::path kGolden =
    std::filesystem::path(BRICKMOOR_TEST_DATA) / "analytics" / "EventTable.txt";

// One line of the table: a label to print and the call to make. Nothing ties the two together, so
// whoever changes the call has to keep the label true to it.
struct Row {
    // Printed after "== " as the heading of the row's text, and so part of what is compared. Where
    // one operation has several rows, a suffix in brackets tells them apart in a failure message.
    const char* operation;
    // The collector comes in as an argument, so building the table sends nothing. Reports are made
    // only when the test runs the call, between its two counts of what was sent and logged.
    std::function<void(AnalyticsCollector&)> call;
};

// A mission's report as the missions make it.
const Services::MissionReport& AMission() {
    // Built on the first call and kept until the program ends, so the pointer handed to
    // Missions_Granted stays valid after that row, and the mission rows all report one and the
    // same mission. The arguments are fixed because whatever the reports take from them ends up in
    // the golden text.
    static const Services::MissionReport report =
        Missions::AnalyticsReport(Missions::HoldSteps(30, Missions::Difficulty::Normal));
    return report;
}

// Builds the rows in the order in which they are run and written. That order is part of the
// contract with the golden file, since row i is compared with golden row i. The calls also run one
// after another on one collector, so state that one row leaves behind is there for the next.
std::vector<Row> Table() {
    using A = AnalyticsCollector;
    using Price = AnalyticsCollector::OfferPriceType;
    // A new report needs a row here and a golden file written anew. A row put in the middle moves
    // each later row down by one, and until the file is updated those rows are compared with their
    // neighbours' text.
    return {
        // Session and application
        {"SessionController_SessionStarted",
         [](A& a) {
             a.SessionController_SessionStarted(12);
         }},
        {"GlobalSessionEnded",
         [](A& a) {
             a.GlobalSessionEnded();
         }},
        {"OnApplicationPaused",
         [](A& a) {
             a.OnApplicationPaused(true);
         }},
        {"OnApplicationQuit",
         [](A& a) {
             a.OnApplicationQuit();
         }},
        {"GlobalStepsComplete",
         [](A& a) {
             // Four different numbers, so that two arguments changing places would show in the
             // parameters that carry them. With equal numbers such a swap would leave the text
             // unchanged.
             a.GlobalStepsComplete(20, 1500, 3, 250);
         }},
        // Currencies, boosters and purchases
        {"Store_AnalyticsCoinsGain",
         [](A& a) {
             a.Store_AnalyticsCoinsGain(50, "DailyReward", AccrualType::Earned);
         }},
        {"Store_AnalyticsCrystalsGain",
         [](A& a) {
             a.Store_AnalyticsCrystalsGain(5, "Chest", AccrualType::Earned);
         }},
        {"GlobalSoftSpent",
         [](A& a) {
             a.GlobalSoftSpent("buyChange 1", 300);
         }},
        {"GlobalHardSpent",
         [](A& a) {
             a.GlobalHardSpent("X2GameOverRes", 10);
         }},
        {"GlobalConvertationShowed",
         [](A& a) {
             a.GlobalConvertationShowed();
         }},
        {"GlobalConvertationUsed",
         [](A& a) {
             // 1000 and 10 differ for the same reason: both are plain numbers, so the compiler
             // would not notice them being swapped, while the golden text would.
             a.GlobalConvertationUsed(1000, 10);
         }},
        {"Store_AnalyticsProductBought",
         [](A& a) {
             a.Store_AnalyticsProductBought("shuffle", 3, 900, "soft");
         }},
        {"Store_AnalyticsShuffleSpent",
         [](A& a) {
             a.Store_AnalyticsShuffleSpent();
         }},
        {"Store_AnalyticsDestroySpent",
         [](A& a) {
             a.Store_AnalyticsDestroySpent();
         }},
        {"Store_AnalyticsChangeSpent",
         [](A& a) {
             a.Store_AnalyticsChangeSpent();
         }},
        {"Store_AnalyticsUndoSpent",
         [](A& a) {
             a.Store_AnalyticsUndoSpent();
         }},
        {"Store_AnalyticsShuffleGained",
         [](A& a) {
             a.Store_AnalyticsShuffleGained(3, "store purchase");
         }},
        {"Store_AnalyticsDestroyGained",
         [](A& a) {
             a.Store_AnalyticsDestroyGained(3, "store purchase");
         }},
        {"Store_AnalyticsChangeGained",
         [](A& a) {
             a.Store_AnalyticsChangeGained(3, "store purchase");
         }},
        {"Store_AnalyticsUndoGained",
         [](A& a) {
             a.Store_AnalyticsUndoGained(2, "conspop gain");
         }},
        {"Store_AddCard",
         [](A& a) {
             a.Store_AddCard(HeroId::Hero03, 4);
         }},
        {"SpecialOffers_Claimed (video)",
         [](A& a) {
             // The four SpecialOffers_Claimed rows each pass another price type, so a branch on
             // the type shows up as its own row. Their other arguments differ as well, so a
             // difference between two of these rows does not come from the price type alone.
             a.SpecialOffers_Claimed(0, 0, Price::RewardedVideo, 3723);
         }},
        {"SpecialOffers_Claimed (crystals)",
         [](A& a) {
             a.SpecialOffers_Claimed(1, 40, Price::Crystals, 60);
         }},
        {"SpecialOffers_Claimed (currency)",
         [](A& a) {
             a.SpecialOffers_Claimed(2, 199, Price::Currency, 0);
         }},
        {"SpecialOffers_Claimed (other)",
         [](A& a) {
             a.SpecialOffers_Claimed(3, 5, Price::Other, 86400);
         }},
        // Game page, boosters and board
        {"SideMenuManager_OnOpening (1)",
         [](A& a) {
             // The identifier is given as a number through a cast, which compiles whether or not
             // an enumerator has that value. The number in the label and the one in the cast are
             // typed separately and must be changed together.
             a.SideMenuManager_OnOpening(static_cast<SideMenuID>(1));
         }},
        {"SideMenuManager_OnOpening (2)",
         [](A& a) {
             a.SideMenuManager_OnOpening(static_cast<SideMenuID>(2));
         }},
        {"SideMenuManager_OnOpening (3)",
         [](A& a) {
             a.SideMenuManager_OnOpening(static_cast<SideMenuID>(3));
         }},
        {"SideMenuManager_OnOpening (4)",
         [](A& a) {
             a.SideMenuManager_OnOpening(static_cast<SideMenuID>(4));
         }},
        {"PopupManager_OnOpen (17)",
         [](A& a) {
             // The popups 17 to 21 are likewise given by number, one row each, so a popup that
             // reports nothing is recorded as such rather than left out.
             a.PopupManager_OnOpen(static_cast<PopupID>(17));
         }},
        {"PopupManager_OnOpen (18)",
         [](A& a) {
             a.PopupManager_OnOpen(static_cast<PopupID>(18));
         }},
        {"PopupManager_OnOpen (19)",
         [](A& a) {
             a.PopupManager_OnOpen(static_cast<PopupID>(19));
         }},
        {"PopupManager_OnOpen (20)",
         [](A& a) {
             a.PopupManager_OnOpen(static_cast<PopupID>(20));
         }},
        {"PopupManager_OnOpen (21)",
         [](A& a) {
             a.PopupManager_OnOpen(static_cast<PopupID>(21));
         }},
        {"DialogExpended_CancelClicked",
         [](A& a) {
             a.DialogExpended_CancelClicked("undo");
         }},
        {"AdditionalReward_Cancelled",
         [](A& a) {
             a.AdditionalReward_Cancelled();
         }},
        {"SubscribeOnAdditionalChest",
         [](A& a) {
             a.SubscribeOnAdditionalChest("Youtube");
         }},
        {"GlobalChestOpened",
         [](A& a) {
             a.GlobalChestOpened("Gold", "store");
         }},
        {"GamePageBoosterStart",
         [](A& a) {
             a.GamePageBoosterStart("EasyMatching");
         }},
        {"GamePageMentorDealerShowed",
         [](A& a) {
             a.GamePageMentorDealerShowed("HighLevel");
         }},
        {"GamePageMentorDealerClicked",
         [](A& a) {
             a.GamePageMentorDealerClicked("HighLevel");
         }},
        {"DealerOnWindowClicked",
         [](A& a) {
             a.DealerOnWindowClicked("EasyMatching");
         }},
        {"GamePageSpecialOfferWindowShowed",
         [](A& a) {
             a.GamePageSpecialOfferWindowShowed("OneTimeOffer Hand");
         }},
        {"GamePageHighBuildingCreated",
         [](A& a) {
             a.GamePageHighBuildingCreated(11, 123456);
         }},
        // Game over and results
        {"GameOverPopupOpened",
         [](A& a) {
             a.GameOverPopupOpened();
         }},
        {"GameOverPopupRetryClicked",
         [](A& a) {
             a.GameOverPopupRetryClicked();
         }},
        {"GameOverPopupContinueClicked",
         [](A& a) {
             a.GameOverPopupContinueClicked();
         }},
        {"GameOverPopupEaseDown",
         [](A& a) {
             a.GameOverPopupEaseDown();
         }},
        {"GameOverPopupEaseUp",
         [](A& a) {
             a.GameOverPopupEaseUp();
         }},
        {"GameOverWindowOpened",
         [](A& a) {
             // The three numbers are all different here too, which keeps their order visible in
             // the golden text.
             a.GameOverWindowOpened("gameOver", 98765, 14, 12);
         }},
        {"NewHighLevelBuildingWindowOpened",
         [](A& a) {
             a.NewHighLevelBuildingWindowOpened(15);
         }},
        {"NewHighLevelBuildingShared",
         [](A& a) {
             a.NewHighLevelBuildingShared(15);
         }},
        {"HeroUnlockPopupOpened",
         [](A& a) {
             a.HeroUnlockPopupOpened("Hero03");
         }},
        {"ShareHeroButtonClicked",
         [](A& a) {
             a.ShareHeroButtonClicked("Hero03");
         }},
        // Store screens and hero cards
        {"StoreChestContentInfoShowed",
         [](A& a) {
             a.StoreChestContentInfoShowed(ChestType::Legendary);
         }},
        {"StoreFreeHeroCardCollected",
         [](A& a) {
             a.StoreFreeHeroCardCollected("Hero03", 1);
         }},
        {"StoreHeroCardBought",
         [](A& a) {
             a.StoreHeroCardBought("Hero03", 1, 120);
         }},
        // Missions
        {"Missions_Granted",
         [](A& a) {
             // This report takes the mission by pointer, while the completed, claimed and changed
             // reports below take it by reference. That is why only this one has a second row for
             // the case without a mission.
             a.Missions_Granted(&AMission());
         }},
        {"Missions_Granted (none)",
         [](A& a) {
             // Records what is sent when there is no mission. The collector has to get through a
             // null pointer here, otherwise the test never reaches the rows that follow.
             a.Missions_Granted(nullptr);
         }},
        {"Missions_Completed",
         [](A& a) {
             a.Missions_Completed(AMission());
         }},
        {"Missions_Claimed",
         [](A& a) {
             a.Missions_Claimed(AMission(), 1);
         }},
        {"MissionChanged",
         [](A& a) {
             a.MissionChanged(AMission());
         }},
        {"Missions_SpecialRewardAvailable",
         [](A& a) {
             a.Missions_SpecialRewardAvailable(0, ChestType::Box);
         }},
        {"Missions_SpecialRewardClaimed",
         [](A& a) {
             a.Missions_SpecialRewardClaimed(2, ChestType::Gold);
         }},
        // Windows, heroes and buildings
        {"WindowManager_OnOpenWindow (3)",
         [](A& a) {
             // Here the windows are named by enumerator, so the compiler checks that they exist.
             // The number in the label is only text: if the enumerators were renumbered, the call
             // would follow and the label would not.
             a.WindowManager_OnOpenWindow(WindowID::HeroChoose);
         }},
        {"WindowManager_OnOpenWindow (5)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::HeroMenu);
         }},
        {"WindowManager_OnOpenWindow (6)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::RateMe);
         }},
        {"WindowManager_OnOpenWindow (8)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::TournamentCurrentInfo);
         }},
        {"WindowManager_OnOpenWindow (11)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::Buildings);
         }},
        {"WindowManager_OnOpenWindow (12)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::LeagueDescription);
         }},
        {"WindowManager_OnOpenWindow (15)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::ResetWindow);
         }},
        {"WindowManager_OnOpenWindow (16)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::MovieWindow);
         }},
        {"WindowManager_OnOpenWindow (25)",
         [](A& a) {
             a.WindowManager_OnOpenWindow(WindowID::NotificateMe);
         }},
        {"WindowManager_OnOpenWindow (1)",
         [](A& a) {
             // Window 1 stands last among the opening rows. The rows need not be in numeric order,
             // but moving one changes the positions that the comparison goes by.
             a.WindowManager_OnOpenWindow(WindowID::Languages);
         }},
        {"WindowManager_OnClose (6)",
         [](A& a) {
             a.WindowManager_OnClose(WindowID::RateMe);
         }},
        {"WindowManager_OnClose (25)",
         [](A& a) {
             a.WindowManager_OnClose(WindowID::NotificateMe);
         }},
        {"WindowManager_OnClose (8)",
         [](A& a) {
             a.WindowManager_OnClose(WindowID::TournamentCurrentInfo);
         }},
        {"HeroUpgraded",
         [](A& a) {
             a.HeroUpgraded(HeroId::Hero03);
         }},
        {"MovedToStoreFromHeroesWindow",
         [](A& a) {
             a.MovedToStoreFromHeroesWindow("ToChests");
         }},
        {"OnHeroEquipped",
         [](A& a) {
             a.OnHeroEquipped(HeroId::Hero03);
         }},
        {"OnHeroUnEquipped",
         [](A& a) {
             a.OnHeroUnEquipped(HeroId::Hero03);
         }},
        {"BuildingsUpgraded",
         [](A& a) {
             a.BuildingsUpgraded(12, 3);
         }},
        {"BuildingsDescriptionOpened",
         [](A& a) {
             a.BuildingsDescriptionOpened();
         }},
        // Tournament and league
        {"GlobalTournamentClaimed (6)",
         [](A& a) {
             // Two neighbouring values, 6 here and 7 in the next row, so that any difference in
             // how the collector treats them stands side by side in the golden file.
             a.GlobalTournamentClaimed(6);
         }},
        {"GlobalTournamentClaimed (7)",
         [](A& a) {
             a.GlobalTournamentClaimed(7);
         }},
        {"OnPrestigeReseted",
         [](A& a) {
             a.OnPrestigeReseted();
         }},
        {"OnWeChatLoginFailed",
         [](A& a) {
             a.OnWeChatLoginFailed("WeChatNotInstalled");
         }},
        // Menus, settings and permissions
        {"MenuManager_OnOpenMenu (2)",
         [](A& a) {
             a.MenuManager_OnOpenMenu(static_cast<MenuID>(2));
         }},
        {"MenuManager_OnOpenMenu (3)",
         [](A& a) {
             a.MenuManager_OnOpenMenu(static_cast<MenuID>(3));
         }},
        {"MenuManager_OnCloseMenu",
         [](A& a) {
             // The label carries no number, unlike those of the opening rows above, although the
             // call closes the same menu 2 that the first of them opens.
             a.MenuManager_OnCloseMenu(static_cast<MenuID>(2));
         }},
        {"UIMain_SoundToggled",
         [](A& a) {
             a.UIMain_SoundToggled(true);
         }},
        {"UIMain_MusicToggled",
         [](A& a) {
             a.UIMain_MusicToggled(false);
         }},
        {"UIMain_MentorToggled",
         [](A& a) {
             a.UIMain_MentorToggled(true);
         }},
        {"UIMain_AchievementButtonPressed",
         [](A& a) {
             a.UIMain_AchievementButtonPressed();
         }},
        {"UIMain_ClearDataSuccess",
         [](A& a) {
             a.UIMain_ClearDataSuccess();
         }},
        {"UIMain_LanguageButtonPressed",
         [](A& a) {
             a.UIMain_LanguageButtonPressed();
         }},
        {"OnLanguageChanged",
         [](A& a) {
             a.OnLanguageChanged("Russian");
         }},
        {"UILanguage_LanguageUnsupported",
         [](A& a) {
             a.UILanguage_LanguageUnsupported("Korean");
         }},
        {"TutorialWindowOpened",
         [](A& a) {
             a.TutorialWindowOpened();
         }},
        {"UIRateMe_HighRated",
         [](A& a) {
             a.UIRateMe_HighRated();
         }},
        {"UIRateMe_LowRated",
         [](A& a) {
             a.UIRateMe_LowRated();
         }},
        {"NativeRateWindowShowed",
         [](A& a) {
             a.NativeRateWindowShowed();
         }},
        {"NotificatePositiveClicked",
         [](A& a) {
             a.NotificatePositiveClicked();
         }},
        {"NotificateNegativeClicked",
         [](A& a) {
             a.NotificateNegativeClicked();
         }},
        {"GameService_AchievementUnlocked",
         [](A& a) {
             a.GameService_AchievementUnlocked("CgkI_first_building");
         }},
        // Rewards and guided flows
        {"DailyRewardPopupShown",
         [](A& a) {
             a.DailyRewardPopupShown("RewardGiven");
         }},
        {"DailyRewardClaimed",
         [](A& a) {
             // Two lists of equal length that run in step: "soft" stands at the same place as 500,
             // and "rareCards" at the same place as 2. Keep the lengths equal when adding an
             // entry.
             a.DailyRewardClaimed(3, {"soft", "rareCards"}, {500, 2});
         }},
        {"RoulettePopupShown",
         [](A& a) {
             a.RoulettePopupShown("playerOpen");
         }},
        {"RouletteRewardClaimed",
         [](A& a) {
             // 0.25 has an exact binary form, so its text in the golden file does not hang on how
             // a float is rounded. A value such as 0.1 has no such form.
             a.RouletteRewardClaimed("Coins", 200, 0.25f, "Ads");
         }},
        {"MovieRewardClaimed",
         [](A& a) {
             a.MovieRewardClaimed("Crystals", 5, "Rare");
         }},
        {"PushEventStart",
         [](A& a) {
             a.PushEventStart("PushToMovie");
         }},
        {"PushEventStep",
         [](A& a) {
             // The start, step and finish rows each name a different flow, so together they do not
             // play through one flow from beginning to end.
             a.PushEventStep("PushToLeaderBoard", 3);
         }},
        {"PushEventFinish",
         [](A& a) {
             a.PushEventFinish("PushToMissions");
         }},
        // Advertising
        {"GlobalAdsInterstitialShown",
         [](A& a) {
             a.GlobalAdsInterstitialShown();
         }},
        {"GlobalAdsVideoRewardSuccess",
         [](A& a) {
             a.GlobalAdsVideoRewardSuccess("X2GameOverRes");
         }},
        {"GlobalAdsVideoRewardDismiss",
         [](A& a) {
             a.GlobalAdsVideoRewardDismiss("FreeGift", "User skipped");
         }},
        // Onboarding
        {"TutorialStarted",
         [](A& a) {
             a.TutorialStarted();
         }},
        {"TutorialStepComplete",
         [](A& a) {
             a.TutorialStepComplete(4);
         }},
        {"OnTutorialGameStepComplete",
         [](A& a) {
             a.OnTutorialGameStepComplete(7);
         }},
        {"OnTutorialWindowOpened (8)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::TournamentCurrentInfo);
         }},
        {"OnTutorialWindowOpened (12)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::LeagueDescription);
         }},
        {"OnTutorialWindowOpened (13)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::Tutorial);
         }},
        {"OnTutorialWindowOpened (14)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::SettingsWindow);
         }},
        {"OnTutorialWindowOpened (25)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::NotificateMe);
         }},
        {"OnTutorialWindowOpened (3)",
         [](A& a) {
             a.OnTutorialWindowOpened(WindowID::HeroChoose);
         }},
        {"OnTutorialWindowClosed (8)",
         [](A& a) {
             // The closing rows take the same windows as the opening rows above, apart from window
             // 13.
             a.OnTutorialWindowClosed(WindowID::TournamentCurrentInfo);
         }},
        {"OnTutorialWindowClosed (12)",
         [](A& a) {
             a.OnTutorialWindowClosed(WindowID::LeagueDescription);
         }},
        {"OnTutorialWindowClosed (14)",
         [](A& a) {
             a.OnTutorialWindowClosed(WindowID::SettingsWindow);
         }},
        {"OnTutorialWindowClosed (25)",
         [](A& a) {
             a.OnTutorialWindowClosed(WindowID::NotificateMe);
         }},
        {"OnTutorialWindowClosed (3)",
         [](A& a) {
             a.OnTutorialWindowClosed(WindowID::HeroChoose);
         }},
        {"TutorialSoundChanged",
         [](A& a) {
             a.TutorialSoundChanged(true);
         }},
        {"TutorialMusicChanged",
         [](A& a) {
             a.TutorialMusicChanged(false);
         }},
        {"TutorialLanguageChanged",
         [](A& a) {
             a.TutorialLanguageChanged("English");
         }},
        {"TutorialNotificateMePositive",
         [](A& a) {
             a.TutorialNotificateMePositive();
         }},
        {"TutorialNotificateMeNegative",
         [](A& a) {
             a.TutorialNotificateMeNegative();
         }},
        {"SendTutorialTimeInfo",
         [](A& a) {
             a.SendTutorialTimeInfo("FirstTimeLaunch");
         }},
        {"TutorialFinish",
         [](A& a) {
             a.TutorialFinish();
         }},
        // Reports nothing in the game triggers
        {"DeepLinkOpened",
         [](A& a) {
             a.DeepLinkOpened("brickmoor://store");
         }},
        {"UIMain_FacebookButtonPressed",
         [](A& a) {
             a.UIMain_FacebookButtonPressed();
         }},
        {"UIMain_GameCenterButtonPressed",
         [](A& a) {
             a.UIMain_GameCenterButtonPressed();
         }},
        // Membership windows
        {"OnSubscriptionWindowShowed",
         [](A& a) {
             a.OnSubscriptionWindowShowed("menu_button", WindowID::MembershipPropose);
         }},
        // Attribution
        {"ITStart",
         [](A& a) {
             a.ITStart();
         }},
        {"ITClick",
         [](A& a) {
             a.ITClick();
         }},
        {"ITFinish",
         [](A& a) {
             a.ITFinish();
         }},
        {"RVStart",
         [](A& a) {
             a.RVStart();
         }},
        {"RVClick",
         [](A& a) {
             a.RVClick();
         }},
        {"RVFinish",
         [](A& a) {
             a.RVFinish("FreeGift");
         }},
        {"FBLogin",
         [](A& a) {
             a.FBLogin();
         }},
        {"ProgressCharLevelUp",
         [](A& a) {
             a.ProgressCharLevelUp("Hero03", 2);
         }},
        // The typed reports to the first back end
        {"LevelUp",
         [](A& a) {
             // Three pairs of a name and a number, again with three different numbers, so that a
             // value landing under the wrong name would be seen.
             a.LevelUp(3, {{"soft", 100}, {"hard", 5}, {"unlocked heroes", 2}});
         }},
        {"CurrencyAccrual",
         [](A& a) {
             a.CurrencyAccrual(900, "coin", AccrualType::Purchased);
         }},
        {"SocialNetworkPost",
         [](A& a) {
             // The last row. Its text in the golden file has no heading after it, so the splitting
             // loop in the test ends it at the end of the file.
             a.SocialNetworkPost("NewHero Hero03");
         }},
    };
}

// Reads the whole log afresh on each call and returns its lines in file order. The test calls it
// before and after a report and takes the lines past the old count as that report's own. This
// works only while the log is appended to: if it were cut short or rewritten in between, the
// counts would no longer match up.
std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    // If the file does not exist yet, the stream fails to open, the loop below reads nothing and
    // the result is empty. That gives a count of 0, which is the right starting point for a log
    // not yet written. The file name comes from the log class itself, so the two cannot drift
    // apart.
    std::ifstream in(std::filesystem::path(engine::Platform::persistentDataPath()) /
                     Services::AnalyticsLog::FileName);
    // Empty lines are kept as lines, and so is a last line without a line break, so the count
    // covers whatever is in the file.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Adds nothing to the engine fixture; it gives the suite a name of its own.
class AnalyticsEventTableTest : public testing_support::EngineFixture {};

// Runs the rows in order, turns what each one sent and logged into a block of text, writes the
// golden file if asked to, then splits that file back into blocks and compares them by position.
TEST_F(AnalyticsEventTableTest, EveryReportSendsItsEventsKeysAndKindsAsTheGoldenFileHasThem) {
    AnalyticsCollector& analytics = AnalyticsCollector::Instance();
    // Done before the first counts are taken, so anything that starting up sends or logs belongs
    // to no row and stays out of the table.
    analytics.Initialize();
    // The game-session record made before the rows, so that its first creation is no row's.
    SessionController::Instance().Data();
    // Holds the text of all rows joined together and serves only to write the golden file. The
    // same blocks are kept singly in rowsOut for the comparison, so an update run writes exactly
    // what it then compares.
    std::ostringstream table;
    std::vector<std::string> rowsOut;
    // The vector that Table() returns is a temporary, but the range loop keeps it alive until the
    // last row is done, so the reference is valid throughout.
    for (const Row& row : Table()) {
        // The collector's list of sent reports is not emptied between rows, so its size now marks
        // where this row's reports begin. If it is 7 before the call and 9 after, entries 7 and 8
        // are this row's.
        const size_t sentBefore = analytics.Sent().size();
        // Must also be taken before the call. A line has to be in the file by the time the call
        // returns; one still held in a buffer would be counted under a later row or be missed.
        const size_t linesBefore = LogLines().size();
        row.call(analytics);
        std::ostringstream out;
        out << "== " << row.operation << "\n";
        const auto& sent = analytics.Sent();
        // Written only if neither a report nor a log line was added. It makes silence something
        // the golden file states, so an operation that starts to report, or stops, fails the
        // comparison.
        if (sent.size() == sentBefore && LogLines().size() == linesBefore)
            out << "sends nothing\n";
        // Events and attribution tokens go through the same list and are printed in the order they
        // were sent, so a change in that order is a difference too.
        for (size_t i = sentBefore; i < sent.size(); ++i) {
            const auto& report = sent[i];
            // The note on missing parameters rests on hasParams, not on the list being empty. An
            // event sent with an empty parameter list therefore reads differently from one sent
            // without any.
            out << (report.attribution ? "attribution " : "event ") << report.name
                << (report.hasParams ? "" : " (no parameters)") << "\n";
            // Parameters are printed in the order the report holds them. The kind is written
            // beside the value because the text alone may not show it: a 3 sent as a number and a
            // 3 sent as a string can look the same.
            for (const auto& [key, value] : report.params)
                out << "  \"" << key << "\" " << Services::KindName(value) << " " << Services::ToString(value)
                    << "\n";
        }
        // Read again after the call, since the copy counted earlier does not grow with the file.
        const auto lines = LogLines();
        for (size_t i = linesBefore; i < lines.size(); ++i)
            out << "  > " << lines[i] << "\n";
        rowsOut.push_back(out.str());
        table << out.str();
    }
    // Only the presence of the variable counts, not its value: setting it to 0 also rewrites the
    // file. Writing comes before reading, so an update run goes on to compare the table with the
    // file just written.
    if (std::getenv("BRICKMOOR_UPDATE_GOLDEN")) {
        // Lets the file be written even when the folder is not there yet; an existing folder is
        // left as it is.
        std::filesystem::create_directories(kGolden.parent_path());
        // The stream is a temporary that is closed at the end of this statement, so the text is on
        // file before the next stream opens it. Kept in a named variable, it could still hold
        // unwritten text at that point.
        std::ofstream(kGolden) << table.str();
    }
    std::ifstream in(kGolden);
    // Stops the test here, because without the file each row would be reported as missing and hide
    // the real cause.
    ASSERT_TRUE(in) << "no golden file " << kGolden;
    std::stringstream golden;
    golden << in.rdbuf();
    // Compared row by row, so that a failure names the operation.
    std::vector<std::string> goldenRows;
    const std::string text = golden.str();
    // Cuts the text at each heading that begins a line. For "== A\nx\n== B\n", 12 characters long,
    // the first search finds the line break at 6, so the first block is characters 0 to 6 and the
    // next starts at 7. The second search finds nothing, and the block runs to 12. An empty file
    // gives no blocks.
    for (size_t at = 0; at < text.size();) {
        // The line break is part of the pattern, so "== " inside a line does not start a block.
        size_t next = text.find("\n== ", at + 1);
        // The one added puts the line break at the end of the block before it, where the row's own
        // text has it too. Without that, no block but the last would match.
        next = next == std::string::npos ? text.size() : next + 1;
        goldenRows.push_back(text.substr(at, next - at));
        at = next;
    }
    // Goes over the rows of the table, using checks that do not end the test, so a single run
    // lists all rows that differ.
    for (size_t i = 0; i < rowsOut.size(); ++i) {
        // Rows beyond the end of the golden file are reported with their full text, and skipping
        // the rest of the step avoids reading past the end of goldenRows.
        if (i >= goldenRows.size()) {
            ADD_FAILURE() << "not in the golden file:\n" << rowsOut[i];
            continue;
        }
        EXPECT_EQ(rowsOut[i], goldenRows[i]);
    }
    // The loop above does not look at golden rows past the end of the table. With 3 rows against 4
    // in the file, the first 3 may all match, and only this check shows the one left over.
    EXPECT_EQ(rowsOut.size(), goldenRows.size()) << "rows of the table against rows of the golden file";
}

} // namespace
