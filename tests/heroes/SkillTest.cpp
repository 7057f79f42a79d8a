// The skills a hero carries: their values by level, score shares, booster rewards, board
// chances, the repaint targets on a board and the lines of the hero screens.

#include "HeroTesting.h"

#include "heroes/AddChange.h"
#include "heroes/AddDestroy.h"
#include "heroes/AddShuffle.h"
#include "heroes/AddUndo.h"
#include "heroes/Hero.h"
#include "heroes/HeroesSettings.h"
#include "heroes/ModifyScore.h"
#include "heroes/RepaintAll.h"
#include "heroes/RepaintAround.h"
#include "heroes/TurnIntoBuild.h"

#include "board/grid/FakeGrid.h"
#include "store/Store.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace heroes_testing;
using fake_grid::FakeGrid;
using fake_grid::Tile;

// Checks hero skills from the numbers in the settings to their effect in play. Some tests build
// skill objects directly, others build a Hero from settings and look at the skills it creates, and
// card purchases through the Store drive its unlocking and upgrades. Repaint skills run against
// RepaintBoard, a fake board whose paint wave ends immediately, so their callbacks can be checked
// in order without waiting.
class SkillTest : public testing_support::EngineFixture {};

TEST_F(SkillTest, SkillsTakeTheValuesOfEveryLevel) {
    // Every skill of every hero of the asset, level by level as the hero climbs.
    for (const auto& info : HeroesSettings::Instance().heroes) {
        auto hero = std::make_shared<Hero>(info);
        hero->Run();
        const std::string name = ToString(info->heroId);
        for (int level = 0; level < info->rarity->levelsCount; ++level) {
            // Level index 0 is checked on the hero as built, so cards are bought only from the
            // second pass on.
            if (level > 0) {
                // The unlock cards are needed once. After the first upgrade the hero is no longer
                // locked and this buys 0.
                Store::Instance().BuyHeroCard(info->heroId, hero->IsLocked() ? hero->CardsToUnlock() : 0);
                // Asked for only after the unlock purchase above, so that the target belongs to
                // the hero's state at this point.
                Store::Instance().BuyHeroCard(info->heroId, hero->TargetCardsCount());
                hero->Upgrade(true);
            }
            // Fatal, because a hero that failed to climb would have its skills compared with the
            // wrong row of values.
            ASSERT_EQ(hero->LevelIndex, level) << name;
            ASSERT_EQ(hero->Skills.size(), info->heroSkills.size()) << name;
            for (const auto& skill : hero->Skills) {
                // The record is looked up from the skill and not by position, because a hero may
                // hold its skills in another order than the settings list them.
                auto skillInfo = hero->GetSkillInfo(*skill);
                ASSERT_TRUE(skillInfo) << name;
                const auto& values = skillInfo->skillLevels[level]->values;
                std::string where = name + " level index " + std::to_string(level);
                // The class of the skill decides which field holds the level's number. The
                // consumable interface covers all four booster classes, and the last branch fails,
                // so a new skill class has to be added to this chain.
                if (auto* s = dynamic_cast<ModifyScore*>(skill.get()))
                    EXPECT_EQ(s->Percent, values[0]) << where;
                else if (auto* b = dynamic_cast<TurnIntoBuild*>(skill.get()))
                    EXPECT_EQ(std::make_pair(b->level, b->spawnProbability),
                              std::make_pair(values[0], values[1]))
                        << where;
                else if (auto* r = dynamic_cast<RepaintAround*>(skill.get()))
                    EXPECT_EQ(r->spawnProbability, values[0]) << where;
                else if (auto* a = dynamic_cast<RepaintAll*>(skill.get()))
                    EXPECT_EQ(a->spawnProbability, values[0]) << where;
                else if (auto* c = dynamic_cast<IAddConsumable*>(skill.get())) {
                    // A booster skill fills one slot and leaves the rest at 0, so the sum is its
                    // count whichever slot it uses. The right slot is checked in
                    // BoosterSkillsFillTheirOwnSlot.
                    auto reward = c->GetReward();
                    EXPECT_EQ(reward->destroy + reward->undo + reward->shuffle + reward->change, values[0])
                        << where;
                } else
                    ADD_FAILURE() << where << ": a skill of no known class";
            }
        }
    }
}

