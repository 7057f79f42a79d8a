#include "foundation/Loading.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Marvolt::Brickmoor::Loading::Loading;

namespace {

class LoadingTest : public testing_support::EngineFixture {};

} // namespace

TEST_F(LoadingTest, TheScreenIsTallFromTwiceItsWidth) {
    struct Case {
        int width, height;
        bool tall;
    };
    const Case cases[] = {
        {1080, 2160, true}, {1080, 2159, false}, {1080, 1920, false},
        {1440, 3200, true}, {720, 1440, true},   {2160, 1080, false},
        {0, 2160, false},   {1080, 0, false},    {-1080, -2160, false},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(Loading::IsTallScreen(c.width, c.height), c.tall) << name;
    }
}

TEST_F(LoadingTest, EachTallScreenCheckRaisesTheEventToItsCurrentHandlers) {
    std::vector<std::string> heard;
    auto first = Loading::SabreAspectRatio().Add([&] { heard.push_back("first"); });
    Loading::SabreAspectRatio().Add([&] { heard.push_back("second"); });
    Loading::OnSabreAspectRatio();
    Loading::SabreAspectRatio().Remove(first);
    Loading::OnSabreAspectRatio(); // the sequence checks again at completion
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(LoadingTest, StartedComesBeforeCompleteAndEachOnce) {
    std::vector<std::string> order;
    Loading::Started().Add([&] { order.push_back("Started"); });
    Loading::Complete().Add([&] { order.push_back("Complete"); });
    Loading::OnStarted();
    Loading::OnStarted();
    Loading::OnComplete();
    Loading::Complete().Add([&] { order.push_back("late handler"); });
    Loading::OnComplete();
    EXPECT_EQ(order, (std::vector<std::string>{"Started", "Complete"}));

    Restart(); // the next launch starts afresh
    order.clear();
    Loading::Started().Add([&] { order.push_back("Started"); });
    Loading::OnStarted();
    EXPECT_EQ(order, (std::vector<std::string>{"Started"}));
}
