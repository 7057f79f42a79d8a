// The chest popup: its waves of cards on the game clock, the taps that lead through it, the
// grant of each card exactly once, the follow-up after it, the back key, and the openings it
// refuses.

#include "ChestPopupScene.h"

#include "chests/ChestOpener.h"
#include "chests/PendingChests.h"
#include "foundation/Storage.h"
#include "services/AdvertisementService.h"
#include "services/AnalyticsCollector.h"
#include "ui/BackManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using chests_testing::ChestShown;
using chests_testing::Wallets;
using engine::LogLevel;
using Marvolt::UI::ViewParam;
using Status = ChestPopupStatus;

namespace {

// Drives the popup as a player does, with taps, back keys and frames of the game clock, and looks
// at what comes out of it. The fixture's journal gives the order of generation and callbacks,
// claimed gives the chests reported as collected, and the analytics reports give what was sent.
// Wallets are compared as differences from a snapshot taken at the start, against the fixed
// amounts of the test settings. The later tests restart the game or damage its file to check that
// PendingChests pays an unfinished chest once.
class ChestPopupTest : public chests_testing::ChestPopupScene {
protected:
    // Turns each report of that name into one line of key=value pairs in the order of its
    // parameters, such as "type=Gold place=BuyChest", so a test checks names, values and order in
    // a single comparison.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            if (report.name == name) {
                std::string line;
                for (const auto& [key, value] : report.params)
                    line += (line.empty() ? "" : " ") + key + "=" + Services::ToString(value);
                values.push_back(line);
            }
        return values;
    }
    // Tells a callback that has not run yet (0) from one that ran once (1) or was repeated (2 or
    // more).
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

