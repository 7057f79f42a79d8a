// The whole table of screens: every id of the four screen enumerations with its value, its
// name and the one screen class the game declares for it. This program links every object
// of the game, so a class counts whether or not some test names it.
//
// The game's concrete screens come with the issues that build them. Until then their ids
// stand on the list of ids still without a class below; an issue that adds a screen takes
// its id off that list (the test fails while the list claims a class is missing that is
// there).

#include "ui/MenuID.h"
#include "ui/PopupID.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuID.h"
#include "ui/WindowID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Marvolt::UI;

namespace {

struct Row {
    int value;
    const char* name;
    const char* className; // nullptr: no class (the id before registration)
    const char* base;
};

const std::vector<Row> Menus = {
    {0, "Unregistered", nullptr, nullptr},
    {1, "Game", "UIGameplay", "Menu"},
    {2, "Main", "UIMain", "Menu"},
    {3, "LeagueMap", "LeagueMap", "Menu"},
};

const std::vector<Row> SideMenus = {
    {0, "Unregistered", nullptr, nullptr},
    {1, "Store", "UISideStore", "SideMenu"},
    {2, "Gameplay", "UISideGameplay", "SideMenu"},
    {3, "Missions", "UISideMissions", "SideMenu"},
};

const std::vector<Row> Windows = {
    {0, "Unregistered", nullptr, nullptr},
    {1, "Languages", "UILanguage", "Window"},
    {2, "Credits", "UICredits", "Window"},
    {3, "HeroChoose", "UIHeroChoose", "Window"},
    {4, "GameOverResult", "UIGameOverResults", "Window"},
    {5, "HeroMenu", "UIHeroMenu", "Window"},
    {6, "RateMe", "UIRateMe", "Window"},
    {7, "TournamentResult", "TournamentResultWindow", "Window"},
    {8, "TournamentCurrentInfo", "WindowCurrentTournamentInfo", "Window"},
    {9, "SpecialOfferWindow", "SpecialOfferWindow", "Window"},
    {10, "NewHighBuilding", "NewHighBuilding", "Window"},
    {11, "Buildings", "UIBuildings", "Window"},
    {12, "LeagueDescription", "LeagueDescription", "Window"},
    {13, "Tutorial", "TutorialWindow", "Window"},
    {14, "SettingsWindow", "SettingsWindow", "Window"},
    {15, "ResetWindow", "ResetWindow", "Window"},
    {16, "MovieWindow", "MovieWindow", "Window"},
    {17, "MovieRewardWindow", "MovieRewardWindow", "Window"},
    {18, "BackHomeRewardWindow", "BackHomeRewardWindow", "Window"},
    {19, "ConsumableTutorialWindow", "ConsumableTutorialWindow", "Window"},
    {20, "MembershipNegative", "MembershipNegative", "Window"},
    {21, "MembershipPositive", "MembershipPositive", "Window"},
    {22, "MembershipPropose", "MembershipPropose", "Window"},
    {23, "OneTimeOffer", "OneTimeOfferWindow", "Window"},
    {24, "ResetComplete", "ResetComplete", "Window"},
    {25, "NotificateMe", "NotificateMeWindow", "Window"},
    {26, "ProposeStore", "ProposeStore", "Window"},
    {27, "MentorDealerWindow", "MentorDealerWindow", "Window"},
    {28, "DailyRewardWindow", "DailyRewardWindow", "Window"},
    {29, "RouletteWindow", "RouletteWindow", "Window"},
    {30, "PushRewardWindow", "PushRewardWindow", "Window"},
    {31, "Cheats", "UICheats", "Window"},
};

const std::vector<Row> Popups = {
    {0, "VideoAdsPopup", "VideoAdsPopup", "Popup"},
    {1, "Unregistered", nullptr, nullptr},
    {2, "Monolog", "Monolog", "MonologBase"},
    {3, "ExitDialog", "ExitDialogPopup", "Popup"},
    {4, "UseDestroyDialog", "UseDestroyDialog", "DialogBase"},
    {5, "UseUndoDialog", "UseUndoDialog", "DialogBase"},
    {6, "UseShuffleDialog", "UseShuffleDialog", "DialogBase"},
    {7, "UseChangeDialog", "UseChangeDialog", "DialogBase"},
    {8, "Dialog", "Dialog", "DialogBase"},
    {9, "ConvertDialog", "ConverterDialog", "DialogBase"},
    {10, "NotEnoughCrystalDialog", "NotEnoughCrystalDialog", "DialogBase"},
    {11, "UndoNothingMonolog", "UndoNothingMonolog", "Popup"},
    {12, "GameOverDialog", "GameOverDialog", "Popup"},
    {13, "MonologMatchingLevel3", "MonologTutorialMatchingLevel3", "MonologBase"},
    {14, "MonologChestContent", "MonologChestContent", "MonologBase"},
    {15, "UpdateDialog", "UpdateDialog", "Popup"},
    {16, "ChestPopup", "ChestPopup", "Popup"},
    {17, "ChestAdditionalPopup", "AdditionalChestPopup", "Popup"},
    {18, "DialogDestroyExpended", "DialogDestroyExpended", "Popup"},
    {19, "DialogShuffleExpended", "DialogShuffleExpended", "Popup"},
    {20, "DialogChangeExpended", "DialogChangeExpended", "Popup"},
    {21, "DialogUndoExpended", "DialogUndoExpended", "Popup"},
    {22, "GameOverHeroUnlock", "UIGameOverHeroUnlock", "Popup"},
    {23, "HighLevelOpened", "HighLevelOpened", "Popup"},
    {24, "PreloaderPopup", "PreloaderPopup", "Popup"},
    {25, "LeagueBonusHero", "LeagueBonusHeroPopUp", "Popup"},
};

// Ids whose screen class does not exist yet, by kind. Each issue that builds a screen takes
// its id off this list.
const std::map<ScreenKind, std::set<std::string>> StillWithoutClass = {
    {ScreenKind::Menu, {"LeagueMap"}},
    {ScreenKind::SideMenu, {}},
    {ScreenKind::Window,
     {"HeroMenu", "SpecialOfferWindow", "NewHighBuilding", "Buildings", "Tutorial", "ResetWindow",
      "MovieWindow", "MovieRewardWindow", "BackHomeRewardWindow", "MembershipNegative", "MembershipPropose",
      "ResetComplete", "NotificateMe", "ProposeStore", "MentorDealerWindow", "DailyRewardWindow",
      "RouletteWindow", "PushRewardWindow", "Cheats"}},
    {ScreenKind::Popup,
     {"NotEnoughCrystalDialog", "MonologMatchingLevel3", "ChestPopup", "ChestAdditionalPopup",
      "GameOverHeroUnlock", "LeagueBonusHero"}},
};

const char* KindName(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::Menu:
        return "menu";
    case ScreenKind::SideMenu:
        return "side menu";
    case ScreenKind::Window:
        return "window";
    case ScreenKind::Popup:
        return "popup";
    }
    return "?";
}

