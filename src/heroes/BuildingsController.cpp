/*
 * Turns steps taken on building cards into saved upgrade levels and chooses the text of the
 * upgrade buttons. Preload must run first: it obtains the records, subscribes to the events and
 * builds the labels. From then on a card's MakeUpgrade leads to BuildCardVideoShowed, which tests
 * the level's step count, raises the level when the count suffices, tells the listeners and saves.
 * The label travels separately: CheckUpgradeText picks one of the two prepared texts and announces
 * it only when it differs from the last one.
 */
#include "heroes/BuildingsController.h"

#include "engine/Log.h"
#include "foundation/Application.h"
#include "foundation/RemoteData.h"
#include "foundation/Storage.h"
#include "heroes/BuildCard.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementService.h"
#include "services/StatisticsController.h"

using Marvolt::Localization::Texts;

// The handlers registered in Preload capture this, so they must leave the events before the object
// goes. The statistics may already be gone by then, hence the test before Instance().
BuildingsController::~BuildingsController() {
    Marvolt::Localization::Settings::ChangeLanguage().Remove(languageHandler_);
    BuildCard::MakeUpgrade().RemoveOwner(this);
    BuildCard::UpgradeFailed().RemoveOwner(this);
    if (StatisticsController::HasInstance())
        StatisticsController::Instance().BuildingUnlocked.RemoveOwner(this);
}

void BuildingsController::Preload() {
    _data = LoadData();
    if (!_data) {
        // A null result with no read failure is simply a player without a file, so only the
        // failure is logged; both cases go on with fresh records.
        if (Marvolt::Storage::CouldNotRead(FileName()))
            engine::Log::Warning("BuildingsData: the building upgrades could not be read; they start afresh");
        _data = std::make_shared<BuildingsData>();
        NewDataCreated().SafeInvoke();
    }
    // A record cut short or from another build gets every level back.
    if (_data->BuildingsList.size() != BuildingsData::LastLevel - BuildingsData::FirstLevel + 1) {
        engine::Log::Warning("BuildingsData: the saved building list is incomplete; it starts afresh");
        _data = std::make_shared<BuildingsData>();
    }
    // Preload can run again to read the data anew; without this flag a second run would register
    // the handlers twice and handle each event twice.
    if (!listening_) {
        listening_ = true;
        BuildCard::MakeUpgrade().Add([this](int level) { BuildCardVideoShowed(level); }, this);
        BuildCard::UpgradeFailed().Add([this] { CheckUpgradeText(); }, this);
        StatisticsController::Instance().BuildingUnlocked.Add([this](int level) { BuildingUnlocked(level); },
                                                              this);
        languageHandler_ = Marvolt::Localization::Settings::ChangeLanguage().Add(
            [this](Marvolt::Localization::LanguageId language) { LanguageOnChanged(language); });
    }
    BuildLabels();
}

void BuildingsController::LanguageOnChanged(Marvolt::Localization::LanguageId) { BuildLabels(); }

void BuildingsController::BuildLabels() {
    videoLabel_ = Texts::GetTextByKey("buildings_upgradeButton");
    // The cast drops any fraction of the price. A price of 500 gives the translated word, a space
    // and "500<q=coin>".
    coinLabel_ = Texts::GetTextByKey("hero_upgrade") + " " +
                 std::to_string(static_cast<int>(Marvolt::RemoteData::BuildingsUpgradeCost)) + "<q=coin>";
}

void BuildingsController::CheckUpgradeText() {
    const bool video = Marvolt::Brickmoor::App::Application::CheckInternetConnection() &&
                       Services::AdvertisementService::Service().IsRewardedVideoLoaded();
    const std::string& label = video ? videoLabel_ : coinLabel_;
    // The texts are compared, not the kind of label, so after a language change the next check
    // announces the new wording even if the kind stayed the same.
    if (label == nowUpgradeText_)
        return;
    nowUpgradeText_ = label;
    UpgradeTextChanged.SafeInvoke(nowUpgradeText_, !video);
}

BuildData* BuildingsController::GetBuildData(int level) {
    auto& list = Data().BuildingsList;
    // Level 10 gives index 0 and level 24 index 14; 9 gives -1 and 25 gives 15, both answered with
    // null. The list keeps ownership of the record, so the pointer should not be held across a
    // Preload, which can replace the list.
    const int index = level - BuildingsData::FirstLevel;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(index)].get();
}

int BuildingsController::GetUpgradeLevelBuilding(int level) {
    BuildData* data = GetBuildData(level);
    // 0 marks a level without a record, as real upgrade levels start at 1.
    return data ? data->UpgradeLevel : 0;
}

int BuildingsController::GetNewBuildingsCount() {
    int count = 0;
    for (const auto& b : Data().BuildingsList)
        if (b && b->IsNew)
            ++count;
    return count;
}

void BuildingsController::BuildingUnlocked(int level) {
    if (BuildData* data = GetBuildData(level)) {
        // The flag is set before the event so that a listener calling GetNewBuildingsCount already
        // counts this level.
        data->IsNew = true;
        Save();
        BuildingNewCountUpdated.SafeInvoke();
    }
}

void BuildingsController::BuildingNewSeen(int level) {
    if (BuildData* data = GetBuildData(level)) {
        data->IsNew = false;
        Save();
        BuildingNewCountUpdated.SafeInvoke();
    }
}

// The step itself is not added here: ViewedAdsCount must already include it when the event
// arrives. With a need of 3, a count of 2 is only saved, while 3 raises the level.
void BuildingsController::BuildCardVideoShowed(int level) {
    BuildData* data = GetBuildData(level);
    if (!data)
        return;
    // A count beyond the need (a step taken twice) still completes the upgrade.
    if (data->UpgradeLevel < MaxUpgradeLevel && data->ViewedAdsCount >= data->NeedAdsCount) {
        // UpgradeLevel goes up before Recompute, which derives the coins and the next need from
        // it, and the event comes last so listeners get the finished record. A surplus step is not
        // carried over, as the count returns to 0.
        ++data->UpgradeLevel;
        data->ViewedAdsCount = 0;
        data->Recompute();
        BuildUpgradeLevelUp.SafeInvoke(level - BuildingsData::FirstLevel, *data);
    }
    Save();
}