// The five taps are one on the locked chest, one after each of the three waves, and one on the
// closing summary.
TEST_F(ChestPopupTest, SevenCardsComeInWavesOfThreeThreeAndOneOverFiveTaps) {
    const Wallets before = Wallets::Now();
    auto param = Chest(ChestType::Gold);
    param->Add("place", "BuyChest");
    OpenChest(param);
    ASSERT_TRUE(UntilTap());
    ChestPopup* popup = Popup();
    EXPECT_EQ(journal, (std::vector<std::string>{"generated"})) << "the cards are built first";
    EXPECT_EQ(popup->StartCardsCount(), 7);
    EXPECT_EQ(popup->Status(), Status::Locked);
    EXPECT_EQ(Wallets::Now(), before) << "nothing is granted before a card is revealed";
    EXPECT_EQ(Sent("global_chest_opened"), (std::vector<std::string>{"type=Gold place=BuyChest"}));

    std::vector<int> waves;
    std::vector<Status> statuses{popup->Status()};
    int taps = 0;
    // The limit of ten taps ends the loop if the popup never closes; the count of 5 is checked
    // afterwards.
    while (ChestShown() && taps < 10) {
        ASSERT_TRUE(
            RunUntil([] { return !chests_testing::ChestShown() || chests_testing::ThePopup()->TapShown(); }));
        // The wait also ends when the popup closes, and then there is no button left to tap.
        if (!ChestShown())
            break;
        // The locked chest and the summary show a tap button too, but they are not waves, so their
        // status keeps them out of the list.
        if (popup->Status() == Status::Unlocked || popup->Status() == Status::LastItem)
            if (!popup->TableCards().empty())
                waves.push_back(static_cast<int>(popup->TableCards().size()));
        // Records changes only: the first two waves both stand at Unlocked and leave one entry.
        if (statuses.back() != popup->Status())
            statuses.push_back(popup->Status());
        TapButton();
        ++taps;
    }
    EXPECT_EQ(taps, 5);
    EXPECT_EQ(waves, (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(statuses,
              (std::vector<Status>{Status::Locked, Status::Unlocked, Status::LastItem, Status::Closed}));
    EXPECT_EQ(claimed, (std::vector<ChestType>{ChestType::Gold}));
    EXPECT_EQ(Count("closed"), 1);
    // In wallet order: coins, crystals, shuffle, change, destroy. The 2 set as Undo in the
    // settings arrives as change.
    EXPECT_EQ(Wallets::Now() - before, (Wallets{50, 4, 1, 2, 3}));
    int cards = 0;
    for (const auto& entry : popup->Content().heroes)
        cards += entry.item2;
    EXPECT_EQ(popup->Content().heroes.size(), 2u);
    EXPECT_EQ(cards, 6);
}

TEST_F(ChestPopupTest, ThreeCardsNeedNoTapBetweenWavesAndEndOnTheGameClock) {
    OpenChest(Chest(ChestType::Box));
    ASSERT_TRUE(NextTap());
    ChestPopup* popup = Popup();
    // The third card on the table is the zero point for the times below.
    ASSERT_TRUE(RunUntil([popup] { return popup->TableCards().size() == 3; }));
    EXPECT_EQ(popup->Status(), Status::Unlocked);
    // Brackets the 0.7 s wait from both sides: still Unlocked at 0.65 s, LastItem at 0.75 s.
    Advance(0.65f);
    EXPECT_EQ(popup->Status(), Status::Unlocked);
    Advance(0.1f);
    EXPECT_EQ(popup->Status(), Status::LastItem) << "0.7 s after the third card";
    EXPECT_FALSE(popup->TapShown());
    // The same for the second wait, which ends about 1.4 s after the third card: no button at 1.35
    // s, the button at 1.5 s.
    Advance(0.6f);
    EXPECT_FALSE(popup->TapShown());
    Advance(0.15f);
    EXPECT_TRUE(popup->TapShown()) << "0.7 s later the tap button";
}

TEST_F(ChestPopupTest, EachCardGrantsOnceWhetherRevealedOrFlownOffEarly) {
    // At three times the time a reveal outlasts the wave's wait: the third card of the first
    // wave flies off before its reveal ends.
    ChestsSettings::SetInstance(chests_testing::TestSettings(3));
    const Wallets before = Wallets::Now();
    OpenChest(Chest(ChestType::Gold));
    ASSERT_TRUE(NextTap());
    ASSERT_TRUE(UntilTap());
    ChestPopup* popup = Popup();
    ASSERT_EQ(popup->TableCards().size(), 3u);
    // A copy of the list, so the three cards can still be followed while the popup moves on to its
    // next wave.
    const auto table = popup->TableCards();
    ASSERT_TRUE(RunUntil([&table] { return table[1]->IsRevealed(); }));
    EXPECT_FALSE(table[2]->IsRevealed());
    EXPECT_EQ(Wallets::Now() - before, (Wallets{50, 4, 0, 0, 0})) << "two cards revealed";
    TapButton();
    // The fly-off step of 0.2 s is stretched by the speed of 3 to 0.6 s, and 0.05 s more makes
    // sure it has passed.
    Advance(0.2f * 3 + 0.05f);
    EXPECT_EQ(Wallets::Now() - before, (Wallets{50, 4, 1, 0, 0})) << "the third grants as it flies off";
    ASSERT_TRUE(CollectAll());
    // The total equals the chest's content, so the shuffle card that was paid early was not paid
    // again later.
    EXPECT_EQ(Wallets::Now() - before, (Wallets{50, 4, 1, 2, 3}));
    EXPECT_EQ(claimed.size(), 1u);
}

// The test settings hold no Gift chest, so what is dealt here can only come from the opener's
// parameters.
TEST_F(ChestPopupTest, FixedContentsAreDealtAsGiven) {
    const Wallets before = Wallets::Now();
    auto consumables = Chest(ChestType::Gift);
    consumables->Add("initForConsumables", true);
    for (auto [key, value] :
         {std::pair{"shuffle", 1}, {"destroy", 2}, {"change", 3}, {"coin", 40}, {"crystal", 5}})
        consumables->Add(key, value);
    OpenChest(consumables);
    ASSERT_TRUE(UntilTap());
    // The five amounts all differ, so two swapped keys would show. The content's order is coins,
    // crystals, shuffle, change, destroy, unlike the order in which the keys were added.
    EXPECT_EQ(Popup()->Content(), (ChestContent(40, 5, 1, 3, 2, {})));
    ASSERT_TRUE(CollectAll());
    EXPECT_EQ(Wallets::Now() - before, (Wallets{40, 5, 1, 3, 2}));

    auto cards = Chest(ChestType::Gift);
    cards->Add("initForCards", true);
    cards->Add("rareCards", 6);
    OpenChest(cards);
    ASSERT_TRUE(UntilTap());
    const ChestContent content = Popup()->Content();
    ASSERT_EQ(content.heroes.size(), 3u) << "six rare cards over three heroes";
    for (const auto& entry : content.heroes) {
        EXPECT_EQ(entry.item2, 2);
        EXPECT_EQ(HeroesController::Instance().GetHero(entry.item1)->RarityType(), HeroRarity::Rare);
        EXPECT_NE(entry.item1, HeroId::Hero16) << "never the ads hero";
    }
    // Asking for cards brings nothing else, not even coins in place of cards, since there were
    // enough rare heroes.
    EXPECT_EQ(content.coin + content.crystal + content.shuffle + content.change + content.destroy, 0);
    ASSERT_TRUE(CollectAll());
}

// The consumables flag without any amount gives a content with no cards. No tap is made here: the
// popup must close by itself, and still report the claim and run the callback after generation.
TEST_F(ChestPopupTest, AChestWithoutCardsIsCollectedAtOnce) {
    auto empty = Chest(ChestType::Gift);
    empty->Add("initForConsumables", true);
    OpenChest(empty);
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(claimed, (std::vector<ChestType>{ChestType::Gift}));
    EXPECT_EQ(journal, (std::vector<std::string>{"generated", "closed"}));
}

// Types 0 and 8 lie just outside the valid 1 to 7. The first parameter set has no type at all; it
// is built by hand because the scene's helper adds one, so it needs its own callback.
TEST_F(ChestPopupTest, AMissingOrUnknownChestTypeIsWarnedAboutAndStillRunsTheCallback) {
    std::vector<std::shared_ptr<ViewParam>> params{
        std::make_shared<ViewParam>(), Chest(static_cast<ChestType>(0)), Chest(static_cast<ChestType>(8))};
    params[0]->Add("place", "BuyChest");
    params[0]->Closed = [this] {
        journal.push_back("closed");
    };
    for (const auto& param : params) {
        journal.clear();
        // Taken anew for each opening, so a warning from an earlier one cannot satisfy the check.
        const int warnings = static_cast<int>(logs->Texts(LogLevel::Warning).size());
        OpenChest(param);
        ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
        // No "generated" entry: the popup refuses before any content is built.
        EXPECT_EQ(journal, (std::vector<std::string>{"closed"}));
        EXPECT_GT(static_cast<int>(logs->Texts(LogLevel::Warning).size()), warnings);
    }
    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(Sent("global_chest_opened").empty());
}

TEST_F(ChestPopupTest, TheBackKeyIsIgnoredWhileDealingAndTapsOnceEveryCardIsOut) {
    OpenChest(Chest(ChestType::Gold));
    ASSERT_TRUE(NextTap());
    ChestPopup* popup = Popup();
    // Forty presses over 4 s cover the dealing of the first wave and the time after it.
    for (int i = 0; i < 40; ++i) {
        BackManager::BackKey();
        Advance(0.1f);
    }
    ASSERT_TRUE(ChestShown()) << "the chest popup stays";
    EXPECT_EQ(popup->TableCards().size(), 3u) << "no wave was skipped";
    EXPECT_TRUE(popup->TapShown());
    BackManager::BackKey();
    EXPECT_TRUE(popup->TapShown()) << "cards remain: the key does not tap";
    // These two taps bring the second wave and the last card. From then on the back key may act as
    // a tap.
    ASSERT_TRUE(NextTap());
    ASSERT_TRUE(NextTap());
    ASSERT_TRUE(UntilTap());
    ASSERT_EQ(popup->Status(), Status::LastItem);
    // Stands in for the tap on the last card and leads to the summary of all 7 cards; the next
    // press closes the popup.
    BackManager::BackKey();
    ASSERT_TRUE(RunUntil([popup] { return popup->Status() == Status::Closed && popup->TapShown(); }));
    EXPECT_EQ(popup->SummaryShown(), 7);
    BackManager::BackKey();
    ASSERT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(Count("closed"), 1);
}

TEST_F(ChestPopupTest, TheFollowUpRunsTheCallbacksAfterItsOwnPopup) {
    // An additional chest offered with a video loaded: popup 17, the callback after it.
    Services::AdvertisementService::Replace(std::make_unique<Services::Advertisements>());
    // Whether a video is loaded chooses the follow-up: with one the additional offer comes,
    // without one the check for a waiting hero.
    Services::AdvertisementService::Service().SetIsRewardedVideoLoaded(true);
    auto additional = Chest(ChestType::Box, "additional");
    additional->Add("additionalReward", true);
    OpenChest(additional);
    ASSERT_TRUE(CollectAll());
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::ChestAdditionalPopup; }));
    // The chest is already collected, yet its callback waits until the popup that follows has
    // closed.
    EXPECT_EQ(Count("additional"), 0);
    PopupManager::CloseLast();
    EXPECT_EQ(Count("additional"), 1);
    Services::AdvertisementService::Service().SetIsRewardedVideoLoaded(false);

    // Without a video: the hero check; a hero waits, so popup 22, the callback after it.
    auto noVideo = Chest(ChestType::Box, "hero check");
    noVideo->Add("additionalReward", true);
    HeroesController::Instance().SetUnlock({HeroId::Hero02});
    OpenChest(noVideo);
    ASSERT_TRUE(HeroesController::Instance().ExistHeroUnlocked());
    ASSERT_TRUE(CollectAll());

    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::GameOverHeroUnlock; }));
    EXPECT_EQ(Count("hero check"), 0);
    PopupManager::CloseLast();
    EXPECT_EQ(Count("hero check"), 1);

    // "withoutHeroCheck": no popup 22 though a hero waits, the callback once the chest closed.
    auto without = Chest(ChestType::Box, "without");
    without->Add("withoutHeroCheck", true);
    OpenChest(without);
    ASSERT_TRUE(CollectAll());
    EXPECT_TRUE(RunUntil([] { return PopupManager::IsQueueEmpty(); }));
    EXPECT_EQ(Count("without"), 1);
}

