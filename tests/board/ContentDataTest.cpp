/*
 * Checks the data record behind a piece: how type, level, score, picture and population are
 * derived from one another by the constructors, how setters clamp, and what counts as equal. Pure
 * rules are tested as tables without a fixture. Random tiles and hero pieces depend on the spawn
 * caps in PoolContent, which are static, so those tests use a fixture that resets the caps around
 * each one.
 */
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "heroes/Hero.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class ContentDataTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PoolContent::MaxType = 2;
        PoolContent::MaxLevel = 2;
    }
    // The caps are static and outlive the test. Putting them back keeps a test that raises them,
    // for example to 3 colours and level 9, from changing what later tests draw.
    void TearDown() override {
        PoolContent::MaxType = 2;
        PoolContent::MaxLevel = 2;
        EngineFixture::TearDown();
    }
};

TEST(ContentDataRulesTest, SpriteNamesByStage) {
    struct Case {
        int type;
        int level;
        const char* name;
    };
    // The part before the dot is the type, the part after it the stage of three levels: 1 to 3, 4
    // to 6, 7 to 9. Level 7 of type 2 gives "2.3". Levels outside the tile range fall to the
    // nearest stage, so 0 gives stage 1 and 10 or 24 give stage 3.
    const Case cases[] = {
        {2, 7, "2.3"}, {2, 9, "2.3"},  {1, 3, "1.1"}, {1, 1, "1.1"},  {3, 4, "3.2"},
        {3, 6, "3.2"}, {1, 10, "1.3"}, {2, 0, "2.1"}, {1, 24, "1.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentData::GetSpriteNameByTypeAndLevel(c.type, c.level), c.name)
            << "type " << c.type << " level " << c.level;
}

TEST(ContentDataRulesTest, ColourDrawsAtTheBoundaries) {
    struct Case {
        int draw;
        int maxType;
        int colour;
    };
    // Draws run from 0 to 99. Two colours split at 50/51 and three at 33/34 and 66/67, so the last
    // colour gets one draw less with two colours. A cap of 1 still splits like two colours: draw
    // 51 gives colour 2.
    const Case cases[] = {
        {0, 2, 1},  {50, 2, 1}, {51, 2, 2}, {99, 2, 2}, {0, 3, 1},  {33, 3, 1},
        {34, 3, 2}, {66, 3, 2}, {67, 3, 3}, {99, 3, 3}, {50, 1, 1}, {51, 1, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentData::TileTypeForDraw(c.draw, c.maxType), c.colour)
            << "draw " << c.draw << " with " << c.maxType << " colours";
}

TEST(ContentDataRulesTest, SettersClamp) {
    struct Case {
        int value;
        int level;
        int type;
    };
    // Each value goes to both setters: 9 is kept as a level but becomes 4 as a type. Levels stay
    // within 1 to 24 and types within 1 to 4 here, whereas Content::SetType on a piece accepts
    // types up to 18.
    const Case cases[] = {{0, 1, 1}, {30, 24, 4}, {9, 9, 4}, {-5, 1, 1}, {3, 3, 3}, {24, 24, 4}};
    for (const auto& c : cases) {
        ContentData data;
        data.SetLevel(c.value);
        data.SetType(c.value);
        EXPECT_EQ(data.Level(), c.level) << "value " << c.value;
        EXPECT_EQ(data.Type(), c.type) << "value " << c.value;
    }
}

TEST(ContentDataRulesTest, EqualityIsTypeAndPictureNotScore) {
    struct Case {
        const char* name;
        ContentData a;
        ContentData b;
        bool equal;
    };
    // Two tiles of type 2 at levels 1 and 3 share the picture "2.1" and so are equal, while levels
    // 3 and 4 differ because the picture changes to "2.2". Equality therefore cannot be used to
    // notice a change of level or score.
    const Case cases[] = {
        {"same type and picture, different scores", ContentData(1, 3, 8, 5), ContentData(1, 3, 15, 5), true},
        {"same picture, different type", ContentData(4, "10", 72), ContentData(5, "10", 72), false},
        {"same type, different stage", ContentData(2, 3, 8, 5), ContentData(2, 4, 20, 10), false},
        {"tiles of one stage at different levels", ContentData(2, 1, 2, 0.35), ContentData(2, 3, 8, 5), true},
        {"pieces of one colour at different stages", ContentData(2, "2.2", 23), ContentData(2, "2.1", 2),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        EXPECT_EQ(c.a.Equals(&c.b), c.equal) << c.name;
    }
    ContentData one(1, 1, 2, 0.35);
    EXPECT_FALSE(one.Equals(nullptr));
    // The free function accepts null on either side: two nulls are the same content, one null and
    // a record are not.
    EXPECT_TRUE(SameContent(nullptr, nullptr));
    EXPECT_FALSE(SameContent(std::make_shared<ContentData>(one), nullptr));
    EXPECT_EQ(one.ToString(), "Level 1, type 1");
}

TEST(ContentDataRulesTest, ConstructorsTable) {
    // The argument order differs between constructors: with four numbers the type comes first, but
    // with two numbers the level does, so ContentData(4, 2) is level 4 of type 2. Both are plain
    // integers, and a swapped pair would compile without complaint.
    struct Case {
        const char* name;
        ContentData data;
        int type;
        int level;
        const char* sprite;
        uint32_t score;
        double population;
    };
    const Case cases[] = {
        {"type, level, score, population", ContentData(2, 5, 99, 1.5), 2, 5, "2.2", 99, 1.5},
        {"building by type, level, score, population", ContentData(4, 10, 72, 5000), 4, 10, "10", 72, 5000},
        // A tile's level comes from its score, not from the colour digit of its picture.
        {"tile from a sprite name and score", ContentData(1, "1.3", 9), 1, 3, "1.1", 9, 5},
        {"stage-2 tile from its picture and score", ContentData(2, "2.2", 23), 2, 5, "2.2", 23, 25},
        {"building from a sprite name and score", ContentData(9, "15", 140), 9, 15, "15", 140, 114000},
        {"hero picture on a tile gives the plain picture", ContentData(3, "1.110", 2), 3, 1, "3.1", 2, 0.35},
        {"type and sprite name", ContentData(5, "11"), 5, 11, "11", 82, 18500},
        {"level and colour", ContentData(7, TileColor::White), 3, 7, "3.3", 42, 210},
        {"level and type", ContentData(4, 2), 2, 4, "2.2", 20, 10},
        {"level and building type", ContentData(12, 6), 6, 12, "12", 92, 29000},
        {"piece on the board, tile", ContentData::OfPiece(2, 5, "ignored", 23), 2, 5, "2.2", 23, 25},
        {"piece on the board, building", ContentData::OfPiece(4, 10, "10", 80), 4, 10, "10", 80, 5000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.data.Type(), c.type) << c.name;
        EXPECT_EQ(c.data.Level(), c.level) << c.name;
        EXPECT_EQ(c.data.SpriteName, c.sprite) << c.name;
        // A score that is passed in is kept even where the table has another for that level:
        // OfPiece with level 10 and score 80 stays at 80, while its population of 5000 comes from
        // the level.
        EXPECT_EQ(c.data.Score, c.score) << c.name;
        EXPECT_DOUBLE_EQ(c.data.PopulationScore, c.population) << c.name;
    }
    // Constructors store type and level as given; only the setters clamp.
    EXPECT_EQ(ContentData(9, 30, 1, 1).Type(), 9);
    EXPECT_EQ(ContentData(9, 30, 1, 1).Level(), 30);
}

TEST(ContentDataRulesTest, HeroPieces) {
    for (int id = 0; id < HeroCount; ++id) {
        auto sprite = Hero::GetSpriteName(static_cast<HeroId>(id));
        ASSERT_TRUE(sprite) << "hero " << id;
        EXPECT_TRUE(ContentData(1, 1, 2, 0.35).IsHero() == false) << "hero " << id;
        ContentData hero;
        // Whether a record is a hero depends on the picture alone, so assigning the name to a
        // default record is enough.
        hero.SpriteName = *sprite;
        EXPECT_TRUE(hero.IsHero()) << *sprite;
        EXPECT_EQ(Hero::GetHeroName(*sprite), static_cast<HeroId>(id)) << *sprite;
    }
    // The names are "1.1" followed by the hero's number less one: hero 1 gives "1.10", hero 11
    // gives "1.110" and hero 22 gives "1.121".
    EXPECT_EQ(*Hero::GetSpriteName(HeroId::Hero01), "1.10");
    EXPECT_EQ(*Hero::GetSpriteName(HeroId::Hero11), "1.110");
    EXPECT_EQ(*Hero::GetSpriteName(HeroId::Hero22), "1.121");
    EXPECT_FALSE(Hero::GetSpriteName(HeroId::None));
    // The whole name has to match: a plain tile picture, the number after the last hero, a
    // building picture and a name with a trailing space are all refused.
    for (const char* other : {"1.1", "1.122", "10", "1.10 "})
        EXPECT_FALSE(Hero::IsHeroSprite(other)) << other;
}

TEST_F(ContentDataTest, NewTilesKeepToTheSpawnCaps) {
    struct Case {
        const char* name;
        int maxType;
        int maxLevel;
        std::set<int> types;
        std::set<int> levels;
    };
    // The caps are read differently: MaxType is included and MaxLevel is not. A level cap of 2
    // yields just level 1, and 9 yields 1 to 8.
    const Case cases[] = {
        {"a new game", 2, 2, {1, 2}, {1}},
        {"three colours up to level 8", 3, 9, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        PoolContent::MaxType = c.maxType;
        PoolContent::MaxLevel = c.maxLevel;
        std::set<int> types, levels;
        // Many draws are needed because the sets are compared for equality: each allowed value
        // must turn up, besides no other value appearing.
        for (int i = 0; i < 600; ++i) {
            auto data = ContentData::NewRandom();
            types.insert(data->Type());
            levels.insert(data->Level());
            EXPECT_EQ(data->Score, LevelInfo::GetScoreByLevel(data->Level())) << c.name;
            EXPECT_EQ(data->SpriteName, ContentData::GetSpriteNameByTypeAndLevel(data->Type(), data->Level()))
                << c.name;
        }
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(levels, c.levels) << c.name;
    }
}

TEST_F(ContentDataTest, AHeroPieceIsATileOfARandomColour) {
    PoolContent::MaxType = 3;
    std::set<int> types;
    for (int i = 0; i < 200; ++i) {
        // Built from the name alone, a hero gets a random colour within the type cap and the
        // values of a level-1 tile, including its score of 2, while keeping its own picture.
        ContentData hero("1.15");
        types.insert(hero.Type());
        EXPECT_EQ(hero.SpriteName, "1.15");
        EXPECT_EQ(hero.Level(), 1);
        EXPECT_EQ(hero.Score, 2u);
        EXPECT_TRUE(hero.IsHero());
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
}

} // namespace
