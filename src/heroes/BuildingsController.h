#pragma once
// The upgrades of the building levels 10 to 24 for the whole run (saved in BuildingsData):
// each level climbs from upgrade level 1 to 11, one level per completed set of steps, a
// step being a watched video or a price in coins that a building card took; a level reached
// for the first time on the board (the statistics' BuildingUnlocked) is new until its card
// has been seen. The controller also keeps the label of the upgrade buttons: the video label
// while a rewarded video can be shown online, else the coin label with the price of a step.

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "heroes/BuildingsData.h"
#include "localization/LanguageId.h"

#include <string>

class BuildingsController : public Marvolt::Manager<BuildingsController, BuildingsData> {
public:
    // A level's upgrade went up: its index (level - 10) and its record.
    Marvolt::Event<int, const BuildData&> BuildUpgradeLevelUp;
    Marvolt::Event<> BuildingNewCountUpdated;
    // The upgrade buttons' label changed; whether it is the coin label.
    Marvolt::Event<const std::string&, bool> UpgradeTextChanged;

    static constexpr int MaxUpgradeLevel = 11;

    ~BuildingsController() override;

    // Reads the buildings file now (a damaged one is logged and gives upgrade level 1
    // everywhere); then follows the building cards' steps (MakeUpgrade) and failed videos
    // (UpgradeFailed, on which the label is chosen again), the statistics' first reach of a
    // building level and the language changes, and builds the two labels.
    void Preload() override;
    // Builds the two labels again in the new language; the label on the buttons stays until
    // the next CheckUpgradeText.
    void LanguageOnChanged(Marvolt::Localization::LanguageId language);

    // The label now on the upgrade buttons ("" until the first CheckUpgradeText).
    const std::string& NowUpgradeText() const { return nowUpgradeText_; }
    const std::string& VideoLabel() const { return videoLabel_; }
    const std::string& CoinLabel() const { return coinLabel_; }
    // Chooses the label; UpgradeTextChanged when it changed.
    void CheckUpgradeText();

    // A level reached for the first time is new (saved).
    void BuildingUnlocked(int level);
    void BuildingNewSeen(int level);
    // A step was added to the level's count: once the steps reach the need the level goes up
    // (BuildUpgradeLevelUp), never beyond MaxUpgradeLevel. Saved.
    void BuildCardVideoShowed(int level);

    std::vector<std::shared_ptr<BuildData>>& AllBuildings() { return Data().BuildingsList; }
    // The record of a level 10 to 24; null for any other.
    BuildData* GetBuildData(int level);
    int GetUpgradeLevelBuilding(int level);
    int GetNewBuildingsCount();

private:
    friend class Marvolt::Manager<BuildingsController, BuildingsData>;
    BuildingsController() = default;

    void BuildLabels();

    std::string nowUpgradeText_, videoLabel_, coinLabel_;
    Marvolt::HandlerId languageHandler_ = 0;
    bool listening_ = false;
};
