/*
 * Buys crystal packs through the store against different purchase back ends and checks where an
 * outcome shows: the result handed to the callback, the crystal count, and the saved store and
 * advertisement files. Buy appends each result to a shared list, so a test can check the number
 * and the order of the answers. The helpers that look at the disk first wait for pending writes,
 * since saving finishes apart from the call that asks for it. A test that needs a certain back end
 * installs it before its first purchase; the first test installs none and so gets the desktop's
 * answer.
 */
#include "store/PurchaseService.h"

#include "FakePurchaseBackend.h"
#include "foundation/Storage.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "services/AdvertisementData.h"
#include "services/AdvertisementService.h"
#include "services/AdvertisementsGlobal.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Marvolt::Advertisement::AdvertisementData;
using Marvolt::Advertisement::AdvertisementsGlobal;
using Marvolt::Localization::Texts;
using store_testing::UsePurchases;

class PurchaseServiceTest : public testing_support::EngineFixture {
protected:
    // Gives writes queued by the test up to five seconds to finish before the base fixture is torn
    // down. The result is not checked here, so a timeout alone does not fail the test.
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        EngineFixture::TearDown();
    }

    // The wait comes first because a missing file proves nothing while a write is still queued. A
    // timeout is recorded as a failure, but the function still goes on to answer.
    static bool Exists(const std::string& path) {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return std::filesystem::exists(path);
    }
    // Reads the record back from disk instead of asking the live store, so it shows what a restart
    // would find. Callers assert the pointer before they use it.
    static std::shared_ptr<StoreData> SavedStore() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreData>(Store::Instance().FileName());
    }
    static std::shared_ptr<AdvertisementData> SavedAds() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<AdvertisementData>(AdvertisementsGlobal::FileNameData());
    }
    void Buy(int pack) {
        Store::Instance().PurchaseCrystalPack(pack, [this](PurchaseResult r) { results.push_back(r); });
    }

    // Results in the order the answers arrive, which can differ from the order of asking: a
    // purchase left pending is answered after a later one that was refused at once.
    std::vector<PurchaseResult> results;
};

TEST_F(PurchaseServiceTest, OnTheDesktopAPackShowsTheMessageAndGrantsNothing) {
    // Starts from 30 instead of zero, so that both a grant and a reset would show. The value goes
    // straight into the wallet's field, which leaves the store file unwritten for the check below.
    Store::Instance().Data().Crystal->valuePremium = 30;
    Buy(2);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Unavailable});
    EXPECT_EQ(Store::Instance().AllCrystal(), 30);
    PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Monolog);
    auto monolog = head.param()->Monolog();
    ASSERT_TRUE(monolog);
    EXPECT_EQ(monolog->Message, Texts::Monolog_purchase_unavailable());
    // Pins the English wording itself; the comparison above would hold for whatever text the
    // lookup returned.
    EXPECT_EQ(monolog->Message, "Purchases are not available on this device.");
    // Nothing was written: neither the wallets nor the ads' purchase record.
    EXPECT_FALSE(Exists(Store::Instance().FileName()));
    EXPECT_FALSE(Exists(AdvertisementsGlobal::FileNameData()));
    EXPECT_FALSE(PurchaseService::Instance().IsBusy());
}

TEST_F(PurchaseServiceTest, AConfirmedPurchaseGrantsThePackAndRecordsThePaymentAtOnce) {
    // The advertising service is made at the splash; it hears every confirmed purchase.
    Services::AdvertisementService::Service();
    std::vector<Pack> asked;
    UsePurchases(PurchaseResult::Confirmed, &asked);
    std::vector<std::string> gains;
    // Joins count, reason and type into one string, so a single comparison checks all three and
    // also that the event was raised exactly once.
    Store::AnalyticsCrystalGain() += [&](int count, const std::string& reason, AccrualType type) {
        gains.push_back(std::to_string(count) + " " + reason +
                        (type == AccrualType::Purchased ? " Purchased" : " Earned"));
    };
    Buy(2);
    EXPECT_EQ(asked, std::vector<Pack>{Pack::Crystals2});
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Confirmed});
    EXPECT_EQ(gains, std::vector<std::string>{"500 store purchase Purchased"});
    // The files hold both at the confirmation, before a frame has run.
    auto store = SavedStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Crystal->Value(), 500);
    auto ads = SavedAds();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->IAPBought);
    EXPECT_FALSE(PopupManager::Head().id() == PopupID::Monolog);
}

TEST_F(PurchaseServiceTest, ARefusedPurchaseChangesNothing) {
    UsePurchases(PurchaseResult::Refused);
    Buy(6);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Refused});
    EXPECT_EQ(Store::Instance().AllCrystal(), 0);
    EXPECT_FALSE(Exists(Store::Instance().FileName()));
    EXPECT_FALSE(Exists(AdvertisementsGlobal::FileNameData()));
    EXPECT_TRUE(PopupManager::IsQueueEmpty());
}

TEST_F(PurchaseServiceTest, EveryPackAsksForItsOwnIdentityAndGrantsItsCount) {
    std::vector<Pack> asked;
    UsePurchases(PurchaseResult::Confirmed, &asked);
    const int counts[] = {80, 500, 1200, 2500, 6500, 14000};
    int total = 0;
    for (int pack = 1; pack <= 6; ++pack) {
        Buy(pack);
        // The wallet is not reset between packs, so the expected sums run 80, 580, 1780, 4280,
        // 10780 and 24780.
        total += counts[pack - 1];
        EXPECT_EQ(Store::Instance().AllCrystal(), total) << "pack " << pack;
        // Packs are numbered from 1 but the enumeration starts at 0: pack 3 must reach the back
        // end as value 2.
        EXPECT_EQ(asked.back(), static_cast<Pack>(pack - 1)) << "pack " << pack;
    }
    // No crystal pack: refused without asking the back end.
    for (int pack : {0, 7}) {
        Buy(pack);
        EXPECT_EQ(results.back(), PurchaseResult::Refused) << "pack " << pack;
    }
    // Still six requests after eight calls: 0 and 7, the numbers just outside the range, were
    // turned down before the back end was reached.
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(Store::Instance().AllCrystal(), total);
}

TEST_F(PurchaseServiceTest, OnePurchaseAtATimeAndOneAnswerEach) {
    auto backend = std::make_unique<store_testing::PendingPurchaseBackend>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. It is valid
    // only as long as the service keeps this back end.
    auto* pending = backend.get();
    PurchaseService::Instance().SetBackend(std::move(backend));
    testing_support::LogCapture log;
    Buy(1);
    EXPECT_TRUE(PurchaseService::Instance().IsBusy());
    EXPECT_TRUE(results.empty());
    // The first purchase is still open, so this one is refused at once and its answer is the first
    // in the list.
    Buy(3);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Refused});
    pending->Answer(PurchaseResult::Confirmed);
    // The repeated answer must have no effect: no third result, and 80 crystals instead of 160.
    // Only the logged error shows it.
    pending->Answer(PurchaseResult::Confirmed);
    EXPECT_EQ(results, (std::vector<PurchaseResult>{PurchaseResult::Refused, PurchaseResult::Confirmed}));
    EXPECT_EQ(Store::Instance().AllCrystal(), 80);
    EXPECT_FALSE(PurchaseService::Instance().IsBusy());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "answered twice"));
}

TEST_F(PurchaseServiceTest, TheMessageIsTranslated) {
    Marvolt::Localization::Settings::SetLanguage(Marvolt::Localization::LanguageId::Russian);
    EXPECT_EQ(Texts::Monolog_purchase_unavailable(), "Покупки недоступны на этом устройстве.");
}

} // namespace
