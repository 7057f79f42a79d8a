// The free-gift window: the ready and waiting states, six video claims then a free seventh,
// a failed video, the deferred change of pair, a chest reward through the chest popup, the
// grants saved at the claim, and the reward-confirmation window.

#include "MovieWindowScene.h"

#include "chests/PendingChests.h"
#include "foundation/Loading.h"
#include "localization/Texts.h"
#include "store/StoreData.h"
#include "text/MVLTextLocalizer.h"
#include "text/Text.h"
#include "ui/BackManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace {

using namespace movie_testing;
using chests_testing::Wallets;
using T = MovieRewardType;

// Both helpers are static and read what the scene has already built, so they hold no state between
// tests.
class MovieWindowTest : public MovieWindowScene {
protected:
    // Reads the localization key instead of the shown text, so the check does not depend on the
    // language. It dereferences the window without a check, so call it only after the window has
    // been opened.
    static std::string WatchLabelKey() { return TheWindow()->WatchButtonLocalizer->Key(); }
    // Flattens a report into one string in the order its parameters are stored, so a single
    // comparison covers names, values and order. A Soft claim gives
    // "type=Soft;count=68;rarity=Common;". A value that is neither a string nor an int leaves its
    // key with nothing after the equals sign.
    static std::string Params(const Services::AnalyticsCollector::Report& report) {
        std::string text;
        for (const auto& [key, value] : report.params) {
            text += key + "=";
            if (const auto* s = std::get_if<std::string>(&value))
                text += *s;
            else if (const auto* i = std::get_if<int>(&value))
                text += std::to_string(*i);
            text += ";";
        }
        return text;
    }
};

TEST_F(MovieWindowTest, ReadyTheWindowOffersThePairWithTheFirstSelectedElseItShowsTheCountdown) {
    // MakeReady comes before Offer throughout these tests, because restarting the countdown draws
    // a new pair and would replace the offered one.
    MakeReady();
    Offer(T::Hard, T::Destroy);
    MovieWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveReward->activeSelf());
    EXPECT_FALSE(window->NotActiveReward->activeSelf());
    EXPECT_TRUE(window->Plate->gameObject()->activeSelf());
    // The selection is the same element object the pack holds, not a copy, so pointer equality is
    // enough here.
    EXPECT_EQ(window->SelectedReward, GiftPack().CurrentMovieRewards()[0]);
    EXPECT_TRUE(window->FirstReward->Selected());
    EXPECT_FALSE(window->SecondReward->Selected());
    EXPECT_EQ(window->FirstReward->ItemSprite->sprite, "MovieReward/Hard");
    EXPECT_EQ(window->SecondReward->CountText->TextValue(), "1");
    EXPECT_EQ(window->CheckTextValue(), Marvolt::Localization::Texts::Movie_reward_timer());
    EXPECT_EQ(WatchLabelKey(), "mission_skipButton_free");
    EXPECT_EQ(window->WatchButtonSprite->color, MovieWindow::ActiveColor());
    window->SecondReward->Button->OnClick.SafeInvoke();
    EXPECT_EQ(window->SelectedReward, GiftPack().CurrentMovieRewards()[1]);
    EXPECT_TRUE(window->SecondReward->Selected());
    EXPECT_FALSE(window->FirstReward->Selected());
    EXPECT_EQ(window->SecondReward->BGSprite->sprite, MovieReward::SelectedSprite);
    EXPECT_EQ(window->FirstReward->BGSprite->sprite, MovieReward::NotSelectedSprite);

    // Waiting: the countdown to the next gift and a grey button that does nothing.
    WindowManager::Close(WindowID::MovieWindow);
    ASSERT_TRUE(WaitClosed());
    // The delay starts at this moment, so the full 300 seconds remain and the window shows
    // 00:05:00. Two seconds later it must read 00:04:58.
    GiftPack().StartTimeDelayFreeGift = FromNow(0);
    gift->StartTimer(true);
    window = OpenWindow();
    EXPECT_FALSE(window->ActiveReward->activeSelf());
    EXPECT_TRUE(window->NotActiveReward->activeSelf());
    EXPECT_FALSE(window->Plate->gameObject()->activeSelf());
    EXPECT_EQ(window->CheckTextValue(), Marvolt::Localization::Texts::Movie_window_timer());
    EXPECT_EQ(window->WatchButtonSprite->color, MovieWindow::InactiveColor());
    EXPECT_EQ(window->TimerText->TextValue(), "00:05:00");
    Advance(2);
    EXPECT_EQ(window->TimerText->TextValue(), "00:04:58") << "the HUD's countdown ticks in the window";
    const Wallets before = Wallets::Now();
    // The handler is invoked directly, past any touch handling, so it must itself refuse while the
    // gift is waiting. The grey colour alone would not pass.
    window->WatchVideoButton->OnClick.SafeInvoke();
    EXPECT_EQ(ads->shown, 0);
    EXPECT_EQ(Wallets::Now(), before);
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::MovieWindow));
}