TEST_F(SkillTest, ScoreShares) {
    struct Case {
        const char* name;
        int percent;
        uint64_t score;
        // Shares are whole and unsigned: 7% of 99 is 6.93 and becomes 6, and a negative percent
        // gives 0 instead of wrapping round to a huge number.
        uint64_t share;
    } cases[] = {
        {"15% of 1000", 15, 1000, 150},
        {"0% of 1000", 0, 1000, 0},
        {"7% of 99 cut down", 7, 99, 6},
        {"100% of 0", 100, 0, 0},
        {"a negative percent", -5, 1000, 0},
        // single precision: 16777217 becomes 16777216 before the share is taken
        {"single precision", 100, 16777217, 16777216},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModifyScore(c.percent).GetModifyScorePart(c.score), c.share) << c.name;
    // A skill that does not change the score still answers the question, with 0, so callers can
    // ask any skill.
    EXPECT_EQ(AddShuffle(3).GetModifyScorePart(1000), 0u) << "only score skills have a share";
}

TEST_F(SkillTest, BoosterSkillsFillTheirOwnSlot) {
    struct Case {
        const char* name;
        std::shared_ptr<Skill> skill;
        // The four numbers stand for destroy, undo, shuffle and change, in that order; {0, 2, 0,
        // 0} is two undos.
        Brickmoor::Reward built;    // with a count of 2
        Brickmoor::Reward upgraded; // after an upgrade to 3
    } cases[] = {
        {"Undo", std::make_shared<AddUndo>(2), {0, 2, 0, 0}, {0, 3, 0, 0}},
        {"Destroy", std::make_shared<AddDestroy>(2), {2, 0, 0, 0}, {3, 0, 0, 0}},
        {"Shuffle", std::make_shared<AddShuffle>(2), {0, 0, 2, 0}, {0, 0, 3, 0}},
        {"Change", std::make_shared<AddChange>(2), {0, 0, 0, 2}, {0, 0, 0, 3}},
    };
    for (auto& c : cases) {
        auto* consumable = dynamic_cast<IAddConsumable*>(c.skill.get());
        ASSERT_TRUE(consumable) << c.name;
        EXPECT_EQ(*consumable->GetReward(), c.built) << c.name;
        // The upgrade value replaces the count and is not added to it: 2 upgraded with 3 gives 3,
        // not 5.
        c.skill->Upgrade({3});
        EXPECT_EQ(*consumable->GetReward(), c.upgraded) << c.name;
        EXPECT_EQ(c.skill->SkillType(), SkillType::AddConsumable) << c.name;
    }
    // Built without a count, the skill must still hand out something, so the default is 1 and not
    // 0.
    EXPECT_EQ(*AddChange().GetReward(), Brickmoor::Reward(0, 0, 0, 1))
        << "a booster skill made empty grants one";
    EXPECT_EQ(AddUndo().undo, 1);
}

TEST_F(SkillTest, BoardChancesAndSkillOrder) {
    struct Case {
        const char* name;
        std::vector<SkillRow> skills;
        // -1 means that the hero has no skill with a board chance, which differs from a chance of
        // 0. For the build skill {12, 30} it is the second number, 30, as the first is the
        // building's level.
        int spawnProbability;
        // The order in which the hero holds its skills, which need not be the order given: in the
        // first case the score skill is listed last and comes out first.
        std::vector<SkillType> order;
    } cases[] = {
        {"no board skill",
         {{HeroSkill::AddConsumableShuffle, {{2}}}, {HeroSkill::AddPersentToFinalScore, {{5}}}},
         -1,
         {SkillType::ModifyFinalScore, SkillType::AddConsumable}},
        {"a chance of 0", {{HeroSkill::NearTileConvert, {{0}}}}, 0, {SkillType::ConvertTile}},
        {"build skill",
         {{HeroSkill::TurnIntoBuild, {{12, 30}}}, {HeroSkill::AddConsumableUndo, {{1}}}},
         30,
         {SkillType::AddConsumable, SkillType::ConvertToBuild}},
        {"repaint all before score",
         {{HeroSkill::AllTileConvert, {{25}}}, {HeroSkill::AddPersentToFinalScore, {{5}}}},
         25,
         {SkillType::ModifyFinalScore, SkillType::ConvertTile}},
    };
    for (const auto& c : cases) {
        Hero hero(MakeInfo(HeroId::Hero10, c.skills));
        EXPECT_EQ(hero.SpawnProbability(), c.spawnProbability) << c.name;
        std::vector<SkillType> order;
        for (const auto& skill : hero.Skills)
            order.push_back(skill->SkillType());
        EXPECT_EQ(order, c.order) << c.name;
        // A repaint skill must be found exactly when the hero has one of the two repaint classes.
        // A build skill has a board chance too but does not count as one.
        EXPECT_EQ(hero.GetRepaintSkill() != nullptr,
                  !hero.GetSkills<RepaintAround>().empty() || !hero.GetSkills<RepaintAll>().empty())
            << c.name;
    }
}

