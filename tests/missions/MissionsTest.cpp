// The missions controller: it runs the three current missions and the free-chest track once
// the tutorial is over, relays their events, claims, changes slots, and leads the player to the
// missions screen after the first completed mission.

#include "missions/Missions.h"

#include "missions/HoldSteps.h"
#include "missions/UseChange.h"
#include "missions/UseShuffle.h"

#include "board/LiveBoard.h"
#include "board/TestMonolog.h"
#include "services/AnalyticsCollector.h"
#include "store/Store.h"
#include "tournament/Tournament.h"
#include "tutorials/Finger.h"
#include "tutorials/Tutorial.h"

#include "foundation/GlobalTimer.h"
#include "foundation/Storage.h"
#include "localization/Texts.h"
#include "ui/PopupManager.h"
#include "ui/ScreenFrames.h"
#include "ui/ScreenRegistry.h"
#include "ui/SideMenu.h"
#include "ui/SideMenuManager.h"

#include "engine/Clock.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using namespace Missions;
using Marvolt::Brickmoor::Tutorials::Tutorial;
using MissionsController = ::Missions::Missions;

namespace {

using std::chrono::hours;
using std::chrono::minutes;

void Shuffle() { Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{}); }
void Change() { Store::UsedChange().SafeInvoke(UsedChangeEventArgs{}); }

// What the controller raised, by event.
struct Heard {
    std::map<std::string, int> count;
    // Counting starts at construction, so a test makes its Heard after the steps whose events it
    // does not want counted. The handlers keep this object's address, and an event not heard reads
    // as 0.
    Heard() {
        MissionsController::Updated().Add([this](Mission&) { ++count["Updated"]; });
        MissionsController::Completed().Add([this](Mission&) { ++count["Completed"]; });
        MissionsController::Finished().Add([this](Mission&) { ++count["Finished"]; });
        MissionsController::Claimed().Add([this](Mission&) { ++count["Claimed"]; });
        MissionsController::Granted().Add([this](Mission*) { ++count["Granted"]; });
    }
};

class MissionsTest : public board_testing::LiveBoard {
protected:
    // The clock stands still at noon with no local offset, so a cooldown reads the same at each
    // check and changes only when a test moves the time.
    void SetUp() override {
        LiveBoard::SetUp();
        engine::Clock::SetLocalOffset(std::chrono::seconds(0));
        engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + hours(12));
        Tutorial::SetIsCompleted(true);
    }
    // The slot's mission, seen as a kind.
    template <class T> T* Slot(Difficulty d) {
        // The difficulty's number is the index into the current missions. The cast gives null when
        // the slot holds another kind, which tells ChangeUntil to go on.
        return dynamic_cast<T*>(MissionsController::CurrentMissions()[static_cast<size_t>(d)].get());
    }
    // Slot(d) without a kind picks this overload, since T cannot be deduced from the argument. It
    // dereferences the slot, so a mission must be there.
    Mission& Slot(Difficulty d) { return *MissionsController::CurrentMissions()[static_cast<size_t>(d)]; }
    // Changes the slot until it holds a mission of the kind.
    template <class T> T* ChangeUntil(Difficulty d) {
        // Returns at once when the kind is already in the slot. After 200 changes without it the
        // result is null, so callers assert on it before use.
        for (int i = 0; i < 200 && !Slot<T>(d); ++i)
            MissionsController::Change(Slot(d));
        return Slot<T>(d);
    }
    void GameStart() { Board::GameStart().SafeInvoke(*board, GameStartEventArgs(StartGameType::New)); }
    int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            n += report.name == name;
        return n;
    }
};

} // namespace

TEST_F(MissionsTest, RunGrantsTheThreeMissionsOnceAndTheyCountAndSave) {
    Heard heard;
    MissionsController::Run();
    MissionsController::Run();
    EXPECT_EQ(heard.count["Granted"], 3) << "a second run in the same launch does nothing";
    auto* steps = Slot<HoldSteps>(Difficulty::Easy);
    ASSERT_NE(steps, nullptr);
    StepEventArgs step;
    // One step has to give one update; a second subscription made by the repeated Run would give
    // two.
    Board::StepComplete().SafeInvoke(step);
    EXPECT_EQ(steps->CurrentCount(), 1);
    EXPECT_EQ(heard.count["Updated"], 1);
    // The save may still be under way, and a restart before it is written could load the pack
    // without the step.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    EXPECT_EQ(Slot<HoldSteps>(Difficulty::Easy)->CurrentCount(), 1) << "the count was saved with the pack";
}

