// The player settings: a fresh record's values, the setters that save and announce, the mute
// flags reaching the audio (also at start), the mentor switch paired with its toggle, the
// rules that skip the booster dialogs, and the new-game counts that pace the rate-me and
// membership windows.

#include "settings/Settings.h"

#include "board/Board.h"
#include "board/GameStartEventArgs.h"
#include "board/PoolContent.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "foundation/TimeManager.h"
#include "chests/EasyMatching.h"
#include "services/StatisticsController.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "tournament/Tournament.h"
#include "tutorials/Tutorial.h"
#include "ui/MonologBase.h"
#include "ui/PopupManager.h"
#include "ui/ScreenRegistry.h"
#include "ui/Toggle.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Marvolt::Brickmoor::Settings;
using Marvolt::Brickmoor::Tutorials::Tutorial;

namespace {

// The two windows need separate classes because ScopedScreen ties an id to a type: this one stands
// for the offer, the other for any window that occupies the screen.
class MembershipWindow : public Marvolt::UI::Window {};
class OtherWindow : public Marvolt::UI::Window {};

// A monolog that shows and hides at once: it stays at the head of the queue until closed.
class QuietMonolog : public Marvolt::UI::MonologBase {
protected:
    void PlayOpenAnimation(Callback done, const engine::AudioClipPtr&) override { done(); }
    void PlayCloseAnimation(Callback done, const engine::AudioClipPtr&) override { done(); }
};

// The tests change settings through the singleton, then look at them from two sides: Saved reads
// the file on disk, while Restart followed by Preload shows what the next launch would see. The
// offer tests feed in game starts with GameStarts and count the opening requests with
// MembershipOpenings.
class SettingsTest : public testing_support::EngineFixture {
protected:
    // These flags are static and outlive the engine, so a test that set one would change the
    // booster rules for the tests after it.
    void TearDown() override {
        Board::IsNothingMatching = false;
        PoolContent::EasyMatchingFromDealer = false;
        PoolContent::HighBuildingFromDealer = false;
        EngineFixture::TearDown();
    }
    static Settings& S() { return Settings::Instance(); }
    // A dealer's boost counting down, or none.
    void SetDealerBoost(std::optional<DealerReward> reward) {
        // A running countdown is destroyed and given a frame to go before the next one starts, so
        // two boosts do not overlap. Passing nullopt stops after this step and leaves none.
        if (EasyMatching* running = boost.get()) {
            engine::Destroy(running->gameObject());
            Step();
        }
        if (!reward)
            return;
        boost = engine::GameObject::Create("EasyMatching")->AddComponent<EasyMatching>();
        boost->StartEasyMatching(*reward);
    }
    // An engine::Ref rather than a raw pointer, because FreshStart relaunches the engine between
    // cases while this still names the previous case's object.
    engine::Ref<EasyMatching> boost;
    // A relaunch on an emptied data folder.
    void FreshStart() {
        // Pending writes must land before the folder is cleared; a late one would put the previous
        // case's record back into the emptied folder.
        ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        Restart();
        Marvolt::Storage::Clear(Marvolt::Storage::MainDirectoryName());
    }
    // Saves finish in the background, so the file is read only after they are done. The record
    // comes from disk and not from the settings in memory, and may be null when nothing was saved.
    static std::shared_ptr<SettingsData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<SettingsData>(S().FileName());
    }
    // The ratio makes the unit a day of 86400 seconds and the double keeps fractions, so 36 hours
    // ago gives 1.5.
    static double DaysAgo(const Marvolt::Nrbf::DateTime& t) {
        return std::chrono::duration<double, std::ratio<86400>>(Marvolt::TimeManager::GetCurrentDateTime() -
                                                                t.ToTimePoint())
            .count();
    }
    // A game start as the board raises it.
    static void GameStarts(StartGameType type) {
        Board::GameStart().SafeInvoke(*Board::Instance(), GameStartEventArgs(type));
    }
    // Opening requests of the membership offer: a window of that id stands ready.
    int MembershipOpenings() {
        // The first call sets up the window and the listener, later calls only return the count.
        // Call it once before the first game start, or the requests made until then go uncounted.
        if (!membershipWindow) {
            membershipMark.emplace(Marvolt::UI::WindowRegisterAttribute(WindowID::MembershipPropose));
            // The object is created inactive, so the window component is in place before
            // activation.
            auto* go = engine::GameObject::Create("MembershipPropose", nullptr, false);
            membershipWindow = go->AddComponent<MembershipWindow>();
            go->SetActive(true);
            Step();
            WindowManager::Opening().Add([this](WindowID id) {
                if (id == WindowID::MembershipPropose)
                    ++membershipOpenings;
            });
        }
        return membershipOpenings;
    }
    // This puts in place what the membership offer depends on: both tutorials done, the record
    // read and a tournament running. TheMembershipOfferWaitsForTheScreenAndTheTutorials takes
    // these away one at a time.
    void AfterTheTutorial() {
        Tutorial::SetIsCompleted(true);
        Tutorial::SetIsMovieTutorialCompleted(true);
        S().Preload();
        // Today's tournament runs.
        Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime());
    }

    // Optional, so that the registration can be dropped and made anew after a relaunch; the two
    // marks below stay for the whole test.
    std::optional<Marvolt::UI::ScopedScreen<MembershipWindow>> membershipMark;
    Marvolt::UI::ScopedScreen<OtherWindow> otherMark{
        Marvolt::UI::WindowRegisterAttribute(WindowID::SettingsWindow)};
    Marvolt::UI::ScopedScreen<QuietMonolog> monologMark{
        Marvolt::UI::PopupRegisterAttribute(PopupID::Monolog)};
    // Null means that MembershipOpenings has yet to set up its window in the current engine. Set
    // it back to null after each restart, as the object does not survive one.
    MembershipWindow* membershipWindow = nullptr;
    int membershipOpenings = 0;
};

