// The first run as a new player meets it, headless and seeded: the intro comics, then the
// tutorial tournament against the mentor (the first four steps with the finger, the rank
// button, play to rank 1, the result and the tutorial chest) and the last tutorial level with
// its boosters; and a relaunch at each step of the tutorial tournament.

#include "OnlineLeague.h"
#include "StartupFixture.h"

#include "board/Progress.h"
#include "chests/ChestPopup.h"
#include "engine/Random.h"
#include "foundation/Application.h"
#include "foundation/MainThreadHelper.h"
#include "foundation/Storage.h"
#include "foundation/TimeManager.h"
#include "heroes/HeroChooseTesting.h"
#include "heroes/HeroEquipView.h"
#include "heroes/HeroesController.h"
#include "heroes/StoreHeroesController.h"
#include "localization/Texts.h"
#include "missions/Missions.h"
#include "screens/UISideGameplay.h"
#include "services/NotificationManager.h"
#include "store/SpecialOffers.h"
#include "store/SpecialOffersPack.h"
#include "store/Store.h"
#include "tournament/LeagueMap.h"
#include "tournament/RankButtonIndicator.h"
#include "tournament/RestLeaderboard.h"
#include "tournament/Tournament.h"
#include "tournament/TournamentResultWindow.h"
#include "tournament/WindowCurrentTournamentInfo.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialData.h"
#include "tutorials/flow/LastTutorialLesson.h"
#include "tutorials/flow/NewTutorialController.h"
#include "ui/MenuManager.h"
#include "ui/MonologBase.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"
#include "ui/UIScroll.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem::SpecialOffers;
using Marvolt::Brickmoor::Tutorials::NewTutorialController;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// A fixed seed makes the draws from engine::Random repeat from run to run, so the moves played
// below do not vary with it.
constexpr uint64_t Seed = 7;