TEST_F(MissionsTest, AClaimGivesGoldForHardAndBoxOtherwiseAndStartsTheCooldown) {
    MissionsController::Run();
    // Puts in a kind that shuffles do not count for, so that only the hard mission becomes
    // claimable below.
    ASSERT_NE(ChangeUntil<HoldSteps>(Difficulty::Normal), nullptr);
    auto* hard = ChangeUntil<UseShuffle>(Difficulty::Hard);
    ASSERT_NE(hard, nullptr);
    for (int i = 0; i < hard->TotalCount(); ++i)
        Shuffle();
    ASSERT_TRUE(hard->IsComplete());
    EXPECT_EQ(MissionsController::CountNotClaimed(), 1);
    EXPECT_EQ(MissionsController::Reward(*hard), ChestType::Gold);
    EXPECT_EQ(MissionsController::Reward(Slot(Difficulty::Easy)), ChestType::Box);
    EXPECT_EQ(MissionsController::Reward(Slot(Difficulty::Normal)), ChestType::Box);
    Heard heard;
    hard->Finish();
    // Finish and then Claim give one event each: the claim does not finish the mission again.
    // Afterwards the count is 0 while IsFinished stays set, so the mission is waiting and not
    // claimable.
    MissionsController::Claim(*hard);
    EXPECT_EQ(hard->CurrentCount(), 0);
    EXPECT_TRUE(hard->IsFinished);
    EXPECT_NEAR(hard->SecondsLeft(), 4 * 3600, 1);
    EXPECT_EQ(heard.count["Finished"], 1);
    EXPECT_EQ(heard.count["Claimed"], 1);
    EXPECT_EQ(MissionsController::CountNotClaimed(), 0);
    EXPECT_TRUE(MissionsController::HasComingSoonMissions());
    EXPECT_EQ(MissionsController::LongestMissionWaitingTime(), 4 * 3600);
}

TEST_F(MissionsTest, AMissionBackInItsSlotIsHeardOnceAndOneThatLeftIsNotHeard) {
    engine::Random::InitState(7);
    MissionsController::Run();
    // Keeps the hard slot off the change event, so that the counts below come from the normal slot
    // alone.
    ASSERT_NE(ChangeUntil<HoldSteps>(Difficulty::Hard), nullptr);
    auto* first = ChangeUntil<UseChange>(Difficulty::Normal);
    ASSERT_NE(first, nullptr);
    // Away and back again, several times.
    int returns = 0;
    // The comparison adds 1 whenever the same object is back in the slot. The loop stops right on
    // the third return, so the mission is in place when it ends.
    for (int i = 0; i < 400 && returns < 3; ++i) {
        MissionsController::Change(Slot(Difficulty::Normal));
        returns += Slot<UseChange>(Difficulty::Normal) == first;
    }
    ASSERT_EQ(returns, 3);
    ASSERT_EQ(Slot<UseChange>(Difficulty::Normal), first);
    Heard heard;
    // The mission has entered the slot several times by now, and a subscription left over from an
    // earlier stay would give more than one update. The second use completes it: its target is 2.
    Change();
    EXPECT_EQ(heard.count["Updated"], 1);
    Change();
    EXPECT_EQ(heard.count["Updated"], 2);
    EXPECT_EQ(heard.count["Completed"], 1);
    first->Finish();
    EXPECT_EQ(heard.count["Finished"], 1);

    MissionsController::Change(*first);
    Heard after;
    // Runs the mission directly, without the controller, so that the zero below is about what the
    // controller relays and not about a mission that was left idle.
    first->Run();
    Change();
    first->Finish();
    EXPECT_EQ(after.count["Updated"] + after.count["Finished"], 0)
        << "a mission out of its slot is not relayed";
}

TEST_F(MissionsTest, AVideoMovesTheCooldownBackHalfAnHourUnlessTheMissionNeverFinished) {
    MissionsController::Run();
    Mission& hard = Slot(Difficulty::Hard);
    // ChangingTime is still 0 here, so there is no cooldown to shorten and the call must leave it
    // alone.
    MissionsController::ShortenCooldown(hard);
    EXPECT_EQ(hard.ChangingTime.ticks, 0) << "never finished: nothing to move";
    hard.Finish();
    MissionsController::ShortenCooldown(hard);
    MissionsController::ShortenCooldown(hard);
    // Four hours less two videos of half an hour leave three hours, 10800 seconds.
    EXPECT_NEAR(hard.SecondsLeft(), 3 * 3600, 1);
}

