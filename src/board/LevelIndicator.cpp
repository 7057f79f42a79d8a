/*
 * Keeps a level number, its badge picture and its progress bar in step. Each operation checks the
 * three parts separately, so a badge with one part missing still works with the others. Setting
 * the level and showing it are separate steps. The badge listens to the board from Start and to a
 * piece once initialized with it, and OnDestroy ends both.
 */
#include "board/LevelIndicator.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

engine::Color LevelIndicator::LowLevelBarColor() { return engine::Color::FromHsv(0.125f, 1, 1); }
engine::Color LevelIndicator::HighLevelBarColor() { return engine::Color::FromHsv(0.039f, 0.808f, 1); }
engine::Color LevelIndicator::LowLevelTextColor() { return engine::Color::FromHsv(0, 0.235f, 0.537f); }

void LevelIndicator::SetLevel(int value) {
    if (value < 0) {
        engine::Log::Warning("Level " + std::to_string(value) + " is below 0; the badge shows 0");
        value = 0;
    }
    // The capped level is the one compared and printed: 30 shows as 24 in the high colours, while
    // 9 still gets the low ones.
    level_ = std::min(value, MaxLevel);
    bool high = level_ >= HighLevel;
    if (HasBar())
        ProgressBar->SetColor(high ? HighLevelBarColor() : LowLevelBarColor());
    if (HasMark()) {
        engine::Color tint = high ? HighLevelBadgeColor() : LowLevelBadgeColor();
        // Carries the picture's current alpha over, so a half-faded badge stays half faded when
        // its tint changes.
        tint.a = spriteMark->color.a;
        spriteMark->color = tint;
    }
    if (HasText()) {
        // The colour is picked up by the rebuild that the new number starts.
        text->color = Marvolt::Color32::From(high ? HighLevelTextColor() : LowLevelTextColor());
        text->SetTextValue(std::to_string(level_));
    }
}

void LevelIndicator::Show() {
    if (HasMark())
        spriteMark->SetEnabled(true);
    if (HasText())
        if (auto* r = text->MeshRender())
            r->SetEnabled(true);
    if (HasBar())
        ProgressBar->SetEnabled(true);
}

// Sets the level before switching the parts on, so the badge doesn't appear with its previous
// number.
void LevelIndicator::Show(int level) {
    SetLevel(level);
    Show();
}

// Switches off drawing only; the level, colours and subscriptions stay, so a plain Show() brings
// the same badge back.
void LevelIndicator::Hide() {
    if (HasText())
        if (auto* r = text->MeshRender())
            r->SetEnabled(false);
    if (HasMark())
        spriteMark->SetEnabled(false);
    if (HasBar())
        ProgressBar->SetEnabled(false);
}

void LevelIndicator::SetLayer(int layer) {
    if (HasText() && text->gameObject())
        text->gameObject()->SetLayer(layer);
    if (HasMark() && spriteMark->gameObject())
        spriteMark->gameObject()->SetLayer(layer);
    if (HasBar())
        ProgressBar->SetLayer(layer);
}

void LevelIndicator::Start() {
    if (Board* board = Board::Instance()) {
        // Remembered so that OnDestroy unsubscribes from this same board, and skips it if the
        // board is gone by then.
        board_ = board;
        board->OnShuffleStarted.Add([this] { Hide(); }, this);
    }
}

void LevelIndicator::OnDestroy() {
    // The handlers capture this badge, so they have to be removed before it goes.
    Unfollow();
    if (Board* board = board_.get())
        board->OnShuffleStarted.RemoveOwner(this);
}

// Initialization calls this first, so the badge follows one piece at a time; clearing the list
// makes a repeated call do nothing.
void LevelIndicator::Unfollow() {
    for (auto& forget : unfollow_)
        forget();
    unfollow_.clear();
}

bool LevelIndicator::HasText() {
    if (text)
        return true;
    if (!warnedText_) {
        warnedText_ = true;
        engine::Log::Warning("Text is missing");
    }
    return false;
}

bool LevelIndicator::HasMark() {
    if (spriteMark)
        return true;
    if (!warnedMark_) {
        warnedMark_ = true;
        engine::Log::Warning("Sprite mark is missing");
    }
    return false;
}

bool LevelIndicator::HasBar() {
    if (ProgressBar)
        return true;
    if (!warnedBar_) {
        warnedBar_ = true;
        engine::Log::Warning("Progress bar is missing");
    }
    return false;
}
