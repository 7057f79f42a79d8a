// The whole table of screens: every id of the four screen enumerations with its value and
// its name, and the marks the game's code declares (each BRICKMOOR_SCREEN in the source tree)
// against the registry this program holds. This program links every object of the game, so a
// class counts whether or not some test names it; the marks are read from the code, so a
// screen added, moved or dropped needs no list kept here.

#include "ui/MenuID.h"
#include "ui/PopupID.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenuID.h"
#include "ui/WindowID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace Marvolt::UI;

namespace {

// One expected id. The value is cast to the enumeration under test, and the name must equal what
// ToString gives for it.
struct Row {
    int value;
    const char* name;
};

// These tables serve two checks: CheckNames compares them with the enumerations, and the test of
// owners looks up the ids of the marks in them by name. A new id therefore needs its row here, or
// the count in CheckNames no longer agrees.
const std::vector<Row> Menus = {
    {0, "Unregistered"},
    {1, "Game"},
    {2, "Main"},
    {3, "LeagueMap"},
};

const std::vector<Row> SideMenus = {
    {0, "Unregistered"},
    {1, "Store"},
    {2, "Gameplay"},
    {3, "Missions"},
};

const std::vector<Row> Windows = {
    {0, "Unregistered"},
    {1, "Languages"},
    {2, "Credits"},
    {3, "HeroChoose"},
    {4, "GameOverResult"},
    {5, "HeroMenu"},
    {6, "RateMe"},
    {7, "TournamentResult"},
    {8, "TournamentCurrentInfo"},
    {9, "SpecialOfferWindow"},
    {10, "NewHighBuilding"},
    {11, "Buildings"},
    {12, "LeagueDescription"},
    {13, "Tutorial"},
    {14, "SettingsWindow"},
    {15, "ResetWindow"},
    {16, "MovieWindow"},
    {17, "MovieRewardWindow"},
    {18, "BackHomeRewardWindow"},
    {19, "ConsumableTutorialWindow"},
    {20, "MembershipNegative"},
    {21, "MembershipPositive"},
    {22, "MembershipPropose"},
    {23, "OneTimeOffer"},
    {24, "ResetComplete"},
    {25, "NotificateMe"},
    {26, "ProposeStore"},
    {27, "MentorDealerWindow"},
    {28, "DailyRewardWindow"},
    {29, "RouletteWindow"},
    {30, "PushRewardWindow"},
    {31, "Cheats"},
};

// Unregistered is 1 here and 0 in the other three tables, so a popup value of zero is a real id,
// VideoAdsPopup. A test for "no id" has to go by the name and not by zero.
const std::vector<Row> Popups = {
    {0, "VideoAdsPopup"},
    {1, "Unregistered"},
    {2, "Monolog"},
    {3, "ExitDialog"},
    {4, "UseDestroyDialog"},
    {5, "UseUndoDialog"},
    {6, "UseShuffleDialog"},
    {7, "UseChangeDialog"},
    {8, "Dialog"},
    {9, "ConvertDialog"},
    {10, "NotEnoughCrystalDialog"},
    {11, "UndoNothingMonolog"},
    {12, "GameOverDialog"},
    {13, "MonologMatchingLevel3"},
    {14, "MonologChestContent"},
    {15, "UpdateDialog"},
    {16, "ChestPopup"},
    {17, "ChestAdditionalPopup"},
    {18, "DialogDestroyExpended"},
    {19, "DialogShuffleExpended"},
    {20, "DialogChangeExpended"},
    {21, "DialogUndoExpended"},
    {22, "GameOverHeroUnlock"},
    {23, "HighLevelOpened"},
    {24, "PreloaderPopup"},
    {25, "LeagueBonusHero"},
};

// A mark as the code declares it: BRICKMOOR_SCREEN(Class, KindRegisterAttribute(KindID::Id[, flag])).
struct CodeMark {
    // Path relative to the source root, used in failure messages. MarkOf leaves it empty, which is
    // why Key leaves it out.
    std::string file;
    std::string className; // without its namespace, as the registry names it
    ScreenKind kind;
    std::string id;
    bool flag; // main menu, gameplay side menu, exit popup