TEST_F(MovieWindowTest, SixVideoClaimsLeaveTheCountAtSixThenTheSeventhIsFreeAndStartsAgain) {
    Services::AnalyticsCollector::Instance().Initialize();
    Marvolt::Brickmoor::Loading::Loading::OnStarted();
    Marvolt::Brickmoor::Loading::Loading::OnComplete();
    // Before claim n the plate shows n - 1 boxes: none at the first, six at the seventh. That full
    // plate makes the seventh free, and its claim puts the count back to 0.
    for (int claim = 1; claim <= 7; ++claim) {
        const std::string name = "claim " + std::to_string(claim);
        MakeReady();
        Offer(T::Soft, T::Shuffle);
        MovieWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr) << name;
        const bool free = claim == 7;
        EXPECT_EQ(MovieWindow::GiveFree(), free) << name;
        EXPECT_EQ(WatchLabelKey(), free ? "store_label_free" : "mission_skipButton_free") << name;
        EXPECT_EQ(window->Plate->ShownBoxes(), claim - 1) << name;
        // The fake's counter keeps growing over the loop, so each round compares with its own
        // start: it goes from 0 to 6 over the paid claims and stays at 6 on the seventh.
        const int videos = ads->shown;
        const Wallets before = Wallets::Now();
        Click(window->WatchVideoButton);
        EXPECT_EQ(ads->shown, videos + (free ? 0 : 1)) << name;
        EXPECT_EQ((Wallets::Now() - before).coins, 68) << name << ": granted at the claim";
        EXPECT_EQ(GiftPack().FreeGiftClaimCount(), free ? 0 : claim) << name;
        // A kill now: the files already hold the claim.
        const auto saved = SavedPack();
        ASSERT_TRUE(saved) << name;
        // SavedPack waits for pending writes before it loads, so this reads the file and not the
        // pack in memory. The store file below is read after that same wait.
        EXPECT_EQ(saved->FreeGiftClaimCount(), free ? 0 : claim) << name;
        // A restarted delay has close to 300 seconds left, and the bound of 298 allows for the
        // time that passes during the click. A delay not restarted would be long over, since
        // MakeReady sets its start 600 seconds back.
        EXPECT_GT(saved->DurationFreeGiftSecondsLeft(), Delay - 2)
            << name << ": the next gift counts from now";
        const auto store = Marvolt::Storage::Load<StoreData>(Marvolt::detail::RecordFilePath("StoreData"));
        ASSERT_TRUE(store && store->Coin) << name;
        EXPECT_EQ(store->Coin->Value(), Wallets::Now().coins) << name;
        EXPECT_FALSE(gift->Available()) << name;
        // The next round opens the same window again, so this one must be closed and the stack
        // empty first. The window object outlives its closing, which is why its state can still be
        // read on the next line.
        ASSERT_TRUE(WaitClosed()) << name;
        EXPECT_FALSE(window->ActiveReward->activeSelf()) << name << ": waiting after the claim";
    }
    EXPECT_EQ(Sent("movie_popup_shown"), 7);
    int claimed = 0;
    for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
        if (report.name == "movie_reward_claimed") {
            ++claimed;
            EXPECT_EQ(Params(report), "type=Soft;count=68;rarity=Common;");
        }
    EXPECT_EQ(claimed, 7);
    EXPECT_GE(chests_testing::ReportsNaming(MovieWindow::RewardReason), 7) << "the grants name their reason";
}

