// The missions side menu's plates: a granted mission takes its plate behind the hide
// animation, the plate shows the task, its progress and its chest, a claim opens the chest
// popup and turns the plate to "coming soon" with the cooldown, the skip waits for the first
// mission's lesson, and a video shortens the cooldown.

#include "missions/MissionView.h"
#include "missions/DescriptionView.h"
#include "missions/Missions.h"
#include "missions/MissionsPack.h"
#include "missions/RewardClaimView.h"
#include "missions/UISideMissions.h"
#include "missions/UseShuffle.h"

#include "board/LiveBoard.h"
#include "gameui/ProgressBar.h"
#include "services/AdvertisementService.h"
#include "services/Advertisements.h"
#include "services/AnalyticsCollector.h"
#include "services/VideoAdsPopup.h"
#include "store/Store.h"
#include "tutorials/Tutorial.h"

#include "foundation/Application.h"
#include "foundation/PoolObjects.h"
#include "foundation/RemoteSettings.h"
#include "foundation/Storage.h"
#include "localization/Settings.h"
#include "localization/Texts.h"
#include "text/Text.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/TouchItem.h"

#include "engine/AnimationSkeleton.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Tutorials::Tutorial;
using MissionsController = ::Missions::Missions;
using ::Missions::Difficulty;
using ::Missions::Mission;
using ::Missions::MissionView;

namespace {

// A rewarded video that is watched or not, at once.
class FakeAds : public Services::Advertisements {
public:
    // Read when a video is shown, so a test can flip it through `ads` between two videos.
    bool watched = true;
    // The result comes back before this call returns, so no frames pass for the video itself. A
    // failed video arrives as completed(false); the skipped callback is never called.
    void ShowRewardedVideo(VideoResult completed, VideoSkipped) override { completed(watched); }
};

// Builds the side menu on a live board with a clock set by hand, a fake video service and the
// lessons done. No mission is granted here: each test calls Run itself and then Hide, because a
// plate takes its mission only after its hide animation.
class MissionViewTest : public board_testing::LiveBoard {
protected:
    void SetUp() override {
        LiveBoard::SetUp();
        engine::Clock::SetLocalOffset(std::chrono::seconds(0));
        // Cooldowns are counted on this clock, so each test starts from the same noon and jumps
        // over hours with Advance instead of waiting for them.
        engine::Clock::Freeze(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} +
                              std::chrono::hours(12));
        Tutorial::SetIsCompleted(true);
        // With this flag false the change button does not finish a mission, so tests that skip one
        // need it true. The lesson's own test turns it off again.
        Tutorial::SetIsEasyMissionCompleted(true);
        // Every rewarded video is shown through the video-ads popup.
        Services::VideoAdsPopup::Register();
        Marvolt::PoolObjects::Instance().PopupList.emplace_back(
            Marvolt::PoolObjects::LoadTemplate("VideoAdsPopup"));
        // The raw pointer is taken before the move, since the service owns the fake afterwards and
        // `fake` is left empty. Tests steer the video through `ads`, which must not be deleted.
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ads->SetIsRewardedVideoLoaded(true);
        Services::AdvertisementService::Replace(std::move(fake));
        popups.clear();
        for (auto* event : {&PopupManager::Opening(), &PopupManager::OnOpen()})
            event->Add([this](PopupID id) {
                if (std::find(popups.begin(), popups.end(), id) == popups.end())
                    popups.push_back(id);
            });
        // The menu stands before any Run, so its plates are there when the missions are granted.
        menu = UISideMissions::Build(engine::GameObject::Create("Strip")->transform(), 0);
        Step();
    }
    // A difficulty's value is the index of both its plate and its slot: Easy 0, Normal 1, Hard 2.
    MissionView* Plate(Difficulty d) { return menu->_views[static_cast<size_t>(d)].get(); }
    // Gives the mission that is in the slot now. A reference kept from before a change still names
    // the old mission, which is how tests tell the two apart.
    Mission& Slot(Difficulty d) { return *MissionsController::CurrentMissions()[static_cast<size_t>(d)]; }
    // The hide animation's half second.
    void Hide() { Step(40); }
    ::Missions::UseShuffle* ShuffleIn(Difficulty d) {
        // Each change draws another mission at random, so this repeats until a UseShuffle comes
        // up, at most 200 times. A slot that already holds one is left alone, and the result is
        // null if none came, so callers assert on it first.
        for (int i = 0; i < 200 && !dynamic_cast<::Missions::UseShuffle*>(&Slot(d)); ++i)
            MissionsController::Change(Slot(d));
        return dynamic_cast<::Missions::UseShuffle*>(&Slot(d));
    }
    // A click on the watch button, and the video-ads popup's frames.
    void Watch(MissionView& plate) {
        // The click queues the popup, and the frames run until it has left the queue. The limit of
        // 120 frames keeps a stuck popup from hanging the test.
        plate._watchButton->OnClick.SafeInvoke();
        for (int i = 0; i < 120 && PopupManager::IsExistOnQueue(PopupID::VideoAdsPopup); ++i)
            Step();
    }
    // Raises the store's event for one used shuffle; a running UseShuffle mission counts it as one
    // step.
    void Shuffle() { Store::UsedShuffle().SafeInvoke(UsedShuffleEventArgs{}); }
    // The cooldown's start of a slot as the missions' file holds it.
    static int64_t SavedChangingTicks(Difficulty d) {
        // Loads a second pack from the file instead of asking the live one, so a change that is
        // only in memory does not show. Call WaitForWrites before it, or an older state may be
        // read.
        auto pack = Marvolt::Storage::Load<::Missions::MissionsPack>(
            ::Missions::MissionsPack::FilePath(), std::make_shared<::Missions::MissionsPack>());
        return pack->Current()[static_cast<size_t>(d)]->ChangingTime.ticks;
    }
    // Counts over the whole list of sent reports, so a test that cares about one moment takes the
    // number before it and compares.
    int Sent(const std::string& name) {
        int n = 0;
        for (const auto& report : Services::AnalyticsCollector::Instance().Sent())
            n += report.name == name;
        return n;
    }