    // Holds references into this mark, not copies, so the mark must outlive the tuple. Comparing
    // two keys still compares the values, and a mark read from the code can equal one built from
    // the registry although their files differ.
    auto Key() const { return std::tie(className, kind, id, flag); }
};

std::string Where(const CodeMark& m) { return m.file + ": " + m.className; }

// The word comes from the second group of the pattern in MarksInCode, which matches just four
// words; what is left after three tests is Popup. A fifth kind needs a branch here as well as in
// the pattern, or it would be taken for a popup.
ScreenKind KindOf(const std::string& word) {
    if (word == "Menu")
        return ScreenKind::Menu;
    if (word == "SideMenu")
        return ScreenKind::SideMenu;
    if (word == "Window")
        return ScreenKind::Window;
    return ScreenKind::Popup;
}

// Every mark in the game's source files (comments and the macro's own definition aside).
std::vector<CodeMark> MarksInCode() {
    // Four groups: class, kind, id and optional flag. BRICKMOOR_SCREEN(UI::Foo,
    // MenuRegisterAttribute(MenuID::Game, true)) gives UI::Foo, Menu, Game and true. Spaces and
    // line breaks may stand between the parts, but the id takes exactly one qualifier:
    // UI::MenuID::Game would not match, and its class would then be reported as registered without
    // a mark in the code.
    const std::regex mark(
        R"(BRICKMOOR_SCREEN\(\s*([\w:]+)\s*,\s*(Menu|SideMenu|Window|Popup)RegisterAttribute\()"
        R"(\s*\w+::(\w+)\s*(?:,\s*(true|false)\s*)?\)\s*\))");
    // Cuts from the two slashes up to the line's end and keeps the line break, so a mark that is
    // commented out this way does not count as declared.
    const std::regex lineComment(R"(//[^\n]*)");
    std::vector<CodeMark> marks;
    const std::filesystem::path root(BRICKMOOR_SOURCE_TREE);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Marks are looked for in .cpp files alone. A registered class whose mark stood in a
        // header would fail the comparison with the registry.
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The match iterator below keeps iterators into this string, so it needs a name and must
        // live as long as the loop; a temporary would be gone after the first match.
        const std::string code = std::regex_replace(text.str(), lineComment, "");
        for (auto it = std::sregex_iterator(code.begin(), code.end(), mark); it != std::sregex_iterator();
             ++it) {
            std::string name = (*it)[1];
            // Drops all qualifiers: in UI::Shop::Card the last "::" is at 8, and the text from 10
            // on is Card. A name without a qualifier stays whole.
            if (size_t cut = name.rfind("::"); cut != std::string::npos)
                name = name.substr(cut + 2);
            // A mark without a flag leaves the fourth group unmatched. That compares as an empty
            // string, so the flag becomes false, the same as an explicit false.
            marks.push_back({std::filesystem::relative(entry.path(), root).string(), name, KindOf((*it)[2]),
                             (*it)[3], (*it)[4] == "true"});
        }
    }
    return marks;
}

// The mark is a variant, and get_if gives null for the alternatives it does not hold, so at most
// one branch is taken. A window mark falls through to false, which is also what MarksInCode reads
// from a mark without a flag.
bool FlagOf(const ScreenClass& c) {
    if (auto* menu = std::get_if<MenuRegisterAttribute>(&c.mark))
        return menu->isMain;
    if (auto* side = std::get_if<SideMenuRegisterAttribute>(&c.mark))
        return side->isGameplay;
    if (auto* popup = std::get_if<PopupRegisterAttribute>(&c.mark))
        return popup->isExitDialog;
    return false;
}

// Brings a registry entry into the form MarksInCode produces, so that the two can be compared by
// Key.
CodeMark MarkOf(const ScreenClass& c) { return {"", c.name, c.kind(), c.idName(), FlagOf(c)}; }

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

// Taking the array by reference lets the compiler deduce N, the number of names. With N equal to
// the row count and the rows numbered from 0 without gaps, N itself is the first value without a
// name, and ToString must give its digits: for the four menus, value 4 must read "4".
template <class Id, size_t N>
void CheckNames(const char* kind, const std::vector<Row>& rows, const char* const (&names)[N]) {
    EXPECT_EQ(N, rows.size()) << kind << ": every named id is in the table";
    for (const Row& row : rows) {
        EXPECT_EQ(ToString(static_cast<Id>(row.value)), row.name) << kind << " " << row.value;
    }
    EXPECT_EQ(ToString(static_cast<Id>(static_cast<int>(N))), std::to_string(N))
        << kind << ": past the last id";
}

