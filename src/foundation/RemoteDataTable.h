#pragma once
// Every tunable value of the game, in the order it is read from the remote settings:
// X(field, remote key, type, built-in default). RemoteData declares and reads its fields from
// this table; the defaults that name a private field of RemoteData take that field's value.

#include <string>

#define MARVOLT_REMOTE_DATA_TABLE(X)                                                                         \
    X(countVideoForUseDestroy, "countVideoForUseDestroy", int, 5)                                            \
    X(countVideoForUseChange, "countVideoForUseChange", int, 5)                                              \
    X(countVideoForUseShuffle, "countVideoForUseShuffle", int, 10)                                           \
    X(countStepsForDealerShowing, "countStepsForDealerShowing", int, 60)                                     \
    X(timeOfEasyMatchingFromDealer, "timeOfEasyMatchingFromDealer", int, 60)                                 \
    X(countVideoForUseUndo, "countVideoForUseUndo", int, 3)                                                  \
    X(delayForAwakeBoardAnim, "delayForAwakeBoardAnim", int, 10)                                             \
    X(middleChestCostHard, "middleChestHardCost", int, 25)                                                   \
    X(highChestCostHard, "highChestHardCost", int, 75)                                                       \
    X(legendaryChestCostHard, "legendaryChestHardCost", int, 320)                                            \
    X(destroyCost1, "destroy1Cost", int, 350)                                                                \
    X(destroyCost3, "destroy3Cost", int, 950)                                                                \
    X(destroyCost10, "destroy10Cost", int, 2400)                                                             \
    X(changeCost1, "changeCost", int, 350)                                                                   \
    X(changeCost3, "change3Cost", int, 950)                                                                  \
    X(changeCost10, "change10Cost", int, 2400)                                                               \
    X(shuffleCost1, "shuffle1Cost", int, 160)                                                                \
    X(shuffleCost3, "shuffle3Cost", int, 450)                                                                \
    X(shuffleCost10, "shuffle10Cost", int, 1200)                                                             \
    X(undoCost1, "undo1Cost", int, 160)                                                                      \
    X(undoCost3, "undo3Cost", int, 450)                                                                      \
    X(undoCost10, "undo10Cost", int, 1200)                                                                   \
    X(hardCountPack1, "hardPack1Count", int, 80)                                                             \
    X(hardCountPack2, "hardPack2Count", int, 500)                                                            \
    X(hardCountPack3, "hardPack3Count", int, 1200)                                                           \
    X(hardCountPack4, "hardPack4Count", int, 2500)                                                           \
    X(hardCountPack5, "hardPack5Count", int, 6500)                                                           \
    X(hardCountPack6, "hardPack6Count", int, 14000)                                                          \
    X(starterPackDuration, "starterPackDuration", int, 48)                                                   \
    X(specialOffersDelay, "specialOffersDelay", float, 15.0f)                                                \
    X(specialOffersBigDelay, "specialOffersBigDelay", float, 259200.0f)                                      \
    X(freeGiftDelay, "freeGiftDelay", float, 0.083333336f)                                                   \
    X(changeFreeGiftDelay, "changeFreeGiftDelay", float, 0.083333336f)                                       \
    X(securityHelperSecretKey, "securityHelperSecretKey", std::string, std::string())                        \
    X(cheatsEnabled, "cheatsEnabled", bool, false)                                                           \
    X(missionHardGrantCooldown, "missionHardGrantCooldown", int, 4)                                          \
    X(missionNormalGrantCooldown, "missionNormalGrantCooldown", int, 2)                                      \
    X(missionEasyGrantCooldown, "missionEasyGrantCooldown", float, 2.0f)                                     \
    X(missionChangeCooldown, "missionChangeCooldown", int, 3)                                                \
    X(missionSpecialGrantCooldown, "missionSpecialGrantCooldown", int, 4)                                    \
    X(InterstitialDelay, "interstialDelay", float, 0.05f)                                                    \
    X(InterstitialDelayAfterStart, "interstialDelayAfterStart", float, 0.008333334f)                         \
    X(MissionResetTimeForAds, "missionResetAdsTime", float, 30.0f)                                           \
    X(TournamentLength, "TournamentLength", int, 24)                                                         \
    X(HardCountFirstGroup, "HardCountFirstGroup", int, 5)                                                    \
    X(HardCountSecondGroup, "HardCountSecondGroup", int, 3)                                                  \
    X(HardCountThirdGroup, "HardCountThirdGroup", int, 0)                                                    \
    X(SoftCountFirstGroup, "SoftCountFirstGroup", int, 1500)                                                 \
    X(SoftCountSecondGroup, "SoftCountSecondGroup", int, 900)                                                \
    X(SoftCountThirdGroup, "SoftCountThirdGroup", int, 450)                                                  \
    X(SoftCountForOneHard, "SoftCountForOneHard", int, 17)                                                   \
    X(BuildingUpdateMaxLevel, "BuildingMaxLevel", int, 11)                                                   \
    X(TenLevelBuildingFirstLevelSoft, "TenLevelBuildingFirstLevelSoft", int, 6)                              \
    X(BuildingsUpgradeCost, "BuildingsUpgradeCost", int, 68)                                                 \
    X(AllBuildingsCollectGemsCount, "AllBuildingsCollectGemsCount", int, 70)                                 \
    X(LevelBuldingToMissionComplete, "LevelBuldingToMissionComplete", int, 4)                                \
    X(TutorialNeedPositionUpCount, "TutorialNeedPositionUpCount", int, 3)                                    \
    X(SellHeroCardsTime, "SellHeroCardsTime", float, 12.0f)                                                  \
    X(SellCommonHeroPrice, "SellCommonHeroPrice", int, 2)                                                    \
    X(SellRareHeroPrice, "SellRareHeroPrice", int, 20)                                                       \
    X(SellEpicHeroPrice, "SellEpicHeroPrice", int, 1000)                                                     \
    X(SellCommonHeroCount, "SellCommonHeroCount", int, 50)                                                   \
    X(SellRareHeroCount, "SellRareHeroCount", int, 20)                                                       \
    X(SellEpicHeroCount, "SellEpicHeroCount", int, 10)                                                       \
    X(EasyStepsAfterTutorialCount, "EasyStepsAfterTutorialCount", int, 30)                                   \
    X(HardCountForReset, "HardCountForReset", int, 80)                                                       \
    X(ShowSubscribeProposeInStart, "ShowSubscribeProposeInStart", bool, _showSubscribeProposeInStart)        \
    X(ShowSubscribeProposeInGame, "ShowSubscribeProposeInGame", bool, _showSubscribeProposeInGame)           \
    X(ShowSpecialOffersPopup, "ShowSpecialOffersPopup", bool, _showSpecialOffersPopup)                       \
    X(CanShowInterstitial, "CanShowInterstitial", bool, _canShowInterstitial)                                \
    X(DealerShownDelay, "DealerShownDelay", int, 5)                                                          \
    X(SpinRouleteHardCost, "SpinRouleteHardCost", int, 10)                                                   \
    X(SpinRouleteAdsCount, "SpinRouleteAdsCount", int, 3)                                                    \
    X(SpinRouleteAdsRestoreTime, "SpinRouleteAdsRestoreTime", int, 4)                                        \
    X(CloseTutorialSubscribeDelay, "CloseTutorialSubscribeDelay", float, _closeTutorialSubscribeDelay)