    UISideMissions* menu = nullptr;
    FakeAds* ads = nullptr;
    std::vector<PopupID> popups;
};

} // namespace

// The grant and the plate are two steps: Run fills the slots at once, while the plate holds no
// mission until the hide animation has played.
TEST_F(MissionViewTest, AGrantedMissionTakesItsPlateOnceThePlateIsHidden) {
    MissionsController::Run();
    EXPECT_EQ(Plate(Difficulty::Easy)->GetMission(), nullptr) << "not before the plate is hidden";
    Hide();
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        EXPECT_EQ(Plate(d)->GetMission(), &Slot(d));
    MissionView* easy = Plate(Difficulty::Easy);
    EXPECT_EQ(easy->_plateSprite->sprite, "Missions/mission_panel_2") << "thirty steps have a progress bar";
    auto* text = easy->_descriptionView->text.get();
    EXPECT_EQ(text->TextValue(), Slot(Difficulty::Easy).Description());
    EXPECT_EQ(text->transform()->localPosition(), ::Missions::DescriptionView::TextWithBar);
    EXPECT_FLOAT_EQ(text->size, ::Missions::DescriptionView::SizeWithBar);
    // The count is the steps done over the steps needed, so a new mission of thirty steps reads
    // 0/30.
    EXPECT_EQ(easy->_descriptionView->additionlDescription->progressBar->Text().value_or(""), "0/30");
}

