// The hero settings asset: every hero of the roster is there with a name, a board picture
// and tables the game can play with; a broken asset is reported and leaves a safe roster.

#include "heroes/HeroesSettings.h"
#include "heroes/BonusHeroProperties.h"
#include "heroes/Hero.h"

#include "engine/Resources.h"
#include "localization/Texts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using Marvolt::Localization::Texts;
using nlohmann::json;

// Checks HeroesSettings from both ends: the asset that the shared Instance() loads, and small JSON
// documents handed to FromJson. Results are compared with the hero ids, the text keys and the
// rarity tables, while the fixture's captured log shows which problems were reported. GoodDocument
// supplies a valid baseline that tests read as it is or spoil in a single place.
// BrokenHeroesSettingsTest points the resource root at a folder of its own, so that Instance()
// meets a missing or damaged asset there.
class HeroesSettingsTest : public testing_support::EngineFixture {};

TEST_F(HeroesSettingsTest, EveryHeroOfTheRosterHasSettingsANameAndABoardPicture) {
    const auto& settings = HeroesSettings::Instance();
    EXPECT_FALSE(logs->Has(engine::LogLevel::Warning, "HeroesSettings")) << "the asset reads cleanly";
    // Fatal on a mismatch, because the loop below indexes the roster by every enum value up to
    // HeroCount.
    ASSERT_EQ(settings.heroes.size(), static_cast<size_t>(HeroCount));
    std::set<std::string> keys;
    for (const auto& accessor : Texts::Accessors())
        keys.insert(accessor.key);
    // Filled while the heroes are walked; insert() reports false in its second member when another
    // hero already took the picture.
    std::set<std::string> pictures;
    for (int value = 0; value < HeroCount; ++value) {
        const HeroId id = static_cast<HeroId>(value);
        const std::string name = ToString(id);
        auto info = settings.heroes[value];
        EXPECT_EQ(info->heroId, id) << name << ": the asset lists the roster in id order";
        EXPECT_EQ(settings.Find(id), info) << name;
        EXPECT_TRUE(keys.count(Hero::NameKey(id))) << name << ": no text " << Hero::NameKey(id);
        EXPECT_FALSE(Hero::GetName(id).empty()) << name;
        // The name may come back empty, so the check on the next line is fatal before it is
        // dereferenced.
        auto picture = Hero::GetSpriteName(id);
        ASSERT_TRUE(picture) << name;
        EXPECT_TRUE(Hero::IsHeroSprite(*picture)) << name;
        EXPECT_TRUE(pictures.insert(*picture).second) << name << ": a board picture used twice";
        EXPECT_EQ(info->Available, HeroAvailable::True) << name;
        EXPECT_FALSE(info->heroSkills.empty()) << name << ": a hero without a skill";
        const auto& rarity = *info->rarity;
        // Addresses are compared, not contents: a hero has to point at the very table
        // GetRarityByType returns, so an equal copy would fail here.
        EXPECT_EQ(&rarity, &settings.GetRarityByType(info->rarityType)) << name << ": its rarity's tables";
        for (const auto& skill : info->heroSkills) {
            // A skill needs a row for each level its rarity allows. Extra rows are accepted, since
            // they are never reached by the hero's level.
            EXPECT_GE(static_cast<int>(skill->skillLevels.size()), rarity.levelsCount) << name;
            // A build skill takes two numbers per level, the building's level and the chance to
            // appear, where the other kinds need just one.
            for (const auto& level : skill->skillLevels)
                EXPECT_GE(level->values.size(), skill->skillType == HeroSkill::TurnIntoBuild ? 2u : 1u)
                    << name;
        }
        if (info->AdsHero) {
            // Costs are counted per step between levels, hence one fewer than the levels: a rarity
            // of 8 levels needs at least 7 costs.
            EXPECT_GE(static_cast<int>(info->AdsUpgradeCost.size()), rarity.levelsCount - 1) << name;
        }
        if (info->BonusHero) {
            EXPECT_TRUE(keys.count(BonusHeroDescriptionKey(info->BonusProperties))) << name;
        }
    }
    for (auto rarity : {HeroRarity::Common, HeroRarity::Rare, HeroRarity::Epic}) {
        const auto& table = settings.GetRarityByType(rarity);
        const std::string name = Rarity::GetRarityString(rarity);
        EXPECT_GE(table.levelsCount, 1) << name;
        EXPECT_GT(table.cardsToUnlock, 0) << name;
        // Fatal, because the price loop indexes this table up to levelsCount - 1.
        ASSERT_GE(static_cast<int>(table.heroUpgradesLevels.size()), table.levelsCount) << name;
        // Starting at 2 makes entries 1 and 2 the first pair compared, so entry 0 is left out of
        // the rising order. A table of one or two levels has no pair to check.
        for (int i = 2; i < table.levelsCount; ++i) {
            EXPECT_GT(table.heroUpgradesLevels[i]->upgradeCost, table.heroUpgradesLevels[i - 1]->upgradeCost)
                << name << ": level prices rise";
            EXPECT_GT(table.heroUpgradesLevels[i]->cardsToUpgrade,
                      table.heroUpgradesLevels[i - 1]->cardsToUpgrade)
                << name;
        }
    }
}