TEST_F(SettingsTest, AFreshRecordHoldsTheFirstStartValues) {
    S().Preload();
    const SettingsData& d = S().Data();
    EXPECT_FALSE(d.MuteSound);
    EXPECT_FALSE(d.MuteMusic);
    EXPECT_TRUE(d.ShowDialog);
    EXPECT_TRUE(d.ShowDialogRateMe);
    EXPECT_FALSE(d.ShowMonologRewardForSteps);
    EXPECT_FALSE(d.ShowMonologRewardForHightLevel);
    EXPECT_FALSE(d.LeaderboardUserId.has_value());
    EXPECT_FALSE(d.IsRewardedForLoginFacebook);
    EXPECT_EQ(d.NewGameCount, 0);
    EXPECT_FALSE(d.IsNotificationDialogShowed);
    EXPECT_FALSE(d.IsNotificationSubscribe);
    // The exact comparison holds because the game's clock stands still between making the record
    // and reading it.
    EXPECT_DOUBLE_EQ(DaysAgo(d.LastSubscriptionShowTime), 3.0) << "three days before the record was made";
    EXPECT_EQ(d.GameCountToShowSubscription, 0);
    EXPECT_EQ(std::filesystem::path(S().FileName()).filename().string(),
              Marvolt::StringExtensions::ToMD5("SettingsData"));
    EXPECT_TRUE(S().MustShowSubscriptionOrRateWindow())
        << "0 games is a multiple of 15 and rate-me is allowed";
    // Enough days have passed already, so it is the count of 0 games that holds the offer back;
    // with the count at 5 and the same three days the answer turns true in
    // TheMembershipOfferWaitsThreeDaysAfterItWasShown.
    EXPECT_FALSE(S().NeedShowSubscription());
}