TEST_F(MissionViewTest, AMissionWithoutProgressTakesThePlainPlateAndTheTextInTheMiddle) {
    MissionsController::Run();
    Hide();
    // Draws until the Easy slot holds a mission without Progress; the assertion after the loop
    // catches the case where 200 draws brought none.
    for (int i = 0; i < 200 && Slot(Difficulty::Easy).Progress; ++i)
        MissionsController::Change(Slot(Difficulty::Easy));
    ASSERT_FALSE(Slot(Difficulty::Easy).Progress);
    MissionView* easy = Plate(Difficulty::Easy);
    // SetMission puts the mission on the plate at once, so the checks below need no frames.
    easy->SetMission(&Slot(Difficulty::Easy));
    EXPECT_EQ(easy->_plateSprite->sprite, "Missions/mission_panel_1");
    EXPECT_EQ(easy->_descriptionView->text->transform()->localPosition(),
              ::Missions::DescriptionView::TextAlone);
    EXPECT_FALSE(easy->_descriptionView->additionlDescription->Active());
}

// Follows one plate from in progress to complete. The completion reaches the plate through the
// mission itself, with no second SetMission.
TEST_F(MissionViewTest, ACompleteMissionShowsItsJumpingChestAndNoChangeButton) {
    MissionsController::Run();
    Hide();
    auto* normal = ShuffleIn(Difficulty::Normal);
    ASSERT_NE(normal, nullptr);
    MissionView* plate = Plate(Difficulty::Normal);
    plate->SetMission(normal);
    auto* reward = plate->_rewardClaimView.get();
    EXPECT_TRUE(reward->ribbon->enabled()) << "in progress: the reward ribbon";
    EXPECT_EQ(reward->ChestType(), ChestType::Box) << "a Normal mission's chest";
    EXPECT_EQ(reward->chestAnimation->GetCurrent(0)->animation, "Idle");
    EXPECT_TRUE(plate->_changeMissionButton->ItemCollider()->enabled());
    // The Normal shuffle mission needs two uses, so the second event completes it.
    Shuffle();
    Shuffle();
    ASSERT_TRUE(normal->IsComplete());
    EXPECT_EQ(plate->GetMission(), normal);
    EXPECT_FALSE(reward->ribbon->enabled());
    EXPECT_TRUE(reward->openRewardButton->gameObject()->activeSelf());
    auto jump = reward->chestAnimation->GetCurrent(0);
    EXPECT_EQ(jump->animation, "Jump");
    EXPECT_TRUE(jump->loop);
    // The jump is checked straight after the event, the chest's picture only after a frame.
    Step();
    EXPECT_EQ(reward->chestSprite->sprite, "Chests/chest_common") << "a Box chest in its skin";
    EXPECT_FALSE(plate->_changeMissionButton->ItemCollider()->enabled())
        << "a complete mission is not changed";
}

TEST_F(MissionViewTest, TheClaimOpensTheChestPopupAndTheCooldownFollows) {
    MissionsController::Run();
    Hide();
    auto* hard = ShuffleIn(Difficulty::Hard);
    ASSERT_NE(hard, nullptr);
    MissionView* plate = Plate(Difficulty::Hard);
    plate->SetMission(hard);
    // The number of uses is taken from the mission, so the test holds if the Hard count changes.
    for (int i = 0; i < hard->TotalCount(); ++i)
        Shuffle();
    ASSERT_TRUE(hard->IsComplete());
    EXPECT_EQ(plate->_rewardClaimView->ChestType(), ChestType::Gold) << "a Hard mission's chest";
    int claimed = 0;
    // Adds one only when both the mission and its slot index are right; a claim reported for
    // another slot would leave the count at 0.
    UISideMissions::Claimed().Add([&](Mission& m, int index) { claimed += &m == hard && index == 2; });
    // The claim event, the popup and IsFinished are all checked before the next frame, so the
    // click must do all three at once. Only the plate's turn to "coming soon" waits for frames.
    plate->_rewardClaimView->openRewardButton->OnClick.SafeInvoke();
    EXPECT_EQ(claimed, 1);
    ASSERT_EQ(PopupManager::Head().id(), PopupID::ChestPopup) << PopupManager::StackToString();
    const auto param = PopupManager::Head().param();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->Get<ChestType>("chestType"), ChestType::Gold);
    EXPECT_TRUE(param->Get<bool>("additionalReward"));
    EXPECT_EQ(param->Get<std::string>("place"), "MissionClaimed");
    EXPECT_TRUE(hard->IsFinished);
    // Stops at the first frame that shows "coming soon", so as little of the cooldown as possible
    // is used up before the timer is read.
    for (int i = 0; i < 40 && !plate->ComingSoon(); ++i)
        Step();
    EXPECT_TRUE(plate->ComingSoon());
    EXPECT_EQ(plate->_plateSprite->sprite, "Missions/mission_panel_3");
    // Four hours from the claim, less the hide animation's quarter of a second.
    EXPECT_GT(hard->SecondsLeft(), 4 * 3600 - 1);
    // About 14399.75 seconds are left, and the timer drops the fraction: 14399 seconds are
    // 03:59:59.
    EXPECT_EQ(plate->_comingSoonTimerText->TextValue(), "03:59:59");
    EXPECT_TRUE(plate->_watchButton->gameObject()->activeSelf());
    EXPECT_TRUE(plate->_proposePanel->activeSelf());
    EXPECT_FALSE(plate->_difficultGO->activeSelf());
    EXPECT_FALSE(plate->_changeMissionButton->ItemCollider()->enabled());
}