TEST_F(ChestPopupTest, TwoQueuedChestsRunEachCallbackOnceAfterItsOwnChest) {
    // The hero waits from the start, so a check made after the first chest would put its popup
    // between the two chests.
    HeroesController::Instance().SetUnlock({HeroId::Hero03});
    OpenChest(Chest(ChestType::Box, "first"));
    OpenChest(Chest(ChestType::Envelope, "second"));
    ASSERT_TRUE(UntilTap());
    EXPECT_EQ(Popup()->Type(), ChestType::Box);
    // CollectAll would tap on through both chests. This loop stops when the type changes, so the
    // state between them can be checked.
    for (int i = 0; i < 20 && Popup()->Type() == ChestType::Box && ChestShown(); ++i) {
        ASSERT_TRUE(UntilTap());
        TapButton();
    }
    ASSERT_TRUE(RunUntil([this] { return Count("first") == 1; }));
    EXPECT_EQ(Count("second"), 0);
    ASSERT_TRUE(CollectAll());
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::GameOverHeroUnlock; }))
        << "the hero waits for the last chest";
    PopupManager::CloseLast();
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_EQ(claimed, (std::vector<ChestType>{ChestType::Box, ChestType::Envelope}));
}

// This chest's row in the test settings is empty, so the two heroes come from the generator
// itself. Ten cards are the unlock count, which is why collecting the chest leaves both unlocked.
TEST_F(ChestPopupTest, TheTutorialChestReportsItsThreeSteps) {
    OpenChest(Chest(ChestType::Tutorial));
    ASSERT_TRUE(UntilTap());
    EXPECT_EQ(Popup()->Content().heroes,
              (std::vector<HeroCardsEntry>{{HeroId::Hero01, 10}, {HeroId::Hero04, 10}}));
    ASSERT_TRUE(CollectAll());
    EXPECT_EQ(Sent("onboarding_tutorial_step"),
              (std::vector<std::string>{"step_number=16", "step_number=17", "step_number=18"}));
    EXPECT_FALSE(HeroesController::Instance().GetHero(HeroId::Hero01)->IsLocked());
    EXPECT_FALSE(HeroesController::Instance().GetHero(HeroId::Hero04)->IsLocked());
}