TEST(ScreenRegistryTable, EveryIdHasItsValueAndTheNameOfItsTemplate) {
    CheckNames<MenuID>("menu", Menus, MenuIDNames);
    CheckNames<SideMenuID>("side menu", SideMenus, SideMenuIDNames);
    CheckNames<WindowID>("window", Windows, WindowIDNames);
    CheckNames<PopupID>("popup", Popups, PopupIDNames);
}

// Compares in both directions. Each mark in the code must be held with the same class, kind, id
// and flag; then each registered class must have a mark in the code, where the class name is
// enough because the first loop has compared the rest.
TEST(ScreenRegistryTable, TheCodeDeclaresMarksAndTheRegistryHoldsExactlyThem) {
    const std::vector<CodeMark> code = MarksInCode();
    // An empty scan stops the test here, since the loop over the marks would pass without having
    // compared anything.
    ASSERT_FALSE(code.empty()) << "no mark found under " << BRICKMOOR_SOURCE_TREE;
    for (const CodeMark& m : code) {
        const auto& all = ScreenRegistry::All();
        auto held =
            std::find_if(all.begin(), all.end(), [&](const ScreenClass& c) { return c.name == m.className; });
        if (held == all.end()) {
            ADD_FAILURE() << Where(m) << " declares a mark the registry does not hold";
            // Without an entry there is nothing to dereference below; the remaining marks are
            // still checked.
            continue;
        }
        const CodeMark registered = MarkOf(*held);
        EXPECT_TRUE(registered.Key() == m.Key())
            << Where(m) << " is registered as " << KindName(held->kind()) << " " << held->idName();
    }
    for (const ScreenClass& c : ScreenRegistry::All())
        EXPECT_TRUE(
            std::any_of(code.begin(), code.end(), [&](const CodeMark& m) { return m.className == c.name; }))
            << c.name << " is registered, yet no source file declares its mark";
}

TEST(ScreenRegistryTable, NoIdHasTwoClassesAndEveryMarkNamesAnId) {
    // The kind is part of the key because one id name can stand in several enumerations, as
    // Unregistered does.
    std::map<std::pair<ScreenKind, std::string>, std::string> owners;
    for (const CodeMark& m : MarksInCode()) {
        // emplace leaves an existing entry alone, so on a clash the iterator points at the first
        // owner and the message can name both classes.
        auto [at, fresh] = owners.emplace(std::make_pair(m.kind, m.id), m.className);
        EXPECT_TRUE(fresh) << KindName(m.kind) << " " << m.id << " has two classes: " << at->second << " and "
                           << m.className;
    }
    const std::map<ScreenKind, const std::vector<Row>*> rows = {{ScreenKind::Menu, &Menus},
                                                                {ScreenKind::SideMenu, &SideMenus},
                                                                {ScreenKind::Window, &Windows},
                                                                {ScreenKind::Popup, &Popups}};
    for (const auto& [key, owner] : owners) {
        const std::vector<Row>& ids = *rows.at(key.first);
        const std::string& id = key.second;
        auto row = std::find_if(ids.begin(), ids.end(), [&](const Row& r) { return id == r.name; });
        // Has to be an ASSERT: the next check dereferences the row. The first unknown id therefore
        // ends the test.
        ASSERT_NE(row, ids.end()) << owner << " is marked with " << KindName(key.first) << " " << key.second
                                  << ", which is no id";
        // Unregistered has a row in each table, so the lookup above accepts it and it must be
        // refused separately.
        EXPECT_NE(std::string(row->name), "Unregistered") << owner << " is marked with no id";
    }
}

// Two different clashes: Rejected lists the repeated declarations of a class, while the set finds
// separate entries that share a name. The comparison with the code looks classes up by that name
// and would stop at the first of them.
TEST(ScreenRegistryTable, NoClassIsDeclaredTwice) {
    for (const ScreenClass& rejected : ScreenRegistry::Rejected())
        ADD_FAILURE() << rejected.name << " is declared a second time, with " << rejected.idName();
    std::set<std::string> names;
    for (const ScreenClass& c : ScreenRegistry::All())
        EXPECT_TRUE(names.insert(c.name).second) << "two classes are named " << c.name;
}

// Comparing two booleans checks both ways: the named id must carry the flag, and no other id of
// its kind may. Just the registered classes are looked at, so an id without a class passes here.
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