TEST_F(MissionsTest, NoBadgeBeforeTheTutorialEndsEvenWithAClaimableMission) {
    MissionsController::Run();
    auto* normal = ChangeUntil<UseShuffle>(Difficulty::Normal);
    ASSERT_NE(normal, nullptr);
    Shuffle();
    Shuffle();
    // Checked before the flag is cleared, so that the missing badge comes from the tutorial and
    // not from having nothing to claim.
    ASSERT_EQ(MissionsController::CountNotClaimed(), 1);
    Tutorial::SetIsCompleted(false);
    EXPECT_FALSE(MissionsController::HasNotifications());
    Tutorial::SetIsCompleted(true);
    EXPECT_TRUE(MissionsController::HasNotifications());
    EXPECT_EQ(MissionsController::NotificationsCount(), 1);
}

TEST_F(MissionsTest, TheTracksEventsAreRelayedWithTheSlotAndItsChestCounts) {
    std::vector<std::string> heard;
    // The handlers are added before Run, because Run itself activates the first reward and raises
    // "Active 0".
    MissionsController::SpecialRewardActive().Add(
        [&](int i, MissionSpecialReward&) { heard.push_back("Active " + std::to_string(i)); });
    MissionsController::SpecialRewardAvailable().Add(
        [&](int i, MissionSpecialReward&) { heard.push_back("Available " + std::to_string(i)); });
    MissionsController::SpecialRewardClaimed().Add(
        [&](int i, MissionSpecialReward&) { heard.push_back("Claimed " + std::to_string(i)); });
    int ticks = 0;
    MissionsController::SpecialRewardDurationTick().Add([&](int i, float) { ticks += i == 0; });
    MissionsController::Run();
    Marvolt::GlobalTimer::Tick().SafeInvoke();
    EXPECT_EQ(ticks, 1);
    // No timer tick follows the jump, yet the reward is available: the answer comes from the
    // clock, and the list below has no "Available 0".
    engine::Clock::Advance(hours(4));
    EXPECT_TRUE(MissionsController::HasAvailableReward());
    EXPECT_EQ(MissionsController::NotificationsCount(), 1);
    MissionsController::ClaimSpecialReward();
    // The claim of slot 0 is heard before slot 1 becomes active, and the new reward is not
    // available yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"Active 0", "Claimed 0", "Active 1"}));
    EXPECT_FALSE(MissionsController::HasAvailableReward());
}

TEST_F(MissionsTest, TheFirstFreeChestComesAQuarterOfAnHourAfterTheTutorial) {
    MissionsController::TutorialCompleted();
    EXPECT_TRUE(MissionsController::IsRunning());
    EXPECT_NEAR(MissionsController::MissionSpecial().ActiveReward()->SecondsLeftUntilAvailable(), 15 * 60, 1);
    engine::Clock::Advance(minutes(15));
    EXPECT_TRUE(MissionsController::HasAvailableReward());
}

class GameplaySide : public Marvolt::UI::SideMenu {};

// The first-mission guide over the board with its gameplay side menu.
class FirstMissionGuideTest : public MissionsTest {
protected:
    void SetUp() override {
        MissionsTest::SetUp();
        Marvolt::UI::ScreenFrames::BuildPopupFrame(nullptr);
        monolog = monologScreen.Add();
        engine::GameObject::Create("Gameplay")->AddComponent<GameplaySide>();
        Step();
        ASSERT_EQ(SideMenuManager::currentSideMenu(), SideMenuID::Gameplay);
    }
    void CompleteNormal() {
        auto* normal = ChangeUntil<UseShuffle>(Difficulty::Normal);
        ASSERT_NE(normal, nullptr);
        Shuffle();
        Shuffle();
    }
    // The null check has to stand before the message is read; && stops at the first false part.
    bool MonologSays(const std::string& key) {
        return PopupManager::Opened() == PopupID::Monolog && monolog->MonologData &&
               monolog->MonologData->Message == Marvolt::Localization::Texts::GetTextByKey(key);
    }
    // As a member it is constructed before SetUp runs, so the registration precedes the adding of
    // GameplaySide.
    Marvolt::UI::ScopedScreen<GameplaySide> gameplayMark{
        Marvolt::UI::SideMenuRegisterAttribute(SideMenuID::Gameplay, true)};
    board_testing::TestMonolog::Screen monologScreen;
    board_testing::TestMonolog* monolog = nullptr;
};

