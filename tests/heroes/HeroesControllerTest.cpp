// The heroes controller as the player meets it: equipping into three slots, a relaunch that
// keeps the roster, a damaged save that starts afresh, the unlocked heroes waiting to be
// announced, the ads heroes' one-time badge, and what the equipped heroes give a game.

#include "heroes/HeroesController.h"
#include "heroes/HeroesSettings.h"
#include "heroes/TurnIntoBuild.h"

#include "board/grid/FakeGrid.h"

#include "foundation/Storage.h"
#include "store/Store.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using H = HeroId;

// Works on the real controller, store and save file. Cases run the controller through Start, and
// those about a relaunch wait for the saves, call Restart and then Start again.
class HeroesControllerTest : public testing_support::EngineFixture {
protected:
    // Looks the controller up on each call instead of keeping a reference, so the tests hold none
    // across a Restart.
    static HeroesController& C() { return HeroesController::Instance(); }
    // As the splash and loading sequences start the heroes (the last case's saves written).
    void Start() {
        // Writes finish in the background, so a save still under way from the previous case could
        // otherwise land after this start has read the file, or be read half done.
        WaitForSaves();
        C().Preload();
        C().Initialize();
    }
    // Returns void because ASSERT_TRUE can only leave a void function. A failure here ends this
    // helper, not the test that called it.
    static void WaitForSaves() { ASSERT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5))); }
    // The saved record, as the next launch will read it.
    std::shared_ptr<HeroesData> Saved() {
        // EXPECT rather than ASSERT, because this function returns a value. Callers that use the
        // record further test the pointer themselves.
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<HeroesData>(C().FileName());
    }
};

// Runs each list of operations, then compares both the live slots and the saved record. The heroes
// are fresh and still locked, so equipping does not depend on an unlock.
TEST_F(HeroesControllerTest, EquipRulesAndSlots) {
    enum Op { Equip, UnEquip, Clear };
    struct Case {
        const char* name;
        // Clear works on all slots, so the id paired with it is ignored.
        std::vector<std::pair<Op, H>> ops;
        std::vector<H> equipped;
    };
    const Case cases[] = {
        {"in the order equipped", {{Equip, H::Hero04}, {Equip, H::Hero01}}, {H::Hero04, H::Hero01}},
        {"equipped twice is held once", {{Equip, H::Hero02}, {Equip, H::Hero02}}, {H::Hero02}},
        {"a fourth hero finds no slot",
         {{Equip, H::Hero01}, {Equip, H::Hero02}, {Equip, H::Hero03}, {Equip, H::Hero04}},
         {H::Hero01, H::Hero02, H::Hero03}},
        {"an unequipped slot takes the next hero",
         {{Equip, H::Hero01},
          {Equip, H::Hero02},
          {Equip, H::Hero03},
          {UnEquip, H::Hero02},
          {Equip, H::Hero05}},
         {H::Hero01, H::Hero03, H::Hero05}},
        {"unequipping a hero not equipped", {{Equip, H::Hero01}, {UnEquip, H::Hero09}}, {H::Hero01}},
        {"an id outside the roster", {{Equip, H::None}}, {}},
        {"clearing empties the slots", {{Equip, H::Hero01}, {Equip, H::Hero02}, {Clear, H::None}}, {}},
    };
    for (const auto& c : cases) {
        Start();
        for (auto [op, id] : c.ops) {
            if (op == Equip)
                C().EquipHero(id);
            else if (op == UnEquip)
                C().UnEquipHero(id);
            else
                C().ClearHeroEquiped();
        }
        // Vectors compare in order, so this also checks that removing the middle hero closes the
        // gap: 1, 2, 3 without 2 and then with 5 gives 1, 3, 5.
        EXPECT_EQ(C().EquippedHeroes(), c.equipped) << c.name;
        auto saved = Saved();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->EquippedHeroes, c.equipped) << c.name;
        // The same controller serves the next row, so its slots are emptied here.
        C().ClearHeroEquiped();
    }
}