TEST_F(SettingsTest, EverySetterSavesItsValueAndAnnouncesTheEventsValue) {
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<bool(const SettingsData&)> saved;
        // A function rather than a reference, so the event is looked up after FreshStart has
        // relaunched the game.
        Marvolt::Event<bool>& (*event)(); // raised with true, or null
    };
    // Each setter writes a value different from the fresh record's, such as false for ShowDialog,
    // which starts true. Writing the starting value would let the check pass even if nothing had
    // been stored. A new row has to keep to this.
    const std::vector<Case> cases = {
        {"MuteSound", [] { Settings::SetMuteSound(true); }, [](const SettingsData& d) { return d.MuteSound; },
         &Settings::ToggleMuteSound},
        {"MuteMusic", [] { Settings::SetMuteMusic(true); }, [](const SettingsData& d) { return d.MuteMusic; },
         &Settings::ToggleMuteMusic},
        {"IsNotificationSubscribe", [] { Settings::SetIsNotificationSubscribe(true); },
         [](const SettingsData& d) { return d.IsNotificationSubscribe; },
         &Settings::NotificationSubscribeChanged},
        {"IsNotificationDialogShowed", [] { Settings::SetIsNotificationDialogShowed(true); },
         [](const SettingsData& d) { return d.IsNotificationDialogShowed; },
         &Settings::NotificationDialogShowedChanged},
        {"IsRewardedForLoginFacebook", [] { Settings::SetIsRewardedForLoginFacebook(true); },
         [](const SettingsData& d) { return d.IsRewardedForLoginFacebook; }, nullptr},
        {"ShowDialog", [] { S().SetShowDialog(false); }, [](const SettingsData& d) { return !d.ShowDialog; },
         nullptr},
        {"ShowWindowRateMe", [] { S().SetShowWindowRateMe(false); },
         [](const SettingsData& d) { return !d.ShowDialogRateMe; }, nullptr},
        {"ShowMonologRewardForSteps", [] { S().SetShowMonologRewardForSteps(true); },
         [](const SettingsData& d) { return d.ShowMonologRewardForSteps; }, nullptr},
        {"ShowMonologRewardForHightLevel", [] { S().SetShowMonologRewardForHightLevel(true); },
         [](const SettingsData& d) { return d.ShowMonologRewardForHightLevel; }, nullptr},
        {"LeaderboardUserId", [] { S().SetLeaderboardUserId("id-7"); },
         [](const SettingsData& d) { return d.LeaderboardUserId == "id-7"; }, nullptr},
        {"GameCountToShowSubscription", [] { S().SetGameCountToShowSubscription(5); },
         [](const SettingsData& d) { return d.GameCountToShowSubscription == 5; }, nullptr},
    };
    for (const Case& c : cases) {
        FreshStart();
        std::vector<bool> heard;
        if (c.event)
            c.event().Add([&heard](bool v) { heard.push_back(v); });
        // The test calls no Preload first, so a setter must also work on settings that have not
        // been read explicitly.
        c.set();
        if (c.event) {
            EXPECT_EQ(heard, std::vector<bool>{true}) << c.name;
        }
        // The file is checked before the restart and the settings after it, which tells a value
        // that was not written from one that was not read back.
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name << ": nothing was saved";
        EXPECT_TRUE(c.saved(*saved)) << c.name;
        Restart();
        S().Preload();
        EXPECT_TRUE(c.saved(S().Data())) << c.name << ": read back at the next start";
    }
}

TEST_F(SettingsTest, TheMuteFlagsSilenceTheAudioWhenSetAndAtTheNextStart) {
    S().Preload();
    Settings::SetMuteSound(true);
    EXPECT_TRUE(engine::Audio::EffectsMuted());
    EXPECT_FALSE(engine::Audio::MusicMuted());
    // The muted sound is still played and recorded, only with an output of 0, so the recorder must
    // hold exactly one effect before its output is read.
    engine::Audio::PlaySound("Build");
    Step();
    auto effects = engine::Audio::recorder()->Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].output, 0.0f) << "a muted effect is not heard";

    Settings::SetMuteMusic(true);
    // The two flags are now swapped, which shows that neither switch carries the other along.
    Settings::SetMuteSound(false);
    EXPECT_FALSE(engine::Audio::EffectsMuted());
    EXPECT_TRUE(engine::Audio::MusicMuted());

    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    // Checked before Preload, so that the mute seen afterwards can only come from the saved flag
    // and not from audio state left over from before the restart.
    EXPECT_FALSE(engine::Audio::MusicMuted()) << "a new engine starts unmuted";
    S().Preload();
    EXPECT_TRUE(engine::Audio::MusicMuted()) << "the saved flag is applied when the settings are read";
    EXPECT_FALSE(engine::Audio::EffectsMuted());
}

