// The small reward views: the group chest's type by index and its one collect, the coins drawn
// from a range in steps of 50, the hero cards granted through the store, and the reward strip
// showing at most three heroes' cards and the coins.

#include "chests/GiftView.h"
#include "chests/RewardCard.h"
#include "chests/RewardCoin.h"
#include "chests/RewardItemView.h"
#include "chests/RewardView.h"

#include "heroes/Hero.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include "text/Text.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/ViewParam.h"

#include "engine/AnimationSkeleton.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rendering.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using Marvolt::Brickmoor::UI::RewardView;

namespace {

// Builds the small reward views and reward objects directly under a bare root object and checks
// what they show or hand on. Views are driven by their own calls and button events, and the
// results are read from the popup queue, the store's totals and events, or the log. The tutorial
// tournament flag is shared state that changes which chest a gift gives, so the gift tests set it
// before building the view.
class RewardViewsTest : public testing_support::EngineFixture {
protected:
    engine::Transform* Root() { return engine::GameObject::Create("Root")->transform(); }
};

// Needs no engine fixture, as the mapping is a static function of the index. Indices outside 0 to
// 3, such as 7 and -1, fall to the Gift chest.
TEST(GiftViewChestTest, TheGroupIndexGivesTheChest) {
    const std::pair<int, ChestType> cases[] = {
        {0, ChestType::Legendary}, {1, ChestType::Gold}, {2, ChestType::Box},  {3, ChestType::Envelope},
        {4, ChestType::Gift},      {7, ChestType::Gift}, {-1, ChestType::Gift}};
    for (const auto& [index, type] : cases)
        EXPECT_EQ(GiftView::ChestTypeOf(index), type) << "group " << index;
}

TEST_F(RewardViewsTest, AGiftViewCollectsItsChestOnce) {
    // With the flag off the collected chest would be the tutorial one, whatever index Show gets.
    Tutorial::SetIsTournamentComplete(true);
    GiftView* gift = GiftView::Build(Root(), {}, "Window", 20);
    Step();
    EXPECT_FALSE(gift->buttonCollect->gameObject()->activeSelf()) << "hidden until shown";
    gift->Show(1);
    Step();
    EXPECT_TRUE(gift->buttonCollect->gameObject()->activeSelf());
    EXPECT_EQ(gift->chestAnimation->skin(), "3") << "the Gold chest's number";
    ASSERT_NE(gift->chestAnimation->GetCurrent(0), nullptr);
    EXPECT_EQ(gift->chestAnimation->GetCurrent(0)->animation, "idle");
    EXPECT_TRUE(gift->chestAnimation->GetCurrent(0)->loop);
    auto* picture = gift->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    EXPECT_EQ(picture->sprite, "Chests/chest_rare") << "the Gold chest's picture";
    EXPECT_TRUE(picture->enabled());

    int opened = 0;
    gift->OpenGift.Add([&] { ++opened; });
    gift->buttonCollect->OnClick.SafeInvoke();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ChestPopup);
    auto param = PopupManager::Head().param();
    EXPECT_EQ(param->Get<ChestType>("chestType"), ChestType::Gold);
    EXPECT_EQ(param->Get<std::string>("place"), "GiftView");
    EXPECT_FALSE(gift->buttonCollect->gameObject()->activeSelf());
    EXPECT_FALSE(gift->chestAnimation->GetCurrent(0)->loop);
    // Invoking the event directly gets past the hidden button, so it is the view that must refuse
    // the second collect.
    gift->buttonCollect->OnClick.SafeInvoke();
    EXPECT_EQ(opened, 1) << "the tap was let go";

    gift->Hide();
    Step();
    EXPECT_FALSE(picture->enabled());
    EXPECT_EQ(gift->chestAnimation->GetCurrent(0), nullptr);
}

