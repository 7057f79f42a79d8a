/*
 * Raises the board's events by hand and checks how the session controller counts moves, games and
 * booster videos from them, both in memory and in the saved file. Steps and new games arrive
 * through static events and a retry through the live board's own event; two recorders collect what
 * the controller raises in answer. The first step after a load or a retry is the board settling
 * and is not counted, so a test that wants n moves sends n + 1 steps. Saves are written in the
 * background, so the file is read after the pending writes are done.
 */
#include "board/SessionController.h"
#include "board/Board.h"
#include "foundation/Storage.h"
#include "foundation/StringExtensions.h"
#include "services/AdvertisementService.h"
#include "services/AdvertisementsGlobal.h"
#include "support/EngineFixture.h"
#include "tutorials/Tutorial.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Marvolt::Brickmoor::Tutorials::Tutorial;

// The handlers added here capture the fixture itself and append to its two vectors, so the vectors
// hold the controller's events in the order they were raised.
class SessionControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A double that keeps the loaded flag it is told, so a test can take the video away.
        Services::AdvertisementService::Replace(std::make_unique<Services::Advertisements>());
        Listen();
    }
    // Pending writes are given up to five seconds to finish before the base fixture is taken down.
    void TearDown() override {
        Marvolt::Storage::WaitForWrites(std::chrono::seconds(5));
        Board::ClearStaticEvents();
        EngineFixture::TearDown();
    }
    // Kept apart from SetUp because a test that restarts the game has to subscribe again.
    void Listen() {
        SessionController::StepComplete() += [this](int moves) {
            stepEvents.push_back(moves);
        };
        SessionController::SessionStarted() += [this](int games) {
            sessionEvents.push_back(games);
        };
    }
    // Raises the event alone, with no change on the board: the controller sees nothing but the
    // undo flag.
    static void Step(bool fromUndo = false) {
        StepEventArgs args;
        args.FromUndo = fromUndo;
        Board::StepComplete()(args);
    }
    static void NewGame() { Board::NewGameStarting()(NewGameStartingEventArgs()); }
    // The retry is an event of the board object, unlike the two static ones above, so a board must
    // exist when this is called.
    static void Retry() { Board::Instance()->OnGameRetry(*Board::Instance(), GameRetryEventArgs()); }
    // Reads the file and not the controller's memory, which is how a test tells a saved change
    // from an unsaved one. A file that does not load gives default data. The wait is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    static SessionData Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        auto data = Marvolt::Storage::Load<SessionData>(SessionController::Instance().FileName());
        return data ? *data : SessionData();
    }

    std::vector<int> stepEvents;
    std::vector<int> sessionEvents;
};

TEST_F(SessionControllerTest, CountsMovesFromTheBoardsSteps) {
    struct Case {
        const char* name;
        std::string steps; // s: a step, u: a step from an undo
        int moves;
        std::vector<int> events;
    };
    // For "sssu" the first step is skipped as settling, the next two raise 1 and 2, and the undo
    // goes back to 1. In "us" the undo is the skipped step, so the count never falls below 0.
    const Case cases[] = {
        {"the first step after loading is the board settling", "s", 0, {}},
        {"the next one is a move", "ss", 1, {1}},
        {"an undo takes one back", "sssu", 1, {1, 2, 1}},
        {"two undos after two moves", "sssuu", 0, {1, 2, 1, 0}},
        {"the settling step is skipped even when it comes from an undo", "us", 1, {1}},
    };
    for (const auto& c : cases) {
        // The cases share one controller. The count is zeroed and OnGameLoad makes the next step
        // the settling one again; the recorder is emptied last, so it holds the events of this
        // case's steps alone.
        SessionController::Instance().SetMoves(0);
        SessionController::Instance().OnGameLoad();
        stepEvents.clear();
        for (char kind : c.steps)
            Step(kind == 'u');
        EXPECT_EQ(SessionController::Instance().Moves(), c.moves) << c.name;
        EXPECT_EQ(stepEvents, c.events) << c.name;
        EXPECT_EQ(Saved().steps, c.moves) << c.name << ": every step is saved";
    }
    // The file name is part of the save format: under another name an existing save would no
    // longer be found.
    EXPECT_EQ(SessionController::Instance().FileName(),
              (std::filesystem::path(Marvolt::Storage::MainDirectoryName()) /
               Marvolt::StringExtensions::ToMD5("SessionData"))
                  .string());
}

TEST_F(SessionControllerTest, ARelaunchedGameGoesOnWithItsCount) {
    SessionController::Instance().OnGameLoad();
    for (int i = 0; i < 4; ++i)
        Step();
    // Four steps, the first of them settling, make three moves.
    ASSERT_EQ(SessionController::Instance().Moves(), 3);
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();
    stepEvents.clear();
    Listen();
    // The count is back before OnGameLoad is called.
    EXPECT_EQ(SessionController::Instance().Moves(), 3);
    SessionController::Instance().OnGameLoad();
    Step(); // the restored board settling
    Step();
    EXPECT_EQ(SessionController::Instance().Moves(), 4);
    // A single 4 also shows that the handlers from before the restart are gone: had they stayed,
    // the same vector would hold it twice.
    EXPECT_EQ(stepEvents, std::vector<int>{4});
}

