/*
 * Fixes the number and the text of the popup ids in one table of 26 rows, 0 to 25, and holds the
 * enum and ToString against it. The size check ties the table to PopupIDNames, the loop checks a
 * row at a time, and two values outside the range are tried at the end.
 */
#include "ui/PopupID.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Popup templates are found by these names, so every id must read exactly as its template is
// named, and other code stores the values.
TEST(PopupIDTest, EveryIdHasItsValueAndTheNameOfItsTemplate) {
    struct Entry {
        PopupID id;
        int value;
        const char* name;
    };
    // The numbers are written out instead of being taken from the enum, so inserting or moving an
    // enumerator shows up as a failure here.
    const Entry table[] = {
        {PopupID::VideoAdsPopup, 0, "VideoAdsPopup"},
        {PopupID::Unregistered, 1, "Unregistered"},
        {PopupID::Monolog, 2, "Monolog"},
        {PopupID::ExitDialog, 3, "ExitDialog"},
        {PopupID::UseDestroyDialog, 4, "UseDestroyDialog"},
        {PopupID::UseUndoDialog, 5, "UseUndoDialog"},
        {PopupID::UseShuffleDialog, 6, "UseShuffleDialog"},
        {PopupID::UseChangeDialog, 7, "UseChangeDialog"},
        {PopupID::Dialog, 8, "Dialog"},
        {PopupID::ConvertDialog, 9, "ConvertDialog"},
        {PopupID::NotEnoughCrystalDialog, 10, "NotEnoughCrystalDialog"},
        {PopupID::UndoNothingMonolog, 11, "UndoNothingMonolog"},
        {PopupID::GameOverDialog, 12, "GameOverDialog"},
        {PopupID::MonologMatchingLevel3, 13, "MonologMatchingLevel3"},
        {PopupID::MonologChestContent, 14, "MonologChestContent"},
        {PopupID::UpdateDialog, 15, "UpdateDialog"},
        {PopupID::ChestPopup, 16, "ChestPopup"},
        {PopupID::ChestAdditionalPopup, 17, "ChestAdditionalPopup"},
        {PopupID::DialogDestroyExpended, 18, "DialogDestroyExpended"},
        {PopupID::DialogShuffleExpended, 19, "DialogShuffleExpended"},
        {PopupID::DialogChangeExpended, 20, "DialogChangeExpended"},
        {PopupID::DialogUndoExpended, 21, "DialogUndoExpended"},
        {PopupID::GameOverHeroUnlock, 22, "GameOverHeroUnlock"},
        {PopupID::HighLevelOpened, 23, "HighLevelOpened"},
        {PopupID::PreloaderPopup, 24, "PreloaderPopup"},
        {PopupID::LeagueBonusHero, 25, "LeagueBonusHero"},
    };
    EXPECT_EQ(std::size(PopupIDNames), std::size(table)) << "every named id is in the table";
    std::set<std::string> names;
    for (const auto& e : table) {
        EXPECT_EQ(static_cast<int>(e.id), e.value) << e.name;
        EXPECT_EQ(ToString(e.id), e.name) << e.name;
        // insert gives false for a name already in the set, which catches two ids sharing a text.
        EXPECT_TRUE(names.insert(ToString(e.id)).second) << e.name << " twice";
    }
    // One past the last id and one below the first: a value with no name prints as its number.
    EXPECT_EQ(ToString(static_cast<PopupID>(26)), "26");
    EXPECT_EQ(ToString(static_cast<PopupID>(-1)), "-1");
}