// Uses the file's existence as the sign of a save: once the file is deleted, only a new write can
// bring it back.
TEST_F(HeroesControllerTest, EquippingAnEquippedHeroDoesNotSave) {
    Start();
    C().EquipHero(H::Hero04);
    // The first equip's write has to be done before the file is removed, or it could recreate the
    // file and look like a second save.
    WaitForSaves();
    std::filesystem::remove(C().FileName());
    C().EquipHero(H::Hero04);
    WaitForSaves();
    EXPECT_FALSE(std::filesystem::exists(C().FileName()));
    // The counterpart: a real change must write the file again, which shows that its absence above
    // meant no save.
    C().UnEquipHero(H::Hero04);
    WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(C().FileName()));
}

TEST_F(HeroesControllerTest, ARelaunchKeepsTheRosterBoundToTheCurrentSettings) {
    Start();
    C().EquipHero(H::Hero01);
    C().EquipHero(H::Hero04);
    // One card more than the unlock needs, so that a leftover of 1 has to survive the relaunch
    // together with the unlocked state.
    Store::Instance().BuyHeroCard(H::Hero03, C().GetHero(H::Hero03)->CardsToUnlock() + 1);
    ASSERT_FALSE(C().GetHero(H::Hero03)->IsLocked());
    // The relaunch reads what is on disk, so the last change has to be written before Restart.
    WaitForSaves();

    Restart();
    Start();
    EXPECT_EQ(C().EquippedHeroes(), (std::vector<H>{H::Hero01, H::Hero04}));
    auto hero = C().GetHero(H::Hero03);
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->IsLocked());
    EXPECT_EQ(hero->AvailableCardsCount(), 1);
    EXPECT_TRUE(C().GetHero(H::Hero05)->IsLocked());
    // Fetching the waiting hero also takes it off the list, which is why the next line finds none.
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero03) << "the unlock still waits for its window";
    EXPECT_FALSE(C().ExistHeroUnlocked());
    // Compares pointers, not contents: a loaded hero must share the settings object of the current
    // launch, so that it follows today's costs and not a copy.
    for (const auto& info : HeroesSettings::Instance().heroes)
        EXPECT_EQ(C().GetHero(info->heroId)->heroInfo, info) << ToString(info->heroId) << " is rebound";
    EXPECT_EQ(C().AllHeroes().size(), HeroesSettings::Instance().heroes.size());
    // The rebound hero still counts cards after the relaunch.
    Store::Instance().BuyHeroCard(H::Hero03, 2);
    // The 1 saved card and the 2 new ones. The hero was fetched before the purchase, so this is
    // the same object being updated.
    EXPECT_EQ(hero->AvailableCardsCount(), 3);
}

TEST_F(HeroesControllerTest, ADamagedSaveGivesAFreshRoster) {
    const char* damages[] = {"", "not a save file at all", "\x00\x01\x00\x00\x00\xff\xff\xff\xff"};
    for (const char* damage : damages) {
        Start();
        C().EquipHero(H::Hero02);
        // The good save must be finished before the file is overwritten, or a late write would
        // replace the damage.
        WaitForSaves();
        std::string file = C().FileName();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
        Restart();
        int fresh = 0;
        // Connected between Restart and Start, because the event is raised while Start loads the
        // data.
        HeroesController::NewDataCreated().Add([&] { ++fresh; });
        Start();
        EXPECT_EQ(fresh, 1) << damage;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "HeroesData")) << damage;
        EXPECT_TRUE(C().EquippedHeroes().empty()) << damage;
        EXPECT_EQ(C().Data().Heroes.size(), HeroesSettings::Instance().heroes.size()) << damage;
        for (const auto& [id, hero] : C().Data().Heroes)
            EXPECT_TRUE(hero->IsLocked()) << ToString(id) << " " << damage;
        Restart();
    }
}