TEST_F(SkillTest, DescriptionsShowTheNextLevelBesideTheCurrent) {
    EXPECT_EQ(ModifyScore(15).Description(), "+15% to your score");
    // The argument holds the next level's values. Only a value that differs from the current one
    // is added in green brackets, so 15 against 15 leaves no mark.
    EXPECT_EQ(ModifyScore(15).GetNextLevelSkillDescription({15}).text, "+15% to your score")
        << "equal values give the plain text";
    EXPECT_EQ(ModifyScore(15).GetNextLevelSkillDescription({20}).text,
              "+15<c=UpdateGreen>(20)</c>% to your score");
    EXPECT_EQ(AddChange(2).GetNextLevelSkillDescription({3}).text,
              "+2<c=UpdateGreen>(3)</c> Change each game");
    EXPECT_EQ(RepaintAround(10).Description(),
              "10% chance to appear on the board and repaint the tiles around it in its colour");
    // The constructor takes the building level first and the chance second, while the text shows
    // the chance first. The two checks below change one value each, to show that they are compared
    // separately.
    TurnIntoBuild build(12, 30);
    EXPECT_EQ(build.Description(), "30% chance to appear on the board and turn into a level 12 building");
    EXPECT_EQ(build.GetNextLevelSkillDescription({12, 35}).text,
              "30<c=UpdateGreen>(35)</c>% chance to appear on the board and turn into a level 12 building")
        << "an unchanged building level stays plain";
    EXPECT_EQ(build.GetNextLevelSkillDescription({13, 30}).text,
              "30% chance to appear on the board and turn into a level 12<c=UpdateGreen>(13)</c> building");
    // Each line also carries its skill type, so a screen can tell the lines apart without reading
    // the text.
    EXPECT_EQ(build.GetCurrentLevelSkillDescription().type, SkillType::ConvertToBuild);
}

TEST_F(SkillTest, TheHeroScreensSkillLines) {
    // Unlock at 5, the first upgrade at 5 more cards.
    Hero onlyUndo(MakeInfo(HeroId::Hero07, {{HeroSkill::AddConsumableUndo, {{1}, {2}, {2}, {3}}}}));
    EXPECT_TRUE(onlyUndo.SkillDescriptions().empty()) << "Undo skills are not listed";

    auto hero = std::make_shared<Hero>(
        MakeInfo(HeroId::Hero04, {{HeroSkill::AddConsumableUndo, {{1}, {1}, {1}, {1}}},
                                  {HeroSkill::AddPersentToFinalScore, {{5}, {8}, {10}, {12}}}}));
    hero->Run();
    // These 5 cards are used up by the unlock, leaving none towards the first upgrade, so the line
    // must show the current value alone.
    Store::Instance().BuyHeroCard(HeroId::Hero04, 5);
    auto lines = hero->SkillDescriptions();
    // The hero has two skills but only one line, because the Undo skill is left out here as well.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "+5% to your score") << "no upgrade within reach";
    // Five more cards bring the upgrade within reach. Nothing is upgraded yet, so the line keeps 5
    // and shows the second row's 8 beside it.
    Store::Instance().BuyHeroCard(HeroId::Hero04, 5);
    lines = hero->SkillDescriptions();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "+5<c=UpdateGreen>(8)</c>% to your score");
    EXPECT_EQ(lines[0].type, SkillType::ModifyFinalScore);
}

// A board for the repaint skills: fake cells and a paint wave that finishes at once.
class RepaintBoard : public IRepaintBoard {
public:
    FakeGrid grid;
    // Counts the paint waves, so a test can tell that a repaint without targets starts none.
    int waves = 0;
    IBoardCell* GetCell(const Index& index) override { return grid.Find(index); }
    std::vector<IBoardCell*> Cells() override { return grid.Cells(); }
    void PlayPaintWave(IBoardCell&, const std::vector<IBoardCell*>&,
                       std::function<void()> complete) override {
        ++waves;
        // Called before PlayPaintWave returns, so everything Repaint reports has been recorded by
        // the time Repaint itself returns.
        complete();
    }
};

