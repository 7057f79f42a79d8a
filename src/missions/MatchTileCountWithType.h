#pragma once
// Merge a group of exactly N tiles of one colour: the size of each merged group whose tapped
// piece is a tile of the colour is kept; a group of exactly N completes the mission. Without
// a progress record.

#include "missions/Mission.h"

#include "board/TileColor.h"

#include "engine/Ref.h"

NRBF_ENUM(TileColor, "TileColor")

class Board;

namespace Missions {

class MatchTileCountWithType : public Mission {
public:
    MatchTileCountWithType() = default;
    MatchTileCountWithType(int targetCount, TileColor tileColor, ::Missions::Difficulty difficulty);

    std::string Description() const override;
    std::string TechDescription() const override;
    bool IsComplete() const override { return targetCount == currentCount; }
    ::Missions::Difficulty Difficulty() const override { return difficulty; }
    void Run() override;
    void Complete() override;
    void Reset() override;

    // The colour's name in the current language; a colour that is none of the three logs
    // "No supported {0} tile color" and names nothing.
    std::string TileColorName() const;
    int32_t CurrentCount() const { return currentCount; }
    int32_t TargetCount() const { return targetCount; }

    NRBF_RECORD("Missions.MatchTileCountWithType")
    template <class F> static void NrbfFields(F& f) {
        f.template Base<Mission>();
        f("tileColor", &MatchTileCountWithType::tileColor);
        f("targetCount", &MatchTileCountWithType::targetCount);
        f("currentCount", &MatchTileCountWithType::currentCount);
        f("difficulty", &MatchTileCountWithType::difficulty);
    }

protected:
    void StopListening() override;

private:
    ::TileColor tileColor = ::TileColor::Green;
    int32_t targetCount = 0;
    int32_t currentCount = 0;
    ::Missions::Difficulty difficulty = ::Missions::Difficulty::Easy;
    engine::Ref<::Board> board_; // whose OnMatching it listens to
};

} // namespace Missions
