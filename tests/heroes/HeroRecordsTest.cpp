// A saved hero comes back as it was saved: its settings copy with the shared rarity table,
// its card counter and its skills of every class.

#include "HeroRecordSamples.h"

#include "foundation/Nrbf.h"

#include <gtest/gtest.h>

namespace {

using namespace heroes_testing;
namespace Nrbf = Marvolt::Nrbf;

// Runs heroes through the Nrbf encoder and back, then compares the result with the source. One
// test checks chosen values of a sample hero, the other builds a hero around one skill of each
// sample class and checks the classes. Both end by encoding the loaded hero again, so a value that
// no single check names still has to match.
TEST(HeroRecordsTest, AHeroSurvivesASaveAndLoad) {
    auto saved = MakeSampleHero();
    auto loaded = Nrbf::Decode<Hero>(Nrbf::Encode(*saved));
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->heroInfo && loaded->heroCardsHolder);
    EXPECT_EQ(loaded->Id(), HeroId::Hero13);
    EXPECT_EQ(loaded->LevelIndex, 1);
    EXPECT_TRUE(loaded->IsNew());
    EXPECT_FALSE(loaded->IsLocked());
    EXPECT_EQ(loaded->ProgressString(), "2/6");
    EXPECT_EQ(loaded->heroInfo->AdsUpgradeCost, (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(loaded->heroInfo->BonusProperties, BonusHeroProperties::Modern);
    EXPECT_EQ(loaded->UpgradeLevels().at(2)->upgradeCost, 500);
    ASSERT_EQ(loaded->Skills.size(), 3u);
    EXPECT_EQ(loaded->GetSkills<ModifyScore>().at(0)->Percent, 6);
    EXPECT_EQ(*loaded->GetSkills<AddChange>().at(0)->GetReward(), Brickmoor::Reward(0, 0, 0, 2));
    auto build = loaded->GetSkills<TurnIntoBuild>().at(0);
    EXPECT_EQ(std::make_pair(build->level, build->spawnProbability), std::make_pair(13, 35));
    // Comparing the two encodings also covers fields that have no check of their own above.
    EXPECT_EQ(Nrbf::Encode(*loaded), Nrbf::Encode(*saved)) << "saving the loaded hero gives the same bytes";
}

TEST(HeroRecordsTest, EverySkillClassLoadsAsItself) {
    std::vector<std::shared_ptr<Skill>> skills = {MakeSampleModifyScore(),   MakeSampleAddUndo(),
                                                  MakeSampleAddDestroy(),    MakeSampleAddShuffle(),
                                                  MakeSampleAddChange(),     MakeSampleTurnIntoBuild(),
                                                  MakeSampleRepaintAround(), MakeSampleRepaintAll()};
    auto hero = std::make_shared<Hero>();
    hero->heroInfo = MakeSampleHeroInfo();
    hero->heroCardsHolder = MakeSampleHeroCardsHolder();
    hero->Skills = skills;
    auto loaded = Nrbf::Decode<Hero>(Nrbf::Encode(*hero));
    // The loop indexes both lists with the same i, so a shorter loaded list has to stop the test
    // here.
    ASSERT_EQ(loaded->Skills.size(), skills.size());
    for (size_t i = 0; i < skills.size(); ++i) {
        // The references reach the skill objects themselves, so typeid reports their runtime class
        // and not that of the shared_ptr or of Skill.
        const auto& expected = *skills[i];
        const auto& actual = *loaded->Skills[i];
        EXPECT_EQ(typeid(actual), typeid(expected)) << i;
    }
    EXPECT_EQ(Nrbf::Encode(*loaded), Nrbf::Encode(*hero)) << "every skill keeps its values";
}

} // namespace