// Writes a record with repeats and an invalid id past the controller, then checks how the next
// start mends it: the first of each equipped hero stays in its place, and None is dropped.
TEST_F(HeroesControllerTest, HeroesSavedTwiceCountOnce) {
    Start();
    WaitForSaves();
    auto saved = Saved();
    ASSERT_TRUE(saved);
    saved->EquippedHeroes = {H::Hero04, H::Hero04, H::None, H::Hero09};
    saved->HeroesUnlocked = {H::Hero02, H::Hero05, H::Hero02};
    // Saved straight through the storage, since EquipHero would refuse the repeats and the None.
    Marvolt::Storage::Save(saved, C().FileName());
    WaitForSaves();
    Restart();
    Start();
    EXPECT_EQ(C().EquippedHeroes(), (std::vector<H>{H::Hero04, H::Hero09}));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "HeroesData"));
    // Hero04 and Hero09 both carry a score skill, so each mended slot gives one share.
    auto shares = C().GetHeroWhichModifyScore(1000);
    ASSERT_TRUE(shares);
    EXPECT_EQ(shares->size(), 2u);
    // The last hero on the list comes out first: 2, 5, 2 is mended to 2, 5, so Hero05 precedes
    // Hero02.
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero05);
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero02);
    EXPECT_FALSE(C().ExistHeroUnlocked());
    EXPECT_EQ(Saved()->EquippedHeroes, (std::vector<H>{H::Hero04, H::Hero09}))
        << "the mended lists are saved";
}

// Waiting heroes come out last set first. From 2, 7, 5 without 7 come 5 and then 2.
TEST_F(HeroesControllerTest, RemovingFromTheUnlockedHeroesKeepsTheRestInReversedOrder) {
    Start();
    C().SetUnlock({H::Hero02, H::Hero07, H::Hero05});
    C().SetUnlock({H::Hero07}); // already waiting
    C().RemoveHeroFromNewList(*C().GetHero(H::Hero07));
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero05);
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero02);
    // An empty list answers None, so callers can fetch until they get it.
    EXPECT_EQ(C().GetHeroUnlocked(), H::None);

    C().SetUnlock({H::Hero01, H::Hero02, H::Hero03, H::Hero04});
    // Takes several heroes out in one call: 1, 2, 3, 4 without 2 and 4 leaves 3 and then 1.
    C().RemoveHeroesFromNewList({H::Hero02, H::Hero04});
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero03);
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero01);
}

// The first unlock is not fetched before the hero is cleared and unlocked again, so the second one
// meets a list that may already hold the hero. One entry must remain, both on disk and in memory.
TEST_F(HeroesControllerTest, AHeroUnlockedTwiceWaitsOnce) {
    Start();
    // Taken from the settings, so the test holds when the hero's unlock cost changes.
    int cards = C().GetHero(H::Hero06)->CardsToUnlock();
    Store::Instance().BuyHeroCard(H::Hero06, cards);
    C().ClearHeroDataByID(H::Hero06);
    EXPECT_TRUE(C().GetHero(H::Hero06)->IsLocked());
    Store::Instance().BuyHeroCard(H::Hero06, cards);
    EXPECT_EQ(Saved()->HeroesUnlocked, (Marvolt::Nrbf::Stack<H>{H::Hero06}));
    EXPECT_EQ(C().GetHeroUnlocked(), H::Hero06);
    EXPECT_FALSE(C().ExistHeroUnlocked());
}

TEST_F(HeroesControllerTest, AdsHeroesAreNewOnlyOnTheFirstStart) {
    Start();
    auto ads = C().AdsHeroes();
    // Without an ads hero in the settings the loops below would check nothing and still pass.
    ASSERT_FALSE(ads.empty());
    for (const auto& hero : ads) {
        EXPECT_TRUE(hero->IsNew()) << hero->ToString();
        // Lowers the badge, so that one seen after the relaunch could only have been raised by the
        // second start.
        hero->SetIsNew(false);
    }
    EXPECT_FALSE(C().GetHero(H::Hero01)->IsNew()) << "an ordinary hero";
    // The mark that the first start has handled the ads heroes; it has to be saved for the
    // relaunch to leave their badges down.
    EXPECT_TRUE(C().AdsHeroesChecked());
    WaitForSaves();
    Restart();
    Start();
    for (const auto& hero : C().AdsHeroes())
        EXPECT_FALSE(hero->IsNew()) << hero->ToString() << " after a relaunch";
}

