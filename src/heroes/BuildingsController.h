#pragma once
// The upgrades of the building levels 10 to 24 for the whole run (saved in BuildingsData):
// each level climbs from upgrade level 1 to 11, one level per completed set of steps, a
// step being a watched video; a level reached for the first time is new until its card is
// seen. The controller also keeps the label of the upgrade buttons: the video label while
// a rewarded video can be shown online, else the coin label with the price of a step.

#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "heroes/BuildingsData.h"

#include <string>

class BuildingsController : public Marvolt::Manager<BuildingsController, BuildingsData> {
public:
    // A level's upgrade went up: its index (level - 10) and its record.
    Marvolt::Event<int, const BuildData&> BuildUpgradeLevelUp;
    Marvolt::Event<> BuildingNewCountUpdated;
    // The upgrade buttons' label changed; whether it is the coin label.
    Marvolt::Event<const std::string&, bool> UpgradeTextChanged;

    ~BuildingsController() override;

    // Reads the buildings file now (a damaged one is logged and gives upgrade level 1
    // everywhere), follows language changes and builds the two labels.
    void Preload() override;

    // The label now on the upgrade buttons ("" until the first CheckUpgradeText).
    const std::string& NowUpgradeText() const { return nowUpgradeText_; }
    const std::string& VideoLabel() const { return videoLabel_; }
    const std::string& CoinLabel() const { return coinLabel_; }
    // Chooses the label; UpgradeTextChanged when it changed.
    void CheckUpgradeText();

    // A level reached for the first time is new (saved).
    void BuildingUnlocked(int level);
    void BuildingNewSeen(int level);
    // A video step was added to the level's count: when the steps are complete the level goes
    // up (BuildUpgradeLevelUp). Saved.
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
};