TEST_F(SessionControllerTest, ANewGameStartsTheCountsOver) {
    struct Case {
        const char* name;
        bool tutorialDone;
        int played;
        std::vector<int> sessions;
    };
    const Case cases[] = {
        {"during the first-run tutorial", false, 0, {}},
        {"after the tutorial", true, 1, {1}},
    };
    for (const auto& c : cases) {
        auto& session = SessionController::Instance();
        // The controller is shared by the cases, so the previous case's counts are wiped through
        // the reference.
        session.Data() = SessionData();
        session.OnGameLoad();
        Tutorial::Instance().SetIsCompleted(c.tutorialDone);
        Step();
        Step();
        Step();
        // Two moves and two shown videos give the new game something to clear; without them the
        // zeros below would prove nothing.
        Services::AdvertisementService::Service().SetIsRewardedVideoLoaded(true);
        session.ShowVideoForUseUndo();
        session.ShowVideoForUseChange();
        stepEvents.clear();
        sessionEvents.clear();

        NewGame();
        EXPECT_EQ(session.Moves(), 0) << c.name;
        // A new game announces its zero as a step event, which a retry does not. The games count
        // and its event depend on the tutorial being completed.
        EXPECT_EQ(stepEvents, std::vector<int>{0}) << c.name;
        EXPECT_EQ(session.SessionsPlayedCount(), c.played) << c.name;
        EXPECT_EQ(sessionEvents, c.sessions) << c.name;
        SessionData saved = Saved();
        EXPECT_EQ(saved.steps, 0) << c.name;
        EXPECT_EQ(saved.countVideoForUseUndo, 0) << c.name;
        EXPECT_EQ(saved.countVideoForUseChange, 0) << c.name;
        EXPECT_EQ(saved.sessionsPlayedCount, c.played) << c.name;
    }
}

TEST_F(SessionControllerTest, ARetryClearsTheCountWithoutAnEventOrASave) {
    auto& session = SessionController::Instance();
    session.OnGameLoad();
    Step();
    Step();
    Step();
    ASSERT_EQ(Saved().steps, 2);
    stepEvents.clear();
    Retry();
    EXPECT_EQ(session.Moves(), 0);
    EXPECT_TRUE(stepEvents.empty());
    // Memory and file differ from here until the next step, whose save writes the 0.
    EXPECT_EQ(Saved().steps, 2) << "a retry does not save";
    // The retry makes the next step a settling one again, without another OnGameLoad: it is saved
    // but not counted.
    Step(); // the board of the next game settling
    EXPECT_EQ(session.Moves(), 0);
    EXPECT_EQ(Saved().steps, 0);
    Step();
    EXPECT_EQ(session.Moves(), 1);
}

TEST_F(SessionControllerTest, VideoBoostersPerGame) {
    struct Case {
        const char* name;
        // Videos allowed within one game. With 3, videos 1 to 3 are offered and the fourth is
        // refused.
        int limit;
        std::function<bool(SessionController&)> can;
        std::function<void(SessionController&)> show;
        std::function<int(const SessionData&)> count;
    };
    const Case cases[] = {
        {"Undo", 3, &SessionController::CanShowVideoForUseUndo, &SessionController::ShowVideoForUseUndo,
         [](const SessionData& d) {
             return d.countVideoForUseUndo;
         }},
        {"Shuffle", 10, &SessionController::CanShowVideoForUseShuffle,
         &SessionController::ShowVideoForUseShuffle,
         [](const SessionData& d) {
             return d.countVideoForUseShuffle;
         }},
        {"Destroy", 5, &SessionController::CanShowVideoForUseDestroy,
         &SessionController::ShowVideoForUseDestroy,
         [](const SessionData& d) {
             return d.countVideoForUseDestroy;
         }},
        {"Change", 5, &SessionController::CanShowVideoForUseChange, &SessionController::ShowVideoForUseChange,
         [](const SessionData& d) {
             return d.countVideoForUseChange;
         }},
    };
    auto& session = SessionController::Instance();
    session.OnGameLoad();
    auto& ads = Services::AdvertisementService::Service();
    for (const auto& c : cases) {
        // Checked before any video is shown, so the refusal can come from the missing video and
        // not from the limit.
        ads.SetIsRewardedVideoLoaded(false);
        EXPECT_FALSE(c.can(session)) << c.name << " without a video";
        ads.SetIsRewardedVideoLoaded(true);
        for (int i = 0; i < c.limit; ++i) {
            EXPECT_TRUE(c.can(session)) << c.name << " video " << i + 1;
            c.show(session);
        }
        EXPECT_FALSE(c.can(session)) << c.name << " video " << c.limit + 1 << " is refused";
        EXPECT_EQ(c.count(Saved()), c.limit) << c.name << " is saved";
        ads.SetIsRewardedVideoLoaded(false);
        EXPECT_FALSE(c.can(session)) << c.name << " without a video";
    }
    NewGame();
    // The loop left the flag false; with it set again, the used-up limits are all that could
    // refuse, and the new game has cleared them.
    ads.SetIsRewardedVideoLoaded(true);
    for (const auto& c : cases)
        EXPECT_TRUE(c.can(session)) << c.name << " after a new game";
    EXPECT_FALSE(session.CanShowBanner());

    // The game's own service, with no advertising network, always has a video to offer.
    NewGame();
    // The reference held in ads belongs to the service replaced here, so it is not used after this
    // line.
    Services::AdvertisementService::Replace(std::make_unique<Marvolt::Advertisement::AdvertisementsGlobal>());
    for (const auto& c : cases)
        EXPECT_TRUE(c.can(session)) << c.name << " with the game's own advertising service";
}

} // namespace
