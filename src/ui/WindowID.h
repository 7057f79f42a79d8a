#pragma once
// The ids of windows. A window template in the pool's window list is named exactly like its id,
// which is how a window is found before it has registered.

#include "ui/IdNames.h"

#include <string>

enum class WindowID : int {
    Unregistered = 0,
    Languages = 1,
    Credits = 2,
    HeroChoose = 3,
    GameOverResult = 4,
    HeroMenu = 5,
    RateMe = 6,
    TournamentResult = 7,
    TournamentCurrentInfo = 8,
    SpecialOfferWindow = 9,
    NewHighBuilding = 10,
    Buildings = 11,
    LeagueDescription = 12,
    Tutorial = 13,
    SettingsWindow = 14,
    ResetWindow = 15,
    MovieWindow = 16,
    MovieRewardWindow = 17,
    BackHomeRewardWindow = 18,
    ConsumableTutorialWindow = 19,
    MembershipNegative = 20,
    MembershipPositive = 21,
    MembershipPropose = 22,
    OneTimeOffer = 23,
    ResetComplete = 24,
    NotificateMe = 25,
    ProposeStore = 26,
    MentorDealerWindow = 27,
    DailyRewardWindow = 28,
    RouletteWindow = 29,
    PushRewardWindow = 30,
    Cheats = 31,
};

// The names of the ids, by value.
inline constexpr const char* WindowIDNames[] = {
    "Unregistered",
    "Languages",
    "Credits",
    "HeroChoose",
    "GameOverResult",
    "HeroMenu",
    "RateMe",
    "TournamentResult",
    "TournamentCurrentInfo",
    "SpecialOfferWindow",
    "NewHighBuilding",
    "Buildings",
    "LeagueDescription",
    "Tutorial",
    "SettingsWindow",
    "ResetWindow",
    "MovieWindow",
    "MovieRewardWindow",
    "BackHomeRewardWindow",
    "ConsumableTutorialWindow",
    "MembershipNegative",
    "MembershipPositive",
    "MembershipPropose",
    "OneTimeOffer",
    "ResetComplete",
    "NotificateMe",
    "ProposeStore",
    "MentorDealerWindow",
    "DailyRewardWindow",
    "RouletteWindow",
    "PushRewardWindow",
    "Cheats",
};

// The id's name ("Languages"); a value that is no id reads as its number.
inline std::string ToString(WindowID id) { return IdName(WindowIDNames, static_cast<int>(id)); }
