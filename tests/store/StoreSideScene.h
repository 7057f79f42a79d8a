#pragma once
// The store side menu built as the game builds it, over a touch camera, with the hero-card
// views' templates in the pool; the game's load is a call (Load), the wallets are set
// directly, and the dialogs are answered as the player would.

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/PoolObjects.h"
#include "foundation/Storage.h"
#include "store/Store.h"
#include "store/screens/StoreFreeHeroView.h"
#include "store/screens/StoreHeroView.h"
#include "store/screens/StorePanelHeroView.h"
#include "store/screens/UISideStore.h"
#include "ui/PopupManager.h"
#include "ui/TouchTestScene.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace store_test {

using Marvolt::Brickmoor::UI::UISideStore;
using namespace Marvolt::Brickmoor::StoreSystem;

// The pool entries of the store's hero cards, their templates registered.
inline void PoolTheHeroCards() {
    StoreHeroView::Register();
    StoreFreeHeroView::Register();
    StorePanelHeroView::Register();
    nlohmann::json objects = nlohmann::json::array();
    for (const char* name :
         {StoreHeroView::TemplateName, StoreFreeHeroView::TemplateName, StorePanelHeroView::TemplateName})
        objects.push_back({{"template", name}, {"count", 0}});
    Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson({{"objects", objects}}));
}

class StoreScene : public touch_test::TouchScene {
protected:
    void SetUp() override {
        TouchScene::SetUp();
        engine::Clock::Freeze(std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 56)));
        Marvolt::MainThreadHelper::Instance()->Init();
        PoolTheHeroCards();
        strip = engine::GameObject::Create("SideMenus");
        store = UISideStore::Build(strip->transform(), 0);
        store->Scroll->camera = TestCamera();
        Step();
    }
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        TouchScene::TearDown();
    }

    void Load() {
        store->OnGameLoaded();
        Step();
    }
    void Open(std::shared_ptr<Marvolt::UI::ViewParam> param) {
        store->Open(std::move(param));
        store->OnOpen();
    }
    void CloseStore() {
        store->Close();
        store->OnClose();
    }
    void TapTile(ProductView* tile) {
        engine::Vector3 at = tile->transform()->position();
        Tap({at.x, at.y});
        Step();
    }
    // A press at the point, dragged 1.2 up (the content carries what was pressed), released.
    void TapEndingADrag(engine::Vector3 at) {
        Press({at.x, at.y});
        Step();
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, WorldToScreen({at.x, at.y + 1.2f}));
        Step();
        Step();
        Release({at.x, at.y + 1.2f});
        Step();
    }
    std::vector<int> Looping() const {
        std::vector<int> out;
        for (auto& pack : store->_crystalsList)
            if (pack->IsLooping())
                out.push_back(pack->Count());
        return out;
    }
    std::vector<int> Bouncing() const {
        std::vector<int> out;
        for (size_t i = 0; i < store->_crystalsList.size(); ++i)
            if (store->_crystalsList[i]->IsBouncing())
                out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    static void Wallets(int coins, int crystals) {
        Store::Instance().Data().Coin->valuePremium = coins;
        Store::Instance().Data().Crystal->valuePremium = crystals;
    }
    static std::shared_ptr<StoreData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreData>(Store::Instance().FileName());
    }
    // Answers the dialog at the head of the popups as the player would.
    static void Answer(PopupID id, bool positive) {
        PopupContainer head = PopupManager::Head();
        ASSERT_EQ(head.id(), id);
        auto dialog = head.param()->Dialog();
        ASSERT_TRUE(dialog);
        PopupManager::CloseLast();
        auto& callback = positive ? dialog->ClickPositive : dialog->ClickNegative;
        if (callback)
            callback();
    }

    engine::GameObject* strip = nullptr;
    UISideStore* store = nullptr;
};

} // namespace store_test