TEST_F(MovieWindowTest, AFailedVideoGrantsNothingKeepsTheCountAndTheMentorSaysSo) {
    // Starting from 3 makes both mistakes visible: a counted claim would give 4 and a reset would
    // give 0.
    GiftPack().SetFreeGiftClaimCount(3);
    MakeReady();
    Offer(T::Hard, T::Change);
    MovieWindow* window = OpenWindow();
    // The video is still loaded and does get shown, but it ends unwatched, so shown rises to 1
    // while no reward follows.
    ads->watched = false;
    const Wallets before = Wallets::Now();
    Click(window->WatchVideoButton);
    EXPECT_EQ(ads->shown, 1);
    EXPECT_EQ(Wallets::Now(), before);
    EXPECT_EQ(GiftPack().FreeGiftClaimCount(), 3);
    EXPECT_TRUE(gift->Available()) << "the gift is still ready";
    EXPECT_TRUE(window->ChangeTimerRunning()) << "the pair's countdown goes on";
    EXPECT_TRUE(WindowManager::IsOpen(WindowID::MovieWindow));
    // The mentor's popup reaches the head of the queue some frames after the click, so the test
    // waits for it before reading its parameters.
    ASSERT_TRUE(RunUntil([] { return PopupManager::Head().id() == PopupID::Monolog; }));
    const auto head = PopupManager::Head();
    EXPECT_EQ(head.param()->Monolog()->Message,
              Marvolt::Localization::Texts::Reward_monolog_video_not_available());
    EXPECT_EQ(head.param()->Monolog()->Emotion, MentorEmotion::Panic);
}

TEST_F(MovieWindowTest, APairChangeDueWhileOpenWaitsForTheCloseAndNeverRepeatsTheOldPair) {
    MakeReady();
    MovieWindow* window = OpenWindow();
    // A copy of the two pointers, kept to compare with after the pack has replaced its pair.
    const auto old = GiftPack().CurrentMovieRewards();
    ASSERT_EQ(old.size(), 2u);
    // The HUD's timer keeps the gift ready; the pair's countdown runs out while open.
    Advance(Delay + 2, 0.25f);
    ASSERT_TRUE(WindowManager::IsOpen(WindowID::MovieWindow));
    // The change came due after 300 of the 302 seconds, and the window only noted it. The pair
    // itself is drawn at the close.
    EXPECT_TRUE(window->ChangeWaitsForClose());
    EXPECT_EQ(GiftPack().CurrentMovieRewards(), old) << "no change while the player looks";
    WindowManager::Close(WindowID::MovieWindow);
    ASSERT_TRUE(WaitClosed());
    const auto now = GiftPack().CurrentMovieRewards();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NE(now[0], now[1]);
    for (const auto& element : now)
        EXPECT_EQ(std::find(old.begin(), old.end(), element), old.end());
    // The selection has to move along with the pair. Left on an old element, the window would
    // offer a reward that is no longer in the pack.
    EXPECT_EQ(window->SelectedReward, now[0]);
    EXPECT_EQ(SavedPack()->CurrentMovieRewards().size(), 2u);
    // Closed, the next change comes at once.
    Advance(Delay + 2, 0.25f);
    // With the window closed nothing holds the change back, so a second run of the countdown
    // replaces the pair without any further close.
    EXPECT_NE(GiftPack().CurrentMovieRewards(), now);
    EXPECT_FALSE(window->ChangeWaitsForClose());
}

