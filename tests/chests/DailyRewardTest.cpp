// The daily reward: its saved calendar (fresh, damaged, out of range, a clock put back), the
// table and its pictures, the offer of the visit check on the network clock, and the window:
// the strip of the saved day, the sticker's drop, X2 by video, the claim with its grants and
// analytics, saved at the claim, and the window's close after it.

#include "chests/DailyRewardController.h"

#include "DailyRewardScene.h"
#include "chests/PendingChests.h"
#include "engine/Clock.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"
#include "heroes/HeroesSettings.h"
#include "localization/Texts.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "store/StoreData.h"
#include "tutorials/Tutorial.h"
#include "ui/BackManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using chests_testing::Wallets;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using Type = DailyRewardType;
using Params = Services::AnalyticsCollector::Params;

// Runs the daily reward from its record file through the controller to the window, with time
// frozen at the scene's Start unless a test freezes it again. A test that needs a certain calendar
// writes it with SaveCalendar before it first touches the controller or opens the window, because
// the state under test is what gets read back from that file. Clicks then go through the window's
// own buttons, and the results are read from the wallets, the analytics reports, the chest popup
// and the files on disk. Two parameterised fixtures add the tables for the visit check and the
// seventh day.
class DailyRewardTest : public daily_testing::DailyRewardScene {
protected:
    // The chest popup heading the queue, collected to its end.
    void CollectChest() {
        // A failed ASSERT returns from this helper alone, so the calling test carries on with its
        // next line.
        ASSERT_TRUE(RunUntil([] { return chests_testing::ChestShown(); }));
        // The collector gets the fixture's Step as a callback, as it needs frames to pass while
        // the cards are dealt and the popup closes.
        ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); }));
        Step(2);
    }
};

// No calendar is saved here, so the controller has to make one up. With Start at 10:00 on 10 March
// the last claim becomes 10:00 on 9 March, a claim made the day before, which leaves day one ready
// to be offered at once.
TEST_F(DailyRewardTest, AFreshCalendarWasClaimedADayAgoAndOffersDayOne) {
    DailyRewardController& daily = Daily();
    EXPECT_EQ(daily.CurrentDayIndex(), 0);
    EXPECT_EQ(daily.LastTimeGiveReward(), Start - 24h);
    // The outer index is the day index 0..6 and each inner list holds that day's rewards. The last
    // day alone has two. The claim tests below count on these amounts, so a change here moves
    // their numbers too.
    const std::vector<std::vector<DailyReward>> table = {{{Type::Soft, 100}},
                                                         {{Type::CommonCards, 3}},
                                                         {{Type::Soft, 300}},
                                                         {{Type::RareCards, 2}},
                                                         {{Type::Soft, 500}},
                                                         {{Type::Hard, 40}},
                                                         {{Type::RareCards, 5}, {Type::EpicCards, 2}}};
    EXPECT_EQ(daily.DailyRewards, table);
}

TEST_F(DailyRewardTest, ADamagedFileIsSetAsideForAFreshCalendar) {
    {
        // The block closes the stream, which puts the bytes on disk before the first Daily() call
        // reads the file.
        std::ofstream out(Marvolt::detail::RecordFilePath("DailyRewardData"), std::ios::binary);
        out << "damaged";
    }
    EXPECT_EQ(Daily().CurrentDayIndex(), 0);
    EXPECT_EQ(Daily().LastTimeGiveReward(), Start - 24h);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "damaged"));
    // The suffix is the frozen clock's time in UTC: Start, 10 March 2027 at 10:00:00, gives
    // 20270310T100000Z. The damaged bytes stay on disk under that name.
    EXPECT_TRUE(std::filesystem::exists(Marvolt::detail::RecordFilePath("DailyRewardData") +
                                        ".damaged-20270310T100000Z"));
}