TEST_F(SettingsTest, TheMentorSwitchStoresTheNegationItsToggleDelivers) {
    S().Preload();
    std::vector<bool> heard;
    Settings::ToggleMentorAll().Add([&heard](bool v) { heard.push_back(v); });
    // The setter negates and the getter does not: writing true stores ShowDialog as false, and
    // reading gives that false back. Code that writes back what it has just read therefore flips
    // the setting.
    S().SetIsShowMentorAll(true);
    EXPECT_FALSE(S().IsShowMentorAll()) << "writing true reads back false";
    EXPECT_FALSE(S().ShowDialog());
    EXPECT_EQ(heard, std::vector<bool>{false}) << "the event carries the new ShowDialog";

    // The toggle reports the negation of its new state: switched on shows the dialogs.
    auto* go = engine::GameObject::Create("MentorToggle");
    auto* toggle = go->AddComponent<Toggle>();
    // The toggle starts from the getter's false, so it begins switched off. The first Switch turns
    // it on and delivers false, which the setter negates to a ShowDialog of true.
    toggle->Initialization(S().IsShowMentorAll());
    toggle->Switched.Add([](bool switchedOff) { S().SetIsShowMentorAll(switchedOff); });
    toggle->Switch();
    EXPECT_TRUE(toggle->currentState);
    EXPECT_TRUE(S().ShowDialog()) << "the toggle switched on";
    toggle->Switch();
    // Switching off takes effect only after SwitchOffDelay, unlike switching on, so the state is
    // read a little later than that.
    Advance(Toggle::SwitchOffDelay + 0.1f);
    EXPECT_FALSE(toggle->currentState);
    EXPECT_FALSE(S().ShowDialog()) << "the toggle switched off";
    EXPECT_FALSE(Saved()->ShowDialog);
}