TEST_F(HeroesSettingsTest, RarityAndEraNames) {
    const auto& settings = HeroesSettings::Instance();
    EXPECT_EQ(&settings.GetRarityByType(HeroRarity::Epic), settings.EpicRarity.get());
    EXPECT_EQ(&settings.GetRarityByType(HeroRarity::Rare), settings.RareRarity.get());
    // 7 is outside the named rarities. The lookup answers with the common table instead of
    // failing, and GetRarityString does the same for 9 with "common".
    EXPECT_EQ(&settings.GetRarityByType(static_cast<HeroRarity>(7)), settings.CommonRarity.get());
    EXPECT_EQ(Rarity::GetRarityString(HeroRarity::Epic), "epic");
    EXPECT_EQ(Rarity::GetRarityString(HeroRarity::Rare), "rare");
    EXPECT_EQ(Rarity::GetRarityString(static_cast<HeroRarity>(9)), "common");
    // None has no text of its own and shares the key of Reset, so both rows expect the same
    // string.
    const std::pair<BonusHeroProperties, const char*> eras[] = {
        {BonusHeroProperties::Quella, "bonusHero_unlock_quella"},
        {BonusHeroProperties::Medieval, "bonusHero_unlock_medieval"},
        {BonusHeroProperties::Modern, "bonusHero_unlock_modern"},
        {BonusHeroProperties::Hitech, "bonusHero_unlock_hitech"},
        {BonusHeroProperties::Reset, "bonusHero_unlock_reset"},
        {BonusHeroProperties::None, "bonusHero_unlock_reset"},
    };
    for (auto [era, key] : eras)
        EXPECT_EQ(BonusHeroDescriptionKey(era), key) << static_cast<int>(era);
}

// The game started on an assets folder whose settings asset is missing or damaged.
class BrokenHeroesSettingsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // The root is remembered before the base SetUp runs and replaced only after it, so the
        // base starts on the usual assets and the test body on the temporary folder.
        root_ = engine::Resources::Root();
        EngineFixture::SetUp();
        engine::Resources::SetRoot(assets_.str());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The root is shared by the whole process. Without this line later tests would go on
        // looking for their assets in this fixture's folder.
        engine::Resources::SetRoot(root_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the caller goes on to read it.
    void WriteAsset(const std::string& text) {
        std::ofstream(assets_.path() / "HeroesSettings.json") << text;
    }
    testing_support::TempDir assets_;
    std::string root_;
};