template <class Id, size_t N>
void CheckNames(const char* kind, const std::vector<Row>& rows, const char* const (&names)[N]) {
    EXPECT_EQ(N, rows.size()) << kind << ": every named id is in the table";
    for (const Row& row : rows) {
        EXPECT_EQ(ToString(static_cast<Id>(row.value)), row.name) << kind << " " << row.value;
    }
    EXPECT_EQ(ToString(static_cast<Id>(static_cast<int>(N))), std::to_string(N))
        << kind << ": past the last id";
}

std::vector<const ScreenClass*> ClassesOf(ScreenKind kind, int id) {
    std::vector<const ScreenClass*> found;
    for (const ScreenClass& c : ScreenRegistry::All())
        if (c.kind() == kind && c.id() == id)
            found.push_back(&c);
    return found;
}

void CheckClasses(ScreenKind kind, const std::vector<Row>& rows) {
    const std::set<std::string>& missing = StillWithoutClass.at(kind);
    for (const Row& row : rows) {
        const std::string where = std::string(KindName(kind)) + " " + row.name;
        std::vector<const ScreenClass*> found = ClassesOf(kind, row.value);
        if (!row.className) {
            EXPECT_TRUE(found.empty())
                << where << " is the id of no screen, yet " << found.front()->name << " is declared with it";
            continue;
        }
        if (missing.count(row.name)) {
            EXPECT_TRUE(found.empty()) << where << " now has its class " << found.front()->name
                                       << ": take it off the list of ids still without a class";
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << where << ": exactly one class, " << row.className
                                    << ", is declared with it";
        EXPECT_EQ(found[0]->name, row.className) << where;
        EXPECT_EQ(found[0]->base, row.base) << where << " is a " << row.base;
    }
    for (const std::string& name : missing)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return name == r.name; }))
            << KindName(kind) << " " << name << " on the list is no id";
}

TEST(ScreenRegistryTable, EveryIdHasItsValueAndTheNameOfItsTemplate) {
    CheckNames<MenuID>("menu", Menus, MenuIDNames);
    CheckNames<SideMenuID>("side menu", SideMenus, SideMenuIDNames);
    CheckNames<WindowID>("window", Windows, WindowIDNames);
    CheckNames<PopupID>("popup", Popups, PopupIDNames);
}

TEST(ScreenRegistryTable, EveryIdHasExactlyOneClassOfItsKind) {
    CheckClasses(ScreenKind::Menu, Menus);
    CheckClasses(ScreenKind::SideMenu, SideMenus);
    CheckClasses(ScreenKind::Window, Windows);
    CheckClasses(ScreenKind::Popup, Popups);
}

TEST(ScreenRegistryTable, NoClassIsDeclaredTwice) {
    for (const ScreenClass& rejected : ScreenRegistry::Rejected())
        ADD_FAILURE() << rejected.name << " is declared a second time, with " << rejected.idName();
    std::set<std::string> names;
    for (const ScreenClass& c : ScreenRegistry::All())
        EXPECT_TRUE(names.insert(c.name).second) << "two classes are named " << c.name;
}

TEST(ScreenRegistryTable, TheMainMenuTheGameplaySideMenuAndTheExitPopupAreMarkedSo) {
    for (const ScreenClass& c : ScreenRegistry::All()) {
        if (auto* menu = std::get_if<MenuRegisterAttribute>(&c.mark)) {
            EXPECT_EQ(menu->isMain, menu->id == MenuID::Game) << c.name;
        }
        if (auto* side = std::get_if<SideMenuRegisterAttribute>(&c.mark)) {
            EXPECT_EQ(side->isGameplay, side->id == SideMenuID::Gameplay) << c.name;
        }
        if (auto* popup = std::get_if<PopupRegisterAttribute>(&c.mark)) {
            EXPECT_EQ(popup->isExitDialog, popup->id == PopupID::ExitDialog) << c.name;
        }
    }
}

} // namespace