TEST_F(ChestPopupTest, AChestCutShortAfterTwoCardsIsGrantedWholeAtTheNextStart) {
    const Wallets before = Wallets::Now();
    ChestOpener::Open(ChestType::Envelope, "MissionClaimed", [this] { journal.push_back("closed"); });
    ASSERT_TRUE(NextTap());
    ChestPopup* popup = Popup();
    // Stops at the exact point where the second card has paid and the third has not: 20 coins and
    // 1 crystal are in, the boosters are not.
    ASSERT_TRUE(RunUntil([popup] {
        const auto table = popup->TableCards();
        return table.size() >= 2 && table[1]->IsRewarded() && (table.size() < 3 || !table[2]->IsRewarded());
    }));
    EXPECT_EQ(Wallets::Now() - before, (Wallets{20, 1, 0, 0, 0}));
    // Saving may still be under way; the restart must find the finished files.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));

    Restart(); // the game was killed here
    HeroesController::Instance().Preload();
    HeroesController::Instance().Initialize();
    PendingChests::Instance().GrantLeftovers();
    // Coins and the crystal stay at 20 and 1 rather than doubling, although both cards had paid
    // before the restart.
    EXPECT_EQ(Wallets::Now() - before, (Wallets{20, 1, 1, 1, 1})) << "the whole chest, once";
    EXPECT_TRUE(logs->Has(LogLevel::Info, "A chest Envelope from MissionClaimed left unopened was granted"));
    // The record must also be saved as settled before the second restart, or the chest would be
    // found again.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));

    Restart();
    PendingChests::Instance().GrantLeftovers();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{20, 1, 1, 1, 1})) << "and never again";
}