TEST_F(HeroesControllerTest, ScoreSharesAndGameBoostersOfTheEquippedHeroes) {
    // From the settings: Hero01 builds, Hero02 +1 Shuffle, Hero04 2 %, Hero09 4 % and
    // +1 Destroy, Hero18 repaints and +2 Shuffle, Hero22 10 %, +2 Destroy and +2 Shuffle.
    struct Case {
        const char* name;
        std::vector<H> equipped;
        // Three outcomes differ here: no value when nothing is equipped, an empty list when no
        // equipped hero has a score skill, and otherwise the heroes that have one.
        std::optional<std::vector<std::pair<H, uint64_t>>> shares; // of 1000 points
        // Unlike the shares, this lists every equipped hero in slot order, with 0 for those
        // without a score skill.
        std::optional<std::vector<std::pair<H, uint64_t>>> results;
        Brickmoor::Reward boosters;
    };
    using Shares = std::vector<std::pair<H, uint64_t>>;
    // Shares are percentages of the 1000 points: 4 % gives 40 and 2 % gives 20. In the boosters
    // the first number is Destroy and the third Shuffle; the last row adds 2, 2 and 1 Shuffle to
    // 5.
    const Case cases[] = {
        {"no hero equipped", {}, std::nullopt, std::nullopt, {}},
        {"no score skill among them",
         {H::Hero01, H::Hero02},
         Shares{},
         Shares{{H::Hero01, 0}, {H::Hero02, 0}},
         {0, 0, 1, 0}},
        {"two score heroes",
         {H::Hero09, H::Hero04},
         Shares{{H::Hero09, 40}, {H::Hero04, 20}},
         Shares{{H::Hero09, 40}, {H::Hero04, 20}},
         {1, 0, 0, 0}},
        {"boosters add up",
         {H::Hero18, H::Hero22, H::Hero02},
         Shares{{H::Hero22, 100}},
         Shares{{H::Hero18, 0}, {H::Hero22, 100}, {H::Hero02, 0}},
         {2, 0, 5, 0}},
    };
    // Turns the controller's container into a plain vector of pairs in its own order, so that
    // order is compared too, and keeps "no value" apart from "empty".
    auto entries = [](const std::optional<HeroesController::Shares>& d) -> std::optional<Shares> {
        if (!d)
            return std::nullopt;
        return Shares(d->begin(), d->end());
    };
    for (const auto& c : cases) {
        Start();
        for (H id : c.equipped)
            C().EquipHero(id);
        EXPECT_EQ(entries(C().GetHeroWhichModifyScore(1000)), c.shares) << c.name;
        EXPECT_EQ(entries(C().HeroesResult(1000)), c.results) << c.name;
        EXPECT_EQ(C().HeroesConsumableBonus(), c.boosters) << c.name;
        // A new game: last game's bonus boosters are gone, the heroes' ones are there.
        Store::Instance().AddUndoBonus(7);
        C().RewardGameBoosters();
        auto& store = Store::Instance();
        EXPECT_EQ(store.DestroyBonus(), c.boosters.destroy) << c.name;
        // No hero in the table gives Undo, so the expected value is 0 in each row and the 7 added
        // above must have been dropped, not added to.
        EXPECT_EQ(store.UndoBonus(), c.boosters.undo) << c.name;
        EXPECT_EQ(store.ShuffleBonus(), c.boosters.shuffle) << c.name;
        EXPECT_EQ(store.ChangeBonus(), c.boosters.change) << c.name;
        C().ClearHeroEquiped();
    }
}

// Answers the two questions that can block a drop with preset values and records the heroes
// placed.
class FakeBoard : public IHeroDropBoard {
public:
    bool heroOnBoard = false;
    bool heroInStory = false;
    std::vector<HeroId> placed;
    bool HeroOnBoard() override { return heroOnBoard; }
    bool IsHeroIntoStory() override { return heroInStory; }
    void PlaceHero(HeroId id) override { placed.push_back(id); }
};

