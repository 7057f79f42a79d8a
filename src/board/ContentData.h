#pragma once
// The snapshot of one board piece: type, level, merge score, population and picture.
// Nothing changes a ContentData once it is in a snapshot, so snapshots share them.

#include "board/TileColor.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <memory>
#include <string>

class ContentData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    uint32_t Score = 0;
    std::string SpriteName;
    double PopulationScore = 0;
    int _type = 0;
    int _level = 0;

    // The empty record a load starts from (loaded records run no constructor).
    ContentData() = default;
    ContentData(int type, int level, uint32_t score, double population);
    // What a piece reports of itself. A building's level is read from its picture, a tile's
    // from its score.
    ContentData(int type, const std::string& spriteName, uint32_t score);
    ContentData(int type, const std::string& spriteName);
    // A tile of a random colour that shows the given picture (a hero piece).
    explicit ContentData(const std::string& spriteName);
    // A tile of the colour given that shows the picture (a hero piece whose colour the
    // board's rule drew).
    static ContentData OfHero(int type, const std::string& spriteName);
    ContentData(int level, TileColor color);
    // The level goes through the clamping Level setter; score and population are those of the
    // level as given.
    ContentData(int level, int type);

    // A new random tile under the pool's spawn caps.
    static std::shared_ptr<ContentData> NewRandom();
    // The data of a piece standing on the board, from its type, its building's level and
    // picture and its current score.
    static ContentData OfPiece(int type, int buildingLevel, const std::string& buildingSpriteName,
                               uint32_t score);

    int Type() const { return _type; }
    void SetType(int value); // clamped to 1..4
    int Level() const { return _level; }
    void SetLevel(int value); // clamped to 1..24

    // A plain tile.
    bool IsCanMatching() const { return _type < 4; }
    bool IsHero() const;

    // The colour of a new tile, drawn from the engine's random source.
    static int RandomTileType();
    // The colour a draw r of 0..99 gives while maxType colours may be dealt.
    static int TileTypeForDraw(int r, int maxType);
    // "{type}.{stage}", the stage being 1 for levels 1-3, 2 for 4-6 and 3 from 7 on.
    static std::string GetSpriteNameByTypeAndLevel(int type, int level);

    // Same type and the same picture; the score does not take part.
    bool Equals(const ContentData* other) const { return other && *this == *other; }
    friend bool operator==(const ContentData& a, const ContentData& b) {
        return a._type == b._type && a.SpriteName == b.SpriteName;
    }
    std::string ToString() const;

    NRBF_RECORD("ContentData")
    template <class F> static void NrbfFields(F& f) {
        f("Score", &ContentData::Score);
        f("SpriteName", &ContentData::SpriteName);
        f("PopulationScore", &ContentData::PopulationScore);
        f("_type", &ContentData::_type);
        f("_level", &ContentData::_level);
    }

    // The score a piece of the type starts with at the level: a building's reads back as
    // its level.
    static uint32_t ScoreOfLevel(int type, int level);

private:
    // The picture by rule: tiles by type and stage, buildings their level in decimal.
    static std::string SpriteByRule(int type, int level);
};

// Same object, or both set and equal.
bool SameContent(const std::shared_ptr<ContentData>& a, const std::shared_ptr<ContentData>& b);