TEST_F(DailyRewardTest, ASavedDayOutsideTheWeekStartsAgainAtDayOne) {
    // The last claim lies in the past, so the index 9 is the one thing wrong with this record.
    daily_testing::SaveCalendar(9, Start - 30h);
    EXPECT_EQ(Daily().CurrentDayIndex(), 0);
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info, "outside 0..6"));
    // The correction is written back as well as held in memory: Saved() waits for the pending
    // writes and then loads the file afresh.
    EXPECT_EQ(Saved()->CurrentDayIndex, 0);
}

TEST_F(DailyRewardTest, AClaimAfterNowCountsAsNowSoTheNextDayComesTomorrow) {
    // The clock was put back two days after the claim.
    daily_testing::SaveCalendar(3, Start + 48h);
    // The saved claim of 12 March 10:00 is cut back to the frozen now, 10 March 10:00. Left as it
    // was, it would hold back the next day until the clock had caught up with it. The day index
    // stays at 3, so the player loses no progress.
    EXPECT_EQ(Daily().LastTimeGiveReward(), Start);
    EXPECT_EQ(Saved()->LastTimeGiveReward.ToTimePoint(), Start);
    EXPECT_EQ(Daily().CurrentDayIndex(), 3);
}

TEST_F(DailyRewardTest, PicturesFollowTheKindAndTheCount) {
    struct Case {
        Type type;
        int count;
        const char* item;
        const char* sticker;
    };
    // Card pictures carry the count in their name, while coins and crystals have one picture for
    // any amount. Epic cards share the rare cards' sticker, and SevenDay is a kind with its own
    // sticker that falls back on the coin as its item.
    for (const Case& c :
         {Case{Type::Soft, 100, "coin", "daily_soft"}, Case{Type::Hard, 40, "crystal", "daily_crystals"},
          Case{Type::CommonCards, 3, "common_3", "daily_commonCards"},
          Case{Type::RareCards, 5, "rare_5", "daily_rareCards"},
          Case{Type::RareCards, 2, "rare_2", "daily_rareCards"},
          Case{Type::EpicCards, 2, "epic_2_star", "daily_rareCards"},
          Case{Type::SevenDay, 0, "coin", "daily_7day"}}) {
        EXPECT_EQ(DailyRewardController::GetItemSprite(c.type, c.count),
                  std::string("DailyReward/") + c.item);
        EXPECT_EQ(DailyRewardController::GetStickerSprite(c.type), std::string("DailyReward/") + c.sticker);
        // Every picture named is drawn.
        for (const char* name : {c.item, c.sticker})
            EXPECT_TRUE(std::filesystem::exists(std::string(BRICKMOOR_TEST_DATA) +
                                                "/../../assets/Sprites/DailyReward/" + name + ".png"))
                << name;
    }
}

// The visit check of a run's first game start, the calendar claimed on day D at 23:59 with
// day 3 next.
struct OfferCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    // Counted from 23:59, so one minute lands exactly on midnight.
    std::chrono::seconds afterClaim;
    bool tutorialDone;
    bool offered;
    int day; // the day offered, 1..7
};

class DailyRewardOfferTest : public DailyRewardTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DailyRewardOfferTest, TheVisitCheckOffersTheDayTheCalendarSays) {
    const OfferCase& c = GetParam();
    const auto claim = std::chrono::sys_days{std::chrono::year{2027} / 3 / 8} + 23h + 59min;
    daily_testing::SaveCalendar(2, claim);
    // Replaces the freeze at Start made in SetUp, so that the visit check sees the case's own
    // moment.
    engine::Clock::Freeze(claim + c.afterClaim);
    Tutorial::SetIsCompleted(c.tutorialDone);
    // The test never opens the window itself: the installed controller has to do it in answer to
    // the visit check, so Install comes first.
    DailyRewardController::Install();
    StatisticsController::Instance().CheckLastVisit();
    Step(2);
    // The result is not checked, because in the cases without an offer the wait is meant to run
    // out. The assert that follows tells the two outcomes apart.
    RunUntil([] { return WindowManager::Opened() == WindowID::DailyRewardWindow; }, 2);
    ASSERT_EQ(WindowManager::Opened() == WindowID::DailyRewardWindow, c.offered) << c.name;
    // Cases without an offer carry day 0, which would give the index -1 further down.
    if (!c.offered)
        return;
    DailyRewardWindow* window = TheWindow();
    EXPECT_EQ(window->CurrentIndex + 1, c.day) << c.name;
    EXPECT_TRUE(window->RewardPending()) << c.name;
    EXPECT_TRUE(window->DailyRewardItems[static_cast<size_t>(c.day - 1)]->LightShown()) << c.name;
}