TEST_F(MissionViewTest, TheSkipWaitsForTheFirstMissionsLessonAndThenFinishesTheMission) {
    MissionsController::Run();
    Hide();
    MissionView* plate = Plate(Difficulty::Normal);
    Mission& normal = Slot(Difficulty::Normal);
    // Turns the lesson back to not done, so the first click must leave the mission as it is; the
    // same click after the flag is set finishes it.
    Tutorial::SetIsEasyMissionCompleted(false);
    plate->_changeMissionButton->OnClick.SafeInvoke();
    Hide();
    EXPECT_FALSE(normal.IsFinished) << "not before the lesson";
    Tutorial::SetIsEasyMissionCompleted(true);
    plate->_changeMissionButton->OnClick.SafeInvoke();
    Hide();
    EXPECT_TRUE(normal.IsFinished);
    EXPECT_TRUE(plate->ComingSoon());
    // One report for two clicks: the refused click sends none.
    EXPECT_EQ(Sent("mission_mission_skipped"), 1);
}

// A Hard cooldown lasts four hours and each watched video takes 30 minutes off it. Two videos
// leave three hours, and the one that uses up the rest brings the next mission.
TEST_F(MissionViewTest, VideosShortenTheCooldownAndTheLastOneBringsANewMission) {
    MissionsController::Run();
    Hide();
    MissionView* plate = Plate(Difficulty::Hard);
    Mission& hard = Slot(Difficulty::Hard);
    plate->_changeMissionButton->OnClick.SafeInvoke();
    Hide();
    ASSERT_TRUE(plate->ComingSoon());
    Watch(*plate);
    Watch(*plate);
    EXPECT_NEAR(hard.SecondsLeft(), 3 * 3600, 1);
    // The pack is written in the background, so the file is read only once the writes are done.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    const int64_t saved = SavedChangingTicks(Difficulty::Hard);
    EXPECT_EQ(saved, hard.ChangingTime.ticks) << "the shorter cooldown is saved";
    // From here the video reports failure: neither the cooldown in memory nor the one in the file
    // may move, and the mentor's popup explains why.
    ads->watched = false;
    Watch(*plate);
    EXPECT_NEAR(hard.SecondsLeft(), 3 * 3600, 1) << "a failed video keeps the cooldown";
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    EXPECT_EQ(SavedChangingTicks(Difficulty::Hard), saved) << "a failed video saves nothing";
    ASSERT_EQ(PopupManager::Head().id(), PopupID::Monolog) << PopupManager::StackToString();
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Message,
              Marvolt::Localization::Texts::GetTextByKey("reward_monolog_video_not_available"));
    EXPECT_EQ(PopupManager::Head().param()->Monolog()->Emotion, MentorEmotion::Panic);
    PopupManager::CloseLast(); // the mentor's word on the failed video
    Step(30);
    ads->watched = true;
    // 180 minutes less 150 leaves 30, exactly what one more video takes off.
    engine::Clock::Advance(std::chrono::minutes(150)); // 30 minutes left
    // Run has already sent grants of its own, so the new one is checked as a difference.
    const int granted = Sent("mission_mission_granted");
    Watch(*plate);
    Hide();
    EXPECT_FALSE(plate->ComingSoon()) << "the cooldown is over";
    // `hard` still names the skipped mission, so the plate must hold a different one, the one now
    // in the slot.
    EXPECT_NE(plate->GetMission(), &hard);
    EXPECT_EQ(plate->GetMission(), &Slot(Difficulty::Hard));
    EXPECT_EQ(Sent("mission_mission_granted"), granted + 1);
}

