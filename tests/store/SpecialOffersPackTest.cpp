// The saved pack of special offers: what a fresh pack holds, a file that keeps its
// identities, the repair of an older or damaged file, and the run of the current offer on
// the device clock.

#include "store/SpecialOffersPack.h"

#include "StoreRecordSamples.h"
#include "store/BonusOfferWithConsumables.h"
#include "store/OneChestAndHardWithCards.h"
#include "store/TwoOffer.h"
#include "support/EngineFixture.h"

#include "foundation/RemoteData.h"
#include "foundation/Storage.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem;
namespace Nrbf = Marvolt::Nrbf;

namespace {

class SpecialOffersPackTest : public testing_support::EngineFixture {
protected:
    // Makes the round trip in memory, without a file. The result consists of new objects, so
    // wherever two of its lists share an element, the encoding must have kept the reference.
    std::shared_ptr<SpecialOffersPack> SavedAndLoaded(const SpecialOffersPack& pack) {
        return Nrbf::Decode<SpecialOffersPack>(Nrbf::Encode(pack));
    }
    // Moves the engine's clock instead of sleeping, so 48 hours pass at once. Fractions below a
    // millisecond are cut off.
    void Wait(double seconds) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000)));
    }
};

// Compares pointers, not contents: an equal copy of an element does not count as held.
bool Holds(const SpecialOffersPack::Rewards& list, const std::shared_ptr<MovieRewardElement>& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

TEST_F(SpecialOffersPackTest, AFreshPackHoldsTheThreeOffersAndTheFreeGiftPools) {
    SpecialOffersPack pack;
    const auto& offers = pack.GetOffers();
    ASSERT_EQ(offers.size(), 3u);
    auto* two = dynamic_cast<TwoOffer*>(offers[0].get());
    auto* chest = dynamic_cast<OneChestAndHardWithCards*>(offers[1].get());
    auto* bonus = dynamic_cast<BonusOfferWithConsumables*>(offers[2].get());
    // The casts check both the type and the place of each offer, and the assertion stops the test
    // before a null pointer could be used.
    ASSERT_TRUE(two && chest && bonus);
    EXPECT_EQ(two->Duration, 48.0f);
    EXPECT_EQ(two->PriceType(), SpecialOfferPriceType::None);
    EXPECT_EQ(two->BundleName(), Pack::Crystals1);
    EXPECT_EQ(two->Description(), "0 crystals + 0 chest!");
    EXPECT_EQ(two->DiscountString(), "-90%");
    EXPECT_EQ(chest->Duration, 24.0f);
    EXPECT_EQ(chest->BundleName(), Pack::SpecialOffer1);
    EXPECT_EQ(chest->PriceType(), SpecialOfferPriceType::Currency);
    EXPECT_EQ(std::tuple(chest->HardCount(), chest->RareCards(), chest->LegendaryCards(), chest->Chest()),
              std::tuple(700, 5, 2, ChestType::Legendary));
    EXPECT_EQ(chest->Description(), "700 crystals + Legendary chest!");
    EXPECT_EQ(bonus->BundleName(), Pack::SpecialOffer4);
    EXPECT_EQ(
        std::tuple(bonus->HardCount(), bonus->ShuffleCount(), bonus->HandCount(), bonus->DestroyCount()),
        std::tuple(500, 50, 20, 20));
    EXPECT_EQ(bonus->Description(), "500 crystals ");
    EXPECT_TRUE(pack.StarterPackAvailable());
    EXPECT_TRUE(pack.CompletedOffers().empty());
    EXPECT_TRUE(pack.BoughtSpecialOffers().empty());
    // A default time means that no offer has started yet. Current() sets the start when it picks
    // the first offer, so it must not be called before this check.
    EXPECT_EQ(pack.StartTime(), Nrbf::DateTime{});

    ASSERT_EQ(pack.CommonFreeGiftContent().size(), 4u);
    ASSERT_EQ(pack.RareFreeGiftContent().size(), 3u);
    EXPECT_EQ(pack.CommonFreeGiftContent()[1]->Type, MovieRewardType::Soft);
    EXPECT_EQ(pack.CommonFreeGiftContent()[1]->Count, 68);
    EXPECT_EQ(pack.RareFreeGiftContent()[2]->Type, MovieRewardType::Shuffle);
    EXPECT_EQ(pack.RareFreeGiftContent()[2]->Rarity, RewardRarity::Rare);
    EXPECT_TRUE(pack.AvailableListsArePools());
    // One reward is on show from each pool, the common one first and the rare one second.
    ASSERT_EQ(pack.CurrentMovieRewards().size(), 2u);
    EXPECT_TRUE(Holds(pack.CommonFreeGiftContent(), pack.CurrentMovieRewards()[0]));
    EXPECT_TRUE(Holds(pack.RareFreeGiftContent(), pack.CurrentMovieRewards()[1]));
    // Four common gifts less the one on show leave three.
    EXPECT_EQ(pack.AvailableCommonFreeGiftContent().size(), 3u) << "the pool without the reward on show";
    EXPECT_FALSE(Holds(pack.AvailableCommonFreeGiftContent(), pack.CurrentMovieRewards()[0]));
}

TEST_F(SpecialOffersPackTest, ALoadedPackKeepsItsIdentities) {
    auto sample = store_testing::MakeSampleSpecialOffersPack();
    auto pack = SavedAndLoaded(*sample);
    ASSERT_TRUE(pack);
    const auto& offers = pack->GetOffers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(pack->Current(), offers[1]) << "the current offer is the list's own";
    ASSERT_EQ(pack->CompletedOffers().size(), 2u);
    // The sample lists the same container twice. Both entries must come back as the list's own
    // offer, so the repetition survives and no copies appear.
    EXPECT_EQ(pack->CompletedOffers()[0], offers[0]);
    EXPECT_EQ(pack->CompletedOffers()[1], offers[0]);
    ASSERT_EQ(pack->BoughtSpecialOffers().size(), 1u);
    EXPECT_EQ(pack->GetOfferIndex(*pack->BoughtSpecialOffers()[0]), -1) << "an inner offer is no list offer";
    EXPECT_TRUE(pack->AvailableListsArePools());
    EXPECT_TRUE(Holds(pack->CommonFreeGiftContent(), pack->CurrentMovieRewards()[0]));
    EXPECT_TRUE(Holds(pack->RareFreeGiftContent(), pack->CurrentMovieRewards()[1]));
    // Three rare gifts less the one on show leave two. Since elements are matched by identity, a
    // reward loaded as a copy would take nothing away and leave three.
    EXPECT_EQ(pack->AvailableRareFreeGiftContent().size(), 2u) << "the reward on show is one of the pool";
    EXPECT_EQ(pack->StartTime(), sample->StartTime());
    // The set differences compare identity: the completed container is out of the cycle.
    auto left = pack->CurrentOffers();
    // The container completed twice still removes only itself from the three offers.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], offers[1]);
    // Encoding the loaded pack again must give the same bytes as the sample, which covers the
    // fields not checked one by one above.
    EXPECT_EQ(Nrbf::Encode(*pack), Nrbf::Encode(*sample));
}

TEST_F(SpecialOffersPackTest, TheRepairMendsAnOlderOrDamagedFile) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the pack they are given.
        void (*damage)(SpecialOffersPack&);
        size_t offers;
        bool bonusAdded;
    };
    // The repair drops empty offers and appends the bonus offer if it is missing. In the last case
    // the null goes, one offer is left and the bonus makes two; in the second, two are left and
    // the bonus makes three.
    const Case cases[] = {
        {"no completed list", [](SpecialOffersPack& p) { SpecialOffersPackTestAccess::DropCompleted(p); }, 3,
         false},
        {"no bonus offer",
         [](SpecialOffersPack& p) {
             auto offers = p.GetOffers();
             offers.pop_back();
             p.SetOffers(offers);
         },
         3, true},
        {"an empty offer and no bonus",
         [](SpecialOffersPack& p) {
             p.SetOffers({nullptr, p.GetOffers()[0]});
         },
         2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message logged by an earlier case would still be found and hide a
        // wrong result in a later one.
        logs->Clear();
        SpecialOffersPack fresh;
        c.damage(fresh);
        // The damage goes through the encoding first, so that the repair meets it in the state in
        // which a file would bring it.
        auto pack = SavedAndLoaded(fresh);
        ASSERT_TRUE(pack);
        pack->Repair();
        ASSERT_EQ(pack->GetOffers().size(), c.offers);
        EXPECT_TRUE(dynamic_cast<BonusOfferWithConsumables*>(pack->GetOffers().back().get()));
        EXPECT_EQ(logs->Has(engine::LogLevel::Info, "AddBonus offer"), c.bonusAdded);
        // Also holds for the pack whose completed list was dropped: after the repair there is an
        // empty list to read.
        EXPECT_TRUE(pack->CompletedOffers().empty());
        // The repaired pack is saved.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(10)));
        auto again = Marvolt::Storage::Load<SpecialOffersPack>(SpecialOffersPack::FilePath());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetOffers().size(), c.offers);
    }
}

