#pragma once
// The undo of a merge on the live board: the pieces that dropped in from the pool go back up
// into it, the pieces that fell go back up to the cells they came from, the tapped piece
// swells, and the merged pieces fly back out of it into their old cells. The board owns one
// and calls it from its un-merge; when the last returning piece lands the board settles on
// the saved board of the step before, whatever the animation left behind.
//
// Times: the trips up take 0.2 s; the swell (0.15 s) starts when they have landed; then the
// merged pieces fly out (0.2 s) while the tapped piece goes back to its size (0.1 s).

#include "common/Index.h"

#include <memory>
#include <utility>
#include <vector>

class MatchingData;
class RepaintData;

class Unmatcher {
public:
    // How a merge is taken back, position by position.
    struct Plan {
        // The positions that were filled from the pool, in the order found (column by
        // column, bottom to top): their pieces go back to the pool.
        std::vector<Index> lonely;
        // (target, source) pairs in the order the pieces go back up: each column top-down,
        // the columns from right to left; the piece at the target returns to the source.
        std::vector<std::pair<Index, Index>> returns;
    };

    // The plan of a merge: the column shift pairs of the merge, and the positions without one.
    static Plan PlanFor(const MatchingData& matched);

    // Stores the merge (and the repaint that went with the step before, if any) and plays
    // its reversal; the last piece to land back lets the board settle.
    void Unmatch(std::shared_ptr<MatchingData> matchedData, std::shared_ptr<RepaintData> repaintData);
    // A reversal is under way (until the merged pieces have left the tapped cell).
    bool IsPlaying() const { return running_ && running_->playing; }

    const std::shared_ptr<MatchingData>& MatchedData() const { return _matchedData; }

private:
    // What the callbacks of one reversal share; it outlives the board if need be.
    struct Running {
        std::shared_ptr<MatchingData> matched;
        std::shared_ptr<RepaintData> repaint;
        bool playing = true;
        bool swelled = false;
    };
    static void Swell(const std::shared_ptr<Running>& running);
    static void Reappear(const std::shared_ptr<Running>& running);

    std::shared_ptr<MatchingData> _matchedData;
    std::shared_ptr<RepaintData> _repaintData;
    std::shared_ptr<Running> running_;
};
