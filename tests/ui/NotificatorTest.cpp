/*
 * Checks how a Notificator banner appears when it is given a mission and leaves when it is given
 * none. SetMission drives everything: a mission moves the banner into place at once, while null
 * starts a leaving animation whose end hides it and raises Hidden.
 */
#include "ui/Notificator.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NotificatorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        banner = Notificator::Build(nullptr);
        banner->Opening.Add([this] { events.push_back("Opening"); });
        banner->Hidden.Add([this] { events.push_back("Hidden"); });
        Step();
    }
    float Y() const { return banner->transform()->localPosition().y; }
    std::string Playing() const {
        auto entry = banner->animation->GetCurrent(0);
        // Gives an empty string when nothing plays on track 0, so callers need no null check.
        return entry ? entry->animation : "";
    }

    Notificator* banner = nullptr;
    std::vector<std::string> events;
    // Any object of the missions; the banner never reads it.
    std::shared_ptr<int> mission = std::make_shared<int>(7);
};

TEST_F(NotificatorTest, AMissionShowsTheBannerAndNoneHidesItAfterItsAnimation) {
    EXPECT_EQ(Y(), Notificator::HiddenY);
    banner->SetMission(mission);
    EXPECT_EQ(events, std::vector<std::string>{"Opening"});
    EXPECT_EQ(Y(), Notificator::ShownY);
    EXPECT_EQ(Playing(), "appear");
    EXPECT_EQ(banner->Mission(), mission);
    // A different object, so the missing second Opening comes from the banner being shown already,
    // not from the mission being the same.
    banner->SetMission(std::make_shared<int>(8));
    EXPECT_EQ(events.size(), 1u) << "a shown banner does not open again";

    banner->SetMission(nullptr);
    EXPECT_EQ(Playing(), "disappeare");
    EXPECT_TRUE(banner->isShow) << "shown until the animation ends";
    EXPECT_EQ(Y(), Notificator::ShownY);
    Advance(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Opening", "Hidden"}));
    EXPECT_EQ(Y(), Notificator::HiddenY);
    EXPECT_FALSE(banner->isShow);
}

TEST_F(NotificatorTest, AMissionSetWhileTheBannerLeavesIsDropped) {
    banner->SetMission(mission);
    banner->SetMission(nullptr);
    // Arrives while the leaving animation still runs. It is not kept for later either: Mission()
    // is null once the banner has gone.
    banner->SetMission(mission);
    Advance(0.5f);
    EXPECT_EQ(banner->Mission(), nullptr);
    EXPECT_FALSE(banner->isShow);
    banner->SetMission(mission);
    EXPECT_TRUE(banner->isShow) << "a later mission shows it again";
}

TEST_F(NotificatorTest, WithoutItsAnimationTheBannerLeavesAtOnce) {
    banner->SetMission(mission);
    engine::Destroy(banner->animation.get());
    // Lets the destruction take effect before the banner is asked to leave. With no animation to
    // wait for, Hidden then comes inside SetMission(nullptr), without any time passing.
    Step();
    banner->SetMission(nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Opening", "Hidden"}));
    EXPECT_EQ(Y(), Notificator::HiddenY);
}

} // namespace