TEST_F(SpecialOffersPackTest, TheFirstCurrentOfferStartsNowAndRunsItsHoursThenItsPause) {
    SpecialOffersPack pack;
    // Asking for the current offer is what picks the first one and sets the start time to now.
    auto first = pack.Current();
    EXPECT_EQ(first, pack.GetOffers()[0]);
    EXPECT_EQ(pack.StartTime(), SpecialOffersPack::Now());
    EXPECT_DOUBLE_EQ(pack.DurationSecondsLeft(), 48 * 3600.0);
    EXPECT_FLOAT_EQ(pack.Delay(*first), 15.0f) << "other offers are left in the cycle";
    // The pause is counted from the same start as the run: 172800 seconds of run plus 15 of pause
    // make 172815.
    EXPECT_DOUBLE_EQ(pack.DelaySecondsLeft(), 48 * 3600.0 + 15);
    EXPECT_TRUE(pack.IsCurrentEnabled());
    // Lands exactly on the end of the run, which already counts as over. The pause has the same
    // kind of limit: after 15 more seconds it has ended too.
    Wait(48 * 3600.0);
    EXPECT_FALSE(pack.IsCurrentEnabled());
    EXPECT_TRUE(pack.IsCurrentDisabled());
    Wait(15);
    EXPECT_FALSE(pack.IsCurrentDisabled());
    // The offer has to be marked as completed before Next is called, so that the cycle moves on to
    // the second one, which then gets a start time of its own.
    pack.AddCompletedOffer(first);
    auto next = pack.Next();
    EXPECT_EQ(next, pack.GetOffers()[1]);
    EXPECT_EQ(pack.StartTime(), SpecialOffersPack::Now());
}

