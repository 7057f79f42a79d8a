#pragma once
// The popup frame with the chest popup and its cards in the pool, the heroes started, and
// chest settings of the test's own: the Gold chest holds 7 cards (coins, crystals, the three
// boosters and two common heroes), the Box chest 3 (coins, crystals, Shuffle), the Envelope
// chest 5 (coins, crystals, Shuffle, Change, Destroy).

#include "chests/ChestContentAnimationView.h"
#include "chests/ChestPopup.h"
#include "chests/ChestsSettings.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "heroes/HeroesController.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "ui/FrameTestScene.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace chests_testing {

// The wallets' totals.
struct Wallets {
    int coins, crystals, shuffle, change, destroy;
    bool operator==(const Wallets&) const = default;
    static Wallets Now() {
        Store& s = Store::Instance();
        return {s.AllCoin(), s.AllCrystal(), s.ShuffleCount(), s.ChangeCount(), s.DestroyCount()};
    }
    Wallets operator-(const Wallets& o) const {
        return {coins - o.coins, crystals - o.crystals, shuffle - o.shuffle, change - o.change,
                destroy - o.destroy};
    }
};

inline Currency Sure(int min, int max) { return {100, min, max}; }

// One row of fixed amounts (min = max) for every league.
inline Chest MakeChest(ChestType type, ChestData row) {
    Chest chest;
    chest.Type = type;
    for (int league = 0; league < 5; ++league)
        chest.ChestDatas.push_back(row);
    return chest;
}

inline ChestsSettings TestSettings(float speed = 1) {
    ChestsSettings settings;
    settings.SpeedAnimationOffset = speed;
    ChestData gold;
    gold.Soft = Sure(50, 50);
    gold.Hard = Sure(4, 4);
    gold.Shuffle = Sure(1, 1);
    gold.Undo = Sure(2, 2);
    gold.Destroy = Sure(3, 3);
    gold.CommonHeroes.Probability = 100;
    gold.CommonHeroes.HeroesCount = 2;
    gold.CommonHeroes.CardsCount = 6;
    settings.chests.push_back(MakeChest(ChestType::Gold, gold));
    ChestData box;
    box.Soft = Sure(20, 20);
    box.Hard = Sure(1, 1);
    box.Shuffle = Sure(1, 1);
    settings.chests.push_back(MakeChest(ChestType::Box, box));
    ChestData envelope = box;
    envelope.Undo = Sure(1, 1);
    envelope.Destroy = Sure(1, 1);
    settings.chests.push_back(MakeChest(ChestType::Envelope, envelope));
    settings.chests.push_back(MakeChest(ChestType::Tutorial, ChestData{}));
    return settings;
}

// The chest popup, its six cards, their carrier and the summary's items in the pool, besides the given
// popups, windows and the templates of a window's own views.
inline void InstallChestPopup(const std::vector<std::string>& otherPopups = {},
                              const std::vector<std::string>& windows = {},
                              const std::vector<std::string>& templates = {}) {
    ChestPopup::Register();
    nlohmann::json objects = nlohmann::json::array();
    for (const char* card :
         {ChestCoinCardAnimationView::TemplateName, ChestCrystalCardAnimationView::TemplateName,
          ChestShuffleCardAnimationView::TemplateName, ChestChangeCardAnimationView::TemplateName,
          ChestDestroyCardAnimationView::TemplateName, ChestHeroCardAnimationView::TemplateName,
          ChestContentAnimationView::TemplateName, ChestRewardPanelCoinItemView::TemplateName,
          ChestRewardPanelCrystalItemView::TemplateName, ChestRewardPanelShuffleItemView::TemplateName,
          ChestRewardPanelChangeItemView::TemplateName, ChestRewardPanelDestroyItemView::TemplateName,
          ChestRewardPanelHeroItemView::TemplateName})
        objects.push_back({{"template", card}, {"count", 0}});
    for (const std::string& name : templates)
        objects.push_back({{"template", name}, {"count", 0}});
    nlohmann::json popups = otherPopups;
    popups.push_back(ChestPopup::TemplateName);
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(
        {{"objects", objects}, {"PopupList", popups}, {"WindowList", windows}}));
    Marvolt::PoolObjects::Instance().Init(nullptr);
}

inline ChestPopup* ThePopup() { return PopupManager::Get<ChestPopup>(); }

inline bool ChestShown() { return PopupManager::Head().id() == PopupID::ChestPopup && ThePopup(); }

// Clicks the tap button of every chest popup shown until none is left, stepping a frame
// between looks; false when one is still shown after the frames given.
inline bool CollectShownChests(const std::function<void()>& frame, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (PopupManager::Head().id() != PopupID::ChestPopup)
            return true;
        if (ChestPopup* popup = ThePopup(); popup && popup->TapShown() && popup->_tapButton)
            popup->_tapButton->OnClick.SafeInvoke();
        frame();
    }
    return PopupManager::Head().id() != PopupID::ChestPopup;
}

class ChestPopupScene : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        Marvolt::MainThreadHelper::Instance()->Init();
        HeroesController::Instance().Preload();
        HeroesController::Instance().Initialize();
        ChestsSettings::SetInstance(TestSettings());
        InstallChestPopup();
        frame = MakePopupFrame();
        ChestPopup::Claimed().Add([this](ChestType type) { claimed.push_back(type); }, this);
        ChestPopup::CardGenerateCompelte().Add([this] { journal.push_back("generated"); }, this);
    }
    void TearDown() override {
        ChestPopup::Claimed().RemoveOwner(this);
        ChestPopup::CardGenerateCompelte().RemoveOwner(this);
        FrameScene::TearDown();
    }

    // Opens a chest as an opener does, with a callback that writes its name.
    std::shared_ptr<Marvolt::UI::ViewParam> Chest(ChestType type, const std::string& name = "closed") {
        auto param = std::make_shared<Marvolt::UI::ViewParam>("chestType", type);
        param->Closed = [this, name] {
            journal.push_back(name);
        };
        return param;
    }
    void OpenChest(std::shared_ptr<Marvolt::UI::ViewParam> param) {
        PopupManager::Open(PopupID::ChestPopup, std::move(param));
    }
    ChestPopup* Popup() { return ThePopup(); }
    // Steps frames until the condition holds or the seconds are up.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    bool UntilTap() {
        return RunUntil([this] { return Popup() && Popup()->TapShown(); });
    }
    // A touch on the tap button.
    void TapButton() {
        const engine::Vector3 at = Popup()->_tapButton->transform()->position();
        Tap({at.x, at.y});
    }
    // Waits for the tap button and taps it; false when it did not show.
    bool NextTap() {
        if (!UntilTap())
            return false;
        TapButton();
        return true;
    }
    // Taps through every chest popup in the queue.
    bool CollectAll(int most = 40) {
        for (int i = 0; i < most; ++i) {
            if (!RunUntil([] { return !ChestShown() || ThePopup()->TapShown(); }, 15))
                return false;
            if (!ChestShown())
                return true;
            TapButton();
        }
        return !ChestShown();
    }

    Marvolt::UI::PopupContent* frame = nullptr;
    std::vector<ChestType> claimed;
    std::vector<std::string> journal;
};

// How many of the analytics reports sent so far carry the text value, e.g. a grant's reason.
inline int ReportsNaming(const std::string& value) {
    int n = 0;
    for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
        for (const auto& [key, param] : report.params)
            if (const auto* text = std::get_if<std::string>(&param); text && *text == value)
                ++n;
    return n;
}

} // namespace chests_testing
