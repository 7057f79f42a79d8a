/*
 * Builds the data record of a board piece from whatever the caller knows: level, picture, score or
 * a random draw. Types 1 to 3 are tiles and higher ones buildings, and that split decides which
 * score table applies and how the picture is named. The constructors and factories fill in the
 * remaining fields through LevelInfo and SpriteByRule. The setters change one field only, so a
 * caller that needs the picture or score to follow must update them too.
 */
#include "board/ContentData.h"

#include "board/LevelInfo.h"
#include "board/PoolContent.h"
#include "board/rules/BoardRules.h"
#include "common/HeroSprites.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

// Takes level, score and population as given, without clamping or checking them against each
// other.
ContentData::ContentData(int type, int level, uint32_t score, double population)
    : Score(score), SpriteName(SpriteByRule(type, level)), PopulationScore(population), _type(type),
      _level(level) {}

ContentData::ContentData(int type, const std::string& spriteName, uint32_t score)
    : Score(score), _type(type) {
    // A tile's picture names its colour and stage, not its level: a tile's level comes from
    // its score. A building's picture is its level.
    _level = type > 3 ? LevelInfo::GetLevelBySpriteName(spriteName)
                      : std::clamp(LevelInfo::WhichLevelByScore(score), 1, LevelInfo::MaxLevel);
    // A tile's given picture name is dropped for the rule's: type 2 with a score worth level 5
    // becomes "2.2".
    SpriteName = type > 3 ? spriteName : SpriteByRule(type, _level);
    PopulationScore = LevelInfo::GetPopulationByLevel(_level);
}

// The score is derived from the picture's level first, because the constructor it delegates to
// reads a tile's level back from the score.
ContentData::ContentData(int type, const std::string& spriteName)
    : ContentData(type, spriteName, ScoreOfLevel(type, LevelInfo::GetLevelBySpriteName(spriteName))) {}

ContentData::ContentData(const std::string& spriteName)
    : SpriteName(spriteName), _type(RandomTileType()), _level(LevelInfo::GetLevelBySpriteName(spriteName)) {
    Score = LevelInfo::GetScoreByLevel(_level);
    PopulationScore = LevelInfo::GetPopulationByLevel(_level);
}

// Starts from the empty record because the constructors taking a type would replace a tile's
// picture with the plain one for its level.
ContentData ContentData::OfHero(int type, const std::string& spriteName) {
    ContentData data;
    data.SpriteName = spriteName;
    data._type = type;
    data._level = LevelInfo::GetLevelBySpriteName(spriteName);
    data.Score = LevelInfo::GetScoreByLevel(data._level);
    data.PopulationScore = LevelInfo::GetPopulationByLevel(data._level);
    return data;
}

ContentData::ContentData(int level, TileColor color)
    : ContentData(static_cast<int>(color), level, LevelInfo::GetScoreByLevel(level),
                  LevelInfo::GetPopulationByLevel(level)) {}

// Level comes first here, while the constructors that take a score or a picture put the type
// first; swapped ints would compile unnoticed.
ContentData::ContentData(int level, int type) : _type(type) {
    SetLevel(level);
    SpriteName = SpriteByRule(type, level);
    Score = ScoreOfLevel(type, level);
    PopulationScore = LevelInfo::GetPopulationByLevel(level);
}

uint32_t ContentData::ScoreOfLevel(int type, int level) {
    return type > 3 ? LevelInfo::GetBuildingScoreByLevel(level) : LevelInfo::GetScoreByLevel(level);
}

std::shared_ptr<ContentData> ContentData::NewRandom() {
    int type = RandomTileType();
    // Capped by the pool's MaxLevel, not by LevelInfo::MaxLevel, which bounds SetLevel.
    int level = engine::Random::Range(1, PoolContent::MaxLevel);
    return std::make_shared<ContentData>(type, level, LevelInfo::GetScoreByLevel(level),
                                         LevelInfo::GetPopulationByLevel(level));
}

// Unlike the constructor from type, picture and score, this takes a tile's level from its building
// and leaves the score out of it.
ContentData ContentData::OfPiece(int type, int buildingLevel, const std::string& buildingSpriteName,
                                 uint32_t score) {
    ContentData data;
    data._type = type;
    data._level = buildingLevel;
    data.SpriteName = type > 3 ? buildingSpriteName : SpriteByRule(type, buildingLevel);
    data.Score = score;
    data.PopulationScore = LevelInfo::GetPopulationByLevel(buildingLevel);
    return data;
}

void ContentData::SetType(int value) { _type = std::clamp(value, 1, 4); }

void ContentData::SetLevel(int value) { _level = std::clamp(value, 1, LevelInfo::MaxLevel); }

// Decided by the picture alone, so a change of SpriteName can change the answer while type and
// level stay.
bool ContentData::IsHero() const { return Marvolt::Brickmoor::HeroOfSprite(SpriteName).has_value(); }

int ContentData::RandomTileType() {
    return TileTypeForDraw(engine::Random::Range(0, 100), PoolContent::MaxType);
}

int ContentData::TileTypeForDraw(int r, int maxType) {
    return Marvolt::Brickmoor::Rules::TileTypeForDraw(r, maxType);
}

std::string ContentData::GetSpriteNameByTypeAndLevel(int type, int level) {
    // Dividing by 3.0 keeps the fraction for ceil: level 4 gives 1.33 and so stage 2, where
    // integer division would give 1. The clamp turns level 0 into stage 1 and level 24, which
    // gives 8, into stage 3.
    int stage = std::clamp(static_cast<int>(std::ceil(level / 3.0)), 1, 3);
    return std::to_string(type) + "." + std::to_string(stage);
}

std::string ContentData::SpriteByRule(int type, int level) {
    // Type 2 at level 5 gives "2.2", type 4 at level 5 gives "5".
    return type <= 3 ? GetSpriteNameByTypeAndLevel(type, level) : std::to_string(level);
}

std::string ContentData::ToString() const {
    return "Level " + std::to_string(_level) + ", type " + std::to_string(_type);
}

bool SameContent(const std::shared_ptr<ContentData>& a, const std::shared_ptr<ContentData>& b) {
    // The first test also makes two nulls equal; one null alone is unequal.
    return a == b || (a && b && *a == *b);
}