TEST_F(MissionViewTest, ACooldownThatEndedWhileTheGameWasClosedIsReplacedAtTheNextGrant) {
    // Finish starts the cooldown before any Run, as if an earlier session had done it. Three hours
    // later it is over, and Run grants another mission instead of showing "coming soon".
    Mission& normal = Slot(Difficulty::Normal);
    normal.Finish();
    engine::Clock::Advance(std::chrono::hours(3));
    MissionsController::Run();
    Hide();
    EXPECT_NE(Plate(Difficulty::Normal)->GetMission(), &normal);
    EXPECT_EQ(Plate(Difficulty::Normal)->GetMission(), &Slot(Difficulty::Normal));
    EXPECT_FALSE(Plate(Difficulty::Normal)->ComingSoon());
}

// The change button's timer is a developer's aid: it shows only where the remote switch is on
// and the device runs with developer cheats.
TEST_F(MissionViewTest, TheChangeTimerShowsOnlyWithDeveloperCheats) {
    // A plate without the timer text counts as not shown, the same as one whose text is disabled.
    auto timerShown = [](UISideMissions* side) {
        Marvolt::Text* text = side->_views[0]->_changeMissionTimerText.get();
        return text && text->enabled();
    };
    EXPECT_FALSE(timerShown(menu));
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the restart reads it.
    std::ofstream(std::filesystem::path(engine::Platform::persistentDataPath()) /
                  Marvolt::RemoteSettings::CacheFileName)
        << R"({"cheatsEnabled": true})";
    Restart(); // the remote settings take effect at the next launch
    // A new menu is built for each case, since the one from SetUp belongs to the time before the
    // restart.
    UISideMissions* remoteOnly = UISideMissions::Build(engine::GameObject::Create("Strip2")->transform(), 0);
    Step();
    EXPECT_FALSE(timerShown(remoteOnly)) << "the remote switch alone";
    // The remote switch is still on from the cached settings, so this adds the second condition,
    // and only now may the timer show.
    Marvolt::Brickmoor::App::Application::Instance()->EnableCheats();
    UISideMissions* cheats = UISideMissions::Build(engine::GameObject::Create("Strip3")->transform(), 0);
    Step();
    EXPECT_TRUE(timerShown(cheats));
}

TEST_F(MissionViewTest, TheSkipOfferNamesTheWaitInTheCurrentLanguage) {
    using Marvolt::Localization::LanguageId;
    using Marvolt::Localization::Settings;
    Settings::SetLanguage(LanguageId::English);
    Marvolt::Text* skip = Plate(Difficulty::Hard)->_skipText.get();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->TextValue(), "Watch a video to skip this mission, or wait 30 min for a new one.");
    // The same text object is read again with no frame and no rebuild in between, so the plate
    // must follow the language change by itself.
    Settings::SetLanguage(LanguageId::Russian);
    EXPECT_EQ(skip->TextValue(), "Посмотри видео, чтобы пропустить задание, или подожди новое: 30 мин.");
    Settings::SetLanguage(LanguageId::English);
}