TEST_F(FirstMissionGuideTest, AMissionClaimableAtTheFirstGameOpensTheMonologAtOnce) {
    MissionsController::Run();
    CompleteNormal();
    GameStart();
    EXPECT_TRUE(MonologSays("tutorial_missionCompleted_1"));
    EXPECT_EQ(monolog->MonologData->Emotion, MentorEmotion::Cunning);
    EXPECT_TRUE(Tutorial::IsMissionTutorialInProgress());
    EXPECT_EQ(Sent("push_event_start"), 1);
}

TEST_F(FirstMissionGuideTest, WithoutAClaimableMissionTheGuideWaitsForTheFirstCompletion) {
    MissionsController::Run();
    GameStart();
    EXPECT_NE(PopupManager::Opened(), PopupID::Monolog);
    // The guide has been waiting since the game start, so this completion opens the monolog with
    // no further GameStart.
    CompleteNormal();
    EXPECT_TRUE(MonologSays("tutorial_missionCompleted_1"));
}

TEST_F(FirstMissionGuideTest, WhileTheTournamentWaitsForItsResultTheGuideWaitsForTheNextGame) {
    MissionsController::Run();
    CompleteNormal();
    Tournament::Instance().SetIsTournamentEnded(true);
    GameStart();
    EXPECT_NE(PopupManager::Opened(), PopupID::Monolog);
    Tournament::Instance().SetIsTournamentEnded(false);
    GameStart();
    EXPECT_TRUE(MonologSays("tutorial_missionCompleted_1"));
}

TEST_F(FirstMissionGuideTest, ABusyBoardBehindTheMonologLetsTheOtherLessonsGoOn) {
    MissionsController::Run();
    CompleteNormal();
    GameStart();
    ASSERT_TRUE(MonologSays("tutorial_missionCompleted_1"));
    // The board is made busy before the monolog closes. The lesson then gives up its turn: it is
    // no longer in progress, but it is not marked done either.
    Board::HoldTaps();
    monolog->OnBackPressed();
    EXPECT_FALSE(Tutorial::IsMissionTutorialInProgress()) << "the free-gift lesson is not blocked";
    EXPECT_FALSE(Tutorial::IsEasyMissionCompleted()) << "the lesson comes again at the next launch";
}

TEST_F(FirstMissionGuideTest, TheGuideLeadsToTheMissionsAndEndsBackOnTheBoard) {
    MissionsController::Run();
    CompleteNormal();
    GameStart();
    Board::ReleaseTaps();
    int ended = 0;
    Tutorial::MissionTutorialCompleted().Add([&] { ++ended; });
    monolog->OnBackPressed();
    ASSERT_NE(Tutorial::Instance().Finger.get(), nullptr) << "the finger points at the missions tab";
    SideMenuManager::OnOpening().SafeInvoke(SideMenuID::Store);
    EXPECT_EQ(Sent("push_event_step"), 0) << "only the missions count";
    // The two events of one opening send one step each, so the total is 2. The lesson counts as
    // done from here, before the second monolog is closed.
    SideMenuManager::OnOpening().SafeInvoke(SideMenuID::Missions);
    SideMenuManager::OnOpenSideMenu().SafeInvoke(SideMenuID::Missions);
    EXPECT_EQ(Sent("push_event_step"), 2);
    EXPECT_TRUE(Tutorial::IsEasyMissionCompleted());
    EXPECT_TRUE(MonologSays("tutorial_missionCompleted_2"));
    monolog->OnBackPressed();
    EXPECT_EQ(Sent("push_event_finish"), 1);
    EXPECT_TRUE(Tutorial::IsMissionTutorialInProgress()) << "until the board is back";
    // The finish report went out when the monolog closed, but the lesson stays in progress until
    // the gameplay menu is open again; only then is its end raised, once.
    SideMenuManager::OnOpenSideMenu().SafeInvoke(SideMenuID::Gameplay);
    EXPECT_FALSE(Tutorial::IsMissionTutorialInProgress());
    EXPECT_EQ(ended, 1);
}

TEST_F(FirstMissionGuideTest, ALessonDoneBeforeTheFirstCompletionNeverOpens) {
    MissionsController::Run();
    GameStart();
    // Set when the guide is already waiting, so the flag has to be looked at again when the
    // mission completes.
    Tutorial::SetIsEasyMissionCompleted(true);
    CompleteNormal();
    EXPECT_NE(PopupManager::Opened(), PopupID::Monolog);
    EXPECT_FALSE(Tutorial::IsMissionTutorialInProgress());
}