// The claim is on 8 March at 23:59. After 59 s it is still 8 March and nothing is offered. After 1
// min it is 00:00 on 9 March and day 3 comes up. After 24 h 1 min it is 00:00 on 10 March, the
// last moment that still keeps the streak. One minute later the week starts again at day 1. The
// last case would be offered day 1 too, but the unfinished tutorial holds it back.
INSTANTIATE_TEST_SUITE_P(Calendar, DailyRewardOfferTest,
                         ::testing::Values(OfferCase{"JustBeforeMidnight", 59s, true, false, 0},
                                           OfferCase{"NextMidnight", 1min, true, true, 3},
                                           OfferCase{"SecondMidnightExactly", 24h + 1min, true, true, 3},
                                           OfferCase{"JustAfterTheSecondMidnight", 24h + 2min, true, true, 1},
                                           OfferCase{"AWeekLater", 24h * 7, true, true, 1},
                                           OfferCase{"BeforeTheTutorialsEnd", 24h * 7, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Index 3 is day 4: days 1-3 are ticked, day 4 is lit, and the stickers from day 4 on are still in
// place, because the drop starts only once the window has opened.
TEST_F(DailyRewardTest, RewardModeShowsTheSavedDayThenDropsItsSticker) {
    daily_testing::SaveCalendar(3, Start - 20h);
    DailyRewardWindow* window = OpenWindow(true);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->DailyRewardItems.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const DailyRewardView& view = *window->DailyRewardItems[static_cast<size_t>(i)];
        EXPECT_EQ(view.CheckBoxShown(), i < 3) << "day " << i + 1;
        EXPECT_EQ(view.LightShown(), i == 3) << "day " << i + 1;
        EXPECT_EQ(view.StickerShown(), i >= 3) << "day " << i + 1;
        EXPECT_EQ(view.Sticker->Text->TextValue(), "Day " + std::to_string(i + 1));
        // Days 1-3, 4-6 and 7 in three rows.
        EXPECT_EQ(view.transform()->parent(), window->ParentsList[static_cast<size_t>(i / 3)].get());
    }
    // The seventh day's view has a kind of its own for the sticker, while its two items keep
    // theirs. The first item is the rare cards, hence X5.
    const DailyRewardView& seventh = *window->DailyRewardItems[6];
    EXPECT_EQ(seventh.RewardType, Type::SevenDay);
    EXPECT_EQ(seventh.Count(), 2);
    EXPECT_EQ(seventh.BGSprite->transform()->localScale().x, 2);
    EXPECT_EQ(seventh.DailyRewardItems[0]->CountText->TextValue(), "X5");
    EXPECT_TRUE(window->X2Button->gameObject()->activeSelf());
    EXPECT_EQ(window->ClaimSprite->color, DailyRewardWindow::ActiveColor());
    EXPECT_EQ(Sent("daily_popup_shown").size(), 1u);
    EXPECT_EQ(Sent("daily_popup_shown").front().params, (Params{{"reason", std::string("RewardGiven")}}));
    // The day's sticker falls away once the window has opened.
    Advance(2.6f);
    const DailyClosedSticker& sticker = *window->DailyRewardItems[3]->Sticker;
    EXPECT_LT(sticker.Sprite->color.a, 0.01f);
    EXPECT_LT(sticker.transform()->localPosition().y, -19.0f);
    EXPECT_GT(window->DailyRewardItems[4]->Sticker->Sprite->color.a, 0.99f);
    // Nothing but the claim closes it.
    BackManager::BackKey();
    // Thirty frames give a wrongly started close time to show itself.
    Step(30);
    EXPECT_EQ(WindowManager::Opened(), WindowID::DailyRewardWindow);
}

TEST_F(DailyRewardTest, ACoinDayIsGrantedAndSavedAtTheClaimAndTheWindowCloses) {
    daily_testing::SaveCalendar(0, Start - 30h);
    DailyRewardWindow* window = OpenWindow(true);
    const Wallets before = Wallets::Now();
    std::vector<std::string> reasons;
    // The listener holds a reference to a local vector and the store outlives this test, so it is
    // removed by its owner right after the click.
    Store::Instance().WalletReported.Add(
        [&](const WalletReport& report) { reasons.push_back(report.Reason); }, this);
    Click(window->ClaimButton);
    Store::Instance().WalletReported.RemoveOwner(this);
    EXPECT_EQ(reasons, std::vector<std::string>{DailyRewardController::RewardReason});
    // Granted and saved at the claim: a kill now keeps both.
    EXPECT_EQ((Wallets::Now() - before).coins, 100);
    // Saved() also waits for the queued writes, which is why it comes before the store's file is
    // loaded below.
    const auto saved = Saved();
    EXPECT_EQ(saved->CurrentDayIndex, 1);
    EXPECT_LT(Marvolt::TimeManager::GetCurrentDateTime() - saved->LastTimeGiveReward.ToTimePoint(), 1s);
    const auto store = Marvolt::Storage::Load<StoreData>(Marvolt::detail::RecordFilePath("StoreData"));
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Coin);
    // Read from the file and not from the live store: the coins must have reached the disk
    // together with the calendar's step from 0 to 1.
    EXPECT_EQ(store->Coin->Value(), before.coins + 100);
    EXPECT_TRUE(window->DailyRewardItems[0]->CheckBoxShown());
    EXPECT_FALSE(window->X2Button->gameObject()->activeSelf());
    EXPECT_EQ(window->ClaimSprite->color, DailyRewardWindow::InactiveColor());
    EXPECT_TRUE(WaitClosed());
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::ChestPopup));
    ASSERT_EQ(Sent("daily_reward_claimed").size(), 1u);
    // The reported index is the one after the claim: day one, index 0, is sent as 1. The count
    // travels as text because a day with several rewards joins its amounts in one string.
    EXPECT_EQ(Sent("daily_reward_claimed").front().params,
              (Params{{"type", std::string("soft")}, {"count", std::string("100")}, {"index", 1}}));
    // A second claim after it does nothing.
    window->Claim();
    EXPECT_EQ((Wallets::Now() - before).coins, 100);
}

