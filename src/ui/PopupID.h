#pragma once
// The ids of popups. A popup template in the pool's popup list is named exactly like its id,
// which is how a popup is found before it has registered.

#include "ui/IdNames.h"

#include <string>

enum class PopupID : int {
    VideoAdsPopup = 0,
    Unregistered = 1,
    Monolog = 2,
    ExitDialog = 3,
    UseDestroyDialog = 4,
    UseUndoDialog = 5,
    UseShuffleDialog = 6,
    UseChangeDialog = 7,
    Dialog = 8,
    ConvertDialog = 9,
    NotEnoughCrystalDialog = 10,
    UndoNothingMonolog = 11,
    GameOverDialog = 12,
    MonologMatchingLevel3 = 13,
    MonologChestContent = 14,
    UpdateDialog = 15,
    ChestPopup = 16,
    ChestAdditionalPopup = 17,
    DialogDestroyExpended = 18,
    DialogShuffleExpended = 19,
    DialogChangeExpended = 20,
    DialogUndoExpended = 21,
    GameOverHeroUnlock = 22,
    HighLevelOpened = 23,
    PreloaderPopup = 24,
    LeagueBonusHero = 25,
};

// The names of the ids, by value.
inline constexpr const char* PopupIDNames[] = {
    "VideoAdsPopup",
    "Unregistered",
    "Monolog",
    "ExitDialog",
    "UseDestroyDialog",
    "UseUndoDialog",
    "UseShuffleDialog",
    "UseChangeDialog",
    "Dialog",
    "ConvertDialog",
    "NotEnoughCrystalDialog",
    "UndoNothingMonolog",
    "GameOverDialog",
    "MonologMatchingLevel3",
    "MonologChestContent",
    "UpdateDialog",
    "ChestPopup",
    "ChestAdditionalPopup",
    "DialogDestroyExpended",
    "DialogShuffleExpended",
    "DialogChangeExpended",
    "DialogUndoExpended",
    "GameOverHeroUnlock",
    "HighLevelOpened",
    "PreloaderPopup",
    "LeagueBonusHero",
};

// The id's name ("Monolog", "ChestPopup"); a value that is no id reads as its number.
inline std::string ToString(PopupID id) { return IdName(PopupIDNames, static_cast<int>(id)); }