// Keeps the order of the cells, so comparing the result also checks the order in which the targets
// were collected.
std::vector<Index> Positions(const std::vector<IBoardCell*>& cells) {
    std::vector<Index> out;
    for (auto* cell : cells)
        out.push_back(cell->CellIndex());
    return out;
}

TEST_F(SkillTest, RepaintTargets) {
    // Colours 1 to 3 are plain tiles, 4 a building. Rows from the top down.
    const auto W = Tile(1, 1), Y = Tile(2, 1), G = Tile(3, 1), B = fake_grid::Building(4, 12);
    struct Case {
        const char* name;
        std::shared_ptr<Skill> skill;
        // Index is column, then row, with row 0 at the bottom, although the boards are written
        // from the top. Index(1, 1) in the first board is the second piece of the third line, a W.
        Index hero;
        std::vector<std::vector<fake_grid::Piece>> board;
        // Plain tiles whose colour differs from the hero's. In the first board the building at (2,
        // 2) and the W at (2, 0) drop out of the eight neighbours, which leaves six. An empty list
        // means the repaint must fail.
        std::vector<Index> targets;
    } cases[] = {
        {"around, in the middle",
         std::make_shared<RepaintAround>(10),
         Index(1, 1),
         {{W, W, W, W}, {Y, G, B, W}, {G, W, Y, W}, {Y, Y, W, W}},
         // upper-left, up, upper-right, left, right, bottom-left, down, bottom-right
         {Index(0, 2), Index(1, 2), Index(0, 1), Index(2, 1), Index(0, 0), Index(1, 0)}},
        {"around, in a corner",
         std::make_shared<RepaintAround>(10),
         Index(0, 0),
         {{W, W, W, W}, {W, W, W, W}, {Y, Y, W, W}, {W, G, W, W}},
         {Index(0, 1), Index(1, 1), Index(1, 0)}},
        {"all other colours",
         std::make_shared<RepaintAll>(10),
         Index(3, 3),
         {{Y, Y, W, Y}, {B, G, Y, Y}, {Y, Y, Y, Y}, {W, Y, Y, Y}},
         {Index(0, 0), Index(1, 2), Index(2, 3)}},
        {"a hero that became a building",
         std::make_shared<RepaintAll>(10),
         Index(0, 0),
         {{W, W, W, W}, {W, W, W, W}, {W, W, W, W}, {B, Y, Y, Y}},
         {}},
        {"nothing of another colour",
         std::make_shared<RepaintAround>(10),
         Index(1, 1),
         {{W, W, W, W}, {W, W, W, W}, {W, W, B, W}, {W, W, W, W}},
         {}},
    };
    for (auto& c : cases) {
        // A new board for each case, so the wave count starts at 0.
        RepaintBoard board;
        board.grid.Fill(c.board);
        auto* repaint = dynamic_cast<IRepaint*>(c.skill.get());
        ASSERT_TRUE(repaint) << c.name;
        IBoardCell* hero = board.GetCell(c.hero);
        std::vector<std::string> calls;
        std::vector<Index> started;
        // The last argument is the undo flag. Every callback gets it back and adds it to its log
        // entry, so losing it on any path would change the recorded words.
        repaint->Repaint(
            *hero, board,
            [&](IBoardCell& cell, const std::vector<IBoardCell*>& targets, bool fromUndo) {
                calls.push_back(std::string("start") + (fromUndo ? " undo" : ""));
                EXPECT_EQ(&cell, hero) << c.name;
                started = Positions(targets);
            },
            [&](bool fromUndo, IBoardCell& cell) {
                calls.push_back(std::string("complete") + (fromUndo ? " undo" : ""));
                EXPECT_EQ(&cell, hero) << c.name;
            },
            [&](bool fromUndo) { calls.push_back(std::string("failed") + (fromUndo ? " undo" : "")); }, true);
        // Without targets the failure callback is the only one allowed: neither start nor complete
        // may be reported, and no wave is played.
        if (c.targets.empty()) {
            EXPECT_EQ(calls, std::vector<std::string>{"failed undo"}) << c.name;
            EXPECT_EQ(board.waves, 0) << c.name;
        } else {
            // Start has to come before complete, since the targets are handed over before the wave
            // that paints them ends.
            EXPECT_EQ(calls, (std::vector<std::string>{"start undo", "complete undo"})) << c.name;
            EXPECT_EQ(started, c.targets) << c.name;
            EXPECT_EQ(board.waves, 1) << c.name;
        }
    }
}

} // namespace
