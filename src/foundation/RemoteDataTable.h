#pragma once
// Every tunable value of the game, in the order it is read from the remote settings:
// X(field, remote key, type, built-in default, lowest, highest). RemoteData declares and reads
// its fields from this table; the defaults that name a private field of RemoteData take that
// field's value. A number outside its lowest and highest (a negative price or count, a count
// beyond what the wallets can hold, a cooldown of years) falls back to the default with a
// warning; switches and texts have no range (0, 0). Bounds by name are RemoteDataRange's.

#include <string>

namespace Marvolt::RemoteDataRange {

// The most a count or price may be: wallets and counters are 32-bit and add such amounts up.
inline constexpr int Many = 1'000'000;
inline constexpr int Day = 24 * 60 * 60;      // seconds
inline constexpr int Year = 365 * 24;         // hours
inline constexpr int YearMinutes = Year * 60; // minutes
inline constexpr int YearSeconds = YearMinutes * 60;

} // namespace Marvolt::RemoteDataRange

#define MARVOLT_REMOTE_DATA_TABLE(X)                                                                         \
    X(countVideoForUseDestroy, "countVideoForUseDestroy", int, 5, 0, Many)                                   \
    X(countVideoForUseChange, "countVideoForUseChange", int, 5, 0, Many)                                     \
    X(countVideoForUseShuffle, "countVideoForUseShuffle", int, 10, 0, Many)                                  \
    X(countStepsForDealerShowing, "countStepsForDealerShowing", int, 60, 1, Many)                            \
    X(timeOfEasyMatchingFromDealer, "timeOfEasyMatchingFromDealer", int, 60, 0, Day)                         \
    X(countVideoForUseUndo, "countVideoForUseUndo", int, 3, 0, Many)                                         \
    X(delayForAwakeBoardAnim, "delayForAwakeBoardAnim", int, 10, 0, Day)                                     \
    X(middleChestCostHard, "middleChestHardCost", int, 25, 0, Many)                                          \
    X(highChestCostHard, "highChestHardCost", int, 75, 0, Many)                                              \
    X(legendaryChestCostHard, "legendaryChestHardCost", int, 320, 0, Many)                                   \
    X(destroyCost1, "destroy1Cost", int, 350, 0, Many)                                                       \
    X(destroyCost3, "destroy3Cost", int, 950, 0, Many)                                                       \
    X(destroyCost10, "destroy10Cost", int, 2400, 0, Many)                                                    \
    X(changeCost1, "changeCost", int, 350, 0, Many)                                                          \
    X(changeCost3, "change3Cost", int, 950, 0, Many)                                                         \
    X(changeCost10, "change10Cost", int, 2400, 0, Many)                                                      \
    X(shuffleCost1, "shuffle1Cost", int, 160, 0, Many)                                                       \
    X(shuffleCost3, "shuffle3Cost", int, 450, 0, Many)                                                       \
    X(shuffleCost10, "shuffle10Cost", int, 1200, 0, Many)                                                    \
    X(undoCost1, "undo1Cost", int, 160, 0, Many)                                                             \
    X(undoCost3, "undo3Cost", int, 450, 0, Many)                                                             \
    X(undoCost10, "undo10Cost", int, 1200, 0, Many)                                                          \
    X(hardCountPack1, "hardPack1Count", int, 80, 0, Many)                                                    \
    X(hardCountPack2, "hardPack2Count", int, 500, 0, Many)                                                   \
    X(hardCountPack3, "hardPack3Count", int, 1200, 0, Many)                                                  \
    X(hardCountPack4, "hardPack4Count", int, 2500, 0, Many)                                                  \
    X(hardCountPack5, "hardPack5Count", int, 6500, 0, Many)                                                  \
    X(hardCountPack6, "hardPack6Count", int, 14000, 0, Many)                                                 \
    X(starterPackDuration, "starterPackDuration", int, 48, 0, Year)                                          \
    X(specialOffersDelay, "specialOffersDelay", float, 15.0f, 0, YearSeconds)                                \
    X(specialOffersBigDelay, "specialOffersBigDelay", float, 259200.0f, 0, YearSeconds)                      \
    X(freeGiftDelay, "freeGiftDelay", float, 0.083333336f, 0, Year)                                          \
    X(changeFreeGiftDelay, "changeFreeGiftDelay", float, 0.083333336f, 0, Year)                              \
    X(securityHelperSecretKey, "securityHelperSecretKey", std::string, std::string(), 0, 0)                  \
    X(cheatsEnabled, "cheatsEnabled", bool, false, 0, 0)                                                     \
    X(missionHardGrantCooldown, "missionHardGrantCooldown", int, 4, 0, Year)                                 \
    X(missionNormalGrantCooldown, "missionNormalGrantCooldown", int, 2, 0, Year)                             \
    X(missionEasyGrantCooldown, "missionEasyGrantCooldown", float, 2.0f, 0, Year)                            \
    X(missionChangeCooldown, "missionChangeCooldown", int, 3, 0, Year)                                       \
    X(missionSpecialGrantCooldown, "missionSpecialGrantCooldown", int, 4, 0, Year)                           \
    X(InterstitialDelay, "interstialDelay", float, 0.05f, 0, Year)                                           \
    X(InterstitialDelayAfterStart, "interstialDelayAfterStart", float, 0.008333334f, 0, Year)                \
    X(MissionResetTimeForAds, "missionResetAdsTime", float, 30.0f, 0, YearMinutes)                           \
    X(TournamentLength, "TournamentLength", int, 24, 1, Year)                                                \
    X(HardCountFirstGroup, "HardCountFirstGroup", int, 5, 0, Many)                                           \
    X(HardCountSecondGroup, "HardCountSecondGroup", int, 3, 0, Many)                                         \
    X(HardCountThirdGroup, "HardCountThirdGroup", int, 0, 0, Many)                                           \
    X(SoftCountFirstGroup, "SoftCountFirstGroup", int, 1500, 0, Many)                                        \
    X(SoftCountSecondGroup, "SoftCountSecondGroup", int, 900, 0, Many)                                       \
    X(SoftCountThirdGroup, "SoftCountThirdGroup", int, 450, 0, Many)                                         \
    X(SoftCountForOneHard, "SoftCountForOneHard", int, 17, 1, 1000)                                          \
    X(BuildingUpdateMaxLevel, "BuildingMaxLevel", int, 11, 0, 100)                                           \
    X(TenLevelBuildingFirstLevelSoft, "TenLevelBuildingFirstLevelSoft", int, 6, 0, Many)                     \
    X(BuildingsUpgradeCost, "BuildingsUpgradeCost", int, 68, 0, Many)                                        \
    X(AllBuildingsCollectGemsCount, "AllBuildingsCollectGemsCount", int, 70, 0, Many)                        \
    X(LevelBuldingToMissionComplete, "LevelBuldingToMissionComplete", int, 4, 0, 100)                        \
    X(TutorialNeedPositionUpCount, "TutorialNeedPositionUpCount", int, 3, 0, 100)                            \
    X(SellHeroCardsTime, "SellHeroCardsTime", float, 12.0f, 0, Year)                                         \
    X(SellCommonHeroPrice, "SellCommonHeroPrice", int, 2, 0, Many)                                           \
    X(SellRareHeroPrice, "SellRareHeroPrice", int, 20, 0, Many)                                              \
    X(SellEpicHeroPrice, "SellEpicHeroPrice", int, 1000, 0, Many)                                            \
    X(SellCommonHeroCount, "SellCommonHeroCount", int, 50, 0, Many)                                          \
    X(SellRareHeroCount, "SellRareHeroCount", int, 20, 0, Many)                                              \
    X(SellEpicHeroCount, "SellEpicHeroCount", int, 10, 0, Many)                                              \
    X(EasyStepsAfterTutorialCount, "EasyStepsAfterTutorialCount", int, 30, 0, Many)                          \
    X(HardCountForReset, "HardCountForReset", int, 80, 0, Many)                                              \
    X(ShowSubscribeProposeInStart, "ShowSubscribeProposeInStart", bool, _showSubscribeProposeInStart, 0, 0)  \
    X(ShowSubscribeProposeInGame, "ShowSubscribeProposeInGame", bool, _showSubscribeProposeInGame, 0, 0)     \
    X(ShowSpecialOffersPopup, "ShowSpecialOffersPopup", bool, _showSpecialOffersPopup, 0, 0)                 \
    X(CanShowInterstitial, "CanShowInterstitial", bool, _canShowInterstitial, 0, 0)                          \
    X(DealerShownDelay, "DealerShownDelay", int, 5, 0, Day)                                                  \
    X(SpinRouleteHardCost, "SpinRouleteHardCost", int, 10, 0, Many)                                          \
    X(SpinRouleteAdsCount, "SpinRouleteAdsCount", int, 3, 0, Many)                                           \
    X(SpinRouleteAdsRestoreTime, "SpinRouleteAdsRestoreTime", int, 4, 0, Year)                               \
    X(CloseTutorialSubscribeDelay, "CloseTutorialSubscribeDelay", float, _closeTutorialSubscribeDelay, 0,    \
      YearSeconds)