// The helpers each play one stretch of the tutorial and are chained by the tests. Many of them use
// ASSERT, which leaves just the helper and not the test, so a caller has to look at
// HasFatalFailure() before it goes on to the next stretch.
class FirstRunTest : public startup_testing::StartupFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, so whatever it draws cannot shift the random sequence that
        // starts at InitState.
        StartupFixture::SetUp();
        engine::Random::InitState(Seed);
        // The handler captures this, so its id is kept for TearDown to remove it.
        stepsHandler_ = Services::AnalyticsCollector::NewAnalyticsCreated().Add(
            [this](const std::string& name, const Services::AnalyticsCollector::Params& params) {
                if (name != "onboarding_tutorial_step")
                    return;
                // The step numbers are kept as text in the order they arrive; the first test
                // compares the whole list.
                for (const auto& [key, value] : params)
                    if (key == "step_number")
                        steps.push_back(Services::ToString(value));
            });
    }
    // The handler goes before the rest is torn down: the event outlives the fixture, and a handler
    // left on it would write into the steps of a destroyed test.
    void TearDown() override {
        Services::AnalyticsCollector::NewAnalyticsCreated().Remove(stepsHandler_);
        StartupFixture::TearDown();
    }

    static std::string Text(const char* key) { return Marvolt::Localization::Texts::GetTextByKey(key); }
    // The monolog of the key is the popup shown.
    static bool MonologShown(const char* key) {
        // The popup on show is checked first, then its message is compared with the localized text
        // of the key. The comparison sees the text and not the key, so two keys with the same text
        // would look alike here.
        if (PopupManager::Opened() != PopupID::Monolog)
            return false;
        auto* monolog = PopupManager::Get<Marvolt::UI::MonologBase>(PopupID::Monolog);
        return monolog && monolog->MonologData && monolog->MonologData->Message == Text(key);
    }
    // Waits for the monolog of the key and taps it away as the player does.
    bool CloseMonolog(const char* key) {
        // Returns false when the monolog does not come up in time or does not go away, which lets
        // the caller's ASSERT name the key that failed.
        if (!RunUntil([key] { return MonologShown(key); }, 5))
            return false;
        Advance(0.5f);
        PopupManager::CloseLast();
        // Waits for this message to go, not for an empty popup stack: another monolog may follow
        // at once, as the second opening one follows the first.
        if (!RunUntil([key] { return !MonologShown(key); }, 3))
            return false;
        Advance(0.6f); // the close's fade, after which the lesson goes on
        return true;
    }
    static Marvolt::Brickmoor::Tutorials::Finger* TheFinger() { return Tutorial::Instance().Finger.get(); }
    // The finger counts as shown by its place, not by a flag: a world x of 500 or more is taken as
    // parked off the screen. No finger at all counts as not shown.
    static bool FingerShown() {
        auto* finger = TheFinger();
        return finger && finger->transform()->position().x < 500;
    }
    static RankButtonIndicator* Rank() { return UISideGameplay::Instance()->RankButton.get(); }
    // The number of cells that accept a tap now: 1 while the finger holds the player to its group,
    // 16 on a free 4 by 4 board.
    static int Tappable() {
        int count = 0;
        for (Board::Cell* cell : Board::Instance()->cells)
            count += cell->TapEnabled() ? 1 : 0;
        return count;
    }
    // The comics, then the first game's two monologs and the first four steps.
    void PlayToTheRankLesson() {
        ASSERT_TRUE(FirstStartToBoard()) << testing::PrintToString(journal);
        ASSERT_TRUE(CloseMonolog("tournament_monolog_afterTutor_1"));
        ASSERT_TRUE(CloseMonolog("tournament_monolog_afterTutor_2"));
        ASSERT_TRUE(RunUntil(&FingerShown, 2)) << "the finger points at a group";
        Board* board = Board::Instance();
        // The target is found with the same board query the lesson is expected to use, a match for
        // 4 first and then for 0. If the two choices parted, the loop below would find the wrong
        // cell open to taps.
        Board::Cell* target = board->GetCellForMatching(4);
        if (!target)
            target = board->GetCellForMatching(0);
        ASSERT_NE(target, nullptr);
        for (Board::Cell* cell : board->cells)
            EXPECT_EQ(cell->TapEnabled(), cell == target) << "only the finger's cell";
        // The flag is read before each move, so it has to stay at 1 through all these steps and
        // turn to 2 after the last one has settled.
        for (int step = 0; step < NewTutorialController::StepsBeforeRankLesson; ++step) {
            EXPECT_EQ(Tutorial::TournamentFlag(), 1) << "step " << step;
            // The first move has to be a tap on the target, since the other cells take no taps
            // yet. Later moves may use whatever group PlayOneMove finds.
            if (step == 0) {
                const engine::Vector3 at = target->Position();
                Tap({at.x, at.y});
                // Lets the tap take effect before the wait; CanTap could otherwise still be true
                // from before the tap and end the wait at once.
                Step();
                ASSERT_TRUE(RunUntil([] { return Board::CanTap; }, 5));
            } else {
                ASSERT_TRUE(PlayOneMove()) << "step " << step;
            }
            if (step == 0) {
                EXPECT_EQ(Tappable(), 16) << "every cell again after the first merge";
            }
        }
        EXPECT_EQ(Tutorial::TournamentFlag(), 2) << "the fourth settled step";
    }
    // The rank button's lesson: the monolog, the tap, the table's monolog.
    void PlayTheRankLesson() {
        // This monolog is not closed with CloseMonolog: the click on the rank button is what
        // carries the lesson on, to the table and its own monolog.
        ASSERT_TRUE(RunUntil([] { return MonologShown("tournament_monolog_after4step_2"); }, 5));
        Advance(0.5f);
        Rank()->Click.SafeInvoke();
        ASSERT_TRUE(CloseMonolog("tournament_monolog_firstOpenTournament_1"))
            << testing::PrintToString(journal);
        ASSERT_TRUE(RunUntil([] { return Tutorial::TournamentFlag() == 3; }, 3))
            << "the monolog's close moves to step 3";
        // Play can go on once the table is gone and the board takes taps again, so both are
        // awaited before the helper returns.
        WindowManager::Close(WindowID::TournamentCurrentInfo);
        ASSERT_TRUE(RunUntil([] { return WindowManager::IsStackEmpty() && Board::CanTap; }, 5));
    }
    // Moves until the player's row leads the table (the win's monolog).
    void PlayToRankOne() {
        // The loop ends as soon as the flag reaches 4. The limit of 400 moves keeps a mentor who
        // cannot be beaten from hanging the test; the flag is then still 3 and the ASSERT below
        // fails.
        for (int move = 0; move < 400 && Tutorial::TournamentFlag() < 4; ++move) {
            EXPECT_EQ(Tutorial::TournamentFlag(), 3) << "move " << move;
            if (!PlayOneMove())
                RunUntil([] { return Board::CanTap; }, 5); // the board shuffles itself
        }
        ASSERT_EQ(Tutorial::TournamentFlag(), 4) << "the mentor is beaten";
    }
    // The result's continue, the tutorial chest card by card, the finish monolog.
    void TakeTheResultAndTheChest() {
        ASSERT_TRUE(CloseMonolog("tournament_monolog_win_1"));
        ASSERT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::TournamentResult; }, 5));
        auto* result = WindowManager::Get<TournamentResultWindow>(WindowID::TournamentResult);
        // The window manager can report the window as opened before the window itself is ready, so
        // its own isOpened is awaited before the finger is checked and the button used.
        ASSERT_TRUE(RunUntil([result] { return result->isOpened; }, 5));
        ASSERT_TRUE(FingerShown()) << "the finger at the result's continue";
        // The balances are read before the click and compared right after it with no frame
        // between, so the reward has to be paid inside ContinueOnClick. With 250 coins before, 350
        // must be there at once.
        const int coins = Store::Instance().AllCoin(), crystals = Store::Instance().AllCrystal();
        result->ContinueOnClick();
        EXPECT_EQ(Store::Instance().AllCoin(), coins + 100);
        EXPECT_EQ(Store::Instance().AllCrystal(), crystals + 100);
        ASSERT_TRUE(RunUntil([] { return Tutorial::TournamentFlag() == 5; }, 5));
        OpenChest();
    }
    // The wait's condition does the playing: each time it is polled it taps the chest if its tap
    // prompt is up, or closes the unlocked heroes' popup, until the finish monolog shows. That way
    // the number of cards need not be known. The helper also runs straight after a relaunch at
    // step 5, where no result window came before, so the league map at the end is optional.
    void OpenChest() {
        ASSERT_TRUE(RunUntil(
            [] {
                if (auto* chest = PopupManager::Get<ChestPopup>();
                    chest && PopupManager::Head().id() == PopupID::ChestPopup && chest->TapShown() &&
                    chest->_tapButton)
                    chest->_tapButton->OnClick.SafeInvoke();
                // The unlocked heroes' popup after the chest, tapped away.
                if (PopupManager::Opened() == PopupID::GameOverHeroUnlock)
                    PopupManager::CloseLast();
                return MonologShown("tournament_monolog_finish");
            },
            60))
            << PopupManager::StackToString() << " " << Tutorial::TournamentFlag() << " "
            << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
        // Step 6 and the gift are checked while the finish monolog is still up: they have to be
        // set by then, not by its close.
        EXPECT_EQ(Tutorial::TournamentFlag(), 6);
        EXPECT_TRUE(Tutorial::IsGiftGiven());
        ASSERT_TRUE(CloseMonolog("tournament_monolog_finish"));
        // After the result the league map has opened: the player leaves it with its back button.
        if (MenuManager::IsOpen(MenuID::LeagueMap)) {
            Advance(0.6f);
            EXPECT_TRUE(FingerShown()) << "the finger at the map's back button";
            auto* map = MenuManager::Get<LeagueMap>(MenuID::LeagueMap);
            ASSERT_TRUE(map && map->ButtonBack);
            map->ButtonBack->OnClick.SafeInvoke();
        }
    }
    // The last level up to the completion: the hero choice, the new game and the boosters'
    // two monologs.
    void PlayTheLastLevel() {
        ThroughTheHeroChoice();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(CloseMonolog("tournament_monolog_consumbles_1")) << testing::PrintToString(journal);
        // The boosters are there as soon as the first monolog closes, while the tutorial is
        // completed by the second. A quit between the two therefore meets boosters already given,
        // which the relaunch test plays through.
        EXPECT_EQ(Store::Instance().ShufflePremium(), 3);
        EXPECT_EQ(Store::Instance().ChangePremium(), 3);
        EXPECT_EQ(Store::Instance().DestroyPremium(), 3);
        EXPECT_FALSE(Tutorial::IsCompleted()) << "not before the second monolog";
        ASSERT_TRUE(CloseMonolog("tournament_monolog_consumbles_2"));
    }
    // The hero choice as the finger leads: the first hero, the next page, the second hero,
    // the start.
    void ThroughTheHeroChoice() {
        using Marvolt::Brickmoor::Tutorials::LastTutorialLesson;
        ASSERT_TRUE(RunUntil([] { return hero_choose_testing::OpenHeroChoose() != nullptr; }, 10))
            << testing::PrintToString(journal);
        // The lesson is asked for once the window is open, and must exist by then. Its views 0 and
        // 1 are the two hero pages the finger leads through.
        LastTutorialLesson* lesson = LastTutorialLesson::Current();
        ASSERT_NE(lesson, nullptr);
        ASSERT_TRUE(lesson->View(0) && lesson->View(1)) << "the first two hero pages";
        EXPECT_TRUE(FingerShown()) << "the finger at the first hero's equip button";
        lesson->View(0)->HeroEquip()->_equipButton->OnClick.SafeInvoke();
        ASSERT_TRUE(CloseMonolog("monolog_tutorial_use_hero"));
        UIHeroChoose* window = hero_choose_testing::OpenHeroChoose();
        ASSERT_TRUE(window && window->Scroll && window->Scroll->rightButton);
        // One click on the right arrow for each page up to the second hero's, with a pause for the
        // scroll to settle. If SecondPage() is 2, the arrow is clicked twice.
        for (int page = 0; page < lesson->SecondPage(); ++page) {
            window->Scroll->rightButton->OnClick.SafeInvoke();
            Advance(0.5f);
        }
        ASSERT_TRUE(CloseMonolog("monolog_use_this_hero"));
        ASSERT_TRUE(lesson->View(1)->HeroShown());
        // The hero is pinned by id because Granted() counts the cards of this same hero.
        EXPECT_EQ(lesson->View(1)->HeroShown()->Id(), HeroId::Hero04) << "the second page's hero";
        lesson->View(1)->HeroEquip()->_equipButton->OnClick.SafeInvoke();
        Advance(0.5f);
        EXPECT_TRUE(FingerShown()) << "the finger at the start button";
        ASSERT_TRUE(hero_choose_testing::PressStart());
    }

    // The data folder of a player who quit at the step of the tutorial tournament: the
    // tutorial league, then the tutorial record (the league's build saves the record too).
    void SavedAtStep(int flag) {
        RestLeaderboard::Instance().CreateTutorialData();
        // The league's build has a write of the tutorial record under way. It has to be finished
        // before the record below is saved, or the step under test could be overwritten.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        auto tutorial = std::make_shared<TutorialData>();
        tutorial->SwipeCompleted = tutorial->TournamentDataCreated = true;
        tutorial->TournamentFlag = flag;
        // The gift counts as given at step 6 alone, which matches the state OpenChest finds at the
        // end of the chest.
        tutorial->IsGiftGiven = flag == 6;
        // The record goes to the file and not into the running Tutorial, so a Launch has to follow
        // before the step takes effect.
        Marvolt::Storage::Save(tutorial, Tutorial::Instance().FileName());
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    }
    // The cards of the tutorial chest's two heroes and the Shuffle, Change and Destroy held.
    static std::array<int, 5> Granted() {
        HeroesController& heroes = HeroesController::Instance();
        // One number holds both the cards and the lock: a locked hero with 3 cards gives 3, an
        // unlocked one with 3 gives 1003, and a missing hero gives -1. A relaunch that changed the
        // lock but not the cards would still show up in the comparison.
        auto cards = [&heroes](HeroId id) {
            auto hero = heroes.GetHero(id);
            return hero ? hero->AvailableCardsCount() + (hero->IsLocked() ? 0 : 1000) : -1;
        };
        Store& store = Store::Instance();
        return {cards(HeroId::Hero01), cards(HeroId::Hero04), store.ShuffleCount(), store.ChangeCount(),
                store.DestroyCount()};
    }

    // Filled by the analytics handler for as long as the test runs.
    std::vector<std::string> steps;
    Marvolt::HandlerId stepsHandler_ = 0;
};