TEST_F(DailyRewardTest, TheCloseButtonClaimsOnceWhileTheRewardIsPending) {
    daily_testing::SaveCalendar(5, Start - 30h);
    DailyRewardWindow* window = OpenWindow(true);
    const Wallets before = Wallets::Now();
    // The clicks are invoked directly, as Click would run frames in between. The second one thus
    // arrives while the window is still closing and must not grant again: 40 crystals and not 80,
    // one report, and the index goes from 5 to 6 once.
    window->closeButton->OnClick.SafeInvoke();
    window->closeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(WaitClosed());
    EXPECT_EQ((Wallets::Now() - before).crystals, 40);
    EXPECT_EQ(Daily().CurrentDayIndex(), 6);
    EXPECT_EQ(Sent("daily_reward_claimed").size(), 1u);
}

// The seventh day, claimed as it is or doubled: one chest popup deals its cards; the window
// closes with the popup; the calendar is back at day 1.
struct SeventhCase {
    const char* name;
    bool doubled;
    // The cards expected in the chest, after any doubling.
    int rare, epic;
};

class DailyRewardSeventhDayTest : public DailyRewardTest,
                                  public ::testing::WithParamInterface<SeventhCase> {};

TEST_P(DailyRewardSeventhDayTest, TheSeventhDayDealsItsCardsInOneChestAndStartsTheWeekAgain) {
    const SeventhCase& c = GetParam();
    daily_testing::SaveCalendar(6, Start - 30h);
    DailyRewardWindow* window = OpenWindow(true);
    // Click returns once the video popup has left the queue, so the doubled amount is already on
    // show here. The X2 button is gone afterwards, which limits the doubling to one.
    if (c.doubled) {
        Click(window->X2Button);
        EXPECT_EQ(ads->shown, 1);
        EXPECT_FALSE(window->X2Button->gameObject()->activeSelf());
        EXPECT_EQ(window->DailyRewardItems[6]->DailyRewardItems[0]->CountText->TextValue(), "X10");
    }
    Click(window->ClaimButton);
    // The claim wraps the index from 6 to 0, before the chest has been opened.
    EXPECT_EQ(Saved()->CurrentDayIndex, 0);
    ASSERT_EQ(Sent("daily_reward_claimed").size(), 1u) << c.name;
    // Both rewards go out in one report, their types and counts joined by a bar in the same order:
    // 5|2 as it is, 10|4 when doubled.
    EXPECT_EQ(Sent("daily_reward_claimed").front().params,
              (Params{{"type", std::string("rareCards|epicCards")},
                      {"count", std::to_string(c.rare) + "|" + std::to_string(c.epic)},
                      {"index", 0}}))
        << c.name;
    ASSERT_TRUE(RunUntil([] { return chests_testing::ChestShown(); })) << c.name;
    std::map<HeroRarity, int> dealt;
    // The cards of one rarity may be spread over several heroes, so the counts are added up per
    // rarity. A rarity that was not dealt reads as 0 from the map.
    for (const HeroCardsEntry& hero : chests_testing::ThePopup()->Content().heroes)
        dealt[HeroesSettings::Instance().Find(hero.item1)->rarityType] += hero.item2;
    EXPECT_EQ(dealt[HeroRarity::Rare], c.rare) << c.name;
    EXPECT_EQ(dealt[HeroRarity::Epic], c.epic) << c.name;
    EXPECT_EQ(dealt[HeroRarity::Common], 0) << c.name;
    // The window waits for the popup.
    Step(30);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::DailyRewardWindow)) << c.name;
    CollectChest();
    EXPECT_TRUE(WaitClosed()) << c.name;
    EXPECT_EQ(claimed.size(), 1u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Days, DailyRewardSeventhDayTest,
                         ::testing::Values(SeventhCase{"AsItIs", false, 5, 2},
                                           SeventhCase{"Doubled", true, 10, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, AFailedVideoSaysSoAndLeavesTheRewardAndX2AsTheyWere) {
    daily_testing::SaveCalendar(2, Start - 30h);
    DailyRewardWindow* window = OpenWindow(true);
    // The video stays loaded, so the X2 click gets as far as showing it and fails because it is
    // not watched to the end.
    ads->watched = false;
    Click(window->X2Button);
    const PopupContainer head = PopupManager::Head();
    ASSERT_EQ(head.id(), PopupID::Monolog);
    EXPECT_EQ(head.param()->Monolog()->Message,
              Marvolt::Localization::Texts::Reward_monolog_video_not_available());
    EXPECT_EQ(head.param()->Monolog()->Emotion, MentorEmotion::Panic);
    EXPECT_TRUE(window->X2Button->gameObject()->activeSelf());
    EXPECT_TRUE(window->RewardPending());
    // Day 3's single item keeps its 300 coins and is not raised to 600.
    EXPECT_EQ(window->DailyRewardItems[2]->DailyRewardItems[0]->Count(), 300);
    EXPECT_EQ(Daily().CurrentDayIndex(), 2);
}

TEST_F(DailyRewardTest, ACardDayClosesWhenItsChestPopupHasClosed) {
    daily_testing::SaveCalendar(1, Start - 30h);
    DailyRewardWindow* window = OpenWindow(true);
    Click(window->ClaimButton);
    ASSERT_TRUE(RunUntil([] { return chests_testing::ChestShown(); }));
    // Unlike a coin day, a card day keeps the window open beneath the chest popup until the cards
    // have been collected.
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::DailyRewardWindow));
    // The cards wait as a pending chest, so a kill now still deals them at the next start.
    int pendingCards = 0;
    // Day two's 3 common cards may be split over heroes, so the sum is taken over every pending
    // chest.
    for (const auto& chest : PendingChests::Instance().Data().Chests)
        for (const auto& hero : chest->Heroes)
            pendingCards += hero->Count;
    EXPECT_EQ(pendingCards, 3);
    CollectChest();
    EXPECT_TRUE(WaitClosed());
    EXPECT_EQ(Daily().CurrentDayIndex(), 2);
}

