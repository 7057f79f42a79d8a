// The video-ads popup: one report per attempt to its caller, one analytics event and one
// RewardedVideoShowComplete, whatever the network does and on whichever thread it answers.

#include "VideoAdsScene.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "localization/Texts.h"
#include "screens/Monolog.h"
#include "text/Text.h"
#include "ui/BackManager.h"
#include "ui/LoadingIndicator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using engine::LogLevel;
using Services::AnalyticsCollector;

namespace {

// Each test plays three parts by hand: Request is the game asking for a video, PlayVideo or
// network->OnItsThread is the ad network answering, and Step, Advance or RunUntil are the frames
// in which the main thread takes those answers. What the game hears collects in heard in order of
// arrival, with "complete" coming from the service event and the other words from the request's
// own callbacks.
class VideoAdsPopupTest : public services_testing::VideoAdsScene {
protected:
    bool HasReport(const std::string& name) const {
        auto names = Reports();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    const AnalyticsCollector::Report* Last(const std::string& name) const {
        // The search runs from the newest report backwards, because one test may send the same
        // name for several attempts. The pointer leads into the collector's own list, so read it
        // before another report is sent.
        const auto& sent = AnalyticsCollector::Instance().Sent();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }
    static std::string Param(const AnalyticsCollector::Report* report, const std::string& key) {
        if (report)
            for (const auto& [k, v] : report->params)
                if (k == key)
                    return Services::ToString(v);
        return "<none>";
    }
    void TapTheScreen() { Tap({0.5f, 3}); }
};

TEST_F(VideoAdsPopupTest, WithNothingLoadedTheCallerHearsFalseAtOnceWithoutIndicatorOrAnalytics) {
    UseService();
    network->rewardedLoaded = false;
    Request("BuyUndo");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"r2pb5k"})) << "the request is reported";
    // This gathers over all frames, since an indicator that flashed for a single frame would be
    // gone by the time a check after the loop ran. RunUntil calls the condition before each step,
    // which makes the lambda a per-frame probe as well as the stop test.
    bool indicatorSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        if (auto* popup = Popup())
            indicatorSeen |=
                popup->IsWaiting() || (popup->_loadingIndicator && popup->_loadingIndicator->IsVisible());
        return !heard.empty();
    }));
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "complete"}));
    EXPECT_TRUE(UntilQueueEmpty()) << "the popup closes";
    EXPECT_FALSE(indicatorSeen);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"r2pb5k"})) << "no analytics event";
    EXPECT_EQ(network->Count("Show RewardedVideo"), 0);
}

TEST_F(VideoAdsPopupTest, AVideoThatNeverStartsFailsAtFiveSecondsAndItsLateEndReachesNoLaterAttempt) {
    UseService();
    Request("BuyShuffle");
    ASSERT_TRUE(UntilWaiting());
    EXPECT_TRUE(Popup()->_loadingIndicator->IsVisible()) << "the indicator turns while waiting";
    EXPECT_EQ(network->Count("Show RewardedVideo"), 1);
    // UntilWaiting returns on the first frame that waits, so 4.9 s stays just short of the limit
    // and the further 0.1 s reaches 5.0 s.
    Advance(4.9f);
    EXPECT_TRUE(heard.empty()) << "nothing before the wait is over";
    EXPECT_FALSE(HasReport("global_ads_videoreward_dismiss"));
    Advance(0.1f);
    // The report is read before the queue is waited on: it goes out when the wait ends, while the
    // caller is told only after the popup has closed.
    const auto* dismiss = Last("global_ads_videoreward_dismiss");
    ASSERT_NE(dismiss, nullptr) << "sent at the end of the wait";
    EXPECT_EQ(Param(dismiss, "item type"), "BuyShuffle");
    EXPECT_EQ(Param(dismiss, "reason"), "SystemException");
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "complete"}));
    // There is one entry for two words heard, because Heard notes the popup's state for everything
    // except "complete".
    EXPECT_EQ(popupOpenWhenHeard, (std::vector<bool>{false})) << "told once the popup has closed";

    // The old video starts and ends now: its result belongs to no attempt.
    PlayVideo(true);
    // The network's answers are queued for the main thread, so frames must pass before an
    // unchanged heard proves that the late result was dropped.
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "complete"}));
    EXPECT_TRUE(logs->Has(LogLevel::Info,
                          "[VideoAdsPopup] A result of a video attempt already reported was dropped"));
    // The late video still muted the sound when it was shown, so its close has to undo that even
    // though its result is thrown away.
    EXPECT_FALSE(engine::Audio::Muted()) << "its end gave the sound back";

    // The next attempt hears only its own one result.
    heard.clear();
    Request("BuyShuffle");
    ASSERT_TRUE(UntilWaiting());
    PlayVideo(false);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; }));
    TapTheScreen();
    ASSERT_TRUE(UntilQueueEmpty());
    // An early close gives the caller neither "true" nor "false"; the skip callback is the only
    // answer, and it comes after the completion event.
    EXPECT_EQ(heard, (std::vector<std::string>{"complete", "skipped"}));
}

