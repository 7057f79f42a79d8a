/*
 * Shows or hides one connector picture and its shadow according to whether the pieces of two cells
 * can merge. Awake subscribes to the board and leaves both renderers off; Initialization then
 * takes the two cells and subscribes to their events, without drawing anything itself. From there
 * events drive everything: some end in Refresh, which asks the merge rule and picks Enable or
 * Disable, others hide or fade the pair directly. Enable, Disable and the fades share the two
 * renderers, so each stops running fades before it touches them.
 */
#include "board/CellAdapter.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/Content.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"

#include <algorithm>

// Type 3 gives "tile_3h" for a horizontal joint and "tile_3v" for any other. Enable builds the
// same name from the stored suffix, so a change of the pattern has to be made in both places.
std::string CellAdapter::SpriteNameFor(int type, AdapterType adapterType) {
    return "tile_" + std::to_string(type) + (adapterType == AdapterType::Horizontal ? "h" : "v");
}

void CellAdapter::Awake() {
    adapterSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!adapterSprite)
        engine::Log::Warning("Adapter sprite is missing");
    if (!shadowSprite)
        engine::Log::Warning("Shadow sprite is missing");
    if (Board* board = Board::Instance()) {
        // Remembered so that OnDestroy removes handlers only if they were added here.
        followsBoard_ = true;
        Board::StepComplete().Add([this](const StepEventArgs&) { Refresh(); }, this);
        board->OnPreCheck.Add([this] { Refresh(); }, this);
        auto fadeOut = [this] {
            FadeBoth(0, SHUFFLE_FADE_TIME);
        };
        board->OnShuffleStarted.Add(fadeOut, this);
        board->OnUnShuffleStarted.Add(fadeOut, this);
        board->OnShuffleFinished.Add([this] { Refresh(); }, this);
        board->OnUnShuffleFinished.Add([this] { Refresh(); }, this);
        board->OnConverTiles.Add(
            [this](Cell& instigator, const std::vector<Cell*>& repainted) {
                // One affected cell out of the two is enough to break the joint, whether it
                // started the conversion or was repainted by it.
                for (const engine::Ref<Cell>& joined : cells) {
                    Cell* c = joined.get();
                    if (c && (c == &instigator ||
                              std::find(repainted.begin(), repainted.end(), c) != repainted.end())) {
                        Disable();
                        return;
                    }
                }
            },
            this);
        board->OnGameRetry.Add([](Board&, const GameRetryEventArgs&) {}, this);
    }
    if (adapterSprite)
        adapterSprite->SetEnabled(false);
    else
        engine::Log::Warning("Adapter renderer is missing");
    if (shadowSprite)
        shadowSprite->SetEnabled(false);
    else
        engine::Log::Warning("Shadow renderer is missing");
}

void CellAdapter::OnDestroy() {
    Unfollow();
    if (followsBoard_) {
        // StepComplete is static and outlives this object, so its handler, which captures this, is
        // removed even when the board is already gone.
        Board::StepComplete().RemoveOwner(this);
        if (Board* board = Board::Instance()) {
            board->OnPreCheck.RemoveOwner(this);
            board->OnShuffleStarted.RemoveOwner(this);
            board->OnUnShuffleStarted.RemoveOwner(this);
            board->OnShuffleFinished.RemoveOwner(this);
            board->OnUnShuffleFinished.RemoveOwner(this);
            board->OnConverTiles.RemoveOwner(this);
            board->OnGameRetry.RemoveOwner(this);
        }
    }
}

void CellAdapter::Initialization(Cell* cell1, Cell* cell2, AdapterType type) {
    // Has to run before the list is cleared, because Unfollow finds the old cells through it. A
    // repeated call therefore leaves no handlers on the former pair.
    Unfollow();
    cells.clear();
    for (Cell* cell : {cell1, cell2}) {
        if (!cell) {
            engine::Log::Error("Cell is missing");
            // A null cell is skipped, leaving fewer than two entries; IsValid then fails and the
            // connector is never drawn.
            continue;
        }
        cells.emplace_back(cell);
        Follow(cell);
    }
    if (type == AdapterType::Horizontal)
        adapterNameSpriteSuffix = "h";
    else if (type == AdapterType::Vertical)
        adapterNameSpriteSuffix = "v";
}

