#pragma once
// One step of a game as it is saved: the whole board after the step and what the step did
// (the merge, the destroyed cell, the shuffle's pairs, the hero's repaint), with the pieces
// that dropped in from the pool, so that the step can be undone and, when it is played
// again, drops the same pieces. The scripted tutorial levels are steps of this form too.

#include "board/BoardData.h"
#include "board/CellData.h"
#include "board/ContentMap.h"
#include "board/IndexMap.h"
#include "board/MatchingData.h"
#include "board/ProgressOperationType.h"
#include "board/RepaintData.h"
#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <memory>
#include <string>

class ProgressData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.

    // Every cell's piece after the step.
    std::shared_ptr<::BoardData> BoardData = std::make_shared<::BoardData>();
    // What the step did; Null for a game's first board and for steps that set nothing.
    ProgressOperationType Operation = ProgressOperationType::Null;
    // The pieces that dropped in from the pool during the step, by the cell they filled.
    ContentMap Pool;
    // For a shuffle, the cell pairs whose pieces were exchanged, in pairing order.
    IndexMap ShuffleIndexes;
    // For a destroy, the destroyed cell and its piece.
    std::shared_ptr<CellData> Destroyed;
    // For a merge, the tapped cell and the other group cells with their pieces before it.
    std::shared_ptr<MatchingData> MatchedData;
    // For a hero repaint step, the hero's cell and picture.
    std::shared_ptr<::RepaintData> RepaintData;
    // The board's level-24 bonus when the step was saved.
    uint64_t Building24LevelScore = 0;
    int32_t DestroysCount = 0;
    // The step's number in the whole game when it was saved (the counters' stepSession),
    // so that a step file and counters written apart can be told to belong together.
    int32_t StepSession = 0;

    // Whether the step's own record of what it did is whole enough to be taken back and
    // fits the board: a merge with its tapped cell and every group cell with a piece, each
    // on the board and none twice (the tapped cell not among the group); a destroy with its
    // cell on the board and its piece; a shuffle whose pairs fit; a swap whose one pair
    // fits and joins two neighbours. Other operations answer false. When it is not, why names what is wrong.
    bool CanBeUndone(std::string* why = nullptr) const;
    // Pairs of a shuffle that can be played on the board: at least one, every position on
    // the board, no cell in two pairs and none paired with itself.
    static bool ShufflePairsFit(const IndexMap& pairs, std::string* why = nullptr);

    NRBF_RECORD("ProgressData")
    template <class F> static void NrbfFields(F& f) {
        f("BoardData", &ProgressData::BoardData);
        f("Operation", &ProgressData::Operation);
        f("Pool", &ProgressData::Pool);
        f("ShuffleIndexes", &ProgressData::ShuffleIndexes);
        f("Destroyed", &ProgressData::Destroyed);
        f("MatchedData", &ProgressData::MatchedData);
        f("RepaintData", &ProgressData::RepaintData);
        f("Building24LevelScore", &ProgressData::Building24LevelScore);
        f("DestroysCount", &ProgressData::DestroysCount);
        f("StepSession", &ProgressData::StepSession);
    }
};