TEST_F(BrokenHeroesSettingsTest, AMissingOrDamagedAssetGivesAnEmptyRoster) {
    struct Case {
        const char* name;
        const char* contents; // null: no asset
    } cases[] = {{"missing", nullptr}, {"cut short", "{ \"heroes\": [ {"}, {"not an object", "[1, 2]"}};
    for (const auto& c : cases) {
        // Removing a file that is not there is no error, so this also works on the first pass,
        // when nothing has been written yet.
        std::filesystem::remove(assets_.path() / "HeroesSettings.json");
        if (c.contents)
            WriteAsset(c.contents);
        // Emptied for each case; otherwise the warning of an earlier case would satisfy the check
        // at the end of this one.
        logs->Clear();
        // With exceptions turned off, parse returns a discarded value for the cut-short text
        // instead of throwing, and FromJson has to cope with that as well as with a valid array.
        // The missing case has no text to parse and leaves the pointer null.
        auto settings = c.contents ? HeroesSettings::FromJson(json::parse(c.contents, nullptr, false))
                                   : std::unique_ptr<HeroesSettings>();
        // A null pointer selects the shared instance, which looks for the absent file itself. The
        // reference into the local object stays valid because settings lives until the end of the
        // pass.
        const HeroesSettings& read = settings ? *settings : HeroesSettings::Instance();
        EXPECT_TRUE(read.heroes.empty()) << c.name;
        // The lookup returns a reference, so even an empty roster must own a table for each
        // rarity. Its zero level count tells callers there is nothing to play.
        EXPECT_EQ(read.GetRarityByType(HeroRarity::Rare).levelsCount, 0) << c.name;
        EXPECT_EQ(read.GetRarityByType(HeroRarity::Epic).heroUpgradesLevels.size(), 0u) << c.name;
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Created new HeroesSettings")) << c.name;
    }
}

// Takes the damaged text through the file and Instance() rather than straight into FromJson, so
// two warnings are expected: one for the failed parse and one for the replacement object.
TEST_F(BrokenHeroesSettingsTest, AnAssetCutShortIsReadAsMissing) {
    WriteAsset("{ \"heroes\": [ {");
    EXPECT_TRUE(HeroesSettings::Instance().heroes.empty());
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "HeroesSettings' is not valid JSON"));
    EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "Created new HeroesSettings"));
}

// The smallest roster that covers a build skill, an ads hero and a bonus hero. Row counts must
// agree with the rarities: Common has 2 levels, so its heroes' skills carry 2 rows, while Rare has
// 1. EpicRarity is absent, which the reading test depends on. Every call parses afresh, so a
// caller may change its document freely.
json GoodDocument() {
    return json::parse(R"({
      "CommonRarity": {"cardsToUnlock": 5, "levelsCount": 2,
                       "heroUpgradesLevels": [{"upgradeCost": 0, "cardsToUpgrade": 0},
                                              {"upgradeCost": 70, "cardsToUpgrade": 6}]},
      "RareRarity": {"cardsToUnlock": 3, "levelsCount": 1,
                     "heroUpgradesLevels": [{"upgradeCost": 0, "cardsToUpgrade": 0}]},
      "heroes": [
        {"heroId": "Hero01", "rarityType": "Common",
         "heroSkills": [{"skillType": "TurnIntoBuild", "skillLevels": [[10, 5], [11, 6]]}]},
        {"heroId": "Hero02", "rarityType": "Common", "AdsHero": true,
         "heroSkills": [{"skillType": "AddConsumableShuffle", "skillLevels": [[1], [2]]}]},
        {"heroId": "Hero03", "rarityType": "Rare", "BonusHero": true, "BonusProperties": "Modern",
         "heroSkills": [{"skillType": "AllTileConvert", "skillLevels": [[20]]}]}
      ]})");
}

