#pragma once
// The undo of a destroy: the column from the destroyed cell up to the top row lifts by one
// cell (each cell's piece moves up into the cell above), and the piece pushed off the top
// comes back as the destroyed piece, growing from nothing in the destroyed cell. No piece
// enters or leaves the pool; OnComplete comes when the restored piece has grown.

#include "board/ContentData.h"
#include "common/Index.h"
#include "engine/Math.h"
#include "foundation/Event.h"

#include <functional>
#include <memory>

namespace Marvolt::Brickmoor::Gameplay::ContentAnimation {

class UnDestroy : public std::enable_shared_from_this<UnDestroy> {
public:
    static constexpr float TILE_SWIPE_TIME = 0.15f;
    static constexpr float RestoreTime = 0.1f;
    static constexpr engine::Vector3 almostZero{0.001f, 0.001f, 1};

    Marvolt::Event<> OnComplete;

    // Subscribes onComplete, then starts at once.
    static std::shared_ptr<UnDestroy> Start(const Index& cellIndex, const ContentData& contentData,
                                            std::function<void()> onComplete = nullptr);

    UnDestroy(const Index& cellIndex, const ContentData& contentData)
        : currentCellIndex(cellIndex), destroyedCellContent(contentData) {}

private:
    void Play();
    void Finish();

    Index currentCellIndex;
    ContentData destroyedCellContent;
    float distanceBetweenCells = 0;
    bool finished_ = false;
};

} // namespace Marvolt::Brickmoor::Gameplay::ContentAnimation