TEST_F(MovieWindowTest, AChestRewardIsKeptAtTheClaimAndOnRewardClaimedWaitsForItsPopup) {
    // A count of 6 makes this claim free, so the chest is reached without a video in between.
    GiftPack().SetFreeGiftClaimCount(6);
    MakeReady();
    Offer(T::BoxChest, T::Destroy);
    MovieWindow* window = OpenWindow();
    int claimed = 0;
    window->OnRewardClaimed.Add([&] { ++claimed; });
    // Taken before the click, so the difference at the end covers the claim and the chest
    // together. It must equal the chest's contents alone.
    const Wallets before = Wallets::Now();
    Click(window->WatchVideoButton);
    EXPECT_EQ(ads->shown, 0) << "the seventh is free";
    EXPECT_EQ(GiftPack().FreeGiftClaimCount(), 0);
    // The claim is written in the background, so the file is read only after the writes have
    // finished.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    const auto kept =
        Marvolt::Storage::Load<PendingChestsData>(Marvolt::detail::RecordFilePath("PendingChestsData"));
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Chests.size(), 1u) << "a kill now still owes the chest";
    EXPECT_EQ(kept->Chests[0]->ChestType, ChestType::Box);
    // The order matters: the window closes first, then the chest popup appears, and only
    // collecting the chest fires the event. Checking for zero while the chest is on screen proves
    // the event is not sent at the claim.
    ASSERT_TRUE(WaitClosed());
    ASSERT_TRUE(RunUntil([] { return chests_testing::ChestShown(); }));
    EXPECT_EQ(claimed, 0);
    ASSERT_TRUE(chests_testing::CollectShownChests([this] { Step(); }));
    ASSERT_TRUE(RunUntil([&] { return claimed == 1; }));
    const Wallets got = Wallets::Now() - before;
    EXPECT_EQ(got, (Wallets{20, 1, 1, 0, 0}))
        << "the test's Box chest: " << got.coins << " " << got.crystals << " " << got.shuffle;
}

TEST_F(MovieWindowTest, AFreeClaimTakesTheCloseButtonToo) {
    GiftPack().SetFreeGiftClaimCount(6);
    MakeReady();
    Offer(T::Hard, T::Shuffle);
    MovieWindow* window = OpenWindow();
    const Wallets before = Wallets::Now();
    // Invoked without the scene's Click, since a free claim has no video popup to wait for. The
    // crystals are compared on the next line before any frame has run, so the grant must happen
    // inside the handler.
    window->closeButton->OnClick.SafeInvoke();
    EXPECT_EQ((Wallets::Now() - before).crystals, 4);
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(GiftPack().FreeGiftClaimCount(), 0);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty()) << "a close already begun is not asked again";
}

TEST_F(MovieWindowTest, TheConfirmationWindowGrantsItsRewardOnceAtTheClaim) {
    MovieRewardWindow::Register();
    int claimed = 0;
    // This event belongs to the class, not to an instance, so it can be subscribed to before the
    // window is opened.
    MovieRewardWindow::OnRewardClaimed().Add([&] { ++claimed; });
    GiftPack().SetFreeGiftClaimCount(5);
    // The reward travels in the parameter under the name "Reward". It is built here and belongs to
    // neither of the pack's pools.
    WindowManager::Open(WindowID::MovieRewardWindow,
                        std::make_shared<Marvolt::UI::ViewParam>(
                            "Reward", MovieRewardElement(T::Change, 3, RewardRarity::Rare)));
    auto* window = WindowManager::Get<MovieRewardWindow>(WindowID::MovieRewardWindow);
    ASSERT_NE(window, nullptr);
    // Open has only just been called and no frame has run since, so the opening is still in
    // progress.
    EXPECT_FALSE(window->CanCloseOpen()) << "not before its opening has ended";
    ASSERT_TRUE(RunUntil([&] { return window->isOpened; }));
    EXPECT_EQ(window->RewardItem->ItemSprite->sprite, "MovieReward/Change");
    // The count moves from 5 to 6 during this time, after the opening and before any claim. Here
    // the plate brings the box, not the claim button.
    Advance(1.5f);
    EXPECT_EQ(GiftPack().FreeGiftClaimCount(), 6) << "the fifth box brings the sixth";
    EXPECT_EQ(window->Plate->ShownBoxes(), 6);
    const Wallets before = Wallets::Now();
    window->ClaimButton->OnClick.SafeInvoke();
    // The back key follows the button in the same frame, before the window has had time to close.
    // Both ask for the claim, and only the first may grant.
    BackManager::BackKey();
    EXPECT_EQ((Wallets::Now() - before).change, 3);
    ASSERT_TRUE(RunUntil([] { return !WindowManager::IsOpen(WindowID::MovieRewardWindow); }));
    // Checked again after the close, so a second grant arriving late during the closing would show
    // as 6 instead of 3.
    EXPECT_EQ((Wallets::Now() - before).change, 3) << "once";
    EXPECT_EQ(claimed, 1);
}

} // namespace