// Asked records the chest without opening a popup, so no content has been dealt when the game
// restarts.
TEST_F(ChestPopupTest, AChestAskedForButNeverShownIsRolledAndGrantedAtTheNextStart) {
    const Wallets before = Wallets::Now();
    PendingChests::Instance().Asked(ChestType::Box, "DailyReward");
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    // Set again before the leftovers are granted, because the content is rolled only then: the Box
    // row gives 20 coins, 1 crystal and 1 shuffle.
    ChestsSettings::SetInstance(chests_testing::TestSettings());
    PendingChests::Instance().GrantLeftovers();
    EXPECT_EQ(Wallets::Now() - before, (Wallets{20, 1, 1, 0, 0}));
}

} // namespace

namespace {

TEST_F(ChestPopupTest, ADamagedPendingChestsFileStartsAfreshWithALogLineAndGrantsNothing) {
    const Wallets before = Wallets::Now();
    const std::string path = PendingChests::Instance().FileName();
    // Opening a file for writing does not create its folder, which may not exist yet in a new
    // test.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // leftovers are read.
    std::ofstream(path, std::ios::binary) << "not a saved record";
    PendingChests::Instance().GrantLeftovers();
    EXPECT_TRUE(PendingChests::Instance().Data().Chests.empty());
    EXPECT_FALSE(logs->Texts(LogLevel::Warning).empty());
    EXPECT_EQ(Wallets::Now(), before);
    // A number above 0 shows that the chest was recorded, so a damaged file does not stop later
    // ones from being kept.
    EXPECT_GT(PendingChests::Instance().Asked(ChestType::Box, "BuyChest"), 0) << "and keeps chests again";
}

} // namespace