TEST_F(SpecialOffersPackTest, TheLastOfferOfACycleHasTheLongPauseAndAClaimEndsARun) {
    SpecialOffersPack pack;
    auto offers = pack.GetOffers();
    // A completed offer and a bought one both leave the cycle, so only the bonus offer remains to
    // become current.
    pack.AddCompletedOffer(offers[0]);
    pack.AddBoughtOffer(offers[1]);
    auto bonus = pack.Current();
    ASSERT_EQ(bonus, offers[2]);
    // 259200 seconds are three days. The long pause applies because no other offer is left in the
    // cycle.
    EXPECT_FLOAT_EQ(pack.Delay(*bonus), 259200.0f);
    EXPECT_EQ(pack.GetNext(), nullptr) << "no other bundle is left";
    Wait(10 * 3600.0);
    pack.Claimed();
    // The claim brings the remaining time to zero; the small tolerance allows for rounding in the
    // time arithmetic.
    EXPECT_NEAR(pack.DurationSecondsLeft(), 0, 1e-6);
    EXPECT_FALSE(pack.IsCurrentEnabled());
    pack.ClearBoughtAndCompletedOffers();
    EXPECT_EQ(pack.CurrentOffers().size(), 3u);
    // The same offer is back to the short pause once the others have returned, so the length
    // depends on what is left in the cycle and not on the offer itself.
    EXPECT_FLOAT_EQ(pack.Delay(*bonus), 15.0f);
}

} // namespace