TEST_F(RewardViewsTest, BeforeTheTutorialTournamentTheGiftIsTheTutorialChest) {
    Tutorial::SetIsTournamentComplete(false);
    GiftView* gift = GiftView::Build(Root(), {}, "Window", 20);
    Step();
    // Index 0 stands for the Legendary chest in the table above, yet the popup must ask for the
    // Tutorial chest while the flag is off.
    gift->Show(0);
    gift->buttonCollect->OnClick.SafeInvoke();
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ChestPopup);
    EXPECT_EQ(PopupManager::Head().param()->Get<ChestType>("chestType"), ChestType::Tutorial);
}

TEST_F(RewardViewsTest, CoinsFromARangeAreFiftiesBelowItsEnd) {
    std::set<int> seen;
    // A draw is rounded down to a multiple of 50: 120 to 149 give 100, and 250 to 259 give 250.
    // That last group is the smallest, about 1 draw in 14 if all are equally likely, so 400 draws
    // are ample to see it.
    for (int i = 0; i < 400; ++i)
        seen.insert(RewardCoin(120, 260).coinCount);
    EXPECT_EQ(seen, (std::set<int>{100, 150, 200, 250}));
    EXPECT_EQ(RewardCoin(260, 120).coinCount, 250) << "an empty range gives its start, rounded down";
    // Rounding goes towards minus infinity: -30 becomes -50, where plain integer division would
    // give 0.
    EXPECT_EQ(RewardCoin(-30, -29).coinCount, -50) << "down below zero too";

    const int before = Store::Instance().AllCoin();
    // A fixed amount is not rounded to fifties: 120 + 30 makes the 150 expected below, while
    // rounding would make it 130.
    RewardCoin(120).Rewarding();
    RewardCoin::Rewarding(30);
    EXPECT_EQ(Store::Instance().AllCoin() - before, 150);
}

TEST_F(RewardViewsTest, HeroCardsGoToTheStore) {
    std::vector<std::pair<HeroId, int>> granted;
    // Listens to the store's own event, so the check covers the hero, the count and the order of
    // the grants.
    Store::Instance().AddCard.Add([&](HeroId hero, int count) { granted.emplace_back(hero, count); });
    const RewardCard::Cards cards = {{HeroId::Hero03, 4}, {HeroId::Hero01, 2}};
    RewardCard(cards).Rewarding();
    EXPECT_EQ(granted, cards);
}

TEST_F(RewardViewsTest, TheStripShowsAtMostThreeHeroesAndTheCoins) {
    RewardView* strip = RewardView::Build(Root(), {}, "Window", 20);
    Step();
    // Writes the strip as text: one place for each hero slot, a bar, then the coins, with a dash
    // for a hidden item. "57-|300" means 5 and 7 cards, an empty third slot and 300 coins.
    auto shown = [&] {
        std::string s;
        for (const auto& item : strip->heroCardItemView)
            s += item->Enabled() ? item->counter->TextValue() : "-";
        return s + "|" + (strip->monetItemView->Enabled() ? strip->monetItemView->counter->TextValue() : "-");
    };
    EXPECT_EQ(shown(), "---|-");
    const RewardCoin coins(300);
    // The card reward is a temporary destroyed at the end of this statement, so the checks below
    // see what the strip took over during the call.
    strip->Init2(
        std::make_unique<RewardCard>(RewardCard::Cards{{HeroId::Hero02, 5}, {HeroId::Hero04, 7}}).get(),
        &coins);
    EXPECT_EQ(shown(), "57-|300");
    EXPECT_EQ(strip->heroCardItemView[0]->icon->sprite, Hero::GetSpriteName(HeroId::Hero02).value_or("?"));

    const RewardCard four(
        {{HeroId::Hero01, 1}, {HeroId::Hero02, 2}, {HeroId::Hero03, 3}, {HeroId::Hero04, 4}});
    // The fourth hero is dropped with a warning, and the null coins must hide the 300 left from
    // the call before.
    strip->Init2(&four, nullptr);
    EXPECT_EQ(shown(), "123|-");
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "shows 3 of them"));

    strip->Init(nullptr);
    EXPECT_EQ(shown(), "---|-");
    strip->SetIsActive(false);
    EXPECT_FALSE(strip->gameObject()->activeSelf());
    EXPECT_FALSE(strip->IsActive());
}

} // namespace