TEST_F(HeroesControllerTest, EquippedHeroesDropOntoTheBoard) {
    struct Case {
        const char* name;
        std::vector<H> equipped;
        bool heroOnBoard;
        bool heroInStory;
        std::vector<H> canDrop; // empty: nothing drops
    };
    // Hero01 and Hero13 build and are made certain to drop; Hero04 has no board skill.
    const Case cases[] = {
        {"a certain hero drops", {H::Hero01}, false, false, {H::Hero01}},
        {"one of two certain heroes",
         {H::Hero01, H::Hero13, H::Hero04},
         false,
         false,
         {H::Hero01, H::Hero13}},
        {"a hero without board skill never drops", {H::Hero04}, false, false, {}},
        {"nothing equipped", {}, false, false, {}},
        {"a hero stands on the board", {H::Hero01}, true, false, {}},
        {"the step's refill brought a hero", {H::Hero01}, false, true, {}},
    };
    for (const auto& c : cases) {
        Start();
        // Set again after each Start, on the heroes the controller holds then. With certain
        // builders, a missing drop can only come from the rules under test and not from chance.
        for (H id : {H::Hero01, H::Hero13})
            C().GetHero(id)->GetSkills<TurnIntoBuild>().front()->spawnProbability = 100;
        for (H id : c.equipped)
            C().EquipHero(id);
        std::vector<H> seen;
        // Repeated because one drop shows a single hero; when two are certain to drop, both have
        // to turn up within the 40 tries.
        for (int i = 0; i < 40; ++i) {
            // A new board for each try, so the list of placed heroes tells about this drop alone.
            FakeBoard board;
            board.heroOnBoard = c.heroOnBoard;
            board.heroInStory = c.heroInStory;
            auto dropped = C().DropHero(board);
            EXPECT_EQ(dropped.has_value(), !c.canDrop.empty()) << c.name;
            // The returned hero and the call to the board must agree: one placement with a result,
            // none without.
            EXPECT_EQ(board.placed.size(), dropped ? 1u : 0u) << c.name;
            if (!dropped)
                continue;
            EXPECT_EQ(board.placed.front(), *dropped) << c.name;
            EXPECT_NE(std::find(c.canDrop.begin(), c.canDrop.end(), *dropped), c.canDrop.end()) << c.name;
            if (std::find(seen.begin(), seen.end(), *dropped) == seen.end())
                seen.push_back(*dropped);
        }
        // Each hero seen was checked to be a candidate and is stored once, so equal sizes mean
        // that the two sets are the same.
        EXPECT_EQ(seen.size(), c.canDrop.size()) << c.name << ": every candidate comes up";
        C().ClearHeroEquiped();
    }
}

// A board of fake cells on which some pieces show heroes; conversions wait until finished
// by hand, the paint wave finishes at once.
class StepBoard : public IHeroStepBoard {
public:
    fake_grid::FakeGrid grid;
    // Which hero stands on which cell. The cases set it directly, and a conversion does not remove
    // its hero from the list.
    std::vector<std::pair<Index, H>> heroes;
    std::vector<std::pair<Index, int>> conversions;
    // Completion callbacks held back, in the order the conversions were started, so that the test
    // decides when each one ends.
    std::vector<std::function<void()>> pending;
    int waves = 0;

    IBoardCell* GetCell(const Index& index) override { return grid.Find(index); }
    std::vector<IBoardCell*> Cells() override { return grid.Cells(); }
    void PlayPaintWave(IBoardCell&, const std::vector<IBoardCell*>&,
                       std::function<void()> complete) override {
        ++waves;
        // Finishing inside the call lets the repaint run through to its end before RepaintByHeroes
        // returns, so the test can check the calls right after it.
        complete();
    }
    std::optional<HeroId> HeroOn(IBoardCell& cell) override {
        for (auto& [at, id] : heroes)
            if (at == cell.CellIndex())
                return id;
        return std::nullopt;
    }
    // Records the cell and the building level but does not complete, which lets the test see
    // whether the step waits.
    void HeroConvertToBuild(IBoardCell& cell, int level, std::function<void()> onComplete) override {
        conversions.emplace_back(cell.CellIndex(), level);
        pending.push_back(std::move(onComplete));
    }
};

