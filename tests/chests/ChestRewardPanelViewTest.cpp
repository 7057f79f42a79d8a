// The summary panel's items, rows, offset and staggered show; the turning halo and the
// drifting background.

#include "ChestPopupScene.h"

#include "chests/ChestEffects.h"
#include "chests/ChestRewardPanelView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "heroes/Rarity.h"
#include "support/PlayedSounds.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Drives the reward panel through its real sequence: build it, give it a ChestContent with Init,
// start it with Show, then step time and look at the result. MakePanel hands each panel test a
// ready panel and counts its Showed events in `showed`. The items are read through the static
// Items() list, while the rows are read from the panel itself. The last test needs no panel and
// checks two background animations that stay still until their MakeAnim flag is set.
class ChestRewardPanelViewTest : public chests_testing::ChestPopupScene {
protected:
    ChestRewardPanelView* MakePanel() {
        // The object starts inactive, so Build attaches everything before activation, and the Step
        // after SetActive lets the panel start up. The height of 10 is the base from which the row
        // offsets are measured later.
        auto* go = engine::GameObject::Create("RewardPanel", nullptr, false);
        go->transform()->SetLocalPosition({0, 10, 0});
        ChestRewardPanelView* panel = ChestRewardPanelView::Build(go);
        go->SetActive(true);
        Step();
        // Subscribed only after the start-up step, so `showed` counts just what the test itself
        // sets off.
        panel->Showed.Add([this] { ++showed; });
        return panel;
    }
    // Gives n different heroes with 1, 2, ... n cards, so Heroes(4) adds four items to a panel,
    // not ten. n must not exceed 5, the length of `ids`.
    static std::vector<HeroCardsEntry> Heroes(int n) {
        const HeroId ids[] = {HeroId::Hero01, HeroId::Hero02, HeroId::Hero03, HeroId::Hero04, HeroId::Hero05};
        std::vector<HeroCardsEntry> heroes;
        for (int i = 0; i < n; ++i)
            heroes.push_back({ids[i], i + 1});
        return heroes;
    }
    // Counts active rows only, because a panel keeps its unused rows switched off in `_rows`.
    static int ActiveRows(ChestRewardPanelView* panel) {
        int rows = 0;
        for (const auto& row : panel->_rows)
            rows += row->gameObject()->activeSelf() ? 1 : 0;
        return rows;
    }
    int showed = 0;
};

TEST_F(ChestRewardPanelViewTest, ItemsFillRowsOfThreeAndThePanelSinksForFewerRows) {
    const struct {
        ChestContent content;
        int items, rows;
        // Units the panel sinks: 3 for each row short of three, so two rows give 3 and one row
        // gives 6.
        float down;
    } cases[] = {
        {ChestContent(50, 4, 0, 0, 0, Heroes(4)), 6, 2, 3},
        {ChestContent(50, 4, 1, 1, 1, Heroes(2)), 7, 3, 0},
        {ChestContent(50, 0, 0, 0, 0, {}), 1, 1, 6},
    };
    // One panel serves all the cases, going from 2 rows to 3 and then to 1. This also proves that
    // a new Init replaces the old items and that the offset doesn't add up from one Show to the
    // next.
    ChestRewardPanelView* panel = MakePanel();
    for (const auto& c : cases) {
        panel->Init(c.content);
        EXPECT_EQ(panel->Counter(), c.items);
        EXPECT_EQ(static_cast<int>(ChestRewardPanelView::Items().size()), c.items);
        EXPECT_EQ(ActiveRows(panel), c.rows) << c.items << " items";
        panel->Show();
        Step(2);
        EXPECT_NEAR(panel->transform()->localPosition().y, 10 - c.down, 1e-4f) << c.items << " items";
        // Three items share a row, so the seventh item, index 6, must hang under row 2.
        for (size_t i = 0; i < ChestRewardPanelView::Items().size(); ++i)
            EXPECT_EQ(ChestRewardPanelView::Items()[i]->transform()->parent(), panel->_rows[i / 3].get())
                << "item " << i + 1;
    }
}