TEST_F(VideoAdsPopupTest, TheBackKeyDuringTheWaitEndsTheAttemptAsAFailure) {
    UseService();
    Request("BuyChange");
    ASSERT_TRUE(UntilWaiting());
    BackManager::BackKey();
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"false", "complete"}));
    EXPECT_EQ(Param(Last("global_ads_videoreward_dismiss"), "reason"), "SystemException");
    // Six seconds is longer than the whole five-second wait, so a timer left running after the
    // back key would add a second "false" here.
    Advance(6);
    EXPECT_EQ(heard.size(), 2u) << "the ended wait reports nothing more";
}

TEST_F(VideoAdsPopupTest, AVideoStartingAfterTwoSecondsStopsTheWaitAndAloneGivesTheResult) {
    UseService();
    Request("X2");
    ASSERT_TRUE(UntilWaiting());
    Advance(2);
    // Only the start is sent, with no close, so the video counts as playing during the checks that
    // follow.
    network->OnItsThread([this] { network->rewarded->OnRewardedVideoShown(); });
    Step();
    EXPECT_FALSE(Popup()->IsWaiting());
    EXPECT_FALSE(Popup()->_loadingIndicator->IsVisible());
    // With the two seconds before the start this makes eight, well past the five at which an
    // unstopped wait would have failed the attempt.
    Advance(6);
    EXPECT_TRUE(heard.empty()) << "the stopped wait reports nothing";
    EXPECT_FALSE(HasReport("global_ads_videoreward_dismiss"));
    network->OnItsThread([this] {
        network->rewarded->OnRewardedVideoFinished();
        network->rewarded->OnRewardedVideoClosed(true);
    });
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "complete"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"r2pb5k", "global_ads_videoreward_success", "k9dw4r"}));
    EXPECT_EQ(Param(Last("global_ads_videoreward_success"), "item type"), "X2");
    EXPECT_EQ(Param(Last("k9dw4r"), "placement"), "X2");
}

TEST_F(VideoAdsPopupTest, AnEarlyCloseShowsTheMonologAndTheSkipComesAfterIt) {
    struct Case {
        const char* placement;
        bool withSkip;
        std::vector<std::string> heard;
    };
    // Without a skip callback Request passes null, and the early close then leaves only "complete"
    // to hear.
    const Case cases[] = {
        {"BuyDestroy", true, {"complete", "skipped"}},
        {"RouletteSpin", false, {"complete"}},
    };
    UseService();
    for (const Case& c : cases) {
        heard.clear();
        // The collector keeps its reports from one case to the next, so each case counts only from
        // this position on. In the second case the first one's dismiss lies before it and is not
        // counted.
        const size_t sentBefore = AnalyticsCollector::Instance().Sent().size();
        auto dismissed = [sentBefore] {
            const auto& sent = AnalyticsCollector::Instance().Sent();
            return std::count_if(sent.begin() + static_cast<long>(sentBefore), sent.end(),
                                 [](const auto& r) { return r.name == "global_ads_videoreward_dismiss"; });
        };
        Request(c.placement, c.withSkip);
        ASSERT_TRUE(UntilWaiting()) << c.placement;
        PlayVideo(false);
        ASSERT_TRUE(RunUntil([] { return PopupManager::Opened() == PopupID::Monolog; })) << c.placement;
        auto* monolog = PopupManager::Get<Monolog>(PopupID::Monolog);
        ASSERT_NE(monolog, nullptr);
        EXPECT_EQ(monolog->message->TextValue(),
                  Marvolt::Localization::Texts::Monolog_error_not_complete_watch_video())
            << c.placement;
        EXPECT_TRUE(heard.empty()) << c.placement << ": nothing until the monolog closes";
        // The dismiss report waits for the monolog just as the skip does: none is sent while it is
        // open, one once it has closed.
        EXPECT_EQ(dismissed(), 0) << c.placement;
        TapTheScreen();
        ASSERT_TRUE(UntilQueueEmpty()) << c.placement;
        EXPECT_EQ(heard, c.heard) << c.placement;
        EXPECT_EQ(dismissed(), 1) << c.placement;
        const auto* dismiss = Last("global_ads_videoreward_dismiss");
        EXPECT_EQ(Param(dismiss, "item type"), c.placement);
        EXPECT_EQ(Param(dismiss, "reason"), "User skipped") << c.placement;
        EXPECT_FALSE(HasReport("global_ads_videoreward_success")) << c.placement;
    }
}