TEST_F(DailyRewardTest, DisplayModeClaimsNothingAndTheNextRewardModeShowsTheSavedDay) {
    daily_testing::SaveCalendar(1, Start - 2h);
    DailyRewardWindow* window = OpenWindow(false);
    EXPECT_EQ(Sent("daily_popup_shown").front().params, (Params{{"reason", std::string("PlayerOpen")}}));
    EXPECT_FALSE(window->X2Button->gameObject()->activeSelf());
    EXPECT_EQ(window->ClaimSprite->color, DailyRewardWindow::InactiveColor());
    // Taken before the idle click and used again at the end, so the final 500 coins also prove
    // that display mode added nothing.
    const Wallets before = Wallets::Now();
    Click(window->ClaimButton);
    EXPECT_EQ(Wallets::Now(), before);
    EXPECT_EQ(Daily().CurrentDayIndex(), 1);
    window->closeButton->OnClick.SafeInvoke();
    EXPECT_TRUE(WaitClosed());

    // The calendar moved on meanwhile (as another run claimed it): the strip follows.
    Daily().SetCurrentDayIndex(4);
    // The strip built for display mode stood at index 1, so the reopened window has to take its
    // day from the calendar again. Claiming index 4 pays day five's 500 coins and moves on to 5.
    window = OpenWindow(true);
    EXPECT_EQ(window->CurrentIndex, 4);
    EXPECT_TRUE(window->DailyRewardItems[4]->LightShown());
    EXPECT_TRUE(window->DailyRewardItems[3]->CheckBoxShown());
    Click(window->ClaimButton);
    EXPECT_EQ((Wallets::Now() - before).coins, 500);
    EXPECT_EQ(Daily().CurrentDayIndex(), 5);
}

TEST_F(DailyRewardTest, MakeInitRebuildsAnOpenStrip) {
    DailyRewardWindow* window = OpenWindow(false);
    EXPECT_TRUE(window->DailyRewardItems[0]->LightShown());
    Daily().SetCurrentDayIndex(2);
    // The signal is raised while the window is open, and the light must move from day 1 to day 3
    // without reopening it.
    Daily().MakeInit.SafeInvoke();
    EXPECT_TRUE(window->DailyRewardItems[2]->LightShown());
    EXPECT_FALSE(window->DailyRewardItems[0]->LightShown());
    // Day 3 has one reward. A rebuild that added items without dropping the old ones would count
    // 2.
    EXPECT_EQ(window->DailyRewardItems[2]->Count(), 1) << "the day's items are not doubled up";
}

} // namespace