TEST_F(FirstRunTest, ANewPlayerIsLedThroughTheTutorialTournamentAndTheLastLevel) {
    // The consent is set to false up front, so that the check after the chest can tell whether the
    // tutorial has changed it.
    Marvolt::NotificationManager::SetCanShowNotification(false);
    PlayToTheRankLesson();
    ASSERT_FALSE(HasFatalFailure());
    // The monolog is left open here. PlayTheRankLesson waits for the same one and finds it at
    // once.
    ASSERT_TRUE(RunUntil([] { return MonologShown("tournament_monolog_after4step_2"); }, 5));
    ASSERT_TRUE(RunUntil(&FingerShown, 2));
    EXPECT_FALSE(Board::CanTap) << "the rank lesson holds the board";
    EXPECT_FALSE(TheFinger()->ShadowShown()) << "the finger turned over at the rank button";
    PlayTheRankLesson();
    ASSERT_FALSE(HasFatalFailure());
    PlayToRankOne();
    ASSERT_FALSE(HasFatalFailure());
    TakeTheResultAndTheChest();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Marvolt::NotificationManager::CanShowNotification())
        << "the desktop's prompt asks nothing: the consent stays as the settings have it";
    PlayTheLastLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Tutorial::IsFirstStartGameBeforeTutorials());
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_TRUE(Tutorial::IsTournamentComplete());
    EXPECT_TRUE(Missions::Missions::IsRunning()) << "the missions run after the hero choice";
    // This timer and the two below were started a little earlier in the play, and the tolerances
    // take up the time since. The free gift, for example, may have from 405 to 435 seconds left.
    EXPECT_NEAR(Missions::Missions::MissionSpecial().ActiveReward()->SecondsLeftUntilAvailable(), 15 * 60, 5)
        << "the first free chest comes a quarter of an hour later";
    EXPECT_NEAR(SpecialOffers::Offers().DurationFreeGiftSecondsLeft(), 7 * 60, 15)
        << "the first free gift 2 minutes beyond its delay of 5";
    EXPECT_NEAR(StoreHeroesController::Instance().SellTimerSecondsLeft(), 8 * 60, 15)
        << "the hero-card shop's first rotation ends 8 minutes later";
    ASSERT_TRUE(RunUntil([] { return Board::CanTap; }, 5));
    ASSERT_TRUE(PlayOneMove());
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "analytics onboarding_tutorial_finish") !=
                journal.end());

    std::vector<std::string> expected;
    // The texts "1" to "29" in order. Comparing whole lists catches a step that is missing,
    // repeated or out of order: a 7 sent twice would make 30 entries.
    for (int step = 1; step <= 29; ++step)
        expected.push_back(std::to_string(step));
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(logs->Count(engine::LogLevel::Error, ""), 0)
        << testing::PrintToString(logs->Texts(engine::LogLevel::Error));
}