TEST_F(VideoAdsPopupTest, EveryCallbackMuteAndReportRunsOnTheMainThread) {
    UseService();
    std::vector<std::thread::id> reportThreads;
    Services::AnalyticsCollector::NewAnalyticsCreated().Add(
        [&](const std::string&, const Services::AnalyticsCollector::Params&) {
            reportThreads.push_back(std::this_thread::get_id());
        });
    int shownEvents = 0;
    // This handler adds to the same threads list that Heard fills, so the loop at the end covers
    // the shown event along with the caller's callbacks.
    service->RewardedVideoShown.Add([&] {
        ++shownEvents;
        threads.push_back(std::this_thread::get_id());
    });
    Request("MovieReward");
    ASSERT_TRUE(UntilWaiting());

    // The callback has already run on the network's thread when the checks below are made, yet all
    // it may have done is queue work. The mute and the shown event wait for the next Step.
    network->OnItsThread([this] { network->rewarded->OnRewardedVideoShown(); });
    EXPECT_NE(network->networkThread, std::this_thread::get_id());
    EXPECT_FALSE(engine::Audio::Muted()) << "nothing is done on the network's thread";
    EXPECT_EQ(shownEvents, 0);
    EXPECT_GT(Marvolt::MainThreadHelper::PendingCount(), 0u);
    Step();
    EXPECT_TRUE(engine::Audio::Muted()) << "muted on the main thread";
    EXPECT_EQ(shownEvents, 1);

    // All three answers are queued before any frame runs, so they reach the main thread together
    // and must still be handled in order.
    network->OnItsThread([this] {
        network->rewarded->OnRewardedVideoFinished();
        network->rewarded->OnRewardedVideoClicked();
        network->rewarded->OnRewardedVideoClosed(true);
    });
    EXPECT_TRUE(engine::Audio::Muted()) << "still muted until the main thread takes the close";
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_FALSE(engine::Audio::Muted());
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "complete"}));
    EXPECT_TRUE(HasReport("t7cq2n")) << "the click's attribution event";
    // A loop over an empty list would pass without checking anything.
    ASSERT_FALSE(threads.empty());
    for (std::thread::id id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    for (std::thread::id id : reportThreads)
        EXPECT_EQ(id, std::this_thread::get_id());
    // The mute for a video is held apart from the player's own effects and music switches, so
    // giving the sound back cannot switch on what the player turned off.
    EXPECT_FALSE(engine::Audio::EffectsMuted()) << "the player's settings are not touched";
    EXPECT_FALSE(engine::Audio::MusicMuted());
}

TEST_F(VideoAdsPopupTest, OnADevelopmentDesktopTheVideoCompletesAtOnceWithSuccess) {
    // No network is installed, so nothing in this test may go through network; the result has to
    // come without any answer being played.
    UseService(false);
    Request("DailyX2");
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "complete"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"r2pb5k", "global_ads_videoreward_success", "k9dw4r"}));
    EXPECT_EQ(logs->Count(LogLevel::Warning, ""), 0)
        << testing::PrintToString(logs->Texts(LogLevel::Warning));
}

TEST_F(VideoAdsPopupTest, AMissingResultCallbackIsLoggedAndTheAttemptStillEnds) {
    UseService(false);
    // Request would pass a result callback, so the service is called directly with neither
    // callback. The "complete" heard below comes from the event that UseService subscribed to.
    service->ShowRewardVideoPopup("X2", nullptr, nullptr);
    ASSERT_TRUE(UntilQueueEmpty());
    EXPECT_EQ(heard, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(logs->Has(LogLevel::Error, "[VideoAdsPopup] Missing callback"));
}

} // namespace
