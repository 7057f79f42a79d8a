/*
 * Checks the video chests shipped with the game as the store reads them: the settings load without
 * a log line, and the list offers ordinary chests at rising numbers of videos.
 */
#include "store/AdsChestsSettings.h"

#include "engine/Resources.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class AdsChestsSettingsTest : public testing_support::EngineFixture {};

TEST_F(AdsChestsSettingsTest, TheShippedVideoChestsAreWholeAndWorthTheirVideos) {
    ASSERT_TRUE(engine::Resources::Exists("AdsChestsSettings"));
    const auto& chests = AdsChestsSettings::Instance().AdsChestsSettingsList;
    // Comes after Instance(), whose loading could log; the front line is read only when the check
    // fails.
    EXPECT_TRUE(logs->Lines().empty()) << logs->Lines().front().text;
    ASSERT_FALSE(chests.empty()) << "the store has video chests to offer";
    // Starting from zero makes the first chest ask for at least one video.
    int previous = 0;
    for (size_t i = 0; i < chests.size(); ++i) {
        const AdsChest& chest = chests[i];
        EXPECT_GE(static_cast<int>(chest.ChestType), static_cast<int>(ChestType::Envelope)) << "chest " << i;
        EXPECT_LE(static_cast<int>(chest.ChestType), static_cast<int>(ChestType::Legendary))
            << "chest " << i << ": the member and tutorial chests are not earned by videos";
        EXPECT_GT(chest.AdsTotal, previous)
            << "chest " << i << ": each asks for more videos than the one before";
        previous = chest.AdsTotal;
    }
}

} // namespace