TEST_F(SettingsTest, TheBoosterDialogsAreSkippedByTheirRules) {
    struct Case {
        const char* name;
        bool showDialog;
        bool owned;       // one of the booster in the wallet
        int lifetimeUses; // of the booster
        bool dealerBoost; // easy matching or high buildings from the dealer
        bool nothingMatches;
        bool shuffleSkipped, changeSkipped, destroySkipped;
    };
    // With the dialogs switched off, Shuffle and Change are skipped only if one is owned, while
    // Destroy is skipped either way; the "none owned" row is where they part. A dealer's boost, a
    // board with no matches or three past uses skip all three even with the dialogs on.
    const Case cases[] = {
        {"asked by default", true, false, 0, false, false, false, false, false},
        {"asked with one owned", true, true, 0, false, false, false, false, false},
        {"switched off, none owned", false, false, 0, false, false, false, false, true},
        {"switched off, one owned", false, true, 0, false, false, true, true, true},
        {"dealer boost", true, false, 0, true, false, true, true, true},
        {"nothing matches", true, false, 0, false, true, true, true, true},
        {"two uses", true, false, 2, false, false, false, false, false},
        {"third use done", true, false, 3, false, false, true, true, true},
        {"many uses", true, true, 40, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        FreshStart();
        S().Preload();
        S().SetShowDialog(c.showDialog);
        if (c.owned) {
            Store::Instance().BuyShuffle(1, "test");
            Store::Instance().BuyChange(1, "test");
            Store::Instance().BuyDestroy(1, "test");
        }
        auto& stats = StatisticsController::Instance().Data();
        // The totals are written straight into the statistics, so a case with 40 uses needs no 40
        // boosters bought and spent.
        stats._useShuffleTotal = stats._useChangeTotal = stats._useDestroyTotal = c.lifetimeUses;
        SetDealerBoost(c.dealerBoost ? std::optional(DealerReward::EasyMatching) : std::nullopt);
        Board::IsNothingMatching = c.nothingMatches;
        EXPECT_EQ(S().IsShuffleDialogSkipped(), c.shuffleSkipped) << c.name << ": Shuffle";
        EXPECT_EQ(S().IsChangeDialogSkipped(), c.changeSkipped) << c.name << ": Change";
        EXPECT_EQ(S().IsDestroyDialogSkipped(), c.destroySkipped) << c.name << ": Destroy";
        // This getter looks at the lifetime uses alone: 2 uses still give true and 3 give false,
        // whatever the switch, the wallet or the boost say.
        EXPECT_EQ(S().ShowDialogForShuffle(), c.lifetimeUses < 3) << c.name;
    }
    SetDealerBoost(DealerReward::HighLevel);
    EXPECT_TRUE(S().IsDestroyDialogSkipped()) << "the dealer's high-building boost runs";
    PoolContent::HighBuildingFromDealer = false;
    EXPECT_TRUE(S().IsDestroyDialogSkipped()) << "the boost's countdown counts, not the pool's flag";
}

TEST_F(SettingsTest, TheThirdLifetimeUseSkipsTheDialogForGood) {
    S().Preload();
    StatisticsController::Instance().Preload();
    // Five are bought and three used, so two remain at the end and an empty wallet plays no part
    // in the result.
    Store::Instance().BuyShuffle(5, "test");
    // The check comes before each use, so it sees totals of 0, 1 and 2, all of which still ask.
    // The third use brings the total to 3 and the dialog is skipped from then on.
    for (int use = 1; use <= 3; ++use) {
        EXPECT_FALSE(S().IsShuffleDialogSkipped()) << "before use " << use;
        UsedShuffleEventArgs args;
        ASSERT_TRUE(Store::Instance().UseShuffle(args));
    }
    EXPECT_TRUE(S().IsShuffleDialogSkipped());
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    S().Preload();
    // The uses are counted by the statistics and not by the settings, so both records must be read
    // again after the restart.
    StatisticsController::Instance().Preload();
    EXPECT_TRUE(S().IsShuffleDialogSkipped()) << "the count is saved";
    EXPECT_EQ(StatisticsController::Instance().UseShuffleTotalCount(), 3);
}

TEST_F(SettingsTest, NewGamesAfterTheTutorialOpenTheMembershipOfferAtEveryOtherGame) {
    AfterTheTutorial();
    // Called for its set-up alone: the window has to be registered and the listener subscribed
    // before the first game starts.
    MembershipOpenings();
    GameStarts(StartGameType::New);
    EXPECT_EQ(S().NewGameCount(), 1);
    EXPECT_EQ(MembershipOpenings(), 0) << "an odd game asks for nothing";
    GameStarts(StartGameType::Last);
    EXPECT_EQ(S().NewGameCount(), 1) << "a resumed game counts for nothing";
    EXPECT_EQ(S().GameCountToShowSubscription(), 1);
    // This is the second new game, since the resumed one in between moved neither count. An even
    // number asks for the offer.
    GameStarts(StartGameType::New);
    EXPECT_EQ(S().NewGameCount(), 2);
    EXPECT_EQ(MembershipOpenings(), 1) << "the second new game asks for the membership window";
    EXPECT_TRUE(logs->Has(engine::LogLevel::Info,
                          "Analytics: sub_view_shown reason = special_offer, window = MembershipPropose"));
    EXPECT_EQ(Saved()->NewGameCount, 2);
}

TEST_F(SettingsTest, TheMembershipOfferWaitsThreeDaysAfterItWasShown) {
    AfterTheTutorial();
    MembershipOpenings();
    // The count is set directly, so the days and the games are both satisfied without playing five
    // games.
    S().SetGameCountToShowSubscription(5);
    EXPECT_TRUE(S().NeedShowSubscription()) << "five games and three days since the record was made";
    // Two starts are needed because the first new game is odd and asks for nothing.
    GameStarts(StartGameType::New);
    GameStarts(StartGameType::New);
    ASSERT_EQ(MembershipOpenings(), 1);
    // Showing the offer moves the date to now and sets the game count to 0, so both conditions
    // have to be met afresh.
    EXPECT_DOUBLE_EQ(DaysAgo(S().Data().LastSubscriptionShowTime), 0) << "the offer was shown now";
    EXPECT_EQ(S().GameCountToShowSubscription(), 0);
    EXPECT_FALSE(S().NeedShowSubscription());
    EXPECT_EQ(Saved()->GameCountToShowSubscription, 0);

    // These are new games 3 to 8, so the even ones among them would be due for an offer by number
    // alone. The window is closed each time because an open one blocks the offer by itself and
    // would hide the rule on days.
    for (int i = 0; i < 6; ++i) {
        WindowManager::CloseLast();
        Advance(1);
        GameStarts(StartGameType::New);
    }
    EXPECT_EQ(S().GameCountToShowSubscription(), 0) << "games within three days do not count";
    EXPECT_FALSE(S().NeedShowSubscription());

    // The next start is the ninth new game, an odd one, so no offer opens to set the count back to
    // 0 and the 1 can be seen.
    engine::Clock::Advance(std::chrono::hours(3 * 24));
    GameStarts(StartGameType::New);
    EXPECT_EQ(S().GameCountToShowSubscription(), 1) << "three days later the games count again";
}

TEST_F(SettingsTest, TheMembershipOfferWaitsForTheScreenAndTheTutorials) {
    struct Case {
        const char* name;
        // Spoils one condition after AfterTheTutorial has met them all, so a case that fails
        // points to its own rule.
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"tutorial running",
         [] {
             Tutorial::SetIsCompleted(false);
         }},
        {"free-gift lesson not done",
         [] {
             Tutorial::SetIsMovieTutorialCompleted(false);
         }},
        {"tournament over",
         [] {
             // 1000 hours is more than 41 days ago, long enough for that tournament to have ended.
             Tournament::Instance().SetStartTournamentTime(Marvolt::TimeManager::GetCurrentDateTime() -
                                                           std::chrono::hours(1000));
         }},
        {"a window open",
         [this] {
             auto* go = engine::GameObject::Create("SettingsWindow", nullptr, false);
             go->AddComponent<OtherWindow>();
             go->SetActive(true);
             Step();
             WindowManager::Open(WindowID::SettingsWindow, nullptr);
         }},
        {"a popup queued",
         [] {
             // QuietMonolog stays at the head of the queue until it is closed, so the queue is
             // occupied during both game starts.
             auto* go = engine::GameObject::Create("Monolog", nullptr, false);
             go->AddComponent<QuietMonolog>();
             go->SetActive(true);
             PopupManager::Open(PopupID::Monolog, nullptr);
         }},
    };
    for (const Case& c : cases) {
        FreshStart();
        // The relaunch took the old window and its listener away. If the pointer were kept,
        // MembershipOpenings would skip its set-up and count nothing, and every case would pass
        // without testing anything.
        membershipWindow = nullptr;
        membershipMark.reset();
        membershipOpenings = 0;
        AfterTheTutorial();
        MembershipOpenings();
        // This must follow AfterTheTutorial, which would otherwise overwrite the flags the case
        // has just changed.
        c.prepare();
        const int before = MembershipOpenings();
        // Two new games, because the second is the one that opens the offer when nothing stands in
        // its way.
        GameStarts(StartGameType::New);
        GameStarts(StartGameType::New);
        EXPECT_EQ(MembershipOpenings(), before) << c.name;
        // A second proof beside the count: showing the offer would have moved the date to now and
        // made this 0.
        EXPECT_GE(DaysAgo(S().Data().LastSubscriptionShowTime), 3.0) << c.name << ": the offer was not shown";
    }
}

TEST_F(SettingsTest, ADamagedRecordGivesFreshSettingsAndAWarning) {
    const std::string path = S().FileName();
    // The folder may not exist yet on a first start, and opening the stream does not create it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        // The inner block closes the stream, so the text is on disk before Preload reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "not a settings file";
    }
    S().Preload();
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "player settings could not be read"));
    EXPECT_TRUE(S().ShowDialog());
    // The fresh value is true, so finding false in the file proves that a new, readable record has
    // replaced the damaged one.
    S().SetShowDialog(false);
    EXPECT_FALSE(Saved()->ShowDialog) << "the next change is saved as usual";
}

} // namespace
