/*
 * Checks each merge on the board against a wanted colour and group size. Run takes the current
 * board and adds a handler to it, the handler stores the size of a fitting group and calls
 * Complete on an exact hit, and StopListening lets go of the board.
 */
#include "missions/MatchTileCountWithType.h"

#include "board/Board.h"
#include "board/Cell.h"

#include "engine/Log.h"

namespace Missions {

using Marvolt::Brickmoor::Cell;

MatchTileCountWithType::MatchTileCountWithType(int targetCount, ::TileColor tileColor,
                                               ::Missions::Difficulty difficulty)
    : tileColor(tileColor), targetCount(targetCount), currentCount(0), difficulty(difficulty) {}

std::string MatchTileCountWithType::TileColorName() const {
    switch (tileColor) {
    case ::TileColor::Green:
        return Text("tile_color_green", {});
    case ::TileColor::Yellow:
        return Text("tile_color_yellow", {});
    case ::TileColor::White:
        return Text("tile_color_white", {});
    }
    engine::Log::Error("No supported " + std::to_string(static_cast<int>(tileColor)) + " tile color");
    return "";
}

std::string MatchTileCountWithType::Description() const {
    return Text("mission_description_match_tile_count_with_type",
                {std::to_string(targetCount), TileColorName()});
}
std::string MatchTileCountWithType::TechDescription() const {
    return EnglishText("mission_description_match_tile_count_with_type",
                       {std::to_string(targetCount), TileColorName()});
}

void MatchTileCountWithType::Run() {
    // A held board_ also serves as the sign that the mission is already listening.
    if (IsComplete() || IsFinished || board_)
        return;
    ::Board* board = Board::Instance();
    // Without a board nothing is kept, so a later Run can try again.
    if (!board)
        return;
    board_ = engine::Ref<::Board>(board);
    // This event belongs to one board object, so the mission has to remember which board to leave.
    board->OnMatching.Add(
        [this](Cell& tapped, const std::vector<Cell*>& others) {
            // Compares the cell's content number with the enum's number, so the two numberings
            // must agree.
            if (!tapped.HasContent() || tapped.ContentType() != static_cast<int>(tileColor))
                return;
            // The tapped cell is not counted in others: 4 others make a group of 5, which
            // completes a target of 5 but not one of 4.
            currentCount = static_cast<int32_t>(others.size()) + 1;
            if (currentCount == targetCount)
                Complete();
        },
        this);
}

void MatchTileCountWithType::Complete() {
    Mission::Complete();
    StopListening();
}

void MatchTileCountWithType::Reset() {
    Mission::Reset();
    currentCount = 0;
}

void MatchTileCountWithType::StopListening() {
    if (::Board* board = board_.get())
        board->OnMatching.RemoveOwner(this);
    board_ = {};
}

} // namespace Missions