TEST_F(HeroesSettingsTest, ADocumentReadsIntoTheRecords) {
    auto settings = HeroesSettings::FromJson(GoodDocument());
    ASSERT_EQ(settings->heroes.size(), 3u);
    EXPECT_TRUE(logs->Texts(engine::LogLevel::Warning).empty());
    const auto& build = *settings->heroes[0];
    EXPECT_EQ(build.rarity.get(), settings->CommonRarity.get());
    EXPECT_EQ(build.rarity->heroUpgradesLevels[1]->upgradeCost, 70);
    // Index 1 is the second level, whose row in the document is [11, 6]; the order within the row
    // is kept.
    EXPECT_EQ(build.heroSkills[0]->skillLevels[1]->values, (Marvolt::Nrbf::Array<int32_t>{11, 6}));
    const auto& ads = *settings->heroes[1];
    EXPECT_EQ(ads.AdsUnlockCost, 10) << "an ads hero without targets takes the default ones";
    // Seven default costs are more than the single step a two-level Common hero needs, so the hero
    // is accepted.
    EXPECT_EQ(ads.AdsUpgradeCost, (std::vector<int32_t>{4, 6, 8, 10, 11, 12, 13}));
    const auto& bonus = *settings->heroes[2];
    EXPECT_TRUE(bonus.BonusHero);
    EXPECT_EQ(bonus.BonusProperties, BonusHeroProperties::Modern);
    EXPECT_EQ(bonus.rarityType, HeroRarity::Rare);
    EXPECT_EQ(settings->EpicRarity->levelsCount, 0) << "a rarity the document lacks is empty";
}

TEST_F(HeroesSettingsTest, AHeroTheGameCannotPlayIsLeftOutWithAWarning) {
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        // An entry without a usable id is named by its position counted from 0, so "hero 1" is the
        // second entry. The others are named by id.
        const char* hero; // the hero left out
        // A fragment of the warning. "has 1 levels of 2" means one skill row against the two
        // levels of Common; a fault in the Rare table costs only Hero03, the one Rare hero here.
        const char* why;
    } cases[] = {
        {"unknown id", [](json& d) { d["heroes"][1]["heroId"] = "Hero23"; }, "hero 1", "unknown hero id"},
        {"id twice", [](json& d) { d["heroes"][1]["heroId"] = "Hero01"; }, "Hero01", "listed twice"},
        {"too few skill levels",
         [](json& d) { d["heroes"][0]["heroSkills"][0]["skillLevels"] = json::parse("[[10, 5]]"); }, "Hero01",
         "has 1 levels of 2"},
        {"a build level without its chance",
         [](json& d) { d["heroes"][0]["heroSkills"][0]["skillLevels"][1] = json::parse("[11]"); }, "Hero01",
         "too few values"},
        {"unknown skill kind", [](json& d) { d["heroes"][1]["heroSkills"][0]["skillType"] = "Fly"; },
         "Hero02", "unknown skill kind"},
        {"a word where a number goes", [](json& d) { d["heroes"][1]["AdsUnlockCost"] = "ten"; }, "Hero02",
         "not a whole number"},
        {"a rarity short of its levels", [](json& d) { d["RareRarity"]["levelsCount"] = 2; }, "Hero03",
         "prices 1 levels of 2"},
        {"a rarity without levels", [](json& d) { d["RareRarity"]["levelsCount"] = 0; }, "Hero03",
         "no levels"},
        {"not an object", [](json& d) { d["heroes"][2] = 3; }, "hero 2", "not an object"},
    };
    for (const auto& c : cases) {
        // A fresh document for each case keeps one case's damage out of the next.
        json document = GoodDocument();
        c.breakIt(document);
        logs->Clear();
        auto settings = HeroesSettings::FromJson(document);
        // Three heroes less the spoiled one leaves 2. For the doubled id this means that one of
        // the two entries survives.
        EXPECT_EQ(settings->heroes.size(), 2u) << c.name << ": the other heroes stay";
        auto warnings = logs->Texts(engine::LogLevel::Warning);
        // Exactly one warning shows that a single fault is not reported twice; the check is fatal
        // because warnings[0] is read next.
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(std::string("HeroesSettings: ") + c.hero + " left out"), std::string::npos)
            << c.name << ": " << warnings[0];
        EXPECT_NE(warnings[0].find(c.why), std::string::npos) << c.name << ": " << warnings[0];
    }
}

} // namespace
