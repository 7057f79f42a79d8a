// The inactive request layer: every request answers 501 at once and sends nothing; its
// record keeps only the place and the country.

#include "services/Rest.h"

#include "ServicesRecordSamples.h"
#include "foundation/Storage.h"
#include "services/RequestCompleteEventArgs.h"
#include "support/EngineFixture.h"
#include "tournament/LeaderboardRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

using Services::HttpStatusCode;
using Services::Rest;
using Services::Result;

namespace {

class RestTest : public testing_support::EngineFixture {};

TEST_F(RestTest, EveryRequestAnswersNotImplementedAtOnceAndSendsNothing) {
    // Empty until a callback fills them, which keeps a callback that never ran apart from one that
    // brought empty data.
    std::optional<Result<std::string>> got, posted;
    std::optional<Result<int>> typed;
    Rest::Get("https://api.marvolt.com/brickmoor/leaderboard",
              [&](const Result<std::string>& r) { got = r; });
    Rest::Post("https://api.marvolt.com/brickmoor/score", [&](const Result<std::string>& r) { posted = r; });
    // Text that is no address gets the same answer as the real ones, so the address plays no part
    // in the result.
    Rest::Get<int>("not even an address", [&](const Result<int>& r) { typed = r; });
    // Fatal, because the lines below dereference all three. Nothing is waited for, so the
    // callbacks must have run inside Get and Post.
    ASSERT_TRUE(got && posted && typed) << "within the call";
    for (const auto* r : {&*got, &*posted}) {
        EXPECT_EQ(r->statusCode, HttpStatusCode::NotImplemented);
        EXPECT_FALSE(r->IsSuccess());
        // The data of a failed result is the type's default: an empty string here and 0 for the
        // int below.
        EXPECT_EQ(r->data, "");
        EXPECT_EQ(r->ToString(), "Status code: NotImplemented");
    }
    EXPECT_EQ(typed->statusCode, HttpStatusCode::NotImplemented);
    EXPECT_EQ(typed->data, 0);
    EXPECT_TRUE(logs->Lines().empty()) << "no connection is tried";
    EXPECT_FALSE(Rest::IsVersionInvalidated()) << "nothing checks the version";
}

TEST_F(RestTest, OnlyOkAndNoContentAreSuccesses) {
    // 201 and 206 are in the list to show that success is not the whole 2xx range. Despite its
    // name, CreateError gives a success for 200 and 204, since only the status decides.
    const std::pair<int, bool> cases[] = {{200, true},  {204, true},  {201, false},
                                          {206, false}, {404, false}, {501, false}};
    for (auto [status, success] : cases)
        EXPECT_EQ(Result<std::string>::CreateError(status).IsSuccess(), success) << status;
    // 501 above prints as NotImplemented, while a code without a name falls back to its number.
    EXPECT_EQ(Result<std::string>::CreateError(299).ToString(), "Status code: 299")
        << "a code without a name";
}

TEST_F(RestTest, PlatformNamesFollowTheRuntimeNumber) {
    // 0 to 2 share one name, 8 and 11 have their own, and other numbers, a negative one included,
    // get the last name.
    const std::pair<int, const char*> cases[] = {{0, "Test"},     {1, "Test"}, {2, "Test"}, {8, "iOS"},
                                                 {11, "Android"}, {13, "WTF"}, {-1, "WTF"}};
    for (auto [number, name] : cases)
        EXPECT_EQ(Rest::PlatformNameOf(number), name) << number;
}

TEST_F(RestTest, AReloadKeepsOnlyThePlaceAndTheCountry) {
    RestData& data = Rest::Instance()->Data();
    EXPECT_EQ(data.CountryCode, "Unknown");
    EXPECT_TRUE(data.IsVersionValid);
    // Each field is given a value other than its default, so one that was saved by mistake would
    // show after the reload.
    data.playerId = "p-1";
    data.IsVersionValid = false;
    data.IsVersionChecked = true;
    data.latitude = 52.5f;
    data.longitude = 13.4f;
    data.IsLocationChecked = true;
    data.CountryCode = "DE";
    data.isRemoteConfigDownloaded = true;
    EXPECT_TRUE(Rest::IsVersionInvalidated());
    Rest::SetIsShowedVersionWarning(true);
    // The restart reads what is on disk, so the writes must be finished first. The wait gives up
    // after five seconds and fails the test.
    ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
    Restart();

    // Fetched again after the restart, as the reference taken above belongs to the earlier run.
    RestData& reloaded = Rest::Instance()->Data();
    EXPECT_FLOAT_EQ(reloaded.latitude, 52.5f);
    EXPECT_FLOAT_EQ(reloaded.longitude, 13.4f);
    EXPECT_EQ(Rest::CountryName(), "DE");
    EXPECT_EQ(reloaded.playerId, "");
    EXPECT_TRUE(reloaded.IsVersionValid);
    EXPECT_FALSE(reloaded.IsVersionChecked);
    EXPECT_FALSE(Rest::IsShowedVersionWarning()) << "the warning is per run";
    // The place itself comes back but the mark that it was checked does not, so a new run starts
    // with a known but unchecked location.
    EXPECT_FALSE(reloaded.IsLocationChecked);
    EXPECT_FALSE(reloaded.isRemoteConfigDownloaded);
}

TEST_F(RestTest, TheUnusedRecordsSayWhatTheyHold) {
    Leaderboard::RequestEventArgs request;
    request.Name = "score";
    request.ApiUrl = "https://api.marvolt.com/brickmoor/score";
    request.Duration = 120;
    EXPECT_EQ(request.ToString(), "Name: score, Url: https://api.marvolt.com/brickmoor/score, Duration: 120");
    Services::RequestCompleteEventArgs complete("score", request.ApiUrl, "DE");
    // The clock is moved by hand: 0.25 seconds before the stop gives 250 milliseconds. If the
    // second after it counted too, the result would be 1250.
    engine::Clock::AdvanceMonotonic(0.25);
    complete.StopTimer();
    engine::Clock::AdvanceMonotonic(1);
    EXPECT_NEAR(complete.Duration(), 250, 1) << "timed until stopped";
    LeaderboardPlayer player(3, "Ada", 48'210, "p-3");
    EXPECT_EQ(player.place, 3);
    EXPECT_EQ(player.score, 48'210u);
}

} // namespace