TEST_F(FirstRunTest, ALaunchAtEachStepOfTheTutorialTournamentResumesIt) {
    // One saved step and the sign by which its resumption is recognised; the text goes into the
    // failure message.
    struct Case {
        int flag;
        // What the relaunch shows first.
        std::function<bool()> resumed;
        const char* what;
    };
    // Steps 1 to 5 each have a row. Step 6 is played inside the branch for step 5, since it needs
    // the heroes and boosters that the chest leaves behind.
    const Case cases[] = {
        {1, [] { return MonologShown("tournament_monolog_afterTutor_1"); }, "the two opening monologs again"},
        {2, [] { return MonologShown("tournament_monolog_after4step_2"); }, "the rank-button lesson again"},
        {3, [] { return Board::CanTap && PopupManager::IsQueueEmpty(); }, "play goes on against the mentor"},
        {4, [] { return WindowManager::Opened() == WindowID::TournamentResult; }, "the result window again"},
        {5, [] { return PopupManager::Head().id() == PopupID::ChestPopup; }, "the tutorial chest again"},
    };
    for (const Case& c : cases) {
        // Each case begins from an emptied data folder, so nothing saved while playing step 1 can
        // help step 2 to resume.
        Restart();
        for (const auto& e : std::filesystem::directory_iterator(dataDir->path()))
            std::filesystem::remove_all(e.path());
        SavedAtStep(c.flag);
        ASSERT_FALSE(HasFatalFailure());
        Launch(true);
        ASSERT_TRUE(RunUntil(c.resumed, 15))
            << c.flag << ": " << c.what << " " << testing::PrintToString(journal)
            << PopupManager::StackToString() << static_cast<int>(WindowManager::Opened())
            << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
        // Being led on is not enough: the flag must still hold the saved step once its first sign
        // shows, so a launch that moved on to the next step fails here.
        EXPECT_EQ(Tutorial::TournamentFlag(), c.flag) << c.flag << ": no step is skipped";
        if (c.flag == 5) {
            // The chest's heroes and boosters, then a launch at the same step: the chest again,
            // and nothing of it twice.
            OpenChest();
            ASSERT_FALSE(HasFatalFailure());
            // Taken before the relaunch, as the state that the second opening of the chest has to
            // reproduce exactly.
            const auto granted = Granted();
            EXPECT_GT(granted[0] + granted[1] + granted[2] + granted[3], 0) << "the chest gave its cards";
            // Puts the step back to 5 with the chest's contents already in the saved data, as for
            // a player who left after the grant but before the step was recorded.
            Tutorial::SetTournamentFlag(5);
            Tutorial::SetIsGiftGiven(false);
            Launch(true);
            ASSERT_TRUE(RunUntil(c.resumed, 15)) << testing::PrintToString(journal);
            // Read while the chest is waiting to be opened. Boosters still held at this point
            // would be added to the second grant: 1 kept and 1 given would make 2, and the
            // comparison below would fail.
            EXPECT_EQ(Store::Instance().ShuffleCount(), 0) << "the boosters are cleared before the chest";
            OpenChest();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(Granted(), granted) << "the heroes and boosters of the chest are not doubled";

            // A launch at step 6 starts the last tutorial level; a launch during its boosters
            // lesson starts it again: three of each again, never six.
            Launch(true);
            ASSERT_TRUE(RunUntil([] { return hero_choose_testing::OpenHeroChoose() != nullptr; }, 15))
                << testing::PrintToString(journal);
            ThroughTheHeroChoice();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(CloseMonolog("tournament_monolog_consumbles_1"));
            EXPECT_EQ(Store::Instance().ShufflePremium(), 3);
            // Launched between the two booster monologs: the three of each are given, but the
            // tutorial is not completed, so the hero choice has to come again.
            Launch(true);
            ASSERT_TRUE(RunUntil([] { return hero_choose_testing::OpenHeroChoose() != nullptr; }, 15))
                << testing::PrintToString(journal);
            ThroughTheHeroChoice();
            ASSERT_FALSE(HasFatalFailure());
            // The monolog is just awaited this time and not closed: the counts are the last thing
            // to check, and this is the last row of the table.
            ASSERT_TRUE(RunUntil([] { return MonologShown("tournament_monolog_consumbles_1"); }, 15));
            EXPECT_EQ(Store::Instance().ShufflePremium(), 3);
            EXPECT_EQ(Store::Instance().ChangePremium(), 3);
            EXPECT_EQ(Store::Instance().DestroyPremium(), 3);
        }
    }
}