// Runs the two board steps one after the other on the same board: first the builders are
// converted, then one painter repaints.
TEST_F(HeroesControllerTest, HeroesOnTheBoardTurnIntoBuildingsAndRepaint) {
    // From the settings: Hero01 builds level 10, Hero13 level 12, Hero03 repaints around,
    // Hero11 repaints all, Hero04 only adds score. Cells are listed from the bottom row.
    const auto W = fake_grid::Tile(1, 1), Y = fake_grid::Tile(2, 1);
    struct Case {
        const char* name;
        std::vector<std::pair<Index, H>> heroes;
        std::vector<std::pair<Index, int>> conversions;
        std::optional<Index> painter; // the hero cell that repaints, if any
    };
    // Cell order decides, not the order of the list: Hero13 is listed first, yet the cell at (1,
    // 0) converts before (2, 3). In the painter case Hero04 stands on an earlier cell but cannot
    // repaint, so (0, 2) is chosen.
    const Case cases[] = {
        {"no hero on the board", {}, {}, std::nullopt},
        {"two builders in cell order",
         {{Index(2, 3), H::Hero13}, {Index(1, 0), H::Hero01}},
         {{Index(1, 0), 10}, {Index(2, 3), 12}},
         std::nullopt},
        {"the first painter in cell order repaints",
         {{Index(3, 3), H::Hero03}, {Index(0, 2), H::Hero11}, {Index(0, 0), H::Hero04}},
         {},
         Index(0, 2)},
        {"a builder and a painter",
         {{Index(1, 1), H::Hero03}, {Index(3, 0), H::Hero01}},
         {{Index(3, 0), 10}},
         Index(1, 1)},
    };
    for (const auto& c : cases) {
        Start();
        StepBoard board;
        // A checkerboard of two tiles: the side neighbours of a cell hold the other tile, so a
        // painter finds targets wherever it stands.
        board.grid.Fill({{Y, W, Y, W}, {W, Y, W, Y}, {Y, W, Y, W}, {W, Y, W, Y}});
        board.heroes = c.heroes;
        std::vector<std::string> calls;
        C().TurnHeroesIntoBuilds(board, [&] { calls.push_back("next"); });
        EXPECT_EQ(board.conversions, c.conversions) << c.name;
        // Before each completion the step must not have gone on. With two builders, finishing the
        // first alone must not call "next".
        for (size_t i = 0; i < board.pending.size(); ++i) {
            EXPECT_TRUE(calls.empty()) << c.name << ": the step goes on only after the last conversion";
            board.pending[i]();
        }
        // Exactly one call, also with no builder on the board: then nothing is pending and the
        // step has to go on by itself.
        EXPECT_EQ(calls, std::vector<std::string>{"next"}) << c.name;

        // Both steps write to the same list, so the first step's entry is removed before the
        // second is recorded.
        calls.clear();
        std::optional<Index> painter;
        // The last argument, true, says that the step comes from an undo; the failed callback has
        // to receive that same value.
        C().RepaintByHeroes(
            board,
            [&](IBoardCell& cell, const std::vector<IBoardCell*>& targets, bool) {
                painter = cell.CellIndex();
                EXPECT_FALSE(targets.empty()) << c.name;
                calls.push_back("start");
            },
            [&](bool, IBoardCell&) { calls.push_back("complete"); },
            [&](bool fromUndo) {
                EXPECT_TRUE(fromUndo) << c.name;
                calls.push_back("failed");
            },
            true);
        EXPECT_EQ(painter, c.painter) << c.name;
        const std::vector<std::string> painted = {"start", "complete"}, skipped = {"failed"};
        // A repaint reports its start before its completion and never fails; without a painter the
        // failed callback is the only one called.
        EXPECT_EQ(calls, c.painter ? painted : skipped) << c.name;
    }
}

TEST_F(HeroesControllerTest, TextsOfTheEquippedAndLockedHeroes) {
    Start();
    // Three slots joined by semicolons, with -1 for an empty one. The numbers count from 0, so
    // Hero01 and Hero04 read 0 and 3.
    EXPECT_EQ(HeroesController::TextHeroForScore(), "-1;-1;-1");
    C().EquipHero(H::Hero01);
    C().EquipHero(H::Hero04);
    EXPECT_EQ(HeroesController::TextHeroForScore(), "0;3;-1");
    // The names stand together without a separator, and a single space follows the last.
    EXPECT_EQ(C().StringEquippedHeroes(), "Hero01Hero04 ");
    std::string locked = C().LockedHeroesString();
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // Hero01 is equipped by now and still listed: equipping does not unlock a hero.
    EXPECT_EQ(locked.rfind(C().GetHero(H::Hero01)->Name() + " ", 0), 0u) << locked;
}

} // namespace
