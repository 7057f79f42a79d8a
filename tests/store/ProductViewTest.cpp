// The store's tiles on their own: the attention bounce and its end, the coin tile's sale.

#include "store/ProductView.h"

#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "foundation/Loading.h"
#include "foundation/Storage.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Marvolt::Brickmoor::StoreSystem;

// Tests store tiles without the store around them: bounces are followed in small time steps, the
// coin tile's sale through its click, its dialog and the store's balances, and the chest tile
// through its emitted particles. The fixture owns the two events that end a highlight and hands
// each tile pointers to them, so a test can raise them itself.
class ProductViewTest : public testing_support::EngineFixture {
protected:
    // Lets pending writes finish before the fixture is taken down; the coin sale changes the
    // store's data.
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }
    // The object is created inactive so that highlightEnds is filled in before the tile becomes
    // active. The step then gives it a first frame.
    template <class T> T* MakeTile() {
        auto* go = engine::GameObject::Create("Tile", nullptr, false);
        T* tile = go->AddComponent<T>();
        tile->highlightEnds = {&closed, &swipe};
        go->SetActive(true);
        Step();
        return tile;
    }
    Marvolt::Event<> closed, swipe;
};

// A punch lasts about a second. At 2.5 s the third is half done; after the request it ends near
// 3.0 and one more runs to about 4.0. So the tile still bounces at 3.7 s and is at rest at 4.7 s.
TEST_F(ProductViewTest, ALoopEndsAfterOneMorePunchWhenAskedForASingleOne) {
    auto* tile = MakeTile<ProductView>();
    tile->AnimateBounce(true);
    Advance(2.5f, 0.02f);
    EXPECT_TRUE(tile->IsBouncing());
    EXPECT_TRUE(tile->IsLooping());
    tile->AnimateBounce(false);
    EXPECT_FALSE(tile->IsLooping());
    // The running punch ends (half a second left), one more follows, then nothing.
    Advance(1.2f, 0.02f);
    EXPECT_TRUE(tile->IsBouncing()) << "the one more punch";
    Advance(1.0f, 0.02f);
    EXPECT_FALSE(tile->IsBouncing());
    // The punches must leave no change of scale behind.
    EXPECT_FLOAT_EQ(tile->transform()->localScale().x, 1.0f);
}

// Looks at 0.5 s, inside the punch, and at 1.1 s, just after it.
TEST_F(ProductViewTest, ASingleBounceIsOnePunch) {
    auto* tile = MakeTile<ProductView>();
    tile->AnimateBounce(false);
    Advance(0.5f, 0.02f);
    EXPECT_TRUE(tile->IsBouncing());
    Advance(0.6f, 0.02f);
    EXPECT_FALSE(tile->IsBouncing());
}

// Runs once for each ending event. Either one must stop the loop and remove the handlers from
// both.
TEST_F(ProductViewTest, TheStoresCloseOrASwipeEndsAHighlightListenedForOnce) {
    for (auto* end : {&closed, &swipe}) {
        auto* tile = MakeTile<ProductView>();
        tile->ListenCloseStore();
        tile->ListenCloseStore(); // no second set of listeners
        tile->AnimateBounce(true);
        EXPECT_TRUE(closed.HasHandlers());
        EXPECT_TRUE(swipe.HasHandlers());
        end->SafeInvoke();
        EXPECT_FALSE(tile->IsLooping());
        EXPECT_FALSE(closed.HasHandlers()) << "every listener goes with the highlight";
        EXPECT_FALSE(swipe.HasHandlers());
        // Longer than one punch. Unlike AnimateBounce(false) on a loop, this ending adds no
        // further punch.
        Advance(1.2f, 0.02f);
        EXPECT_FALSE(tile->IsBouncing()) << "the running punch finished, no new one";
    }
}

TEST_F(ProductViewTest, ACoinTileSpendsItsCrystalsBeforeItGrantsTheCoins) {
    auto* tile = MakeTile<CoinProduct>();
    tile->SetCount(500);
    tile->SetPrice(30);
    int shortages = 0;
    tile->NotEnoughCrystals.Add([&] { ++shortages; });
    // One crystal short of the price of 30: the shortage is told and no dialog is queued.
    Store::Instance().Data().Crystal->valuePremium = 29;
    tile->Click.SafeInvoke();
    EXPECT_EQ(shortages, 1);
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
    Store::Instance().Data().Crystal->valuePremium = 30;
    tile->Click.SafeInvoke();
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Dialog);
    auto dialog = head.param()->Dialog();
    // The dialog is taken from the queue but still held here, so its positive answer can be given
    // after the balance has changed.
    PopupManager::CloseLast();
    // The crystals went elsewhere while the dialog was open: the answer grants nothing.
    Store::Instance().Data().Crystal->valuePremium = 10;
    dialog->ClickPositive();
    EXPECT_EQ(Store::Instance().AllCoin(), 0);
    EXPECT_EQ(Store::Instance().AllCrystal(), 10);
    Store::Instance().Data().Crystal->valuePremium = 30;
    // Calls the sale directly, without the dialog: 30 crystals become 0 and the coins go from 0 to
    // 500.
    tile->Buy();
    EXPECT_EQ(Store::Instance().AllCoin(), 500);
    EXPECT_EQ(Store::Instance().AllCrystal(), 0);
}

// The times add up to 4.9 s, 10.1 s and 20.2 s, just before the earliest sparkle and just after
// the latest first and second ones.
TEST_F(ProductViewTest, AChestSparklesEveryFiveToTenSeconds) {
    auto* go = engine::GameObject::Create("Chest", nullptr, false);
    auto* fx = engine::GameObject::Create("Sparkle", go->transform())->AddComponent<engine::ParticleSystem>();
    fx->startSize = 0.5f;
    auto* chest = go->AddComponent<ChestProduct>();
    chest->particles = fx;
    go->SetActive(true);
    Step();
    Advance(4.9f, 0.05f);
    EXPECT_EQ(fx->EmittedCount(), 0) << "not before 5 s";
    Advance(5.2f, 0.05f);
    int64_t first = fx->EmittedCount();
    EXPECT_GT(first, 0) << "by 10 s";
    Advance(10.1f, 0.05f);
    EXPECT_GT(fx->EmittedCount(), first) << "and again";
    // A tall screen makes it smaller, once.
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    Marvolt::Brickmoor::Loading::Loading::OnSabreAspectRatio();
    // One reduction takes 0.5 to 0.4. If the second call shrank it again by the same factor, it
    // would be 0.32.
    EXPECT_FLOAT_EQ(fx->startSize, 0.4f);
}

} // namespace