TEST_F(FirstRunTest, AtStepThreeAStepThatLeavesThePlayerSecondChangesNothing) {
    SavedAtStep(3);
    ASSERT_FALSE(HasFatalFailure());
    Launch(true);
    ASSERT_TRUE(RunToPlayableBoard()) << testing::PrintToString(journal);
    // Three moves bring far fewer points than the mentor has, so every one of them ends a step
    // with the player still second. Neither the flag nor the popup queue may react to that.
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(PlayOneMove());
        EXPECT_GT(RestLeaderboard::Instance().GetPlayerRank(), 1u) << "the mentor's 10,000 are far off";
        EXPECT_EQ(Tutorial::TournamentFlag(), 3) << "move " << move;
        EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::Monolog)) << "move " << move;
    }
}

// The position-up lesson, armed at the game load of a later start.
class PositionUpTest : public FirstRunTest {
protected:
    // The order matters: the lesson is armed before the game loads, since the load is what picks
    // it up. Network time and the tables come next, and the player's place is set last, in the
    // table it belongs to.
    void StartArmed() {
        armPositionUp = true;
        ASSERT_TRUE(LaterStartToBoard()) << testing::PrintToString(journal);
        // Online, in a Quella table with the player fifth.
        server_ = startup_testing::ServeNetworkTime();
        // The fetch needs the game to keep running while it waits for the answer, so it is handed
        // Step to call.
        ASSERT_TRUE(startup_testing::FetchNetworkTime([this] { Step(); }));
        RestLeaderboard::Instance().CreateTutorialData();
        RestLeaderboard::Instance().CreateFirstData(false);
        startup_testing::PlayerAtPlace(5);
        NewTutorialController* controller = NewTutorialController::Instance();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->PositionUpArmed());
        // While the lesson is armed the score goes out after 1 step. Both tests check that the
        // value is back at 2 once the lesson has been triggered or dropped.
        EXPECT_EQ(Tournament::Instance().StepCountForUpdate, 1) << "the score goes out after every step";
    }
    // Raises the rank event directly, so a test chooses the exact sequence of ranks without
    // playing moves or asking a server.
    static void RankIs(uint32_t rank) { Tournament::RankUpdatedSuccess().SafeInvoke(rank); }
    // The base tear-down runs while the server still exists, so a request made until the game has
    // stopped still finds its other end.
    void TearDown() override {
        FirstRunTest::TearDown();
        server_.reset();
    }
    std::unique_ptr<network_test::TestServer> server_;
};