TEST_F(ChestRewardPanelViewTest, AnItemIsMadeForEveryKindAboveZeroInTheCardsOrder) {
    ChestRewardPanelView* panel = MakePanel();
    panel->Init(ChestContent(10, 0, 2, 0, 3, Heroes(1)));
    std::vector<std::string> kinds;
    for (const auto& item : ChestRewardPanelView::Items()) {
        // typeid on the dereferenced pointer yields the item's real class, not the base class that
        // the list holds.
        const ChestRewardPanelItemView* view = item.get();
        kinds.push_back(typeid(*view).name());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{typeid(ChestRewardPanelCoinItemView).name(),
                                               typeid(ChestRewardPanelShuffleItemView).name(),
                                               typeid(ChestRewardPanelDestroyItemView).name(),
                                               typeid(ChestRewardPanelHeroItemView).name()}))
        << "no crystal item for 0 crystals";
    // Heroes come after the other kinds, so the only hero is the last item.
    auto* hero = dynamic_cast<ChestRewardPanelHeroItemView*>(ChestRewardPanelView::Items().back().get());
    ASSERT_TRUE(hero);
    const auto owner = HeroesController::Instance().GetHero(HeroId::Hero01);
    EXPECT_EQ(hero->_backgroundSprite->sprite,
              "Chests/card_front_" + Rarity::GetRarityString(owner->RarityType()));
    EXPECT_EQ(hero->_heroSprite->sprite, owner->SpriteName().value_or(""));
    EXPECT_EQ(hero->_heroNameText->TextValue(), owner->Name());
    EXPECT_EQ(hero->countText->TextValue(), "1");
}

// Item i starts at i * 0.1 s. The checks fall at 0.39, 0.43, 0.56 and 0.62 s, on either side of
// the fifth item's start at 0.4 s and its end at 0.6 s.
TEST_F(ChestRewardPanelViewTest, FiveItemsShowATenthOfASecondApartAndThenThePanelHasShown) {
    ChestRewardPanelView* panel = MakePanel();
    panel->Init(ChestContent(10, 5, 1, 1, 1, {}));
    auto& items = ChestRewardPanelView::Items();
    ASSERT_EQ(items.size(), 5u);
    // Empties the sound record first, so the next read holds only what Show plays.
    testing_support::TakePlayedSounds();
    panel->Show();
    EXPECT_EQ(testing_support::TakePlayedSounds(), "chestCardsShowAll");
    Advance(0.39f);
    EXPECT_EQ(items[4]->transform()->localScale().x, 0) << "the last item waits 0.4 s";
    Advance(0.04f);
    EXPECT_GT(items[4]->transform()->localScale().x, 0);
    Advance(0.13f);
    EXPECT_EQ(showed, 0);
    Advance(0.06f);
    EXPECT_EQ(showed, 1) << "0.2 s after the last item began";
    EXPECT_EQ(items[4]->transform()->localScale().x, 0.8f);
}

// No time is stepped after Show, so the event has to be raised inside the call itself.
TEST_F(ChestRewardPanelViewTest, APanelWithoutItemsHasShownAtOnce) {
    ChestRewardPanelView* panel = MakePanel();
    panel->Init(ChestContent(0, 0, 0, 0, 0, {}));
    panel->Show();
    EXPECT_EQ(showed, 1);
}

TEST_F(ChestRewardPanelViewTest, TheHaloTurnsAndTheBackgroundDrifts) {
    auto* halo = engine::GameObject::Create("Halo")->AddComponent<Chests::RoundLightAnimation>();
    auto* go = engine::GameObject::Create("Background");
    auto* background = go->AddComponent<Chests::ScrolledChestBG>();
    background->Renderer = go->AddComponent<engine::SpriteRenderer>();
    Advance(1);
    EXPECT_EQ(halo->transform()->localEulerZ(), 0) << "still until asked";
    halo->MakeAnim = true;
    background->MakeAnim = true;
    Advance(2);
    // -50 degrees in 2 s is 25 degrees a second; the second spent before the flag was set adds
    // nothing.
    EXPECT_NEAR(halo->transform()->localEulerZ(), -50, 1);
    // The background's offset follows the engine's total time, not the time since its flag was
    // set. At t = 3 it would be -0.15, not the -0.1 of two seconds' drift.
    const float t = engine::Time::time();
    EXPECT_NEAR(background->Renderer->textureOffset.x, -0.05f * t, 1e-3f);
    EXPECT_NEAR(background->Renderer->textureOffset.y, -0.05f * t, 1e-3f);
}

} // namespace