void CellAdapter::Follow(Cell* cell) {
    // The variadic parameters let one handler serve events with different arguments, such as the
    // swipe arguments and Cell&.
    auto disable = [this](auto&&...) {
        Disable();
    };
    auto refresh = [this](auto&&...) {
        Refresh();
    };
    cell->OnSwipe.Add(disable, this);
    cell->OnMatching.Add([this](const MatchingContentEventArgs&) { Fade(); }, this);
    cell->ReplaceContentData.Add(disable, this);
    cell->ChangedLayer.Add(
        [this](int layer) {
            if (adapterSprite)
                adapterSprite->gameObject()->SetLayer(layer);
            if (shadowSprite)
                shadowSprite->gameObject()->SetLayer(layer);
        },
        this);
    cell->OnDestroyAttention.Add(disable, this);
    cell->OnChangeAttention.Add(disable, this);
    cell->OnDestroyCancel.Add(refresh, this);
    cell->OnChangeCancel.Add(refresh, this);
    cell->OnDestroyCancelFast.Add(refresh, this);
}

// Mirrors Follow: an event subscribed there needs its removal here, or its handler would outlive
// the connector.
void CellAdapter::Unfollow() {
    for (const engine::Ref<Cell>& joined : cells) {
        Cell* cell = joined.get();
        if (!cell)
            continue;
        cell->OnSwipe.RemoveOwner(this);
        cell->OnMatching.RemoveOwner(this);
        cell->ReplaceContentData.RemoveOwner(this);
        cell->ChangedLayer.RemoveOwner(this);
        cell->OnDestroyAttention.RemoveOwner(this);
        cell->OnChangeAttention.RemoveOwner(this);
        cell->OnDestroyCancel.RemoveOwner(this);
        cell->OnChangeCancel.RemoveOwner(this);
        cell->OnDestroyCancelFast.RemoveOwner(this);
    }
}

bool CellAdapter::IsValid() {
    if (adapterSprite && shadowSprite && cells.size() == 2)
        return true;
    engine::Log::Error("Bad parameters");
    return false;
}

void CellAdapter::Refresh() {
    // Without exactly two cells both pointers stay null, so the merge rule is asked about missing
    // cells instead of indexing past the list.
    Cell* a = cells.size() == 2 ? cells[0].get() : nullptr;
    Cell* b = cells.size() == 2 ? cells[1].get() : nullptr;
    if (Cell::CanMatching(a, b))
        Enable();
    else
        Disable();
}

void CellAdapter::KillFades() {
    if (adapterSprite)
        engine::Tweens::Kill(adapterSprite.get());
    if (shadowSprite)
        engine::Tweens::Kill(shadowSprite.get());
}

void CellAdapter::Enable() {
    if (!IsValid())
        return;
    // A fade still running would pull the alpha back to 0 after it is set to opaque below.
    KillFades();
    adapterSprite->SetEnabled(true);
    shadowSprite->SetEnabled(true);
    Cell* first = cells[0].get();
    // An empty first cell counts as type 0. The first cell's type is enough, since Refresh enables
    // only pairs that can merge.
    int type = first && first->GetContent() ? first->GetContent()->Type() : 0;
    std::string name = "tile_" + std::to_string(type) + adapterNameSpriteSuffix;
    // If the picture doesn't exist, the renderer keeps its previous sprite and is still shown.
    if (engine::Resources::Exists("Sprites/" + name))
        adapterSprite->sprite = name;
    else
        engine::Log::Error("Sprite collection not exist " + std::to_string(type) + adapterNameSpriteSuffix +
                           " sprite: no picture Sprites/" + name);
    adapterSprite->color = alphaOne;
    shadowSprite->color = alphaOne;
}

void CellAdapter::Disable() {
    if (!IsValid())
        return;
    KillFades();
    adapterSprite->color = alphaZero;
    adapterSprite->SetEnabled(false);
    shadowSprite->color = alphaZero;
    shadowSprite->SetEnabled(false);
}

// Only the alpha changes; the renderers stay enabled after the fade, which is why IsShown checks
// alpha too.
void CellAdapter::FadeBoth(float delay, float duration) {
    if (!IsValid())
        return;
    KillFades();
    engine::Tweens::Fade(adapterSprite.get(), 0, duration).SetDelay(delay);
    engine::Tweens::Fade(shadowSprite.get(), 0, duration).SetDelay(delay);
}

// Waits 0.05 s, then fades for 0.05 s, so the connector is gone 0.1 s after the merge event.
void CellAdapter::Fade() { FadeBoth(FADE_TIME, FADE_TIME); }

// Stays true during a fade until the alpha reaches 0.
bool CellAdapter::IsShown() const {
    return adapterSprite && adapterSprite->enabled() && adapterSprite->color.a > 0;
}