TEST_F(PositionUpTest, PlacesClimbedAreCountedAndTheThirdShowsTheLesson) {
    StartArmed();
    ASSERT_FALSE(HasFatalFailure());
    // The climb is measured from the last rank reported, not from the best one. The first 10 is
    // the start and 12 adds nothing, yet it becomes the new reference, so the second 10 adds 12 -
    // 10 = 2. Measured from the best rank it would add 0.
    RankIs(10);
    EXPECT_EQ(Tutorial::PositionUpCount(), 0) << "the first rank is only recorded";
    RankIs(12);
    EXPECT_EQ(Tutorial::PositionUpCount(), 0) << "a worse rank never lowers the count";
    RankIs(10);
    EXPECT_EQ(Tutorial::PositionUpCount(), 2) << "two places in one update count two";
    EXPECT_FALSE(Tutorial::IsTournamentPositionUpComplete());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    // Loaded back from the file and not asked of the running Tutorial, which would show the new
    // count even if it had not been saved.
    EXPECT_EQ(Marvolt::Storage::Load<TutorialData>(Tutorial::Instance().FileName())->PositionUpCount, 2)
        << "the count is saved as it changes";
    // One more place makes 2 + 1 = 3, which completes the climb, disarms the lesson and brings its
    // first monolog.
    RankIs(9);
    EXPECT_EQ(Tutorial::PositionUpCount(), 3);
    EXPECT_TRUE(Tutorial::IsTournamentPositionUpComplete());
    EXPECT_TRUE(Tutorial::IsTournamentPositionTutorialInProgress());
    EXPECT_EQ(Tournament::Instance().StepCountForUpdate, 2);
    EXPECT_FALSE(NewTutorialController::Instance()->PositionUpArmed());
    ASSERT_TRUE(RunUntil([] { return MonologShown("tournament_monolog_positionup_1"); }, 5));
    // A jump from 9 to 1 would add 8 places if the lesson were still counting.
    RankIs(1);
    EXPECT_EQ(Tutorial::PositionUpCount(), 3) << "counted no more";

    // The monolog closes when the rank button is tapped; the window's table brings two more.
    int completed = 0;
    Tutorial::TournamentPositionTutorialCompleted().Add([&completed] { ++completed; });
    Advance(0.5f);
    Rank()->Click.SafeInvoke();
    ASSERT_TRUE(RunUntil([] { return WindowManager::Opened() == WindowID::TournamentCurrentInfo; }, 5));
    ASSERT_TRUE(CloseMonolog("tournament_monolog_positionup_2"))
        << Tournament::IsLogined() << Marvolt::Brickmoor::App::Application::CheckInternetConnection()
        << PopupManager::StackToString() << testing::PrintToString(logs->Texts(engine::LogLevel::Warning));
    ASSERT_TRUE(CloseMonolog("tournament_monolog_positionup_3"));
    // Leaves the list time to scroll before the log is searched; the window has to stay open until
    // then.
    Advance(2.5f);
    EXPECT_FALSE(logs->Has(engine::LogLevel::Error, "[ListView] No row"))
        << "the list scrolls back to the player";
    WindowManager::Close(WindowID::TournamentCurrentInfo);
    ASSERT_TRUE(RunUntil([&completed] { return completed > 0; }, 5))
        << testing::PrintToString(From("analytics push_event_start"));
    // The wait above ends at the first completion. The extra time lets a second one arrive, so
    // that the check for exactly 1 means something.
    Advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tutorial::IsTournamentPositionTutorialInProgress());
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "analytics native_ratePopup_showed") !=
                journal.end());
}

// The lesson can also end without being shown: the tournament closes while the climb is still
// short of three places.
TEST_F(PositionUpTest, ATournamentEndBeforeTheClimbMarksTheLessonDoneUnseen) {
    StartArmed();
    ASSERT_FALSE(HasFatalFailure());
    // From 10 to 8 is two places, one short of the three that bring the monolog.
    RankIs(10);
    RankIs(8);
    ASSERT_EQ(Tutorial::PositionUpCount(), 2);
    // The end of the tournament marks the lesson complete, puts the count back to 0 and restores
    // the update interval of 2, all within this call.
    Tournament::Complete().SafeInvoke(8);
    EXPECT_TRUE(Tutorial::IsTournamentPositionUpComplete());
    EXPECT_EQ(Tutorial::PositionUpCount(), 0);
    EXPECT_EQ(Tournament::Instance().StepCountForUpdate, 2);
    // Seven places up from 8 would be more than enough to trigger the lesson if it were still
    // armed; the count has to stay at 0 and no monolog may be queued.
    RankIs(1);
    EXPECT_EQ(Tutorial::PositionUpCount(), 0) << "no longer counting";
    EXPECT_FALSE(PopupManager::IsExistOnQueue(PopupID::Monolog));
}

} // namespace
