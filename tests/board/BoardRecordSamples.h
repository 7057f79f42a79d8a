#pragma once
// Sample records of the board's saved classes, for their golden files and round trips.
// The board snapshot shares pieces between cells and the merge shares its tapped piece with
// a matched cell, so that a round trip must keep shared objects shared.

#include "board/BoardData.h"
#include "board/CellData.h"
#include "board/ContentData.h"
#include "board/LevelInfo.h"
#include "board/MatchingData.h"
#include "board/ProgressData.h"
#include "board/ProgressInfo.h"
#include "board/RepaintData.h"
#include "board/SessionData.h"
#include "common/Index.h"

#include <memory>

namespace board_testing {

inline std::shared_ptr<Index> MakeSampleIndex() { return std::make_shared<Index>(2, 3); }

inline std::shared_ptr<ContentData> MakeSampleContentData() {
    return std::make_shared<ContentData>(2, 5, 23u, 25.0); // a yellow stage-2 tile, "2.2"
}

inline std::shared_ptr<CellData> MakeSampleCellData() {
    return std::make_shared<CellData>(std::make_shared<Index>(1, 2),
                                      std::make_shared<ContentData>(9, "15", 140u));
}

// 16 cells in board order; (0,0) and (1,0) hold one shared piece, (3,3) is empty.
inline std::shared_ptr<BoardData> MakeSampleBoardData() {
    auto board = std::make_shared<BoardData>();
    auto shared = std::make_shared<ContentData>(1, 1, 2u, 0.35);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::shared_ptr<ContentData> piece;
            if (y == 0 && x < 2)
                piece = shared;
            else if (!(x == 3 && y == 3))
                piece = std::make_shared<ContentData>(1 + (x + y) % 3, 1 + x + y,
                                                      LevelInfo::GetScoreByLevel(1 + x + y),
                                                      LevelInfo::GetPopulationByLevel(1 + x + y));
            board->data.Add(std::make_shared<Index>(x, y), piece);
        }
    return board;
}

// The tapped cell (1,1) shares its piece with the matched (1,2); (0,1) is stored without a piece.
inline std::shared_ptr<MatchingData> MakeSampleMatchingData() {
    auto piece = std::make_shared<ContentData>(3, 2, 4u, 1.0);
    ContentMap matched;
    matched.Add(std::make_shared<Index>(1, 2), piece);
    matched.Add(std::make_shared<Index>(0, 1), nullptr);
    matched.Add(std::make_shared<Index>(1, 0), std::make_shared<ContentData>(3, 1, 2u, 0.35));
    return std::make_shared<MatchingData>(std::make_shared<CellData>(std::make_shared<Index>(1, 1), piece),
                                          std::move(matched));
}

inline std::shared_ptr<SessionData> MakeSampleSessionData() {
    auto data = std::make_shared<SessionData>();
    data->steps = 12;
    data->countVideoForUseUndo = 1;
    data->countVideoForUseShuffle = 2;
    data->countVideoForUseDestroy = 3;
    data->countVideoForUseChange = 4;
    data->sessionsPlayedCount = 7;
    return data;
}

inline std::shared_ptr<RepaintData> MakeSampleRepaintData() {
    return std::make_shared<RepaintData>(Index(3, 1), "1.12");
}

// A merge step with every field set: the board after it, the refill (its first piece shared
// with the board), shuffle pairs, a destroyed cell, the hero's repaint and the bonus.
inline std::shared_ptr<ProgressData> MakeSampleProgressData() {
    auto step = std::make_shared<ProgressData>();
    step->BoardData = MakeSampleBoardData();
    step->Operation = ProgressOperationType::Matching;
    step->Pool.Add(std::make_shared<Index>(1, 3), step->BoardData->data.entries()[13].second);
    step->Pool.Add(std::make_shared<Index>(1, 2), std::make_shared<ContentData>(2, 1, 2u, 0.35));
    step->ShuffleIndexes.Add(std::make_shared<Index>(0, 0), std::make_shared<Index>(3, 2));
    step->ShuffleIndexes.Add(std::make_shared<Index>(2, 1), std::make_shared<Index>(1, 3));
    step->Destroyed = MakeSampleCellData();
    step->MatchedData = MakeSampleMatchingData();
    step->RepaintData = MakeSampleRepaintData();
    step->Building24LevelScore = 14000000;
    step->DestroysCount = 0;
    step->StepSession = 41;
    return step;
}

inline std::shared_ptr<ProgressInfo> MakeSampleProgressInfo() {
    auto info = std::make_shared<ProgressInfo>();
    info->stepSession = 41;
    info->stepLaunch = 5; // not saved
    info->_repaintSteps = 3;
    return info;
}

} // namespace board_testing
